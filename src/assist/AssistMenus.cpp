// The assist's four bottom menus and what their entries do: the display toggles, the
// graphics switches, the quick menu and the start menu's display menu (window sizes, full
// screen, zoom), and the stat raise's number input opened from a statistic row.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistMenuTexts.h"
#include "assist/AssistTexts.h"
#include "assist/AutoAttack.h"
#include "assist/AutoItemTrade.h"
#include "assist/FeatureDialog.h"
#include "fx/InfoPanel.h"
#include "fx/OnOffText.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "screens/GameScreen.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/NativeKeyboard.h"
#include "ui/TextField.h"

namespace rpg {

namespace {
using M = AssistMenuTexts;
using F = AssistFeatures;

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

// A switch of the display toggles: flipped, then its chat command's text and the new state.
void toggle(bool& flag, const char* text) {
    flag = !flag;
    say(std::string(text) + OnOffText::Status(flag));
}

// A graphics switch: flipped, then what it now does.
void flipSaying(bool& flag, const M::TwoCaptions& said) {
    flag = !flag;
    say(flag ? said.on : said.off);
}

const char* captionOf(bool on, const M::TwoCaptions& captions) { return on ? captions.on : captions.off; }

void openMenu(const std::vector<std::pair<std::string, int32_t>>& entries) {
    const std::shared_ptr<AssistFeatures> self = AssistFeatures::getInstance();
    ObjectVector<CommandPtr> commands;
    for (const auto& [caption, action] : entries) {
        commands.addElement(std::make_shared<Command>(caption, self, action, nullptr));
    }
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

// The window keeps the client's frame and takes the chosen size (also when the command line
// gave the frame's), which the preferences keep for the next start as well.
void useWindow(int32_t width, int32_t height) {
    platform::Preferences::setInt(platform::WINDOW_WIDTH_PREFERENCE, width);
    platform::Preferences::setInt(platform::WINDOW_HEIGHT_PREFERENCE, height);
    platform::Host* host = Main::host();
    if (!host) return;
    host->chooseWindowSize({width, height});
}

void useFullScreen() {
    platform::Host* host = Main::host();
    if (!host) return;
    const platform::WindowSize frame = host->windowSize();
    host->setWindowSize(frame.width, frame.height, true);
}

// The drawing zoom the display menu chose. The fonts are made for one zoom (a bitmap face at
// zoom 1, an engine face above it) and a face drawn at another zoom writes nothing, so they
// are made again for the new one; the rest of the picture keeps what it loaded.
void useZoom(int32_t zoom) {
    if (CanvasGraphics::zoom == zoom) return;
    CanvasGraphics::zoom = zoom;
    GameFont::createFonts();
}

// The platform's boolean text, any case, white space around it allowed.
std::optional<bool> parseBool(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    auto same = [&text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (same(M::TRUE_TEXT)) return true;
    if (same(M::FALSE_TEXT)) return false;
    return std::nullopt;
}

// A statistic row's text: its number, the separator, whether the companion's is meant. A
// part that does not parse leaves its value as it was.
void takeStatRow(const std::string& text) {
    const size_t cut = text.find(M::STAT_ROW_SEPARATOR);
    const std::string_view whole(text);
    const std::string_view number = whole.substr(0, cut);
    if (const std::optional<int32_t> index = FeatureDialog::number(std::string(number))) F::statRaiseIndex = *index;
    if (cut == std::string::npos) return;
    if (const std::optional<bool> owner = parseBool(whole.substr(cut + std::string_view(M::STAT_ROW_SEPARATOR).size()))) {
        F::statRaiseOwner = *owner;
    }
}
}  // namespace

void AssistFeatures::showDisplayToggles() {
    openMenu({
        {captionOf(showNearbyList, M::NEARBY_LIST_CAPTIONS), ACTION_NEARBY_LIST},
        {captionOf(autoReviveOn, M::AUTO_REVIVE_CAPTIONS), ACTION_AUTO_REVIVE},
        {captionOf(autoReloginOn, M::AUTO_RELOGIN_CAPTIONS), ACTION_AUTO_RELOGIN},
        {captionOf(AssistController::showOwnStats, M::OWN_STATS_CAPTIONS), ACTION_OWN_STATS},
        {captionOf(AssistController::showCompanionStats, M::COMPANION_STATS_CAPTIONS), ACTION_COMPANION_STATS},
    });
}

void AssistFeatures::showGraphicsMenu() {
    openMenu({
        {M::PLAIN_BACKGROUND + OnOffText::Status(plainBackground), ACTION_PLAIN_BACKGROUND},
        {M::HIDE_MAP + OnOffText::Status(hideMap), ACTION_HIDE_MAP},
        {M::LIGHT_ENTITIES + OnOffText::Status(lightEntities), ACTION_LIGHT_ENTITIES},
    });
}

void AssistFeatures::showQuickMenu() {
    openMenu({
        {M::WEAR_LIST_A, ACTION_WEAR_LIST_A},
        {M::WEAR_LIST_B, ACTION_WEAR_LIST_B},
        {M::AUTO_ATTACK + OnOffText::Status(AutoAttack::autoAttackOn), ACTION_AUTO_ATTACK},
        {M::ITEM_LIST, ACTION_ITEM_LIST},
    });
}

void AssistFeatures::showDisplayMenu() {
    constexpr int32_t actions[] = {ACTION_WINDOW_SMALL, ACTION_WINDOW_MEDIUM, ACTION_WINDOW_LARGE, ACTION_FULL_SCREEN,
                                   ACTION_ZOOM_1,       ACTION_ZOOM_2,        ACTION_ZOOM_2,       ACTION_ZOOM_3};
    static_assert(std::size(actions) == M::DISPLAY_MENU.size());
    std::vector<std::pair<std::string, int32_t>> entries;
    for (size_t i = 0; i < M::DISPLAY_MENU.size(); ++i) entries.emplace_back(M::DISPLAY_MENU[i], actions[i]);
    openMenu(entries);
}

void AssistFeatures::perform(int32_t actionId, const ObjectPtr& param) {
    using T = AssistTexts;
    switch (actionId) {
        case ACTION_NEARBY_LIST: toggle(showNearbyList, T::NEARBY_LIST); break;
        case ACTION_AUTO_REVIVE: toggle(autoReviveOn, T::AUTO_REVIVE); break;
        case ACTION_AUTO_RELOGIN: toggle(autoReloginOn, T::AUTO_RELOGIN); break;
        case ACTION_OWN_STATS: toggle(AssistController::showOwnStats, T::OWN_STATS); break;
        case ACTION_COMPANION_STATS: toggle(AssistController::showCompanionStats, T::COMPANION_STATS); break;
        case ACTION_PLAIN_BACKGROUND: flipSaying(plainBackground, M::PLAIN_BACKGROUND_SAID); break;
        case ACTION_HIDE_MAP: flipSaying(hideMap, M::HIDE_MAP_SAID); break;
        case ACTION_LIGHT_ENTITIES: flipSaying(lightEntities, M::LIGHT_ENTITIES_SAID); break;
        case ACTION_WEAR_LIST_A:
            AutoItemTrade::startWearRun(0);
            say(M::WEAR_LIST_A);
            break;
        case ACTION_WEAR_LIST_B:
            AutoItemTrade::startWearRun(1);
            say(M::WEAR_LIST_B);
            break;
        case ACTION_AUTO_ATTACK:
            AutoAttack::autoAttackOn = !AutoAttack::autoAttackOn;
            say(AutoAttack::autoAttackOn ? T::AUTO_ATTACK_ON : T::AUTO_ATTACK_OFF);
            break;
        case ACTION_ITEM_LIST: RequestService::getInstance().sendPanelChoice103(0, 0); break;
        case ACTION_WINDOW_SMALL: useWindow(1024, 600); break;
        case ACTION_WINDOW_MEDIUM: useWindow(1280, 720); break;
        case ACTION_WINDOW_LARGE: useWindow(1920, 1080); break;
        case ACTION_FULL_SCREEN: useFullScreen(); break;
        case ACTION_ZOOM_1: useZoom(1); break;
        case ACTION_ZOOM_2: useZoom(2); break;
        case ACTION_ZOOM_3: useZoom(3); break;
        case ACTION_STAT_RAISE: {
            const auto text = std::dynamic_pointer_cast<BoxedText>(param);
            if (text) takeStatRow(text->value);
            SidePanel::mainPanel()->close();
            openValueInput(STAT_RAISE_TITLE, M::STAT_RAISE_HINT);
            break;
        }
        default: break;
    }
}

void AssistFeatures::openValueInput(const std::string& title, const std::string& hint) {
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
    // The typed value goes to the game screen's chat-input handling, which knows the title.
    if (GameScreen::instance) box->listener = std::static_pointer_cast<ChatListener>(GameScreen::instance);
    box->title = title;
    box->textField->hint = hint;
    box->textField->setText("");
    box->isOpen = true;
    box->textField->setFocusQuiet(true);
    box->setInputMode(TextField::MODE_NUMBER);
    box->textField->maxLength = M::VALUE_INPUT_MAX_LENGTH;
    // A phone opens the box its own way, which brings up its keyboard with the title.
    if (NativeKeyboard::onPhone()) box->open(box->listener.lock(), title);
}

}  // namespace rpg
