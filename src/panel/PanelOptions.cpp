// The main panel's options tab, the system menu (content 20, with its one-row list 22), the
// settings (content 19), the version header over them, and the panel's own text input: the
// typed text goes where the box's title says. Numbers typed by the player are parsed
// strictly; a text that is no number sends nothing.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "store/SecretStore.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistSettingsInput.h"
#include "assist/WorkerLoopTexts.h"
#include "core/IntOps.h"
#include "fx/InfoPanel.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"
#include "platform/Browser.h"
#include "screens/GameScreen.h"
#include "screens/MissionListScreen.h"
#include "screens/LoginScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/NativeKeyboard.h"
#include "screens/NoticeBox.h"
#include "ui/Command.h"
#include "ui/TextField.h"
#include "screens/TwoFieldFormScreen.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {

namespace {
// These repeat two colours of PanelListRows.h as separate constants, so a colour changed in one
// place does not reach the other.
constexpr int32_t ROW_FILL = 0xE7DFD2;
constexpr int32_t SELECTED_ROW_FILL = 0xF9FF4A;
constexpr int32_t CAPTION_STYLE = 5;
constexpr int32_t ROW_HEIGHT = 24;
// Nine digits give at most 999999999, below the int32_t limit of 2147483647, so a number of full
// length still fits.
constexpr int32_t NUMBER_INPUT_LIMIT = 9;
constexpr int32_t CODE_LENGTH = 6;
constexpr int32_t SERVER_ITEMS_KIND = 0;
constexpr int32_t NPC_MENU_VALUE = 54;
// The text input row needs this many of the two lower currencies together.
constexpr int32_t TEXT_INPUT_PRICE = 5;
// The form screen opens from this task on.
constexpr int32_t FORM_TASK_MIN = 11;
// paintOptionsList tests tickCount % 20 > 10, so the mark shows on remainders 11 to 19 and is off
// on 0 to 10: nine ticks on, eleven off.
constexpr int32_t BLINK_PERIOD = 20;
constexpr int32_t BLINK_ON_AFTER = 10;
constexpr const char* HEADER_SEPARATOR = ": ";
constexpr const char* SERVER_OPEN = " [";
constexpr const char* SERVER_CLOSE = "]";
// The setting that the reset after the zoom question leaves behind.
constexpr const char* ZOOM_KEY = "zoomLarge";

GameFontPtr font(int32_t style) { return GameFont::ofStyle(style); }

// A style without a font yields a null pointer; the text is then skipped and painting goes on.
void drawText(CanvasGraphics& g, int32_t style, const std::string& text, int32_t x, int32_t y, int32_t align) {
    if (const GameFontPtr f = font(style)) f->drawString(g, text, x, y, align);
}

// The pointer is borrowed from GameCanvas::instance and null while there is no canvas, so it has
// to be checked before use.
GameCanvas* canvas() { return GameCanvas::instance.get(); }

void showOk(const std::string& text) {
    if (GameCanvas* c = canvas()) c->showOkDialog(text);
}

// A plain list of 24-pixel captions, the selection filled: the options tab, the system menu
// and the settings share it; only the caption's place and font differ.
template <typename Caption>
void paintRows(SidePanel& p, CanvasGraphics& g, const std::vector<std::string>& rows, Caption&& caption) {
    // The clip is set before the translate, so it stays on the content area while the rows move
    // under it.
    g.setClip(p.contentX, p.contentY, p.contentWidth, p.contentHeight);
    g.translate(0, -p.scrollOffset);
    for (int32_t i = 0; i < int32_t(rows.size()); ++i) {
        const int32_t y = p.contentY + i * p.rowHeight;
        // The margin of one row height above the area keeps a partly visible row. With rowHeight
        // 24 and scrollOffset 60, rows 0 and 1 start 60 and 36 pixels above the area and are
        // skipped, while row 2 starts 12 above it and is drawn.
        if (y - p.scrollOffset < p.contentY - p.rowHeight || y - p.scrollOffset > p.contentY + p.contentHeight) continue;
        g.setColor(i == p.selectedRow ? SELECTED_ROW_FILL : ROW_FILL);
        // One pixel stays free at the right and at the bottom, which parts neighbouring rows.
        g.fillRect(p.contentX, y, p.contentWidth - 1, p.rowHeight - 1);
        caption(i, rows[size_t(i)], y);
    }
    // The shift is undone before the arrows are painted, so they do not scroll with the rows and
    // later painting starts unshifted.
    g.translate(0, p.scrollOffset);
    p.paintScrollArrows(g);
}

// The plain list setup of the system menu, its one-row list and the settings.
void setupPlainList(SidePanel& p, int32_t rows) {
    p.rowCount = rows;
    p.rowHeight = ROW_HEIGHT;
    p.selectedRow = SidePanel::startSelection();
    // Six rows need 6 * 24 = 144 pixels: an area of 100 gives a limit of 44, and an area of 200
    // gives 0 instead of -56. The limit is set before the stored scroll is fitted.
    p.maxScroll = std::max(0, rows * ROW_HEIGHT - p.contentHeight);
    p.fitStoredScroll();
}

bool dead(const Character& c) { return c.actionState == Character::STATE_DEAD; }

// ---- the content rows ----

void paintOptions(SidePanel& p, CanvasGraphics& g) { p.paintOptionsList(g); }
// The content table holds plain function pointers, so these functions forward to the method of
// whichever panel they are handed.
void fireOptions(SidePanel& p) { p.fireOptionsRow(); }
void infoHeader(SidePanel& p, CanvasGraphics& g) { p.paintClientInfoHeader(g); }
void paintSystem(SidePanel& p, CanvasGraphics& g) { p.paintSystemMenu(g); }
void fireSystem(SidePanel& p) { p.fireSystemMenuRow(); }
void paintSettingsRows(SidePanel& p, CanvasGraphics& g) { p.paintSettings(g); }
void fireSettings(SidePanel& p) { p.fireSettingsRow(); }
void nothingPainted(SidePanel&, CanvasGraphics&) {}
void noKeys(SidePanel&) {}

constexpr int32_t ANY = PanelContentTable::ANY_TAB;

// The options row is tied to its own tab of the main panel, while the other contents match on any
// tab. The array has static storage, so the pointer given out by optionsPanelContents stays valid.
const PanelContentRow rows[] = {
    {SidePanel::CONTENT_MAIN, SidePanel::MAIN_TAB_OPTIONS, &paintOptions, &infoHeader, &fireOptions, nullptr, nullptr,
     "main panel: the options tab"},
    {SidePanel::CONTENT_SYSTEM, ANY, &paintSystem, &infoHeader, &fireSystem, nullptr, nullptr, "the system menu"},
    {SidePanel::CONTENT_SETTINGS, ANY, &paintSettingsRows, &infoHeader, &fireSettings, nullptr, nullptr, "the settings"},
    {SidePanel::CONTENT_ACCOUNT, ANY, &nothingPainted, &infoHeader, nullptr, &noKeys, nullptr,
     "the system menu's one-row list: nothing in the list area"},
};

// ---- the actions ----

// Yes to the leave question: the session closed, the saved login forgotten (the sealed
// password as well), the login screen empty and current.
// The session ends and the login screen shows with both fields empty.
std::shared_ptr<LoginScreen> showEmptyLoginScreen() {
    // Shared by leaveGame and the new-login row of the options tab. The session is closed before
    // the screen switches, and a field that does not exist is passed over. The screen is returned
    // so that the caller can go on with it, as leaveGame does to clear isGuest.
    GameSession::getInstance()->close();
    const auto login = LoginScreen::canvasLoginScreen();
    if (login->userField) login->userField->setText("");
    if (login->passwordField) login->passwordField->setText("");
    login->switchToMe();
    return login;
}

// The saved values are overwritten with empty strings; the keys themselves are not removed. The
// unnamed second parameter is there to fit the signature the action table calls.
void leaveGame(SidePanel& panel, const ObjectPtr&) {
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "");
    showEmptyLoginScreen()->isGuest = false;
    GameCanvas::closeDialog();
    panel.hide();
}

