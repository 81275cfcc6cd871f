/*
 * Turns text typed into the side panel's chat box into assist settings, and opens the small menus
 * beside some settings rows. The box carries no kind of its own: openInput gives it the title of a
 * kind, and applyInput finds the kind again by that title. The value then goes into the static
 * fields of AssistFeatures or AssistController, or to the host, and the box closes only once it
 * has been accepted. Menu entries are sent to AssistSettingsPanel, whose perform can lead back to
 * openInput.
 */
#include "assist/AssistSettingsInput.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistInfoList.h"
#include "assist/AssistSettingsPanel.h"
#include "assist/AssistSettingsTexts.h"
#include "assist/AssistTexts.h"
#include "assist/FeatureDialog.h"
#include "core/StaticReset.h"
#include "fx/InfoPanel.h"
#include "fx/OnOffText.h"
#include "panel/SidePanel.h"
#include "platform/Host.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/TextField.h"

namespace rpg {

std::shared_ptr<AssistSettingsInput> AssistSettingsInput::instance_;

namespace {
using T = AssistSettingsTexts;

StaticReset settingsInputReset(StartupRank::Assist, &AssistSettingsInput::resetStatics);

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

void showOk(const std::string& text) {
    // Without a canvas the message is dropped.
    if (GameCanvas* canvas = GameCanvas::instance.get()) canvas->showOkDialog(text);
}

// A decimal number as the player writes one: digits with an optional sign, point and
// exponent, white space around it allowed; none for anything else or a value that is not
// finite as a float.
// Stores a typed text; when the store refuses it the player is told and the box stays open
// (the value is taken for this run all the same).
bool storedText(const std::string& key, const std::string& text) {
    if (LocalStore::writeString(key, text)) return true;
    say(UiText::saveFailedText);
    // On false applyInput returns before it reaches closeBox, and that is what keeps the box open.
    return false;
}

// Trims the text, checks its characters, then lets strtof read it: " 1.5 " gives 1.5, while "1,5"
// gives none.
std::optional<float> decimalNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(" \t\r\n");
    const std::string number = text.substr(first, last - first + 1);
    bool digit = false;
    // Needed because strtof alone would also take words such as "inf" and "nan", and hexadecimal
    // numbers.
    for (const char c : number) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(number.c_str(), &end);
    // The whole text must be used up: "1-2" stops after the 1 and is refused. "1e99" is too large
    // for a float, becomes infinite and is refused too.
    if (end != number.c_str() + number.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The menu beside the side panel's selected row, its entries performed by the settings page.
void showRowMenu(const std::vector<std::pair<std::string, int32_t>>& entries) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    const std::shared_ptr<AssistSettingsPanel> listener = AssistSettingsPanel::instance();
    ObjectVector<CommandPtr> commands;
    for (const auto& [caption, action] : entries) {
        commands.addElement(std::make_shared<Command>(caption, listener, action, nullptr));
    }
    // The lower edge of the selected row on the screen: with the content at 50, rows 24 high, row
    // 4 selected and a scroll of 30, that is 50 + 120 - 30 = 140.
    const int32_t y = panel->contentY + panel->rowHeight * (panel->selectedRow + 1) - panel->scrollOffset;
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands, panel->panelX, y);
}

void closeBox(ChatInputBox& box) { box.isOpen = false; }
}  // namespace

std::shared_ptr<AssistSettingsInput> AssistSettingsInput::instance() {
    if (!instance_) instance_ = std::make_shared<AssistSettingsInput>();
    return instance_;
}

void AssistSettingsInput::resetStatics() { instance_.reset(); }

// Compares whole titles and takes the first match, so the titles must differ from one another and
// stand in the order of the KIND_ constants.
int32_t AssistSettingsInput::kindOfTitle(const std::string& title) {
    for (int32_t k = 0; k < T::KIND_COUNT; ++k) {
        if (title == T::INPUT_TITLES[size_t(k)]) return k;
    }
    return -1;
}

void AssistSettingsInput::openInput(int32_t kind) {
    // Checked before the kind is used as an index into the titles and hints.
    if (kind < 0 || kind >= T::KIND_COUNT) return;
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openChatBox(T::INPUT_TITLES[size_t(kind)], T::INPUT_HINTS[size_t(kind)], TextField::MODE_TEXT,
                       TextField::DEFAULT_MAX_LENGTH);
}

