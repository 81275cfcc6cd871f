#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// The parallax background behind every map and behind the login and selection screens: up
// to five horizontal picture layers tiled sideways and shifted against the camera, colour
// bands that continue each picture above and below it, and per-kind decorations. Chosen by
// a background kind (0 to 19) and the tile map's variant. Layer index i is layer number
// i + 1; index 0 is the nearest and lowest on screen. All coordinates are logical pixels.
class MapBackground {
public:
    static constexpr int MAX_LAYERS = 5;
    static constexpr int PROP_COUNT = 7;
    // A colour argument of paintLayer that asks for no band.
    static constexpr int32_t NO_COLOR = -1;

    // Fill colours of the kinds 0 to 16 (0xRRGGBB).
    static constexpr std::array<int32_t, 17> baseColors{0x18B0F8, 0x1D92B6, 0x00A9E0, 0xF8F870, 0x18D89C, 0x31E8F7,
                                                        0x369493, 0x6ACEAD, 0xDEB06B, 0x82A7B8, 0xF48B8C, 0x101010,
                                                        0xD4E6EB, 0xE8F8F8, 0x18D89C, 0x282848, 0x3E3E3E};

    static int32_t backgroundKind;
    static int32_t layerCount;
    // One slot per layer of the kind (empty before the first load and in low graphics);
    // a slot is null when the picture is missing.
    static std::vector<ImagePtr> layerImages;
    static std::array<int32_t, MAX_LAYERS> layerWidths;
    static std::array<int32_t, MAX_LAYERS> layerHeights;
    static std::array<int32_t, MAX_LAYERS> layerY;
    // The top-middle and bottom-middle pixel of each layer picture: the sky and ground
    // colours that continue it.
    static std::array<int32_t, MAX_LAYERS> layerTopColors;
    static std::array<int32_t, MAX_LAYERS> layerBottomColors;
    // The camera x is shifted right by this many bits for the layer.
    static std::array<int32_t, MAX_LAYERS> parallaxShifts;
    // A layer whose offset is not 0 drifts by its speed on every paint.
    static std::array<int32_t, MAX_LAYERS> scrollOffsets;
    static std::array<int32_t, MAX_LAYERS> scrollSpeeds;
    static bool backgroundReady;
    static bool layersLoaded;
    static ImagePtr simpleBackground;
    static ImagePtr columnImage;
    static ImagePtr decorA;
    static int32_t decorAX, decorAY;
    static ImagePtr decorB;
    static int32_t decorBX, decorBY;
    static std::array<ImagePtr, PROP_COUNT> propImages;
    static std::array<int32_t, PROP_COUNT> propX;
    static std::array<int32_t, PROP_COUNT> propY;
    // Lightning: switched on by the map's particle layer.
    static bool flashEnabled;
    static bool flashing;
    static int32_t flashTicks;
    static int32_t baseColor;
    // How far map drawing is lifted; map objects and popups read it.
    static int32_t groundOffsetY;
    // The player's own picture, stretched over the whole screen instead of the background
    // while the assist switch is on; none until the player loads one.
    static ImagePtr customBackground;

    static void loadMapBackground(int32_t kind);
    // The login screen's backdrop for screens shown before any map's background was loaded,
    // which would otherwise stand on black.
    static void loadLoginBackdropIfNone();
    static void paintMapBackground(CanvasGraphics& g);
    static void computeLayerY(int32_t kind);
    // Layer n (1-based) lifted by the camera shifted by s bits, with the band of colour
    // `above` over it and of `below` under it (NO_COLOR: no band).
    static void paintLayer(CanvasGraphics& g, int32_t n, int32_t s, int32_t above, int32_t below);
    static void fillBand(CanvasGraphics& g, int32_t colour, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t shift);
    static void paintDecorA(CanvasGraphics& g);
    static void paintDecorB(CanvasGraphics& g);

    static void resetStatics();

private:
    static void applyKindSettings(int32_t kind, int32_t variant);
    static void loadBaseColor(int32_t kind, int32_t variant);
    static void loadLayers(int32_t kind, int32_t variant);
    static void placeDecorations(int32_t kind, int32_t variant);
    static void paintKind(CanvasGraphics& g, int32_t kind);
    static void paintLowGraphics(CanvasGraphics& g);
    static void paintCustomBackground(CanvasGraphics& g);
    static void paintGameScreenExtras(CanvasGraphics& g, int32_t n, int32_t c);
    static void fillScreen(CanvasGraphics& g, int32_t colour);
    // 0xRRGGBB of texture pixel (x, y), counted top-down.
    static int32_t pixelAt(const ImagePtr& image, int32_t x, int32_t y);
};

}  // namespace rpg