// Yes to the zoom question: every setting forgotten, the zoom kept for the next start, and
// the application ends (on desktop).
void resetAndExit(SidePanel&, const ObjectPtr&) {
    // The wipe has to come before the write below, or the zoom would be deleted with the rest. A
    // zoom above 1 is stored as 1, anything else as 0.
    LocalStore::deleteAll();
    LocalStore::writeInt(ZOOM_KEY, CanvasGraphics::zoom > 1 ? 1 : 0);
    GameCanvas::closeDialog();
    // On mobile the settings are gone and the dialog is closed by now, but the application keeps
    // running.
    if (Main::isMobile()) return;
    if (Midlet::midletInstance) Midlet::midletInstance->exitApplication();
}

const PanelActionRow actions[] = {
    {SidePanel::ACTION_LEAVE_GAME, &leaveGame, "yes to leaving the game: back to an empty login screen"},
    {SidePanel::ACTION_RESET_AND_EXIT, &resetAndExit, "yes to the zoom question: settings reset, exit"},
};

// The characters that may stand in a URL as they are. The ranges cover ASCII only, so a byte of
// 0x80 or above is refused and accountPageUrl escapes it.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

PanelContentRowSpan optionsPanelContents() { return {rows, std::size(rows)}; }

PanelActionRowSpan optionsPanelActions() { return {actions, std::size(actions)}; }