void AssistSettingsInput::applyInput(const std::string& text) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    const std::shared_ptr<ChatInputBox> box = panel->chatBox;
    if (!box) return;
    const int32_t kind = kindOfTitle(box->title);
    if (kind < 0) return;
    // The kinds listed here are read as whole numbers before the switch, and their cases use the
    // result unchecked. A new whole-number kind has to be added here as well. The time scale is
    // not among them, as it reads its own decimal number.
    const bool numeric = kind == KIND_WALK_SPEED || kind == KIND_REMOVAL || kind == KIND_LIMIT || kind == KIND_FRAME_RATE;
    std::optional<int32_t> whole;
    if (numeric) {
        whole = FeatureDialog::number(text);
        if (!whole) {
            say(T::NOT_A_WHOLE_NUMBER + text);
            return;
        }
    }
    // Done before the typed text is assigned, so this load cannot put an older stored text over
    // it.
    AssistFeatures::loadStoredTexts();
    AssistController::getInstance();
    platform::Host* host = Main::host();
    switch (kind) {
        case KIND_WALK_SPEED:
            AssistController::moveSpeed = *whole;
            say(T::WALK_SPEED_SET + std::to_string(*whole));
            break;
        case KIND_TIME_SCALE: {
            const std::optional<float> scale = decimalNumber(text);
            // A scale of 0 or below would stop the world: refused like any bad number.
            if (!scale || !(*scale > 0)) {
                say(T::NOT_A_NUMBER + text);
                return;
            }
            // The host keeps the scale within its limits; the confirmation says what runs.
            if (host) host->setTimeScale(*scale);
            say(T::TIME_SCALE_SET + AssistInfoList::scaleText(AssistInfoList::timeScale()));
            break;
        }
        case KIND_AUTO_CHAT:
            AssistFeatures::autoChatText = text;
            if (!storedText(AssistFeatures::AUTO_CHAT_KEY, text)) return;
            say(T::AUTO_CHAT_SET + text);
            break;
        case KIND_SERVER_CHAT:
            AssistFeatures::serverChatText = text;
            if (!storedText(AssistFeatures::SERVER_CHAT_KEY, text)) return;
            say(T::SERVER_CHAT_SET + text);
            break;
        case KIND_REMOVAL:
            // Added without looking for the same id: typing 12 twice leaves two entries. The list
            // is then saved as a whole.
            AssistFeatures::removalList.push_back({*whole});
            AssistFeatures::saveRemovalList();
            say(T::REMOVAL_ADDED + std::to_string(*whole) + T::REMOVAL_ADDED_END);
            break;
        case KIND_SEARCH_NAME:
            AssistFeatures::zoneSearchName = text;
            if (!storedText(AssistFeatures::ZONE_SEARCH_NAME_KEY, text)) return;
            say(T::ZONE_SEARCH_NAME_SET + text);
            break;
        case KIND_LIMIT:
            AssistFeatures::valueLimit = *whole;
            showOk(T::LIMIT_SET + std::to_string(*whole));
            break;
        case KIND_MARQUEE:
            AssistController::marqueeText = text;
            if (!storedText(AssistTexts::MARQUEE_KEY, text)) return;
            showOk(T::MARQUEE_SET + text);
            break;
        case KIND_FRAME_RATE:
            // As the time scale: the host keeps a rate outside its limits out.
            if (host) host->setTargetFrameRate(*whole);
            say(T::FRAME_RATE_SET + std::to_string(AssistInfoList::frameRate()));
            break;
        default: return;
    }
    // Reached only by the cases that end in break; each return above leaves the box open with what
    // was typed.
    closeBox(*box);
}

void AssistSettingsInput::showRemovalListMenu() {
    using P = AssistSettingsPanel;
    // Menu ids for inputs are the kind plus 1: this entry sends 5, and
    // AssistSettingsPanel::perform takes the 1 off again to open kind 4.
    showRowMenu({{T::REMOVAL_ADD, 1 + KIND_REMOVAL}, {T::REMOVAL_SHOW, P::ACTION_SHOW_REMOVALS},
                 {T::REMOVAL_CLEAR, P::ACTION_CLEAR_REMOVALS}});
}

void AssistSettingsInput::showBackgroundMenu() {
    using P = AssistSettingsPanel;
    showRowMenu({{T::PICTURE_PICK, P::ACTION_PICK_PICTURE},
                 {OnOffText::Status(!AssistFeatures::customBackgroundOn), P::ACTION_SWITCH_PICTURE}});
}

void AssistSettingsInput::showMusicMenu() {
    using P = AssistSettingsPanel;
    showRowMenu({{T::MUSIC_PICK, P::ACTION_PICK_MUSIC}, {OnOffText::Status(!AssistFeatures::musicOn), P::ACTION_SWITCH_MUSIC}});
}

}  // namespace rpg
