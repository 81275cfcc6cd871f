// What the server's pre-stage orders leave on the game screen: an overlay text, a roll of
// digits, a state byte with its marks.

#include <string>
#include <vector>

#include "gfx/GameFont.h"
#include "model/Npc.h"
#include "net/GameMath.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
constexpr int8_t STATE_MARK = 100;
constexpr int8_t STATE_NPC_MARK = 101;
}  // namespace

void GameScreen::setOverlayText(const std::string& text) {
    overlayText = text;
    if (GameFont::font00) {
        overlayLines = GameFont::font00->wrapToArray(text, OVERLAY_WRAP_WIDTH);
    } else {
        overlayLines = {text};
    }
    if (text.empty()) overlayLines.clear();
    // TODO(world-core): paint the lines at x 5 from y 85, 18 px apart.
}

void GameScreen::startNumberRoll(const std::string& digits, const std::string& resultText) {
    rollingDigits.clear();
    for (const char c : digits) {
        if (c < '0' || c > '9') break;
        rollingDigits.push_back(GameMath::randomRange(0, 11));
    }
    rollResultText = resultText;
    // TODO(world-core): the roll's ticking and its end (the overlay text cleared); TODO(npc-dialogue): the
    // result to the info panel.
}

void GameScreen::setServerState(int8_t state) {
    serverStateBusy = false;
    serverState = state;
    if (state == STATE_MARK) serverStateMark = true;
    if (state == STATE_NPC_MARK) Npc::serverMark = true;
}

}  // namespace rpg