// Both lists are static and so shared by all panels. Their setup methods assign them anew on each
// call, which keeps captions from piling up.
std::vector<std::string> SidePanel::systemMenuTexts;
std::vector<std::string> SidePanel::singleRowTexts;

// ---- text input ----

void SidePanel::prepareChatBox(bool forSecondPanel) {
    // The box is made once and reused, so its place is worked out from the screen height only on
    // that first call. The listener below is renewed on each call.
    if (!chatBox) {
        chatBox = ChatInputBox::create();
        chatBox->textField->y = GameCanvas::screenHeight - chatBox->textField->height - 35;
        chatBox->layout();
    }
    // The second panel listens only when it is asked for and exists; otherwise the main panel
    // does. The box holds its listener weakly, as the lock in openChatBox shows, so it does not
    // keep a panel alive.
    const SidePanelPtr listener = forSecondPanel && secondPanel ? secondPanel : mainPanel();
    chatBox->listener = std::static_pointer_cast<ChatListener>(listener);
}

// The box is reused between inputs, so its title, hint, text, mode, length limit and prompt are
// set afresh. The title is more than a caption: onChatInput compares it to decide where the text
// goes, so each kind of input needs a title of its own.
void SidePanel::openChatBox(const std::string& title, const std::string& hint, int32_t mode, int32_t maxLength,
                            bool touchKeyboard) {
    prepareChatBox();
    chatBox->title = title;
    chatBox->textField->hint = hint;
    chatBox->textField->setText("");
    chatBox->setInputMode(mode);
    chatBox->textField->maxLength = maxLength;
    chatBox->prompt.clear();
    chatBox->isOpen = true;
    chatBox->textField->isFocusedFlag = true;
    // The field is marked as focused in any case; setFocus is called only when the caller asks for
    // it and the device has touch.
    if (touchKeyboard && GameCanvas::isTouch) chatBox->textField->setFocus(true);
    if (Main::isWindowsPhone) chatBox->textField->keyboardTitle = title;
    // The platform keyboard takes the typing; its done sends the text and closes the box.
    if (NativeKeyboard::onPhone()) {
        const SidePanelPtr self = selfPtr();
        // Without a pointer to this panel the listener set by prepareChatBox is used, and that is
        // null if its panel is gone.
        chatBox->openForKeyboard(self ? std::static_pointer_cast<ChatListener>(self) : chatBox->listener.lock(), title);
    }
}

void SidePanel::openTextInput(const std::string& title, const std::string& hint) {
    openChatBox(title, hint, TextField::MODE_NUMBER, NUMBER_INPUT_LIMIT);
}

