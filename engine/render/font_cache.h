// The DejaVu sans faces, opened once per size and weight for the whole process. Text drawing
// starts the font library on first use.
#pragma once

#include <SDL2/SDL_ttf.h>

namespace engine {

// nullptr (reported once on stderr) when the font files cannot be opened.
TTF_Font* GetFont(int size, bool bold);

}  // namespace engine
