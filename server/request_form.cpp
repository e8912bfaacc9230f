/*
 * Turns a request's content type, query and body into named text sections, in the order sent and
 * with repeated names kept. ReadSections picks the reader by the media type: a multipart body goes
 * to ReadMultipart, which walks from boundary to boundary and takes each name from the part's
 * head. Otherwise the query is read as URL-encoded text, followed by the body if its type says so.
 * Only the multipart reader can fail.
 */
#include "server/request_form.h"

#include <algorithm>
#include <cctype>

namespace skirmish::server {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char above 127 may have,
           // hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The value of parameter `key` in "type; key=value; ..." (quotes taken off), or nullopt.
std::optional<std::string> Parameter(std::string_view header, std::string_view key) {
  std::size_t at = header.find(';');
  while (at != std::string_view::npos) {
    // Drops everything up to the semicolon, so the leading type or "form-data" is never taken for
    // a parameter.
    header.remove_prefix(at + 1);
    const std::size_t eq = header.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view name = Trim(header.substr(0, eq));
    std::string_view rest = Trim(header.substr(eq + 1));
    std::string value;
    if (!rest.empty() && rest.front() == '"') {
      std::size_t i = 1;
      for (; i < rest.size() && rest[i] != '"'; ++i) {
        // A backslash makes the next character literal, so an escaped quote does not end the
        // value.
        if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
        value += rest[i];
      }
      if (i >= rest.size()) return std::nullopt;  // no closing quote
      // The search resumes after the closing quote, so a semicolon inside a quoted value does not
      // split it.
      header = rest.substr(i + 1);
    } else {
      const std::size_t end = std::min(rest.find(';'), rest.size());
      value = std::string(Trim(rest.substr(0, end)));
      header = rest.substr(end);
    }
    if (SameLetters(name, key)) return value;
    at = header.find(';');
  }
  return std::nullopt;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "+" is a space and "%XX" a byte; a "%" without two hex digits stays as it is.
std::string DecodeUrl(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

void ReadUrlEncoded(std::string_view text, Sections& sections) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('&'), text.size());
    const std::string_view pair = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (pair.empty()) continue;
    // Pairs are split before decoding, so an encoded "&" or "=" stays part of its name or value.
    // Only the first "=" splits: "a=b=c" gives "a" the value "b=c".
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos) {
      sections.emplace_back(DecodeUrl(pair), std::string());
    } else {
      sections.emplace_back(DecodeUrl(pair.substr(0, eq)), DecodeUrl(pair.substr(eq + 1)));
    }
  }
}

bool ReadMultipart(std::string_view contentType, std::string_view body, Sections& sections,
                   std::string* error) {
  auto fail = [error](const char* why) {
    if (error) *error = why;
    return false;
  };
  const auto boundary = Parameter(contentType, "boundary");
  if (!boundary || boundary->empty() || boundary->size() > 200) {
    return fail("multipart form without a boundary");
  }
  const std::string delimiter = "--" + *boundary;
  // The line break before a boundary belongs to the boundary, not to the value, so a value keeps
  // its inner line breaks but gains none at its end.
  const std::string next = "\r\n" + delimiter;
  std::size_t at = 0;
  // A body may open with the boundary itself, with no line break before it; otherwise anything
  // ahead of the first boundary line is skipped.
  if (body.substr(0, delimiter.size()) != delimiter) {
    at = body.find(next);
    if (at == std::string_view::npos) return fail("multipart form without its boundary");
    // Steps over the line break, so that `at` is at the dashes in both cases before the
    // delimiter's length is added.
    at += 2;
  }
  at += delimiter.size();
  while (true) {
    // At the top of each turn `at` is just behind a delimiter: two dashes end the form, and a line
    // break opens another part.
    if (body.substr(at, 2) == "--") return true;  // the closing delimiter
    if (body.substr(at, 2) != "\r\n") return fail("malformed multipart boundary line");
    at += 2;
    const std::size_t head_end = body.find("\r\n\r\n", at);
    if (head_end == std::string_view::npos) return fail("form part without the end of its head");
    std::optional<std::string> name;
    std::string_view head = body.substr(at, head_end - at);
    while (!head.empty()) {
      const std::size_t end = std::min(head.find("\r\n"), head.size());
      const std::string_view line = head.substr(0, end);
      head.remove_prefix(std::min(end + 2, head.size()));
      const std::size_t colon = line.find(':');
      if (colon != std::string_view::npos &&
          SameLetters(Trim(line.substr(0, colon)), "Content-Disposition")) {
        name = Parameter(line.substr(colon + 1), "name");
      }
    }
    if (!name) return fail("form part without a name");
    const std::size_t content = head_end + 4;
    // An empty value still needs its own line break before the boundary, as the search starts
    // after the blank line that ends the head.
    const std::size_t end = body.find(next, content);
    if (end == std::string_view::npos) return fail("multipart form not closed");
    sections.emplace_back(std::move(*name), std::string(body.substr(content, end - content)));
    at = end + next.size();
  }
}

}  // namespace

std::optional<Sections> ReadSections(std::string_view contentType, std::string_view query,
                                     std::string_view body, std::string* error) {
  Sections sections;
  const std::string_view type = Trim(contentType.substr(0, contentType.find(';')));
  if (SameLetters(type, "multipart/form-data")) {
    // Parts read before the fault are dropped with the local list, so a caller never gets half a
    // form.
    if (!ReadMultipart(contentType, body, sections, error)) return std::nullopt;
    return sections;
  }
  // Query fields come first, so a name sent in both places appears twice, the query's value ahead
  // of the body's.
  ReadUrlEncoded(query, sections);
  if (SameLetters(type, "application/x-www-form-urlencoded")) ReadUrlEncoded(body, sections);
  return sections;
}

}  // namespace skirmish::server