// Returns the box to text mode, so that number mode does not outlast a cancelled input. The box
// may not have been made yet.
void SidePanel::onChatCancel() {
    if (chatBox) chatBox->setInputMode(TextField::MODE_TEXT);
}

// Appends the account to the fixed prefix byte by byte, escaping whatever is not unreserved: "a
// b@c" becomes "a%20b%40c".
std::string SidePanel::accountPageUrl(const std::string& account) {
    std::string url = ACCOUNT_PAGE_PREFIX;
    for (const char ch : account) {
        // Plain char may be signed. The cast keeps a byte such as 0xE9 at 233, so it prints as E9
        // and not as a long sign-extended number.
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            url += ch;
        } else {
            // The percent sign, two hex digits and the terminating zero fill the four chars
            // exactly.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            url += code;
        }
    }
    return url;
}

// The box's title picks the receiver and the first match wins. The clan, shop and trade calls do
// their work inside the conditions and return whether the title was theirs. A new title has to be
// tested before the final else, which hands the text to the assist settings.
void SidePanel::onChatInput(const std::string& text, const std::string&) {
    if (!chatBox) return;
    // The local pointer keeps the box alive and the copied title stays the same whatever the
    // handlers do to the member; the title is tested again after the chain.
    const std::shared_ptr<ChatInputBox> box = chatBox;
    const std::string title = box->title;
    const auto closeBox = [&] { box->isOpen = false; };
    // Also puts the box back into text mode, because the code input opened it for numbers.
    const auto closeFreeText = [&] {
        box->isOpen = false;
        box->setInputMode(TextField::MODE_TEXT);
    };
    // It is enough that either the field or the passed text is empty: the box closes and no later
    // branch of this chain runs.
    if (box->textField->getText().empty() || text.empty()) {
        closeBox();
    } else if (title == UiText::panelCodeInputTitle) {
        // A text that does not parse leaves the box and the panel as they are, while a number of
        // the wrong length closes both before the notice. The length is taken from the text
        // because an int keeps no leading zeros: "012345" has six characters, its number only five
        // digits.
        const std::optional<int32_t> code = tryParseInt(text);
        if (!code) {
            showOk(UiText::invalidAmountText);
        } else {
            closeFreeText();
            hide();
            if (text.size() != size_t(CODE_LENGTH)) {
                showOk(UiText::codeLengthText);
            } else {
                RequestService::getInstance().sendCode104(*code);
            }
        }
    } else if (title == UiText::serverChatInputTitle) {
        RequestService::getInstance().sendChatText71(text);
        closeBox();
        hide();
    } else if (title == UiText::privateMessageTitle) {
        sendPrivateMessage(text);
    } else if (title == COMBINE_COUNT_TITLE || title == NOTE_COUNT_TITLE || title == BUY_COUNT_TITLE) {
        // The assist's own counts: handled below.
    } else if (takeClanInput(title, text)) {
        // The clan tab's search, message, new name and motto.
    } else if (takeShopSaleInput(title, text)) {
        // The paged shop's sale prices and counts.
    } else if (onTradeInput(title, text)) {
        // The trade's count and money.
    } else {
        // Any other title is one of the assist settings' values (or nobody's).
        AssistSettingsInput::applyInput(text);
        return;
    }
    // The assist's count inputs: a text that is no number stores nothing and says so.
    if (title == COMBINE_COUNT_TITLE || title == NOTE_COUNT_TITLE || title == BUY_COUNT_TITLE) {
        // An empty text gets here too, since the first branch of the chain only closes the box.
        // Returning now keeps the old count and shows no error.
        if (text.empty()) return;
        const std::optional<int32_t> n = tryParseInt(text);
        if (!n) {
            showOk(UiText::invalidAmountText);
            return;
        }
        using W = WorkerLoopTexts;
        const auto nameOf = [](const ItemPtr& item) {
            return item && item->itemTemplate ? item->itemTemplate->name : std::string(W::NO_ITEM_NAME);
        };
        std::string line;
        if (title == COMBINE_COUNT_TITLE) {
            AssistFeatures::combineTargetCount = *n;
            line = W::COMBINE_COUNT_SET + nameOf(AssistFeatures::comboItem) + W::COMBINE_COUNT_UNTIL +
                   std::to_string(*n) + W::COMBINE_COUNT_END;
        }
        if (title == NOTE_COUNT_TITLE) {
            AssistFeatures::noteCount = *n;
            line = W::NOTE_COUNT_SET + std::to_string(*n) + W::NOTE_COUNT_END;
        }
        if (title == BUY_COUNT_TITLE) {
            AssistFeatures::buyCount = *n;
            line = W::BUY_COUNT_SET + std::to_string(*n) + W::BUY_COUNT_OF + nameOf(AssistFeatures::repeatBuyItem);
        }
        InfoPanel::getInstance()->showMessage(line, 0);
        // Only the open flag changes; the input mode stays as it was until openChatBox sets it for
        // the next input.
        closeBox();
    }
}

