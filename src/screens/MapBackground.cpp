/*
 * Loads and paints the scrolling backdrop behind the world and the login screen: up to a fixed
 * number of picture layers that move at different speeds, with colour bands filling what the
 * pictures leave open. loadMapBackground picks the settings of a kind, loads its pictures, derives
 * their heights on screen from the picture sizes and then places the decorations. For each frame,
 * paintMapBackground decides between a plain fill, a custom picture, the simple low-graphics scene
 * and paintKind, which paints the layers from the farthest to the nearest. The state is static and
 * shared, so loading a new kind replaces the one before. Layer 1 is the nearest, and layer n lies
 * at index n - 1 of the arrays.
 */
#include "screens/MapBackground.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "assist/AssistFeatures.h"
#include "data/TileMap.h"
#include "fx/EffectList.h"
#include "fx/FireworksShow.h"
#include "gfx/BackgroundAssets.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "net/Log.h"
#include "screens/GameScreen.h"

namespace rpg {

int32_t MapBackground::backgroundKind = 0;
int32_t MapBackground::layerCount = 0;
std::vector<ImagePtr> MapBackground::layerImages;
std::array<int32_t, MapBackground::MAX_LAYERS> MapBackground::layerWidths{};
std::array<int32_t, MapBackground::MAX_LAYERS> MapBackground::layerHeights{};
std::array<int32_t, MapBackground::MAX_LAYERS> MapBackground::layerY{};
// Colours of the middle column's top and bottom pixel of each layer. The bands above and below a
// layer use them, so that the picture seems to go on past its edges.
std::array<int32_t, MapBackground::MAX_LAYERS> MapBackground::layerTopColors{};
std::array<int32_t, MapBackground::MAX_LAYERS> MapBackground::layerBottomColors{};
// How far cameraX is shifted right for each layer, so a larger number means slower movement and a
// more distant look. With cameraX at 800, shift 1 moves a layer by 400 and shift 3 by 100; shift 0
// makes it stand still.
std::array<int32_t, MapBackground::MAX_LAYERS> MapBackground::parallaxShifts{1, 2, 3, 7, 8};
// Extra movement that does not depend on the camera. Zero means that the layer does not drift, so
// a drifting layer has to start from another value.
std::array<int32_t, MapBackground::MAX_LAYERS> MapBackground::scrollOffsets{};
std::array<int32_t, MapBackground::MAX_LAYERS> MapBackground::scrollSpeeds{};
// Turns false when loading throws; paintMapBackground then lays black under whatever it can still
// paint.
bool MapBackground::backgroundReady = false;
// Set at the end of a full load. Until then paintMapBackground uses the simple scene, which needs
// simpleBackground alone.
bool MapBackground::layersLoaded = false;
ImagePtr MapBackground::simpleBackground;
ImagePtr MapBackground::columnImage;
ImagePtr MapBackground::decorA;
int32_t MapBackground::decorAX = 0;
int32_t MapBackground::decorAY = 0;
ImagePtr MapBackground::decorB;
int32_t MapBackground::decorBX = 0;
int32_t MapBackground::decorBY = 0;
std::array<ImagePtr, MapBackground::PROP_COUNT> MapBackground::propImages;
std::array<int32_t, MapBackground::PROP_COUNT> MapBackground::propX{};
std::array<int32_t, MapBackground::PROP_COUNT> MapBackground::propY{};
bool MapBackground::flashEnabled = false;
bool MapBackground::flashing = false;
int32_t MapBackground::flashTicks = 0;
int32_t MapBackground::baseColor = 0;
int32_t MapBackground::groundOffsetY = 12;
ImagePtr MapBackground::customBackground;

namespace {
StaticReset mapBackgroundReset(StartupRank::Graphics, &MapBackground::resetStatics);

constexpr int32_t PLAIN_SKY = 0x9AC9FF;
constexpr int32_t LOW_GRAPHICS_SKY = 0x235653;
constexpr int32_t LOW_GRAPHICS_GROUND = 0x4D9677;
constexpr int32_t GREY_MAP = 138;
constexpr int32_t GREY_MAP_COLOR = 0x676767;
constexpr int32_t KIND12_SKY = 0x8BCAFF;
constexpr int32_t KIND12_BAND = 0xDBFFFF;
constexpr int32_t KIND13_SKY = 0xE8F8F8;
constexpr int32_t KIND15_SKY = 0x282848;

int32_t& slot(std::array<int32_t, MapBackground::MAX_LAYERS>& values, int32_t index) { return at(values, index); }

// Where a picture of the width, scrolled by `scroll`, starts tiling so that its copies
// cover the row from x 0: never right of 0, also when the camera is left of the origin.
int32_t tileStart(int32_t scroll, int32_t width) {
    // Leaves before the remainder is taken, which a width of 0 would make a division by zero.
    if (width <= 0) return scroll;
    // A scroll of 250 with width 100 leaves 50, so the first copy starts at -50 and the next ones
    // at 50 and 150. Where the remainder comes out negative, start would lie right of 0 and leave
    // a gap at the left, so it goes back by one width.
    const int32_t start = -imod(scroll, width);
    return start > 0 ? start - width : start;
}

}  // namespace

// Repeats the initial values of the definitions above, including those that are not zero: the
// parallax shifts and the ground offset of 12.
void MapBackground::resetStatics() {
    backgroundKind = 0;
    layerCount = 0;
    layerImages.clear();
    layerWidths.fill(0);
    layerHeights.fill(0);
    layerY.fill(0);
    layerTopColors.fill(0);
    layerBottomColors.fill(0);
    parallaxShifts = {1, 2, 3, 7, 8};
    scrollOffsets.fill(0);
    scrollSpeeds.fill(0);
    backgroundReady = false;
    layersLoaded = false;
    simpleBackground.reset();
    columnImage.reset();
    decorA.reset();
    decorAX = decorAY = 0;
    decorB.reset();
    decorBX = decorBY = 0;
    propImages.fill(nullptr);
    propX.fill(0);
    propY.fill(0);
    flashEnabled = false;
    flashing = false;
    flashTicks = 0;
    baseColor = 0;
    groundOffsetY = 12;
    customBackground.reset();
}

// --- loading ---------------------------------------------------------------------------

void MapBackground::loadMapBackground(int32_t kind) {
    backgroundReady = true;
    const int32_t variant = TileMap::backgroundVariant;
    // The pictures depend on both kind and variant, so the same kind with another variant is
    // loaded again. The check comes after backgroundReady is set, so a call that loads nothing
    // still marks the background ready.
    if (kind == TileMap::lastBackgroundKind && variant == TileMap::lastBackgroundVariant) return;
    if (kind == -1) return;
    try {
        groundOffsetY = 12;
        // Recorded before the pictures load: if loading throws, the next call with the same pair
        // returns early instead of trying again.
        TileMap::lastBackgroundKind = kind;
        TileMap::lastBackgroundVariant = variant;
        // Back to the defaults first, since applyKindSettings writes just the entries in which a
        // kind differs; drift left over from the kind before would otherwise carry on.
        parallaxShifts = {1, 2, 3, 7, 8};
        scrollOffsets.fill(0);
        scrollSpeeds.fill(0);
        backgroundKind = kind;
        flashEnabled = false;
        layerImages.clear();
        decorA.reset();
        columnImage.reset();
        GameScreen::backgroundMarker = -1;
        // The order of the steps matters: this one sets layerCount, which loadLayers needs for its
        // size; computeLayerY needs the heights that loadLayers stores; placeDecorations hangs its
        // pictures on the resulting layerY.
        applyKindSettings(kind, variant);
        loadBaseColor(kind, variant);
        // Low graphics needs one picture, so layers, positions and decorations are skipped.
        if (GameCanvas::lowGraphics) {
            simpleBackground = Image::loadZoomImage(BackgroundAssets::SIMPLE);
            return;
        }
        loadLayers(kind, variant);
        computeLayerY(kind);
        placeDecorations(kind, variant);
        layersLoaded = true;
    } catch (const std::exception& e) {
        Log::error(std::string("map background ") + std::to_string(kind) + " failed to load: " + e.what());
        backgroundReady = false;
    }
}

void MapBackground::loadLoginBackdropIfNone() {
    // -1 marks that no kind has been loaded; a background that is already there stays.
    if (TileMap::lastBackgroundKind == -1) loadMapBackground(0);
}

void MapBackground::applyKindSettings(int32_t kind, int32_t variant) {
    // Takes the layer number counted from 1, as paintLayer does. drift(3, 1, 2) starts index 2 at
    // 1 and adds 2 per paint; with that layer's shift of 3 the picture moves one pixel in four
    // paints.
    auto drift = [](int32_t layer, int32_t offset, int32_t speed) {
        slot(scrollOffsets, layer - 1) = offset;
        slot(scrollSpeeds, layer - 1) = speed;
    };
    switch (kind) {
        case 0:
            layerCount = 4;
            // The column is loaded with kind 0 and drawn by paintGameScreenExtras on map 1.
            columnImage = Image::loadZoomImage(BackgroundAssets::COLUMN);
            parallaxShifts = {1, 3, 5, 7, 8};
            if (variant == 2) groundOffsetY = 8;
            break;
        case 1:
            layerCount = 4;
            groundOffsetY = 7;
            break;
        case 2:
            layerCount = 5;
            drift(3, 1, 2);
            break;
        case 3: layerCount = 3; break;
        case 4:
            layerCount = 4;
            drift(2, 1, 1);
            break;
        case 5:
        case 7:
        case 9: layerCount = 4; break;
        case 6:
            layerCount = 5;
            drift(1, 1, 2);
            break;
        case 8:
            layerCount = 4;
            groundOffsetY = 8;
            break;
        case 10:
        case 13: layerCount = 2; break;
        case 11:
            layerCount = 3;
            groundOffsetY = 7;
            // The farthest layer of this kind does not scroll sideways: paintLayer starts it at x
            // 0 whatever the camera does.
            parallaxShifts[2] = 0;
            break;
        case 12:
            layerCount = 3;
            drift(1, 1, 2);
            drift(2, 1, 1);
            break;
        case 15:
            layerCount = 2;
            Log::info("map background 15");
            break;
        case 19:
            layerCount = 5;
            drift(2, 2, 2);
            drift(3, 1, 1);
            break;
        default:  // 16 and every kind not named
            layerCount = 4;
            parallaxShifts = {1, 3, 5, 7, 8};
            break;
    }
}

void MapBackground::loadBaseColor(int32_t kind, int32_t variant) {
    // Kinds covered by the table have a fixed colour. For a later kind it is the top middle pixel
    // of the picture at layer index 3, and if that cannot be read, the last entry of the table.
    if (kind < int32_t(baseColors.size())) {
        baseColor = at(baseColors, kind);
        return;
    }
    try {
        baseColor = pixelAt(Image::loadZoomImage(BackgroundAssets::layerName(kind, 3, variant)), -1, 0);
    } catch (const std::exception&) {
        baseColor = baseColors.back();
    }
}

int32_t MapBackground::pixelAt(const ImagePtr& image, int32_t x, int32_t y) {
    const Image& picture = deref(image);
    // x -1 asks for the middle column.
    const int32_t column = x < 0 ? picture.width() / 2 : x;
    // The smallest read there is: one pixel into a buffer of one, with a row length of 1.
    std::vector<int32_t> rgb(1);
    picture.getRGB(rgb, 0, 1, column, y, 1, 1);
    return rgb[0];
}

void MapBackground::loadLayers(int32_t kind, int32_t variant) {
    // The clamp keeps the index within the fixed arrays, which are written below without a check
    // of their own.
    layerImages.assign(size_t(std::clamp(layerCount, 0, MAX_LAYERS)), nullptr);
    for (int32_t i = 0; i < int32_t(layerImages.size()); ++i) {
        std::string name = BackgroundAssets::layerName(kind, i, variant);
        // The special variant replaces the first four names: indexes 0 and 1 share the near
        // picture, 2 gets the middle one and 3 the far one. A fifth layer keeps its usual name.
        if (variant == BackgroundAssets::SPECIAL_VARIANT && i < 4) {
            name = i < 2 ? BackgroundAssets::SPECIAL_NEAR
                         : (i == 2 ? BackgroundAssets::SPECIAL_MID : BackgroundAssets::SPECIAL_FAR);
        }
        ImagePtr image = Image::loadZoomImage(name);
        if (image) {
            // Sampled once while loading, so that painting does not have to read pixels back.
            layerTopColors[size_t(i)] = pixelAt(image, -1, 0);
            layerBottomColors[size_t(i)] = pixelAt(image, -1, image->height() - 1);
        } else if (layerCount > 1) {
            // The kind's neutral picture stands in; it has no colours to continue.
            image = Image::loadZoomImage(BackgroundAssets::fallbackName(kind));
            layerTopColors[size_t(i)] = 0;
            layerBottomColors[size_t(i)] = 0;
        }
        const Image& picture = deref(image);
        layerImages[size_t(i)] = image;
        // Kept in arrays because computeLayerY and the painting work with these numbers for
        // several layers at once.
        layerWidths[size_t(i)] = picture.getWidth();
        layerHeights[size_t(i)] = picture.getHeight();
    }
}

void MapBackground::computeLayerY(int32_t kind) {
    // The line the layers are stacked on. Most kinds build upwards from it: a layer's top is this
    // line less its own height and the heights of those in front, plus a constant that pushes it
    // down behind the nearer one.
    const int32_t H = GameScreen::twoThirdsHeight;
    const auto& h = layerHeights;
    auto& y = layerY;
    try {
        switch (kind) {
            case 1:
                y[0] = H - h[0] + 120;
                y[1] = H - h[0] - h[1] + 160;
                y[2] = H - h[0] - h[1] + 70;
                y[3] = H - h[0] - h[1] + 45;
                break;
            case 2:
            case 19:
                y[0] = H - h[0] + 150;
                y[1] = H - h[0] - h[1] + 90;
                y[2] = H - h[0] - h[1] - h[2] + 50;
                y[3] = H - h[0] - h[1] - h[2] - h[3] + 40;
                y[4] = H - h[0] - h[1] - h[2] - h[3] - h[4] + 40;
                break;
            case 3:
                // The second layer is measured from the first one's height and not its own, so its
                // top lies 80 pixels below the first one's top.
                y[0] = H - h[0] + 10;
                y[1] = H - h[0] + 90;
                y[2] = H - h[0] - h[2] + 80;
                break;
            case 4:
            case 7: {
                const bool four = kind == 4;
                // One set of formulas with two sets of constants. The fourth layer's height is
                // left out of y[3], so its top is tied to the third one's: 60 pixels higher for
                // kind 4 (50 - 110) and 30 higher for kind 7 (25 - 55).
                const int32_t p = four ? 130 : 20, q = four ? 130 : 35, r = four ? 110 : 55, t = four ? 50 : 25;
                y[0] = H + p - h[0];
                y[1] = H - h[0] - h[1] + q;
                y[2] = H - h[0] - h[1] - h[2] + r;
                y[3] = H - h[0] - h[1] - h[2] + t;
                break;
            }
            case 6:
                y[0] = H - h[0] + 100;
                y[1] = H - h[0] - h[1] + 70;
                y[2] = H - h[0] - h[1] - h[2] + 80;
                y[3] = H - h[0] - h[1] - h[2] - h[3] + 95;
                y[4] = H - h[0] - h[1] - h[2] - h[3] - h[4] + 110;
                break;
            case 8:
                // The other three hang on this value, directly or through y[1], so the 100 pixels
                // taken off on map 103 raise the whole scene.
                y[0] = H + 47 - (TileMap::mapId == 103 ? 100 : 0);
                y[1] = y[0] - h[1] - 10;
                y[2] = y[1] - h[2] + 40;
                y[3] = y[1] - h[2] - h[3] + 50;
                break;
            case 10:
                y[0] = H - h[0] - 45;
                y[1] = H - h[0] - h[1] - 55;
                break;
            case 11:
                y[0] = H - h[0] + 60;
                y[1] = H - h[0] - h[1] + 65;
                y[2] = H - h[0] - h[1] - h[2] + 50;
                break;
            case 12:
                // No picture height enters here: the tops are fixed steps of 40, and the colour
                // bands of paintKind fill the space below them.
                y[0] = H + 40;
                y[1] = H;
                y[2] = H - 40;
                break;
            case 13:
                y[0] = H - 80;
                y[1] = H - 80;
                break;
            case 15:
                y[0] = H - 20;
                y[1] = H - 100;
                break;
            default: {  // 0, 5, 9, 16 and the kinds not named
                int32_t a = 75, b = 125, c = 175, d = 265;
                // Worked through for kind 0 with H 400 and heights 100 and 80: y[0] is 400 + 70 -
                // 100 = 370 and y[1] is 400 - 180 + 90 = 310. The second layer ends at 390, so its
                // lowest 20 pixels are hidden behind the first.
                if (kind == 0) a = 70, b = 90, c = 120, d = 170;
                if (kind == 5) a = 40, b = 50, c = 65, d = 115;
                if (kind == 9) a = 100, b = 122, c = 172, d = 172;
                y[0] = H + a - h[0];
                y[1] = H - h[0] - h[1] + b;
                y[2] = H - h[0] - h[1] - h[2] + c;
                y[3] = H - h[0] - h[1] - h[2] - h[3] + d;
                break;
            }
        }
    } catch (const std::exception&) {
        y.fill(1);
    }
}

void MapBackground::placeDecorations(int32_t kind, int32_t variant) {
    const int32_t W = GameScreen::screenWidth;
    // Two thirds of the way across, rounded up: a width of 320 gives 320 - 106 = 214.
    const int32_t T = W - W / 3;
    const int32_t half = W / 2;
    const std::array<int32_t, 5> defaultX{half - 40, half + 40, half - 100, half - 80, half - 120};
    const std::array<int32_t, 5> defaultY{130, 100, 150, 140, 80};
    // Five places are filled in by default. The pictures are cleared below, so a prop shows only
    // for a kind that loads pictures for it.
    std::copy(defaultX.begin(), defaultX.end(), propX.begin());
    std::copy(defaultY.begin(), defaultY.end(), propY.begin());
    propImages.fill(nullptr);
    auto placeA = [&](int32_t x, int32_t y) {
        decorA = Image::loadZoomImage(BackgroundAssets::decorAName(kind, variant));
        decorAX = x;
        decorAY = y;
    };
    auto placeB = [&](int32_t x, int32_t y) {
        decorB = Image::loadZoomImage(BackgroundAssets::decorBName(kind, variant));
        decorBX = x;
        decorBY = y;
    };
    switch (kind) {
        case 0: return;
        case 2:
            placeA(half + 50, layerY[4] - 40);
            // This kind also chooses the animated tile the map uses for water, which is why a tile
            // picture is loaded among the decorations.
            TileMap::waterImage = Image::loadZoomImage(BackgroundAssets::ANIMATED_TILE_A);
            return;
        case 4: placeA(half + 30, layerY[3]); return;
        case 5:
            placeA(half - 50, layerY[3] + 20);
            placeB(half + 20, layerY[3] - 30);
            return;
        case 6:
            placeA(T, layerY[4]);
            placeB(T - 100, layerY[4] + 20);
            return;
        case 7:
            placeA(T, layerY[3] - 80);
            placeB(T - 100, layerY[3] - 30);
            return;
        case 9:
            placeA(T, layerY[4] + 20);
            placeB(T - 80, layerY[4] + 40);
            return;
        case 10:
            placeA(T, layerY[1] - 30);
            placeB(T - 80, layerY[1]);
            return;
        case 11:
            placeA(half - 30, layerY[2] - 30);
            // Its place is worked out where it is drawn, on the nearest layer.
            decorB = Image::loadZoomImage(BackgroundAssets::decorBName(kind, variant));
            return;
        case 12: propY[0] = 200, propY[1] = 170, propY[2] = 220, propY[3] = 150, propY[4] = 250; return;
        case 16: {
            const std::array<int32_t, PROP_COUNT> x{90, 170, 250, 320, 400, 450, 500};
            // Offsets from the third layer's top, where a negative number is higher up. With
            // layerY[2] at 200, prop 0 stands at 205 and prop 2 at 150; the painting takes these
            // as the pictures' bottom edges.
            const std::array<int32_t, PROP_COUNT> lift{5, -20, -50, -30, -50, 0, -40};
            const ImagePtr first =
                Image::loadZoomImage(BackgroundAssets::decorName(BackgroundAssets::PROP_FIRST, variant));
            const ImagePtr second =
                Image::loadZoomImage(BackgroundAssets::decorName(BackgroundAssets::PROP_SECOND, variant));
            for (int32_t i = 0; i < PROP_COUNT; ++i) {
                propX[size_t(i)] = x[size_t(i)];
                propY[size_t(i)] = layerY[2] + lift[size_t(i)];
                // Two pictures serve the whole row, in an uneven pattern so that it does not look
                // regular: 0, 2, 3 and 6 share the first one.
                propImages[size_t(i)] = (i == 0 || i == 2 || i == 3 || i == 6) ? first : second;
            }
            return;
        }
        case 19: TileMap::waterImage = Image::loadZoomImage(BackgroundAssets::ANIMATED_TILE_B); return;
        case 8:
            // Maps below 90 get two decorations of this kind's own. The others fall through to the
            // common case, which drops decorB; paintKind still calls paintDecorB for kind 8, and
            // that does nothing without a picture.
            if (TileMap::mapId < 90) {
                placeA(half - 30, layerY[3] + 60);
                placeB(half + 20, layerY[3] + 10);
                return;
            }
            [[fallthrough]];
        default:
            decorA = Image::loadZoomImage(BackgroundAssets::decorName(kind, variant));
            decorAX = T;
            decorAY = layerY[2] - 30;
            decorB.reset();
            return;
    }
}

// --- painting --------------------------------------------------------------------------

void MapBackground::fillScreen(CanvasGraphics& g, int32_t colour) {
    // The rectangle starts at the current origin, so it covers the screen only when no translation
    // is in force. paintMapBackground clears the translation before it gets to the layers.
    g.setColor(colour);
    g.fillRect(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
}

void MapBackground::fillBand(CanvasGraphics& g, int32_t colour, int32_t x, int32_t y, int32_t w, int32_t h,
                             int32_t shift) {
    g.setColor(colour);
    // The band rises with its layer but keeps its lower edge: what is taken off y is added to the
    // height. With y 100, height 50, shift 3 and a camera at 80, o is 10, so it covers 90 to 150.
    // Shift 0 leaves the band where it is.
    const int32_t o = shift == 0 ? 0 : shr(std::min(GameCanvas::screenHeight, GameScreen::cameraY), shift);
    g.fillRect(x, y - o, w, h + o);
}

void MapBackground::paintDecorA(CanvasGraphics& g) {
    if (decorA) g.drawImage(decorA, decorAX, decorAY, 0);
    if (!flashEnabled) return;
    if (imod(GameCanvas::tickCount, 200) == 0) flashing = true;
    if (!flashing) return;
    flashTicks += 1;
    if (flashTicks >= 10) {
        flashTicks = 0;
        flashing = false;
    }
    if (flashTicks % 2 == 0) fillScreen(g, 0xFFFFFF);
}

void MapBackground::paintDecorB(CanvasGraphics& g) {
    if (decorB) g.drawImage(decorB, decorBX, decorBY, 0);
}

void MapBackground::paintLayer(CanvasGraphics& g, int32_t n, int32_t s, int32_t above, int32_t below) {
    // n counts from 1 at the nearest layer. s is the vertical shift, where a larger one means less
    // movement; above and below are band colours, or NO_COLOR for no band.
    const int32_t i = n - 1;
    try {
        // Capped at the screen height, so a tall map cannot lift the layers without limit: with
        // the camera at 900 on a 480 high screen, shift 3 lifts by 60 and not by 112.
        const int32_t c = std::min(GameScreen::cameraY, GameCanvas::screenHeight);
        const std::shared_ptr<GameScreen> screen = GameScreen::instance;
        // The farthest layer is painted first, so this is the place to swap the sky for the
        // overlay colour and the fireworks; the nearer layers are then painted over it as usual.
        if (n == int32_t(layerImages.size()) && screen && (screen->overlayMode || screen->fireworksMode)) {
            fillScreen(g, screen->overlayColor);
            if (backgroundKind == 2 || backgroundKind == 4 || backgroundKind == 7) {
                paintDecorA(g);
                paintDecorB(g);
            }
            if (screen->fireworksMode && !GameCanvas::lowGraphics) FireworksShow::paint(g);
            return;
        }
        // Without its picture the whole layer is left out, with its bands, extras and effects.
        if (layerImages.empty() || i < 0 || i >= int32_t(layerImages.size()) || !layerImages[size_t(i)]) return;
        const ImagePtr& image = layerImages[size_t(i)];
        int32_t& offset = slot(scrollOffsets, i);
        // Advances with each paint of the layer, so a kind that paints a drifting layer twice per
        // frame would double its speed.
        if (offset != 0) offset += slot(scrollSpeeds, i);
        const int32_t f = shr(c, s);
        // Shift 0 would mean the full camera height; here it stands for no lift at all, which
        // kinds 3 and 10 use because they move the canvas themselves.
        const int32_t lift = s > 0 ? f : 0;
        const int32_t width = slot(layerWidths, i);
        int32_t start = 0;
        if (slot(parallaxShifts, i) != 0) {
            start = tileStart(shr(GameScreen::cameraX + offset, slot(parallaxShifts, i)), width);
        }
        const int32_t top = slot(layerY, i) - lift;
        // A picture of no width is drawn once rather than tiled forever.
        for (int32_t x = start; x < GameScreen::screenWidth; x += width) {
            g.drawImage(image, x, top, 0);
            if (width <= 0) break;
        }
        if (above != NO_COLOR) {
            if (n == layerCount) {
                // Reaches down to the layer's top edge as drawn: the band ends at layerY - f,
                // which is where the picture starts.
                fillBand(g, above, 0, -f, GameScreen::screenWidth, slot(layerY, i), s);
            } else {
                const int32_t e = slot(layerY, i - 1) + slot(layerHeights, i - 1);
                fillBand(g, above, 0, e, GameScreen::screenWidth, slot(layerY, i) - e, s);
            }
        }
        if (below != NO_COLOR) {
            const int32_t e = slot(layerY, i) + slot(layerHeights, i);
            if (n == 1) {
                // Under the nearest layer the band goes on to the bottom of the screen, as e plus
                // this height is the screen height.
                fillBand(g, below, 0, e, GameScreen::screenWidth, GameScreen::screenHeight - e, s);
            } else {
                // Ends 80 pixels below the top of the next nearer layer. That layer is painted
                // later and covers the surplus, so no gap opens when the two move at different
                // speeds.
                fillBand(g, below, 0, e, GameScreen::screenWidth, slot(layerY, i - 1) - e + 80, s);
            }
        }
        if (GameScreen::isCurrent()) paintGameScreenExtras(g, n, c);
        // Effects get the same sideways scroll as the layer and its lower edge as drawn, so that
        // they stay attached to it.
        EffectList::paintBackgroundLayer(g, -shr(GameScreen::cameraX + offset, slot(parallaxShifts, i)),
                                         slot(layerY, i) + slot(layerHeights, i) - f, i);
    } catch (const std::exception& e) {
        Log::error("background layer " + std::to_string(n) + " failed: " + e.what());
    }
}

void MapBackground::paintGameScreenExtras(CanvasGraphics& g, int32_t n, int32_t c) {
    const int32_t cameraX = GameScreen::cameraX;
    if (n == 3 && TileMap::mapId == 1) {
        const Image& column = deref(columnImage);
        const int32_t h = column.getHeight();
        // Whole columns that fit the map's height: 1000 pixels and a picture of 96 give 10, one
        // below the other.
        const int32_t count = idiv(TileMap::pixelHeight, h);
        const int32_t x = 300 - shr(cameraX, parallaxShifts[2]);
        for (int32_t k = 0; k < count; ++k) g.drawImage(columnImage, x, k * h - shr(c, 3), 0);
    }
    if (n == 1 && backgroundKind == 11) {
        // Uses the nearest layer's shift and the same vertical shift of 2 with which paintKind
        // draws that layer, so the decoration stays fixed to the ground.
        g.drawImage(decorB, 400 - shr(cameraX, parallaxShifts[0]), layerY[0] - shr(c, 2) + 30,
                    CanvasGraphics::BOTTOM | CanvasGraphics::HCENTER);
    }
    if (n == 1 && backgroundKind == 13) {
        // Kind 13 paints layer 1 alone in paintKind; its second picture appears here, once as it
        // is and once mirrored directly to the right, which makes a symmetrical whole.
        const ImagePtr& second = at(layerImages, 1);
        const Image& picture = deref(second);
        const int32_t x = 200 - shr(cameraX, parallaxShifts[0]);
        const int32_t y = layerY[0] - shr(c, 3) + 30;
        g.drawImage(second, x, y, 0);
        g.drawRegion(second, 0, 0, picture.getWidth(), picture.getHeight(), CanvasGraphics::TRANS_MIRROR,
                     x + picture.getWidth(), y, 0);
    }
}

void MapBackground::paintCustomBackground(CanvasGraphics& g) {
    // The screen's own coordinates, whatever the world paint left translated.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    if (!customBackground) {
        fillScreen(g, PLAIN_SKY);
        return;
    }
    // Whatever its size, the picture covers the screen exactly, stretched as it must be.
    g.drawImageStretched(customBackground, 0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
}

void MapBackground::paintLowGraphics(CanvasGraphics& g) {
    fillScreen(g, LOW_GRAPHICS_SKY);
    const Image& picture = deref(simpleBackground);
    const int32_t w = picture.getWidth();
    // An eighth of the camera height is added: with the camera at 80 on a 480 high screen, y is 10
    // + 240 - 50 = 200.
    const int32_t y = shr(GameScreen::cameraY, 3) + GameCanvas::screenHeight / 2 - 50;
    const int32_t start = w == 0 ? 0 : tileStart(shr(GameScreen::cameraX, 2), w);
    for (int32_t x = start; x < GameScreen::screenWidth; x += w) {
        g.drawImage(simpleBackground, x, y, 0);
        if (w <= 0) break;
    }
    g.setColor(LOW_GRAPHICS_GROUND);
    // A full screen height is more than is needed below the picture; the surplus falls outside the
    // screen.
    g.fillRect(0, y + picture.getHeight(), GameScreen::screenWidth, GameCanvas::screenHeight);
}

void MapBackground::paintMapBackground(CanvasGraphics& g) {
    try {
        // Black shows where nothing else paints: not under a sky that covers the whole screen.
        const bool skyCoversScreen =
            AssistFeatures::plainBackground ||
            (!AssistFeatures::customBackgroundOn && !Character::waitingForMap && !layersLoaded && simpleBackground);
        if (!backgroundReady && !skyCoversScreen) fillScreen(g, 0x000000);
        // The order of the tests is the order of precedence: the plain sky wins over the custom
        // picture, and both are shown even while a map is awaited.
        if (AssistFeatures::plainBackground) {
            fillScreen(g, PLAIN_SKY);
            return;
        }
        if (AssistFeatures::customBackgroundOn) {
            paintCustomBackground(g);
            return;
        }
        if (Character::waitingForMap) return;
        g.translate(-g.getTranslateX(), -g.getTranslateY());
        if (!layersLoaded) {
            paintLowGraphics(g);
            return;
        }
        // Flat colours depend on the map, so they apply to the game screen alone; the login screen
        // keeps its layers whatever mapId was left behind. Map 172 keeps its layers although it
        // may be marked dark.
        if (GameScreen::isCurrent()) {
            const int32_t map = TileMap::mapId;
            if (map == 115 || map == 117 || map == 118 || map == 120 || map == 137 ||
                (map != 172 && TileMap::darkMap)) {
                fillScreen(g, 0x000000);
                return;
            }
            if (map == GREY_MAP) {
                fillScreen(g, GREY_MAP_COLOR);
                return;
            }
        }
        paintKind(g, backgroundKind);
    } catch (const std::exception& e) {
        Log::error(std::string("map background paint failed: ") + e.what());
        // A frame that fails half way is covered with black instead of being left partly painted.
        fillScreen(g, 0x000000);
    }
}

void MapBackground::paintKind(CanvasGraphics& g, int32_t kind) {
    constexpr int32_t none = NO_COLOR;
    // Painting goes from the highest layer number down to 1, so nearer layers cover farther ones,
    // and decorations appear between the two calls they stand between. T and B are the colours at
    // a layer's upper and lower edge, by index from 0.
    auto L = [&g](int32_t n, int32_t s, int32_t above, int32_t below) { paintLayer(g, n, s, above, below); };
    auto T = [](int32_t i) { return layerTopColors[size_t(i)]; };
    auto B = [](int32_t i) { return layerBottomColors[size_t(i)]; };
    const int32_t W = GameScreen::screenWidth;
    const int32_t cameraY = GameScreen::cameraY;
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    const bool overlay = screen && screen->overlayMode;
    const bool fireworks = screen && screen->fireworksMode;
    switch (kind) {
        case 0:
            L(4, 6, T(3), B(3));
            L(3, 4, none, B(2));
            L(2, 3, none, B(1));
            L(1, 2, none, B(0));
            return;
        case 1:
            L(4, 6, none, none);
            L(3, 3, none, none);
            // Painted by hand because the two bands follow the camera at different rates, shift 5
            // above and shift 3 below, whereas paintLayer uses one shift for both.
            fillBand(g, T(2), 0, -shr(cameraY, 5), W, layerY[2], 5);
            fillBand(g, B(2), 0, layerY[2] + layerHeights[2] - shr(cameraY, 3), W, 70, 3);
            L(2, 2, none, none);
            L(1, 1, none, B(0));
            return;
        case 2:
        case 19:
            // The camera height is capped at the screen height, so shift 10 gives no lift on a
            // screen less than 1024 high: the sky stands still.
            L(5, 10, T(4), B(4));
            L(4, 8, none, T(2));
            L(3, 5, none, B(2));
            L(2, 2, none, B(1));
            L(1, 1, none, B(0));
            return;
        case 3: {
            const int32_t G = cameraY + GameScreen::twoThirdsHeight;
            // Ties the scene to the world rather than to the screen. The nearest layer ends at
            // twoThirdsHeight + 10, which after this translation is 335 - cameraY, so it follows
            // the camera pixel for pixel; shift 0 in the calls below keeps paintLayer from moving
            // it twice.
            g.translate(0, 325 - G);
            // Reading screen is allowed here because overlay and fireworks can be true only when
            // it is not null.
            fillBand(g, overlay || fireworks ? screen->overlayColor : T(2), 0, G - shr(cameraY, 3) - 325, W,
                     layerY[2] + shr(cameraY, 3) - G + 425, 2);
            L(3, 2, none, B(2));
            L(2, 0, none, none);
            L(1, 0, none, B(0));
            g.translate(0, -g.getTranslateY());
            return;
        }
        case 4:
            L(4, 7, T(3), none);
            L(3, 3, none, Image::isHighZoom() ? B(2) : T(1));
            L(2, 2, T(1), B(1));
            L(1, 1, none, B(0));
            return;
        case 5:
            L(4, 15, T(3), none);
            paintDecorA(g);
            // A second copy of the same decoration, 100 to the right and 10 lower. The translation
            // is taken back at once, or the layers that follow would move too.
            g.translate(100, 10);
            paintDecorA(g);
            g.translate(-100, -10);
            paintDecorB(g);
            L(3, 10, none, none);
            L(2, 6, none, none);
            L(1, 4, none, none);
            // The nearest layer is painted three times, the later copies 27 and then 47 pixels
            // lower, to build a deeper foreground from one picture. The last copy alone has the
            // band below it, which would otherwise be painted over by the next.
            g.translate(0, 27);
            L(1, 2, none, none);
            g.translate(0, 20);
            L(1, 2, none, B(0));
            g.translate(-g.getTranslateX(), -g.getTranslateY());
            return;
        case 6:
            L(5, 10, T(4), B(4));
            paintDecorA(g);
            paintDecorB(g);
            g.translate(60, 40);
            paintDecorB(g);
            g.translate(-60, -40);
            L(4, 7, none, B(3));
            L(3, 4, none, none);
            L(2, 3, none, B(1));
            L(1, 2, none, B(0));
            return;
        case 7:
            L(4, 6, T(3), B(3));
            L(3, 5, none, none);
            L(2, 4, none, none);
            L(1, 3, none, B(0));
            return;
        case 8: {
            L(4, 8, T(3), B(3));
            paintDecorA(g);
            paintDecorB(g);
            L(3, 4, none, B(2));
            L(2, 2, none, B(1));
            const int32_t map = TileMap::mapId;
            // These maps go without the nearest layer, except when the login screen is showing,
            // where mapId says nothing about the scene.
            const bool bare = (map >= 92 && map <= 96) || map == 51 || map == 52;
            if (!bare || GameCanvas::currentScreen == GameCanvas::loginScreen) L(1, 1, none, B(0));
            return;
        }
        case 9:
            L(4, 8, T(3), B(3));
            paintDecorA(g);
            paintDecorB(g);
            g.translate(-80, 20);
            paintDecorB(g);
            g.translate(80, -20);
            L(3, 5, none, none);
            L(2, 3, none, none);
            L(1, 2, none, B(0));
            return;
        case 10: {
            const int32_t G = cameraY + GameScreen::twoThirdsHeight;
            // The same method as for kind 3 with another constant: the nearest layer ends at
            // twoThirdsHeight - 45, so at 335 - cameraY after the translation.
            g.translate(0, 380 - G);
            fillBand(g, overlay ? screen->overlayColor : T(1), 0, G - shr(cameraY, 2) - 380, W,
                     layerY[1] + shr(cameraY, 2) - G + 480, 2);
            L(2, 2, none, B(1));
            paintDecorA(g);
            paintDecorB(g);
            L(1, 0, none, none);
            g.translate(0, -g.getTranslateY());
            return;
        }
        case 11:
            L(3, 6, T(2), B(2));
            paintDecorA(g);
            L(2, 3, none, B(1));
            L(1, 2, none, B(0));
            return;
        case 12:
            fillScreen(g, KIND12_SKY);
            L(3, 4, none, KIND12_BAND);
            L(2, 3, none, KIND12_BAND);
            L(1, 2, none, KIND12_BAND);
            return;
        case 13:
            fillScreen(g, KIND13_SKY);
            // The second picture of this kind is added from within this call by
            // paintGameScreenExtras, while the game screen is current.
            L(1, 5, none, KIND13_SKY);
            return;
        case 15:
            fillScreen(g, KIND15_SKY);
            L(2, 3, none, B(1));
            L(1, 2, none, B(0));
            return;
        case 16:
            L(4, 6, T(3), B(3));
            // Between the farthest layer and the third one, so the hills in front can hide the
            // props' feet. Their places do not depend on the camera.
            for (int32_t i = 0; i < PROP_COUNT; ++i) {
                g.drawImage(propImages[size_t(i)], propX[size_t(i)], propY[size_t(i)],
                            CanvasGraphics::BOTTOM | CanvasGraphics::HCENTER);
            }
            L(3, 4, none, B(2));
            L(2, 3, none, B(1));
            L(1, 2, none, B(0));
            return;
        default:
            // Laid down before the farthest layer, from its lower edge on, so that open space
            // below it has its bottom colour; the layers painted next cover what they need.
            fillBand(g, B(3), 0, layerY[3] + layerHeights[3], W, layerY[2] + layerHeights[2], 6);
            L(4, 6, T(3), B(3));
            paintDecorA(g);
            L(3, 4, none, B(2));
            L(2, 3, none, B(1));
            L(1, 2, none, B(0));
            return;
    }
}

}  // namespace rpg
