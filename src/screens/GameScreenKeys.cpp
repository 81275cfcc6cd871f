// The game screen's per-tick input: who gets this tick's keys, typed character and pointer,
// in a fixed order.

#include <cctype>
#include <memory>
#include <string>

#include "assist/AssistController.h"
#include "ui/KeyCodeMap.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "screens/Menu.h"
#include "screens/NoticeBox.h"
#include "core/Utf8.h"
#include "dispatch/MessageHandler.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "panel/SidePanel.h"
#include "screens/InfoMessage.h"
#include "model/Character.h"
#include "model/Skill.h"
#include "requests/RequestService.h"
#include "screens/CountdownPopup.h"
#include "screens/ExtraFeatureWindow.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"

namespace rpg {

namespace {
// Without a prompt, the key opens the message history when the second info panel shows a
// line another player sent.
bool openHistoryOfPlayerLine() {
    const std::shared_ptr<Info> queue = InfoPanel::getSecond()->info;
    const InfoMessagePtr current = queue ? queue->current : nullptr;
    if (!current || !current->sender) return false;
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openMessageHistory();
    panel->show();
    return true;
}
}  // namespace

namespace {
// The letter z opens the feature window.

bool pressed(int32_t index) { return GameCanvas::keysPressed[size_t(index)]; }

bool anyKeyPressed() {
    for (bool k : GameCanvas::keysPressed) {
        if (k) return true;
    }
    return false;
}

// The centre command has a place of its own, yet the soft-key bar draws a command at x 0 as
// its middle key ("Menu" at the bottom): a click released on that key takes the command
// too, so the key that shows is the key that acts.
bool centreKeyClicked(const std::shared_ptr<Command>& command) {
    if (!command || (command->x > 0 && command->y > 0)) return false;
    const int32_t top = GameCanvas::screenHeight - Screen::softKeyHeight - 5;
    return GameCanvas::isPointerIn((GameCanvas::screenWidth - Screen::softKeyWidth) / 2, top, Screen::softKeyWidth,
                                   Screen::softKeyHeight + 10) &&
           GameCanvas::pointerUp && GameCanvas::pointerReleased;
}

// Runs the command while holding it: the action may drop the owner that keeps it.
void run(const std::shared_ptr<Command>& command) {
    const std::shared_ptr<Command> held = command;
    if (held) held->performAction();
}

// The open prompt's accept command, with the prompt held while it runs: the command may
// close the prompt that owns it.
bool acceptPrompt(const std::shared_ptr<CountdownPopup>& prompt) {
    const std::shared_ptr<CountdownPopup> held = prompt;
    if (!held) return false;
    const std::shared_ptr<Command> command = held->yesCommand;
    if (command) command->performAction();
    return true;
}
}  // namespace

void GameScreen::updateKey() {
    const CharacterPtr me = Character::myCharacter();
    // Nor while the own character rides a transport capsule or holds a special pose.
    if (MessageHandler::messagesHeld || me->inTransport || me->specialPose || NoticeBox::noticeIsWait) return;
    if (ExtraFeatureWindow::shown) {
        ExtraFeatureWindow::tickFeatureWindow();
        return;
    }
    AssistController::handleShortcutKey();
    if (GameCanvas::isTouch && !ChatInputBox::isShown() && !(GameCanvas::menu && GameCanvas::menu->isOpen)) {
        handleWorldTouch();
    }
    updateRepeatAttack();

    const int32_t fire = fireKey();
    // The touch fire button's press is a strike: it goes on to the movement keys, not to the
    // centre command, which would open the side panel in its place.
    const bool fireForCommand = pressed(fire) && !fireButtonTapped;
    fireButtonTapped = false;
    const std::shared_ptr<ChatInputBox> chat = ChatInputBox::isShown() ? ChatInputBox::instance : nullptr;
    if (const std::shared_ptr<NpcDialog> dialog = NpcDialog::openSpeech) {
        const std::shared_ptr<Command> own = dialog->nextCommand ? dialog->nextCommand : dialog->secondCommand;
        if (pressed(fire) || isCommandTapped(own)) {
            GameCanvas::pointerUsed = false;
            GameCanvas::keysPressed[size_t(fire)] = false;
            focusedSoftKey = -1;
            if (own) own->performAction();
        }
    } else if (chat) {
        if (chat->leftCommand() && (pressed(LEFT_SOFT_KEY) || isCommandTapped(chat->leftCommand()))) {
            run(chat->leftCommand());
        }
        if (chat->rightCommand() && (pressed(RIGHT_SOFT_KEY) || pressed(DesktopKeys::ESCAPE_KEY) ||
                                     isCommandTapped(chat->rightCommand()))) {
            run(chat->rightCommand());
        }
        // The box has no centre command of its own on this build.
    } else {
        if (leftCommand && (pressed(LEFT_SOFT_KEY) || isCommandTapped(leftCommand))) {
            GameCanvas::pointerReleased = GameCanvas::pointerUsed = false;
            GameCanvas::keysPressed[LEFT_SOFT_KEY] = false;
            focusedSoftKey = -1;
            run(leftCommand);
        }
        if (rightCommand && (pressed(RIGHT_SOFT_KEY) || isCommandTapped(rightCommand))) {
            GameCanvas::pointerReleased = GameCanvas::pointerUsed = false;
            GameCanvas::keysPressed[RIGHT_SOFT_KEY] = false;
            focusedSoftKey = -1;
            run(rightCommand);
        }
        // While the letter row stands over the Menu button, a tap or click there is the row's.
        const bool menuTapped =
            !letterChallengeMonster && (isCommandTapped(centreCommand) || centreKeyClicked(centreCommand));
        if (centreCommand && (fireForCommand || menuTapped)) {
            GameCanvas::pointerUsed = false;
            GameCanvas::pointerReleased = false;
            GameCanvas::keysPressed[size_t(fire)] = false;
            focusedSoftKey = -1;
            run(centreCommand);
        }
    }

    if (me->moveStep && anyKeyPressed()) me->moveStep.reset();
    if (ChatInputBox::isShown() && GameCanvas::lastKeyCode != 0) {
        ChatInputBox::instance->keyPress(GameCanvas::lastKeyCode);
        GameCanvas::lastKeyCode = 0;
        return;
    }
    if ((GameCanvas::menu && GameCanvas::menu->isOpen) || Character::waitingForMap) return;

    if (pressed(KEY_STAR)) {
        GameCanvas::keysPressed[KEY_STAR] = false;
        usePotion();
        GameCanvas::clearKeysPressed();
    }
    // Escape declines an open prompt (its second command), as a desktop player expects of
    // a question; the prompt's own keys only accept.
    if (pressed(DesktopKeys::ESCAPE_KEY) && !letterChallengeMonster) {
        GameCanvas::keysPressed[DesktopKeys::ESCAPE_KEY] = false;
        if (const std::shared_ptr<CountdownPopup> prompt = yesNoPopup) {
            const std::shared_ptr<Command> decline = prompt->noCommand;
            if (decline) decline->performAction();
            if (yesNoPopup == prompt) yesNoPopup.reset();
        }
    }
    if (pressed(KEY_HASH) && !letterChallengeMonster) {
        if (!acceptPrompt(yesNoPopup)) openHistoryOfPlayerLine();
        GameCanvas::keysPressed[KEY_HASH] = false;
        GameCanvas::clearKeysPressed();
    }
    if (GameCanvas::lastKeyCode == TYPED_SPACE) {
        usePotion();
        GameCanvas::lastKeyCode = 0;
        GameCanvas::clearKeysPressed();
    }
    if (GameCanvas::lastKeyCode == TYPED_YES && !letterChallengeMonster) {
        if (acceptPrompt(yesNoPopup) || openHistoryOfPlayerLine()) {
            GameCanvas::lastKeyCode = 0;
            GameCanvas::clearKeysPressed();
        }
    }
    dragCamera();
    if (!me->isChargeSkill()) handleWorldPointer();
    if (me->focusButton && me->focusButton->hitTestOffset(17, 17)) run(me->focusButton);
    if (me->skillPaint) return;

    if (GameCanvas::lastKeyCode != 0) {
        if (letterChallengeMonster) {
            typeChallengeCharacter(GameCanvas::lastKeyCode);
        } else {
            static constexpr int32_t DIGIT_ORDER[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
            bool digit = false;
            for (int32_t slot = 0; slot < SKILL_BAR_LENGTH; ++slot) {
                if (!pressed(DIGIT_ORDER[slot])) continue;
                digit = true;
                const SkillPtr skill = skillBar2[size_t(slot)];
                if (skill) selectSkill(skill, 1);
                break;
            }
            if (!digit && GameCanvas::lastKeyCode == TYPED_CHAT) openChat();
        }
        GameCanvas::lastKeyCode = 0;
    }
    updateMovementKeys();
    if (pressed(downKey())) {
        GameCanvas::keysPressed[size_t(downKey())] = false;
        me->hoverTicks = 0;
    }
    GameCanvas::clearKeysPressed();
    GameCanvas::pointerUsed = false;
    skillActedThisTick = false;
}

void GameScreen::openChat() {
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
    box->listener = self();
    box->restoreChatForm();
    box->open(self(), "");
}

void GameScreen::typeChallengeCharacter(int32_t code) {
    // A key without a text of its own (or the space) shows as the blank mark.
    const bool blank = code <= 0 || code > 0x10FFFF || code == ' ';
    pushTypedLetter(blank ? U'_' : char32_t(code));
    RequestService::getInstance().sendLetter(code);
}

}  // namespace rpg
