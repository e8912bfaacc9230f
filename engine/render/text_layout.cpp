#include "engine/render/text_layout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/render/font_cache.h"

namespace engine {

namespace {

// Past this many distinct layouts the cache starts afresh (labels that change every frame, such
// as timers, would otherwise grow it for ever).
constexpr size_t kMaxLayouts = 4096;

int Width(TTF_Font* font, const std::string& line) {
  int w = 0, h = 0;
  if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

int HeightOf(TTF_Font* font, int lineCount) {
  return lineCount <= 0 ? 0 : TTF_FontHeight(font) + (lineCount - 1) * TTF_FontLineSkip(font);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    out.emplace_back(text.substr(start, nl == std::string_view::npos ? nl : nl - start));
    if (nl == std::string_view::npos) return out;
    start = nl + 1;
  }
}

// Greedy breaking at spaces: each line takes as many whole words as fit the width.
std::vector<std::string> BreakAtWords(TTF_Font* font, std::string_view text, float width) {
  std::vector<std::string> out;
  for (const std::string& paragraph : SplitLines(text)) {
    std::string line;
    size_t i = 0;
    while (i <= paragraph.size()) {
      size_t space = paragraph.find(' ', i);
      if (space == std::string::npos) space = paragraph.size();
      std::string word = paragraph.substr(i, space - i);
      std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && float(Width(font, candidate)) > width) {
        out.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      i = space + 1;
    }
    out.push_back(line);
  }
  return out;
}

TextLayout Measure(TTF_Font* font, int size, const std::vector<std::string>& lines, float boxW,
                   float boxH) {
  TextLayout t;
  t.fontSize = size;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) t.lines += '\n';
    t.lines += lines[i];
    t.width = std::max(t.width, Width(font, lines[i]));
  }
  t.height = HeightOf(font, int(lines.size()));
  // Half a unit of slack: boxes laid out in fractions still take text measured in whole units.
  t.fits = float(t.width) <= boxW + 0.5f && float(t.height) <= boxH + 0.5f;
  return t;
}

TextLayout Compute(std::string_view text, const TextStyle& style, float boxW, float boxH) {
  if (text.empty() || style.fontSize <= 0) return {};
  const int smallest =
      style.minFontSize > 0 ? std::min(style.minFontSize, style.fontSize) : style.fontSize;
  TextLayout last;
  for (int size = style.fontSize; size >= smallest; --size) {
    TTF_Font* font = GetFont(size, style.bold);
    if (font == nullptr) return {};
    TextLayout plain = Measure(font, size, SplitLines(text), boxW, boxH);
    if (plain.fits) return plain;
    last = plain;
    if (style.wrap && boxW >= 1) {
      TextLayout wrapped = Measure(font, size, BreakAtWords(font, text, boxW), boxW, boxH);
      if (wrapped.fits) return wrapped;
      // Too tall: at the smallest size the broken lines still beat one line running off the box.
      if (size == smallest && wrapped.width <= plain.width) last = wrapped;
    }
  }
  return last;
}

// The cache is looked up with a view of the text, so a label laid out again each frame copies
// nothing; only a new layout stores its text.
template <typename Text>
struct BasicKey {
  Text text;
  int size, minSize;
  bool bold, wrap;
  float w, h;
};
using Key = BasicKey<std::string>;
using KeyView = BasicKey<std::string_view>;

struct KeyHash {
  using is_transparent = void;
  template <typename Text>
  size_t operator()(const BasicKey<Text>& k) const {
    size_t h = std::hash<std::string_view>()(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(size_t(k.size) << 16 | size_t(k.minSize));
    mix(size_t(k.bold) << 1 | size_t(k.wrap));
    mix(std::hash<float>()(k.w));
    mix(std::hash<float>()(k.h));
    return h;
  }
};

struct KeyEqual {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const BasicKey<A>& a, const BasicKey<B>& b) const {
    return std::string_view(a.text) == std::string_view(b.text) && a.size == b.size &&
           a.minSize == b.minSize && a.bold == b.bold && a.wrap == b.wrap && a.w == b.w &&
           a.h == b.h;
  }
};

}  // namespace

const TextLayout& LayOutText(std::string_view text, const TextStyle& style, float boxWidth,
                             float boxHeight) {
  static std::unordered_map<Key, TextLayout, KeyHash, KeyEqual> cache;
  const KeyView key{text,
                    style.fontSize,
                    style.minFontSize,
                    style.bold,
                    style.wrap,
                    std::round(boxWidth * 4) / 4,
                    std::round(boxHeight * 4) / 4};
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() >= kMaxLayouts) cache.clear();
  TextLayout t = Compute(text, style, key.w, key.h);
  Key stored{std::string(text), key.size, key.minSize, key.bold, key.wrap, key.w, key.h};
  return cache.emplace(std::move(stored), std::move(t)).first->second;
}

}  // namespace engine
