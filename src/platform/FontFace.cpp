/*
 * Wraps one SDL_ttf font opened from memory. FontFace::open starts the library, moves the font's
 * bytes into the face and opens the font over them; measure and render then work on that font
 * until the destructor closes it.
 */
#include "platform/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/SdlPixels.h"

namespace rpg::platform {

std::unique_ptr<FontFace> FontFace::open(std::vector<uint8_t> ttf, int pixelSize) {
    if (ttf.empty() || pixelSize <= 0 || pixelSize > 1000) return nullptr;
    // Counted by the library: every face holds one start and gives it back when it goes.
    if (TTF_Init() != 0) return nullptr;
    // Created only after the library has started, because its destructor calls TTF_Quit on each
    // path from here.
    std::unique_ptr<FontFace> face(new FontFace());
    face->bytes_ = std::move(ttf);
    face->pixelSize_ = pixelSize;
    // The stream points into bytes_ without copying; the 1 below makes the library close the
    // stream, also when opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(face->bytes_.data(), int(face->bytes_.size()));
    if (rw != nullptr) face->font_ = TTF_OpenFontRW(rw, 1, pixelSize);
    if (face->font_ == nullptr) return nullptr;  // the destructor gives the start back
    return face;
}

FontFace::~FontFace() {
    // The font goes before the library start it depends on.
    if (font_ != nullptr) TTF_CloseFont(font_);
    TTF_Quit();
}

std::optional<PointF> FontFace::measure(const std::string& text) const {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) return std::nullopt;
    return PointF{float(w), float(h)};
}

int FontFace::height() const { return TTF_FontHeight(font_); }

PixelBuffer FontFace::render(const std::string& text) const {
    if (text.empty()) return PixelBuffer();
    return takeSurfacePixels(TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255}));
}

}  // namespace rpg::platform
