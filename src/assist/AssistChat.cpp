// The assist controller's chat commands: a line is tried against the command words in
// their order, and the first that matches acts and takes the line.
#include <optional>
#include <string>

#include "app/Main.h"
#include "assist/AssistController.h"
#include "assist/AssistInfoList.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistTexts.h"
#include "assist/AutoAttack.h"
#include "assist/BossNotice.h"
#include "assist/TrainingSpotKeeper.h"
#include "store/FormatUtil.h"
#include "core/IntOps.h"
#include "fx/InfoPanel.h"
#include "fx/OnOffText.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "screens/ExtraFeatureWindow.h"

namespace rpg {

namespace {
using T = AssistTexts;

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

// The flag is flipped first, so the message tells the new state.
void toggle(bool& flag, const char* text) {
    flag = !flag;
    say(std::string(text) + OnOffText::Status(flag));
}

// For switches whose two states have whole sentences of their own instead of a caption followed by
// on or off.
void toggleWith(bool& flag, const char* onText, const char* offText) {
    flag = !flag;
    say(flag ? onText : offText);
}

// The comparison is exact in all three modes: letter case and spaces count. An Equal word
// therefore fails on a trailing space, while a Prefix word accepts whatever follows it.
bool matches(const AssistTexts::Command& command, const std::string& line) {
    const std::string word = command.word;
    switch (command.match) {
        case T::Match::Equal: return line == word;
        case T::Match::Prefix: return line.rfind(word, 0) == 0;
        case T::Match::Contains: return line.find(word) != std::string::npos;
    }
    return false;
}

std::string trimmed(const std::string& text) {
    const size_t from = text.find_first_not_of(" \t\r\n");
    // Text made up of white space alone has no first character to cut from, so it becomes empty.
    if (from == std::string::npos) return "";
    const size_t to = text.find_last_not_of(" \t\r\n");
    return text.substr(from, to - from + 1);
}

// A typed decimal int32: an optional sign, white space around it allowed.
std::optional<int32_t> typedNumber(const std::string& text) { return tryParseInt(trimmed(text)); }

// The second word of the line split at single spaces.
std::optional<int32_t> secondWordNumber(const std::string& line) {
    const std::vector<std::string> words = GameMath::split(line, " ");
    // A line with the command word alone has no number, which act reports as a bad one.
    if (words.size() < 2) return std::nullopt;
    return typedNumber(words[1]);
}

// The argument is what is left once the command word is replaced by nothing. It is not passed
// through trimmed, so a space typed after the word stays part of the name or text.
std::string textArgument(const std::string& line, const char* word) { return FormatUtil::replaceAll(line, word, ""); }

// Row n (1-based) acts on the line; a bad number ends the line with its error.
void act(int32_t row, const std::string& line) {
    const CharacterPtr me = Character::myCharacter();
    // Rows count from 1 and the table from 0; row must lie between 1 and COMMAND_COUNT.
    const char* word = T::COMMANDS[size_t(row - 1)].word;
    std::optional<int32_t> number;
    if (row == 12) {
        // Here the number follows the word directly, without a space being required. The cut is in
        // range because a matching line is at least as long as its word.
        number = typedNumber(line.substr(std::string(word).size()));
    } else if (row == 19 || (row >= 36 && row <= 38)) {
        number = secondWordNumber(line);
    }
    // Numbers are checked before the switch, so the cases below can dereference number freely. A
    // new row that takes a number must be added to this condition and to the parsing above, or its
    // case would read an empty optional.
    if ((row == 12 || row == 19 || (row >= 36 && row <= 38)) && !number) {
        say(T::BAD_NUMBER);
        return;
    }
    switch (row) {
        case 1: TrainingSpotKeeper::showMenu(); break;
        case 2: me->name = textArgument(line, word); break;
        case 3: toggle(AssistFeatures::showEdgeButtons, T::EDGE_BUTTONS); break;
        case 4: AssistFeatures::showQuickMenu(); break;
        case 5:
        case 6:
        case 7:
        case 8:
            // Four neighbouring rows share this body: row 5 selects style 0 and row 8 style 3. The
            // choice is also written to the preferences, so the rows have to stay together and in
            // this order.
            SidePanel::panelStyle = row - 5;
            platform::Preferences::setInt(SidePanel::PANEL_STYLE_KEY, row - 5);
            break;
        case 9: toggle(AssistFeatures::customBackgroundOn, T::CUSTOM_BACKGROUND); break;
        case 10:
            AssistFeatures::zoneSearchName = textArgument(line, word);
            say(T::ZONE_SEARCH_NAME_SET + AssistFeatures::zoneSearchName);
            break;
        case 11: toggle(AssistController::centreLogo, T::CENTRE_LOGO); break;
        case 12:
            AssistFeatures::zoneSearchNext = *number;
            say(T::ZONE_SEARCH_NEXT_SET + std::to_string(*number));
            break;
        case 13:
            // Goes back to 0, the counter that row 12 sets to a typed number.
            AssistFeatures::zoneSearchNext = 0;
            say(T::ZONE_SEARCH_RESET);
            break;
        case 14: toggle(AssistFeatures::zoneSearchOn, T::ZONE_SEARCH); break;
        case 15:
            AssistFeatures::autoChatText = textArgument(line, word);
            say(T::AUTO_CHAT_SET + AssistFeatures::autoChatText);
            break;
        case 16:
            AssistFeatures::serverChatText = textArgument(line, word);
            say(T::SERVER_CHAT_SET + AssistFeatures::serverChatText);
            break;
        case 17: toggle(AssistFeatures::serverChatOn, T::SERVER_CHAT); break;
        case 18: toggle(AssistFeatures::autoChatOn, T::AUTO_CHAT); break;
        case 19:
            AssistFeatures::removalList.push_back({*number});
            say(T::REMOVAL_ADDED + AssistFeatures::removalListText);
            break;
        case 20:
            toggle(AssistFeatures::comboLoopOn, T::COMBO_LOOP);
            // Called after switching off as well as on; the flag already has its new value by
            // then.
            AssistFeatures::startComboLoop();
            break;
        case 21:
            toggle(AssistFeatures::upgradeLoopOn, T::UPGRADE_LOOP);
            // As with the combo loop, this runs after either change of the flag.
            AssistFeatures::startUpgradeLoop();
            break;
        // The settings' joystick switch: flips the mode, stores it and lays the skill
        // buttons out again.
        case 22: SoundManager::getInstance()->toggleSkillButtonLayout(); break;
        case 23: toggle(AssistController::showOwnStats, T::OWN_STATS); break;
        case 24: toggle(AssistController::showCompanionStats, T::COMPANION_STATS); break;
        case 25: toggle(AssistFeatures::showNearbyList, T::NEARBY_LIST); break;
        case 26: toggle(AssistFeatures::autoRemoveOn, T::AUTO_REMOVE); break;
        case 27: toggle(AssistFeatures::autoReloginOn, T::AUTO_RELOGIN); break;
        case 28: toggle(AssistFeatures::autoReviveOn, T::AUTO_REVIVE); break;
        // The same flag and messages as the 'a' shortcut key.
        case 29: toggleWith(AutoAttack::autoAttackOn, T::AUTO_ATTACK_ON, T::AUTO_ATTACK_OFF); break;
        case 30: toggle(AssistFeatures::skillBarRefreshOn, T::SKILL_BAR_REFRESH); break;
        case 31: toggle(AssistFeatures::silentZoneList, T::SILENT_ZONE_LIST); break;
        case 32: toggleWith(BossNotice::showList, T::BOSS_LIST_ON, T::BOSS_LIST_OFF); break;
        case 33: toggleWith(TrainingSpotKeeper::guardOn, T::SPOT_GUARD_ON, T::SPOT_GUARD_OFF); break;
        case 34: toggleWith(BossNotice::autoFocus, T::BOSS_FOCUS_ON, T::BOSS_FOCUS_OFF); break;
        case 35: toggleWith(BossNotice::drawLines, T::BOSS_LINES_ON, T::BOSS_LINES_OFF); break;
        case 36: RequestService::getInstance().changeZone(*number); break;
        case 37: {
            // A scale of 0 or below would stop the world: refused like any bad number.
            if (*number <= 0) {
                say(T::BAD_NUMBER);
                return;
            }
            platform::Host* host = Main::host();
            // Without a host nothing is applied, and the message below repeats the typed number.
            if (host) host->setTimeScale(float(*number));
            // What runs, a capped scale included.
            say(T::TIME_SCALE_SET + (host ? AssistInfoList::scaleText(host->timeScale()) : std::to_string(*number)));
            break;
        }
        case 38:
            // Takes effect at the next updateAssist, which copies moveSpeed into the character's
            // speed on each call.
            AssistController::moveSpeed = *number;
            say(T::MOVE_SPEED_SET + std::to_string(*number));
            break;
        case 39: ExtraFeatureWindow::openExtraFeatureWindow(); break;
        default: break;
    }
}
}  // namespace

// Returns the 1-based row of the first matching command, or 0 for none, which includes an empty
// line. Table order decides between words that overlap: a short Prefix or Contains word placed
// early hides later rows that it also matches. The row numbers are the case labels in act, so
// inserting a command in the middle shifts all the cases after it.
int32_t AssistController::commandRow(const std::string& text) {
    if (text.empty()) return 0;
    for (int32_t i = 0; i < T::COMMAND_COUNT; ++i) {
        if (matches(T::COMMANDS[size_t(i)], text)) return i + 1;
    }
    return 0;
}

// True means the line was a command and is used up, even when its number was bad and nothing
// changed. False leaves it to the caller. The controller and the stored texts are loaded only once
// a command has matched, and before it acts.
bool AssistController::Chat(const std::string& text) {
    const int32_t row = commandRow(text);
    if (row == 0) return false;
    getInstance();
    AssistFeatures::loadStoredTexts();
    act(row, text);
    return true;
}

}  // namespace rpg