// ---- options tab ----

void SidePanel::paintOptionsList(CanvasGraphics& g) {
    // Asked once per paint, not once per row. The images are loaded ahead because the row callback
    // below draws unreadMarkImage.
    const bool topicUnread = hasUnreadTopic();
    if (topicUnread) loadListImages();
    const bool blinkOn = GameCanvas::tickCount % BLINK_PERIOD > BLINK_ON_AFTER;
    paintRows(*this, g, optionTexts, [&](int32_t i, const std::string& caption, int32_t y) {
        // The new-login row stands out.
        int32_t style = CAPTION_STYLE;
        // The special rows are recognised by caption, not by index, so they are found wherever
        // optionTexts places them.
        if (caption == UiText::registerGuestRow) style = i == selectedRow ? 2 : 1;
        drawText(g, style, caption, contentX + contentWidth / 2, y + 6, GameFont::ALIGN_CENTER);
        if (caption == UiText::optionsRowC && topicUnread && blinkOn) {
            g.drawImage(unreadMarkImage, contentX + 10, y + 10, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
        }
    });
}

void SidePanel::fireOptionsRow() {
    if (selectedRow < 0 || size_t(selectedRow) >= optionTexts.size()) return;
    RequestService& requests = RequestService::getInstance();
    // The appended row is always last and has no number of its own, so it is handled before the
    // mapping. At index 9, for example, it would otherwise run case 9 or 10.
    if (SoundManager::appendedOptionRow && size_t(selectedRow) + 1 == optionTexts.size()) {
        requests.sendSystemListChoice69();
        return;
    }
    const CharacterPtr own = Character::myCharacter();
    // The companion row moves every row after it down by one.
    int32_t row = selectedRow;
    // Without a companion, index 3 becomes case 4 and index 8 becomes case 9, while rows 0 to 2
    // keep their numbers. With one, the index is the case.
    if (row >= 3 && !own->hasCompanion) ++row;
    GameCanvas* c = canvas();
    switch (row) {
        case 0: openMissionList(); break;
        case 1: requests.requestNpcMenu(NPC_MENU_VALUE); break;
        case 2: openTopicList(); break;
        case 3: openCompanionWithInventory(); break;
        case 4:
            requests.sendPanelChoice103(SERVER_ITEMS_KIND, 0);
            NoticeBox::showWait();
            break;
        case 5:
            if (dead(*own)) {
                showOk(UiText::whileDeadText);
            } else {
                requests.requestZoneList();
            }
            break;
        case 6:
            GameCanvas::closeDialog();
            // A total of 4 is turned away and 5 passes. This only looks at the balance; nothing is
            // deducted here.
            if (own->secondCurrencyTotal() < TEXT_INPUT_PRICE) {
                showOk(UiText::panelNoticeA);
                return;
            }
            // The same title comes back in onChatInput, which then sends the text with
            // sendChatText71.
            openChatBox(UiText::serverChatInputTitle, UiText::serverChatInputTitle, TextField::MODE_TEXT,
                        TextField::DEFAULT_MAX_LENGTH);
            break;
        case 7: openSystemMenu(); break;
        case 8: openSettings(); break;
        case 9: {
            // The cast gives null when the stored screen is absent or of another type. The sound
            // manager's returnToLogin then takes over, provided there is a canvas.
            const auto login = std::dynamic_pointer_cast<LoginScreen>(GameCanvas::loginScreen);
            if (login) {
                login->logout();
            } else if (c) {
                SoundManager::getInstance()->returnToLogin();
            }
            break;
        }
        case 10: {
            // Only a quick-play account is offered a new login; what is stored stays.
            const auto login = std::dynamic_pointer_cast<LoginScreen>(GameCanvas::loginScreen);
            // For any other account the row does nothing. Unlike leaveGame, this path writes to no
            // store and does not set isGuest itself.
            if (!login || !login->isGuest) break;
            close();
            showEmptyLoginScreen();
            break;
        }
        default: break;
    }
}

// The request goes out only while the shared entry list is empty; a later opening shows the
// entries already there.
void SidePanel::openMissionList() {
    hide();
    // The entries come with the answer; the screen shows over the world until then.
    if (MissionListScreen::allEntries.isEmpty()) RequestService::getInstance().sendMissionAction(0, -1);
    MissionListScreen::getInstance()->switchToMe();
}

// ---- system menu ----

void SidePanel::openSystemMenu() {
    contentType = CONTENT_SYSTEM;
    setType(0);
    setupSystemMenu();
    // The slide is zeroed last, so the list stands in place whatever the calls before have set.
    // openSettings and the one-row list keep this order as well.
    slideTarget = slideOffset = 0;
}

void SidePanel::setupSystemMenu() {
    // fireSystemMenuRow goes by the row index alone, so the order of these captions decides what a
    // row does. A caption inserted among them shifts those behind it.
    systemMenuTexts = {UiText::panelCodeInputTitle, UiText::contentTitle11, UiText::contentTitle16,
                       UiText::contentTitle8};
    if (!Main::IphoneVersionApp) systemMenuTexts.push_back(UiText::websiteCaption);
    const auto screen = GameScreen::getInstance();
    // The flag is read only while the menu is being set up, so a change made with the menu open
    // shows after the next setup.
    if (screen && screen->autoFightOn) systemMenuTexts.push_back(UiText::contentTitle22);
    setupPlainList(*this, int32_t(systemMenuTexts.size()));
}

// Row count and scroll are set as for the other lists, although the content table paints no rows
// for this content and gives it an empty handler.
void SidePanel::setupSingleRowList() {
    singleRowTexts = {UiText::contentTitle22};
    setupPlainList(*this, int32_t(singleRowTexts.size()));
}

void SidePanel::paintSystemMenu(CanvasGraphics& g) {
    paintRows(*this, g, systemMenuTexts, [&](int32_t, const std::string& caption, int32_t y) {
        drawText(g, CAPTION_STYLE, caption, contentX + contentWidth / 2, y + 6, GameFont::ALIGN_CENTER);
    });
}

void SidePanel::fireSystemMenuRow() {
    if (selectedRow < 0 || size_t(selectedRow) >= systemMenuTexts.size()) return;
    RequestService& requests = RequestService::getInstance();
    switch (selectedRow) {
        case 0:
            GameCanvas::closeDialog();
            openChatBox(UiText::panelCodeInputTitle, UiText::panelCodeInputTitle, TextField::MODE_NUMBER,
                        TextField::DEFAULT_MAX_LENGTH);
            break;
        case 1:
            requests.sendPlayerList80(0, -1);
            NoticeBox::showWait();
            break;
        case 2:
            requests.sendPlayerList99(0, -1);
            NoticeBox::showWait();
            break;
        case 3:
            openMessageHistory();
            // The box is only made ready with a listener here; it is not opened.
            prepareChatBox();
            break;
        case 4: {
            if (UiText::language == 2) {
                // The panel closes first, as it does on the other path below, so the page, notice
                // or form comes up without it.
                close();
                const auto login = std::dynamic_pointer_cast<LoginScreen>(GameCanvas::loginScreen);
                // Without a login screen or its user field the account is empty, and the address
                // is then the bare prefix.
                const std::string account = login && login->userField ? login->userField->getText() : std::string();
                // Only the fixed https address opens, as one argument of the opener.
                if (platform::Browser::open(accountPageUrl(account)) != platform::Browser::OpenResult::Opened) {
                    Log::info("account page: not opened");
                }
                break;
            }
            close();
            const CharacterPtr own = Character::myCharacter();
            // A character without a task record counts as task 0 and gets the notice. Task 10
            // still gets it, and from 11 on the form opens.
            const int32_t taskId = own->taskRecord ? own->taskRecord->taskId : 0;
            if (taskId < FORM_TASK_MIN) {
                showOk(UiText::panelNoticeK);
            } else {
                TwoFieldFormScreen::getInstance()->switchToMe();
            }
            break;
        }
        case 5:
            contentType = CONTENT_ACCOUNT;
            setType(0);
            setupSingleRowList();
            slideTarget = slideOffset = 0;
            break;
        default: break;
    }
}

// ---- settings ----

void SidePanel::openSettings() {
    contentType = CONTENT_SETTINGS;
    setType(0);
    setupSettings();
    slideTarget = slideOffset = 0;
}

void SidePanel::setupSettings() {
    // The texts are built first because their number sizes the list in the next step.
    SoundManager::getInstance()->buildSettingTexts();
    setupPlainList(*this, int32_t(settingsTexts.size()));
}

void SidePanel::paintSettings(CanvasGraphics& g) {
    paintRows(*this, g, settingsTexts, [&](int32_t, const std::string& caption, int32_t y) {
        drawText(g, CAPTION_STYLE, caption, contentX + 25, y + 6, GameFont::ALIGN_LEFT);
    });
}

void SidePanel::fireSettingsRow() {
    // No upper check is needed: the index is used only in the switch, where a number without a
    // case falls to default.
    if (selectedRow < 0) return;
    const std::shared_ptr<SoundManager> sound = SoundManager::getInstance();
    // Decides rows 3 and 4. On desktop row 3 asks the restart question and row 4 does nothing;
    // elsewhere each of them toggles its setting at once.
    const bool desktop = Main::isPC && !Main::isMobile();
    switch (selectedRow) {
        case 0: sound->toggleCharacterOption1(); break;
        case 1: sound->toggleCharacterOption2(); break;
        case 2: sound->toggleSound(); break;
        case 3:
            if (desktop) {
                const SidePanelPtr self = selfPtr();
                // Nothing is reset by choosing the row. That waits for the yes command, which
                // leads to resetAndExit through the action table; the decline action has no row in
                // that table.
                auto yes = std::make_shared<Command>(UiText::yesCaption, self, ACTION_RESET_AND_EXIT, nullptr);
                auto no = std::make_shared<Command>(UiText::noCaption, self, ACTION_DECLINE, nullptr);
                if (GameCanvas* c = canvas()) c->showTwoCommandDialog(UiText::restartText, yes, no);
            } else {
                sound->toggleCanvasLayout();
            }
            break;
        case 4:
            if (!desktop) sound->toggleControlsForDevice();
            break;
        default: break;
    }
    // Built again after any choice, so the captions follow the new values. The list is not set up
    // again, which leaves selection and scroll where they were.
    sound->buildSettingTexts();
}

void SidePanel::paintClientInfoHeader(CanvasGraphics& g) {
    const CharacterPtr own = Character::myCharacter();
    paintPortrait(g, own);
    // HEADER_SEPARATOR ends and SERVER_OPEN begins with a space, so the server line has two spaces
    // before its bracket: a server called X reads ":  [X]" after the label.
    paintHeaderLines(g, {{UiText::versionLabel + HEADER_SEPARATOR + Midlet::clientVersion, 4, font(3), font(5)},
                         {UiText::characterNameLabel + HEADER_SEPARATOR + own->name, 16, font(13), font(14)},
                         {UiText::serverNameLabel + HEADER_SEPARATOR + SERVER_OPEN + StartMenuScreen::chosenServerName() + SERVER_CLOSE,
                          27, font(13), font(14)}});
}

}  // namespace rpg
