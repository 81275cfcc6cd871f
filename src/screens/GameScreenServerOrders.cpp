// What the server's pre-stage orders leave on the game screen: an overlay text, a roll of
// digits, a state byte with its marks.

#include <string>
#include <vector>

#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Npc.h"
#include "core/GameMath.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
constexpr int8_t STATE_MARK = 100;
constexpr int8_t STATE_NPC_MARK = 101;
}  // namespace

// The overlay text and the roll are the number draw's banner and draw under the names the
// dispatcher uses: one text over the world, one row of digits.
void GameScreen::setOverlayText(const std::string& text) { setBannerText(text); }

void GameScreen::startNumberRoll(const std::string& digits, const std::string& resultText) {
    // The digits end at the first character that is not one.
    size_t n = 0;
    while (n < digits.size() && digits[n] >= '0' && digits[n] <= '9') ++n;
    startNumberDraw(digits.substr(0, n), resultText);
}

void GameScreen::paintOverlayLines(CanvasGraphics& g) {
    if (bannerText.empty() || !GameFont::font10) return;
    for (size_t k = 0; k < bannerLines.size(); ++k) {
        GameFont::font10->drawStringEffect(g, bannerLines[k], OVERLAY_X, OVERLAY_TOP + OVERLAY_STEP * int32_t(k),
                                           GameFont::ALIGN_LEFT, GameFont::font05);
    }
}

void GameScreen::setServerState(int8_t state) {
    serverStateBusy = false;
    serverState = state;
    if (state == STATE_MARK) serverStateMark = true;
    if (state == STATE_NPC_MARK) Npc::serverMark = true;
}

}  // namespace rpg
