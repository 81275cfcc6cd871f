// The yes/no prompts the server opens on the game screen.
#include "model/Character.h"
#include "screens/CountdownPopup.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"
#include "ui/Command.h"

namespace rpg {

int32_t GameScreen::firstLoadCounter = 0;
int32_t GameScreen::secondLoadCounter = 0;

void GameScreen::showRequestPrompt(const std::string& text, int32_t a, int32_t b) {
    // Both commands hold the same ConfirmArgs object, so accepting and declining report the same a
    // and b.
    const ObjectPtr args = std::make_shared<ConfirmArgs>(a, b);
    auto yes = std::make_shared<Command>(UiText::yesCaption, self(), ACTION_REQUEST_ACCEPT, args);
    auto no = std::make_shared<Command>(UiText::noCaption, self(), ACTION_REQUEST_DECLINE, args);
    showYesNo(text, yes, no);
}

void GameScreen::showPlayerRequestPrompt(int32_t characterId, int32_t, const std::string& text, int32_t kind) {
    // Only the low byte of kind decides: 259 is 0x103, becomes 3 and is handled as kind 3. Any
    // value other than 3 or 4 opens no prompt.
    const int8_t low = int8_t(kind);
    if (low != 3 && low != 4) return;
    const CharacterPtr other = findCharacter(characterId);
    // An id that is not in the character list opens nothing, because both commands carry the
    // character object itself and not its id.
    if (!other) return;
    const int32_t accept = low == 4 ? ACTION_PLAYER_REQUEST_KIND4 : ACTION_PLAYER_REQUEST_KIND3;
    auto yes = std::make_shared<Command>(UiText::confirmCaption, self(), accept, other);
    auto no = std::make_shared<Command>(UiText::noCaption, self(), ACTION_REFUSE, other);
    showYesNo(text, yes, no);
}

void GameScreen::showTradeInvite(int32_t characterId) {
    const CharacterPtr other = findCharacter(characterId);
    if (!other) return;
    auto yes = std::make_shared<Command>(UiText::yesCaption, self(), ACTION_TRADE_ACCEPT, other);
    // Refusing sends the same action as refusing a player request; only the accept actions differ
    // between the two prompts.
    auto no = std::make_shared<Command>(UiText::noCaption, self(), ACTION_REFUSE, other);
    showYesNo(other->name + UiText::tradeInviteText, yes, no);
}

}  // namespace rpg
