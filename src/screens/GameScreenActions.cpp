// The game screen's action handler: one effect for each action id of its commands, its
// menus and its prompts, and of every command without a listener.

#include <memory>
#include <string>
#include <utility>

#include "screens/ChatInputBox.h"
#include "fx/MapEffect.h"
#include "fx/InfoPanel.h"
#include "ui/Command.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "screens/Menu.h"
#include "app/Midlet.h"
#include "screens/NoticeBox.h"
#include "data/TileMap.h"
#include "model/Character.h"
#include "model/Npc.h"
#include "model/Skill.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/CountdownPopup.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "screens/ServerListScreen.h"

namespace rpg {

namespace {
RequestService& requests() { return RequestService::getInstance(); }

void closeDialog() { GameCanvas::closeDialog(); }

// Gives -1 for a null character, so a caller can still send its answer when the action's parameter
// was not a character.
int32_t idOf(const CharacterPtr& c) { return c ? c->charId : -1; }
}  // namespace

// The screen must already be owned by a shared_ptr, because shared_from_this has no owner to share
// otherwise. showReviveMenu uses the result to make this screen the target of its commands.
std::shared_ptr<GameScreen> GameScreen::self() {
    return std::static_pointer_cast<GameScreen>(shared_from_this());
}

// Dispatches on the id alone; what param must hold depends on the case, and a parameter of the
// wrong type becomes null in the cast instead of failing. The player's own character must exist
// before this is called, since its focus is read for every id.
void GameScreen::perform(int32_t actionId, const ObjectPtr& param) {
    Log::info(ACTION_LOG_TEXT + std::to_string(actionId));
    const CharacterPtr me = Character::myCharacter();
    // This is a shared pointer of its own, so the character stays valid after a case resets the
    // popup that may have carried it.
    const CharacterPtr character = std::dynamic_pointer_cast<Character>(param);
    // A reference to the field, not a copy: if a call inside a case changes the player's focus,
    // later reads of focus in that case see the new value.
    const CharacterPtr& focus = me->focusCharacter;
    switch (actionId) {
        case 1:
        case 2001:
        case 12001:
            closeDialog();
            return;
        case 2:
        case 110004:
            if (GameCanvas::menu) GameCanvas::menu->isOpen = false;
            return;
        // The answer is sent even without a character, with id -1, while the position follows only
        // when there is one.
        case ACTION_PLAYER_REQUEST_KIND3:
            yesNoPopup.reset();
            closeDialog();
            requests().answerChoice(1, 3, idOf(character));
            if (character) requests().sendPosition();
            return;
        // Answers the same kind 3 as the popup's accept case, but with 0 in place of 1 and for the
        // focused character instead of the parameter. Without a focus only the dialog closes.
        case 2003:
            closeDialog();
            if (focus) {
                NoticeBox::showWait();
                requests().answerChoice(0, 3, focus->charId);
            }
            return;
        case 2004:
            closeDialog();
            if (focus) requests().answerChoice(0, 4, focus->charId);
            return;
        case ACTION_PLAYER_REQUEST_KIND4:
            closeDialog();
            yesNoPopup.reset();
            requests().answerChoice(1, 4, idOf(character));
            return;
        case 2006:
            closeDialog();
            if (focus) requests().answerChoice(2, 4, focus->charId);
            return;
        case 2007:
            closeDialog();
            if (Midlet::midletInstance) Midlet::midletInstance->exitApplication();
            return;
        // Refusing only drops the local popup; no request is sent from here.
        case ACTION_REFUSE:
            yesNoPopup.reset();
            return;
        case APPROACH_ACTION:
            fireAction(0, 1);
            clearKeys();
            return;
        case OPEN_SIDE_PANEL_ACTION:
        case 110001:
            showMainPanel();
            return;
        case 11001:
            me->autoFocus();
            return;
        case 11002: {
            const SidePanelPtr panel = SidePanel::mainPanel();
            panel->hide();
            return;
        }
        case ACTION_REVIVE_MENU:
            showReviveMenu();
            return;
        // The parameter is the NPC, and the choice is the menu's selected row, or 0 when there is
        // no menu. With a nonzero itemRequestId, row 0 asks for the item and other rows send
        // nothing; with zero, the row goes out with the NPC's template id, so row 2 sends
        // (templateId, 2).
        case NPC_MENU_ACTION: {
            const NpcPtr npc = std::dynamic_pointer_cast<Npc>(param);
            if (!npc) return;
            NpcDialog::clearMapEffects();
            const int32_t chosen = GameCanvas::menu ? GameCanvas::menu->selected : 0;
            if (npc->itemRequestId != 0) {
                if (chosen == 0) requests().pickUpItem(toShort(npc->itemRequestId));
            } else {
                requests().chooseNpcOption(npc->templateId(), chosen);
            }
            return;
        }
        // The slot is checked against the bar's length before indexing, so a negative or too large
        // slot uses no skill. The centre command is cleared in either case.
        case 11059:
            if (chosenBarSlot >= 0 && chosenBarSlot < SKILL_BAR_LENGTH) {
                useSkillOnFocus(skillBar1[size_t(chosenBarSlot)], 0);
            }
            centreCommand.reset();
            return;
        // A player already in zone 0 gets a message and no request is made.
        case 11067:
            if (TileMap::zoneId == 0) {
                InfoPanel::getInstance()->showMessage(SAME_ZONE_TEXT, 0);
            } else {
                requests().changeZone(0);
            }
            return;
        case FOCUS_BUTTON_ACTION:
            if (!focus) return;
            NoticeBox::showWait();
            {
                const SidePanelPtr panel = SidePanel::mainPanel();
                // The character menu's commands are built only while the list is empty, so opening
                // the panel again does not add them twice.
                if (panel->commandList.size() == 0) buildCharacterMenu();
                panel->openCharacterMenu(focus);
                panel->show();
            }
            requests().requestCharacterInfo(focus->charId);
            requests().requestCharacterActions(focus->charId);
            return;
        case 11112:
            if (character) requests().sendPlayerList80(1, character->charId);
            return;
        case 11113:
            if (character) requests().sendTradeStep(0, character->charId, -1, -1);
            return;
        // Sends trade step 1, where 11113 sends step 0 for the same kind of parameter. Unlike the
        // answerChoice cases, nothing is sent without a character.
        case ACTION_TRADE_ACCEPT:
            yesNoPopup.reset();
            closeDialog();
            if (character) requests().sendTradeStep(1, character->charId, -1, -1);
            return;
        case ACTION_CHOSEN_CHARACTER_ACTION:
            if (!focus) return;
            NoticeBox::showWait();
            requests().chooseCharacterAction(focus->charId, focus->chosenActionId);
            return;
        case ACTION_SLOT_BAR1:
            assignSkillSlot(1, param);
            return;
        case ACTION_SLOT_BAR2:
            assignSkillSlot(2, param);
            return;
        case 12000:
            requests().sendClanSetting(1, 0, "");
            return;
        case ACTION_REQUEST_ACCEPT:
        case ACTION_REQUEST_DECLINE: {
            // Hold the pair: clearing the prompt may drop the command that carries it.
            const std::shared_ptr<ConfirmArgs> args = std::dynamic_pointer_cast<ConfirmArgs>(param);
            closeDialog();
            // Accept sends 1 and decline sends 2, followed by the pair: declining with (7, 9)
            // calls answerPrompt(2, 0, 7, 9). A parameter that is not such a pair sends nothing,
            // yet the popup is still cleared.
            if (args) requests().answerPrompt(actionId == ACTION_REQUEST_ACCEPT ? 1 : 2, 0, args->first, args->second);
            yesNoPopup.reset();
            return;
        }
        case 12004:
            useSkillOnFocus(std::dynamic_pointer_cast<Skill>(param), 1);
            return;
        case 12005: {
            // The server list is created on first use and kept in GameCanvas, so later visits
            // reuse the same screen.
            if (!GameCanvas::serverListScreen) GameCanvas::serverListScreen = ServerListScreen::create();
            const ScreenPtr list = GameCanvas::serverListScreen;
            list->switchToMe();
            closeDialog();
            return;
        }
        case 12006:
            if (GameCanvas::instance) GameCanvas::instance->onConnectionLost(true);
            closeDialog();
            return;
        // The first row of the revive menu: choosing it sends no request.
        case 110381:
            return;
        case 110382:
            requests().requestRevive();
            return;
        case 110383:
            requests().requestReviveAlternative();
            return;
        case 110391:
            if (focus) requests().answerPrompt(0, focus->charId, 0, 0);
            return;
        case 888351:
            requests().sendPanelChoice108(5);
            closeDialog();
            return;
        default:
            return;
    }
}

// Pairs each caption with the id at the same index, so the second row carries 110382 and comes
// back to perform as requestRevive. REVIVE_CAPTIONS must not grow past the three ids in ACTIONS,
// as its size alone bounds the loop.
void GameScreen::showReviveMenu() {
    ObjectVector<CommandPtr> commands;
    static constexpr int32_t ACTIONS[] = {110381, 110382, 110383};
    for (size_t i = 0; i < REVIVE_CAPTIONS.size(); ++i) {
        commands.addElement(std::make_shared<Command>(REVIVE_CAPTIONS[i], self(), ACTIONS[i], nullptr));
    }
    // Without a menu object the commands are simply dropped and nothing opens.
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

void GameScreen::showMainPanel() {
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openMainPanel();
    panel->show();
}

}  // namespace rpg
