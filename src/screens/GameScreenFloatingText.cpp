// Floating texts: five slots of short texts (damage numbers, hints) that drift from a world
// point, stop, stay a moment and go.
#include <cstdlib>

#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "screens/GameScreen.h"

namespace rpg {

std::array<std::string, GameScreen::FLOATING_TEXT_SLOTS> GameScreen::floatTextStrings;
std::array<int32_t, GameScreen::FLOATING_TEXT_SLOTS> GameScreen::floatTextX{}, GameScreen::floatTextY{},
    GameScreen::floatTextDx{}, GameScreen::floatTextDy{};
// A travel of -1 marks a free slot. The list needs one -1 for each slot, as entries left out would
// start at 0 and count as taken.
std::array<int32_t, GameScreen::FLOATING_TEXT_SLOTS> GameScreen::floatTextTravel{-1, -1, -1, -1, -1},
    GameScreen::floatTextLimit{}, GameScreen::floatTextHold{};
std::array<int32_t, 8> GameScreen::floatTextFont{};

// Takes the first free slot; when all are in use the text is dropped. Only the sign of direction
// matters: below 0 the text rises 5 pixels per update, otherwise, 0 included, it sinks 5.
void GameScreen::addFloatingText(const std::string& text, int32_t x, int32_t y, int32_t dx, int32_t direction,
                                 int32_t fontKind) {
    int32_t slot = -1;
    for (int32_t i = 0; i < FLOATING_TEXT_SLOTS; ++i) {
        if (floatTextTravel[size_t(i)] == -1) {
            slot = i;
            break;
        }
    }
    if (slot < 0) return;
    const size_t s = size_t(slot);
    floatTextFont[s] = fontKind;
    floatTextStrings[s] = text;
    floatTextX[s] = x;
    floatTextY[s] = y;
    floatTextDx[s] = dx;
    floatTextDy[s] = direction < 0 ? -5 : 5;
    floatTextTravel[s] = 0;
    floatTextHold[s] = 0;
    // The limit is how far the text travels before it stops, and updateFloatingTexts goes one step
    // past it.
    floatTextLimit[s] = 10;
    // A rising text beside another of the same height goes 10 further, so the two do not
    // overlap; each raise is seen by the comparisons after it.
    if (floatTextDy[s] >= 0) return;
    for (size_t j = 0; j < size_t(FLOATING_TEXT_SLOTS); ++j) {
        if (j == s || floatTextTravel[j] == -1) continue;
        // Texts up to 20 pixels apart count as neighbours. With neighbours at limits 10 and 20, in
        // that slot order, the new text goes from 10 to 20 and then to 30.
        if (std::abs(x - floatTextX[j]) <= 20 && floatTextLimit[j] == floatTextLimit[s]) floatTextLimit[s] += 10;
    }
}

void GameScreen::updateFloatingTexts() {
    for (size_t i = 0; i < size_t(FLOATING_TEXT_SLOTS); ++i) {
        if (floatTextTravel[i] == -1) continue;
        // The test is strict, so a text at its limit still moves once more. With limit 10 the
        // travel runs 0, 5, 10, 15: three moves, then the hold begins.
        if (floatTextLimit[i] < floatTextTravel[i]) {
            const int32_t held = floatTextHold[i];
            floatTextHold[i] += 1;
            // The old count is compared, so the text stands still for 25 updates and its slot is
            // freed on the last of them.
            if (held == 24) {
                floatTextTravel[i] = -1;
                floatTextHold[i] = floatTextLimit[i] = floatTextDx[i] = floatTextX[i] = 0;
            }
        } else {
            // Only the vertical way counts as travel; a sideways drift does not shorten the path.
            floatTextTravel[i] += std::abs(floatTextDy[i]);
            floatTextX[i] += floatTextDx[i];
            floatTextY[i] += floatTextDy[i];
        }
    }
}

// Paints at world coordinates and changes no slot: a text out of view keeps ageing in
// updateFloatingTexts and can come back into view.
void GameScreen::paintFloatingTexts(CanvasGraphics& g) {
    struct Look {
        GameFontPtr* font;
        GameFontPtr* outline;  // null: plain
    };
    using F = GameFont;
    // Indexed by the font kind given to addFloatingText, so the order of the rows must stay as it
    // is. The entries point to the shared fonts and copy none of them.
    const std::array<Look, 11> looks = {{{&F::font27, nullptr},
                                         {&F::font29, nullptr},
                                         {&F::font30, nullptr},
                                         {&F::font29, &F::font33},
                                         {&F::font28, &F::font16},
                                         {&F::font31, nullptr},
                                         {&F::font29, &F::font33},
                                         {&F::font28, &F::font33},
                                         {&F::font30, &F::font33},
                                         {&F::font27, &F::font33},
                                         {&F::font32, &F::font33}}};
    for (size_t i = 0; i < size_t(FLOATING_TEXT_SLOTS); ++i) {
        if (floatTextTravel[i] == -1) continue;
        const int32_t x = floatTextX[i], y = floatTextY[i];
        // Only texts inside the camera's view, with 30 pixels more below it.
        if (x < cameraX || x > cameraX + screenWidth || y < cameraY || y > cameraY + screenHeight + 30) continue;
        const int32_t kind = floatTextFont[i];
        // An unknown kind paints nothing, but the text still holds its slot until its time is up.
        if (kind < 0 || kind >= int32_t(looks.size())) continue;
        const Look& look = looks[size_t(kind)];
        const GameFontPtr& font = *look.font;
        if (!font) continue;
        if (look.outline) {
            font->drawStringEffect(g, floatTextStrings[i], x, y, GameFont::ALIGN_CENTER, *look.outline);
        } else {
            font->drawString(g, floatTextStrings[i], x, y, GameFont::ALIGN_CENTER);
        }
    }
}

}  // namespace rpg
