#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Renderer.h"

// Our own placeholder art, drawn by code at build time. Each recipe file registers the
// images (and data resources) of one kind; the generator writes them all into the assets
// folder, images as PNG files.
namespace artgen {

using rpg::platform::PixelBuffer;

struct Recipe {
    std::string path;  // relative to the assets folder, e.g. "res/x4/ui/button_left.png"
    std::function<PixelBuffer()> draw;
};

std::vector<Recipe>& recipes();

struct Register {
    Register(std::string path, std::function<PixelBuffer()> draw);
};

// A packaged data resource (not an image): the bytes are written as they are.
struct DataRecipe {
    std::string path;  // relative to the assets folder, e.g. "res/map/grid1"
    std::function<std::vector<uint8_t>()> make;
};

std::vector<DataRecipe>& dataRecipes();

struct RegisterData {
    RegisterData(std::string path, std::function<std::vector<uint8_t>()> make);
};

// Where the client's loaders look: art drawn once at zoom 4 and scaled, or per zoom.
std::string zoom4(const std::string& name);
std::string perZoom(int zoom, const std::string& name);

// 0xRRGGBB with an alpha byte.
constexpr uint32_t rgba(uint32_t rgb, uint32_t alpha = 255) { return (rgb << 8) | (alpha & 0xFF); }

// The text buttons' plates (0xRRGGBB). Their captions are drawn in dark brown, and dark
// green when focused, so both plates are light: tan, and golden for the focused button.
constexpr uint32_t BUTTON_TOP = 0xF6E7C4, BUTTON_BOTTOM = 0xCFAE78, BUTTON_EDGE = 0x6A4420, BUTTON_SHINE = 0xFFF8E6;
constexpr uint32_t BUTTON_FOCUSED_TOP = 0xFFE59A, BUTTON_FOCUSED_BOTTOM = 0xF0B040, BUTTON_FOCUSED_EDGE = 0x5A3300;

// Small drawing helpers on pixel buffers (clipped to the buffer).
void fill(PixelBuffer& p, int x, int y, int w, int h, uint32_t colour);
void frame(PixelBuffer& p, int x, int y, int w, int h, int thickness, uint32_t colour);
// A vertical blend from `top` to `bottom` over the rectangle.
void gradient(PixelBuffer& p, int x, int y, int w, int h, uint32_t top, uint32_t bottom);
void disc(PixelBuffer& p, float cx, float cy, float r, uint32_t colour);

}  // namespace artgen
