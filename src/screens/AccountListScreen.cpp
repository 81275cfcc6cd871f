/*
 * Shows the saved accounts in a scrolling list, with an editor for one account and a grid for
 * picking its server, and starts a login from a row. Two flags choose the view: serverGridOpen
 * comes before editorOpen, and with neither set the list is shown. Buttons, taps and Escape mostly
 * end in perform, which changes the flags, the accounts and the chosen server. Changes to accounts
 * are saved at once, and after a failed save the list is loaded again so that it matches the
 * store. selectedRow and the scroll range depend on the length of accounts and must follow it.
 */
#include "screens/AccountListScreen.h"

#include <algorithm>
#include <exception>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "ui/SlicedButton.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "screens/AccountStore.h"
#include "screens/AutoLogin.h"
#include "screens/GameScreen.h"
#include "screens/ServerListScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"
#include "ui/FieldFocus.h"
#include "ui/TextField.h"

namespace rpg {

std::shared_ptr<SlicedButton> AccountListScreen::accountsButton;
std::shared_ptr<AccountListScreen> AccountListScreen::instance;

namespace {
StaticReset accountListReset(StartupRank::Screens, &AccountListScreen::resetStatics);

int32_t W() { return GameCanvas::screenWidth; }
int32_t H() { return GameCanvas::screenHeight; }

// Indexes into GameCanvas::keysPressed for the grid's left and right keys, which differ between
// mobile and other platforms.
int32_t leftKey() { return Main::isMobile() ? 4 : 23; }
int32_t rightKey() { return Main::isMobile() ? 6 : 24; }

// A missing font counts as height 0, so fields are then 12 pixels high and the layout still works.
int32_t fieldHeight() { return (GameFont::font21 ? GameFont::font21->getHeight() : 0) + 10 + 2; }

// A missing image has width 0, which paintSlicedLabel takes as the sign to use its fallback width.
int32_t widthOf(const ImagePtr& image) { return image ? image->getWidth() : 0; }

// A null parameter or one of another type gives an empty text, because the cast then yields null.
std::string textOf(const ObjectPtr& param) {
    auto text = std::dynamic_pointer_cast<BoxedText>(param);
    return text ? text->value : "";
}

// A tap that ends in this tick and was no drag.
bool tapEnded() { return GameCanvas::pointerReleased && GameCanvas::pointerUp && GameCanvas::pointerTapped; }

// Where the tap ended, bounds included (the scroll list has taken the release by then).
bool tappedIn(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t px = GameCanvas::pointerX, py = GameCanvas::pointerY;
    return px >= x && px <= x + w && py >= y && py <= y + h;
}
}  // namespace

// Both getters build their object again on the next call after this.
void AccountListScreen::resetStatics() {
    accountsButton.reset();
    instance.reset();
}

std::shared_ptr<SlicedButton> AccountListScreen::getAccountsButton() {
    if (!accountsButton) {
        accountsButton = std::make_shared<SlicedButton>(ACCOUNTS_CAPTION, StartMenuScreen::canvasStartMenu(),
                                                        StartMenuScreen::ACTION_ACCOUNTS, nullptr);
        accountsButton->width = BUTTON_WIDTH;
    }
    // The canvas's start menu of now: the button never falls back to another listener.
    accountsButton->listener = StartMenuScreen::canvasStartMenu();
    // The place is worked out on every call, 5 pixels from the left and bottom edges, so the
    // button follows a changed screen height.
    accountsButton->x = 5;
    accountsButton->y = H() - accountsButton->height - 5;
    return accountsButton;
}

std::shared_ptr<AccountListScreen> AccountListScreen::getInstance() {
    if (!instance) {
        // The object must be owned by a shared_ptr before init runs, because button calls
        // shared_from_this, which throws on an object without an owner.
        instance = std::shared_ptr<AccountListScreen>(new AccountListScreen());
        instance->init();
    }
    return instance;
}

// Makes a button that has this screen as its listener, so actionId should be one that perform
// handles.
std::shared_ptr<SlicedButton> AccountListScreen::button(const std::string& caption, int32_t actionId, int32_t width) {
    auto made = std::make_shared<SlicedButton>(caption, std::static_pointer_cast<AccountListScreen>(shared_from_this()),
                                               actionId, nullptr);
    made->width = width;
    return made;
}

// The order matters: setChosenServer needs serverButton, layout reads every field and button
// created here, and resetScrollList takes its row count from the loaded accounts.
void AccountListScreen::init() {
    selectedRow = -1;
    userField = TextField::create();
    userField->hint = USER_HINT;
    passwordField = TextField::create();
    passwordField->hint = PASSWORD_HINT;
    passwordField->setInputMode(TextField::MODE_PASSWORD);
    cancelButton = button(CANCEL_CAPTION, ACTION_CANCEL, BUTTON_WIDTH);
    saveButton = button(SAVE_CAPTION, ACTION_SAVE, BUTTON_WIDTH);
    serverButton = button("", ACTION_SERVER_GRID, 0);
    serverButton->setType();
    setChosenServer(DEFAULT_SERVER_TEXT);
    addButton = button(ADD_CAPTION, ACTION_ADD, BUTTON_WIDTH);
    editButton = button(EDIT_CAPTION, ACTION_EDIT, BUTTON_WIDTH);
    backButton = button(BACK_CAPTION, ACTION_BACK, BUTTON_WIDTH);
    layout();
    loadAccounts();
    resetScrollList();
}

void AccountListScreen::layout() {
    listX = 25;
    listWidth = W() - 50;
    listHeight = H() - 70;
    // Centres the list vertically. With H() at 240 the height is 170 and listY is 120 - 85 = 35,
    // which leaves 35 pixels above and below for the box edge and the buttons.
    listY = H() / 2 - listHeight / 2;
    addButton->x = 25;
    addButton->y = H() - addButton->height;
    editButton->x = W() / 2 - 38;
    editButton->y = addButton->y;
    // The right edge of this button lines up with the right edge of the list.
    backButton->x = 25 + listWidth - BUTTON_WIDTH;
    backButton->y = addButton->y;
    const int32_t userHeight = fieldHeight();
    userField->width = passwordField->width = 160;
    userField->height = passwordField->height = userHeight;
    userField->x = passwordField->x = W() / 2 - 80;
    // The offsets leave 10 pixels between the user field, the password field and the server button
    // for any field height. With H() at 240 and fields 24 high, the tops are 85, 119 and 153.
    userField->y = H() / 2 - 35;
    passwordField->y = H() / 2 + userHeight - 25;
    serverButton->x = W() / 2 - 80;
    serverButton->y = H() / 2 + userHeight + passwordField->height - 15;
    saveButton->x = W() / 2 - 80;
    // Below the server button also when the fields' font makes them taller than the box
    // was drawn for.
    saveButton->y = std::max(H() / 2 + 55, serverButton->y + serverButton->height + 4);
    // Comes last because it copies its place from backButton or saveButton, which must be laid out
    // by then.
    placeCancelButton();
}

// One cancel button serves both the grid and the editor, so its place depends on serverGridOpen.
// It is placed again before hit tests and painting, so that it is tested where it is drawn.
void AccountListScreen::placeCancelButton() {
    if (serverGridOpen) {
        cancelButton->x = backButton->x;
        cancelButton->y = backButton->y;
    } else {
        // Right-aligned with the fields.
        cancelButton->x = W() / 2 + 80 - cancelButton->width;
        cancelButton->y = saveButton->y;
    }
}

// Must run whenever the number of accounts changes, as setup fixes the scroll range from it. A
// caller that wants to keep the scroll position has to save and restore the offsets, as tapRowArea
// does.
void AccountListScreen::resetScrollList() {
    scrollList.reset();
    scrollList.setup(int32_t(accounts.size()), ROW_HEIGHT, listX, listY, listWidth, listHeight, true, 1);
}

// --- the stored list -------------------------------------------------------------------

void AccountListScreen::loadAccounts() {
    accounts.clear();
    AccountStore::load(accounts);
    const std::string notice = AccountStore::takeNotice();
    if (!notice.empty() && GameCanvas::instance) GameCanvas::instance->showOkDialog(notice);
}

// Tells the player about a failed save but leaves accounts as it is. The caller must compare the
// result with Saved and load the list again otherwise.
AccountStore::SaveResult AccountListScreen::saveAccounts() {
    const AccountStore::SaveResult result = AccountStore::save(accounts);
    if (result == AccountStore::SaveResult::TooLong) deref(GameCanvas::instance).showOkDialog(LIST_FULL_TEXT);
    if (result == AccountStore::SaveResult::Failed) deref(GameCanvas::instance).showOkDialog(UiText::saveFailedText);
    return result;
}

// Builds on the last entry, so new ids go up only while accounts stays in id order. Ids 0, 3 give
// 4; once the last account is deleted, its id is given out again.
int32_t AccountListScreen::nextAccountId() const { return accounts.empty() ? 0 : accounts.back()->id + 1; }

// The caption shows only the name, while the parameter keeps the full server text. Saving reads
// the parameter, so both must be set together.
void AccountListScreen::setChosenServer(const std::string& serverText) {
    serverButton->caption = Account::serverNameOf(serverText);
    serverButton->param = std::make_shared<BoxedText>(serverText);
}

// --- the server grid -------------------------------------------------------------------

// The grid's buttons fit their captions as the server list's grid does.
static_assert(AccountListScreen::BUTTON_WIDTH == ServerListScreen::BUTTON_WIDTH);

// Reads the name from the parameter, since layoutServerGrid may put a shortened one in the
// caption. The index must lie within serverButtons.
std::string AccountListScreen::gridNameOf(int32_t i) const {
    return Account::serverNameOf(textOf(serverButtons[size_t(i)]->param));
}

void AccountListScreen::layoutServerGrid() {
    const int32_t count = int32_t(serverButtons.size());
    const std::string chosen = textOf(serverButton->param);
    // The first button stays selected when none of the names matches the chosen server.
    gridSelected = 0;
    for (int32_t i = 0; i < count; ++i) {
        // The button's parameter names its server (the list may have changed since); its
        // caption may be that name shortened to fit.
        if (chosen.rfind(Account::serverNameOf(textOf(serverButtons[size_t(i)]->param)), 0) == 0) {
            gridSelected = i;
            break;
        }
    }
    // A first wish only: three columns need more than two servers and a screen wider than 243. The
    // number that really fits is settled below, once the button width is known.
    gridColumns = count <= 2 ? 2 : W() > 243 ? 3 : 2;
    // One width for every button, wide enough for the names to show whole where the screen
    // has room; the columns then are as many as fit.
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) names.push_back(gridNameOf(i));
    const int32_t room = W() - 2 * GRID_MARGIN;
    const int32_t width = ServerListScreen::gridButtonWidth(names, std::max(BUTTON_WIDTH, room / 2 - GRID_GAP));
    const int32_t cell = width + GRID_GAP;
    // On a screen 320 wide with cells of 120, a wish for three columns becomes 320 / 120 = 2. The
    // lower bound of 1 keeps the divisions below from dividing by zero when a cell is wider than
    // the screen.
    gridColumns = std::max(1, std::min(gridColumns, W() / cell));
    // Rounds up so that a partly filled last row counts: 7 buttons in 3 columns give 2 + 1 = 3
    // rows.
    gridRows = count / gridColumns + (count % gridColumns != 0 ? 1 : 0);
    const int32_t pitch = Screen::softKeyHeight + 5;
    for (int32_t i = 0; i < count; ++i) {
        const auto& b = serverButtons[size_t(i)];
        if (width > BUTTON_WIDTH) {
            b->setWidth(width);
        } else {
            b->width = BUTTON_WIDTH;
        }
        b->caption = ServerListScreen::fittedCaption(names[size_t(i)], width);
        // Centres the whole grid on the screen. With W() at 320, three columns and cells of 100,
        // the columns start at 160 - 150 = 10, then 110 and 210.
        b->x = W() / 2 + cell * (i % gridColumns) - gridColumns * cell / 2;
        b->y = H() / 2 + pitch * (i / gridColumns) - pitch * gridRows / 2;
    }
}

// --- screen ----------------------------------------------------------------------------

void AccountListScreen::switchToMe() {
    SoundManager::getInstance()->stopAll();
    // The buttons are rebuilt each time the screen is entered, so they match the start menu's
    // current server lists.
    serverButtons.clear();
    // The shortest of the three lists sets the count, so no index runs past an end: 5 names, 5
    // hosts and 4 ports give 4 buttons.
    const size_t servers = std::min({StartMenuScreen::serverNames.size(), StartMenuScreen::serverHosts.size(),
                                     StartMenuScreen::serverPorts.size()});
    for (int32_t i = 0; i < int32_t(servers); ++i) {
        const size_t at = size_t(i);
        // The grid's layout fits the name to the grid's buttons.
        auto server = button(StartMenuScreen::serverNames[at], ACTION_SERVER_BASE + i, BUTTON_WIDTH);
        // The parameter is a complete one-server list text, the same form an account keeps in
        // ipServer, so a pick can be stored and later parsed without change.
        server->param = std::make_shared<BoxedText>(Account::serverTextOf(
            StartMenuScreen::serverNames[at], StartMenuScreen::serverHosts[at], StartMenuScreen::serverPorts[at]));
        serverButtons.push_back(server);
    }
    layout();
    // Needs the finished serverButtons, and reads the parameter of serverButton to preselect the
    // current choice.
    layoutServerGrid();
    Screen::switchToMe();
}

void AccountListScreen::update() {
    int32_t& backdropX = GameScreen::cameraX;
    backdropX += 1;
    // Wraps the camera position that is shared with GameScreen. With W() at 320 it counts up to
    // 1060 and then starts again from 100.
    if (backdropX > 3 * W() + 100) backdropX = 100;
    if (serverGridOpen) {
        // Loops over a copy, so the iteration stays valid and the buttons stay alive even if an
        // action changes serverButtons.
        const auto buttons = serverButtons;
        for (const auto& server : buttons) {
            if (server->hitTest()) server->performAction();
        }
        return;
    }
    if (editorOpen) {
        userField->update();
        passwordField->update();
        return;
    }
    // Only the list view gets this far; the grid and the editor return earlier and skip
    // Screen::update.
    scrollList.updateMotion();
    Screen::update();
}

void AccountListScreen::updateKey() {
    placeCancelButton();
    // Escape goes back one step: from the grid to the editor, from the editor to the list,
    // from the list to the start menu.
    const bool escape = FieldFocus::takeEscape();
    if (serverGridOpen) {
        if (escape || cancelButton->hitTest()) {
            // The tap is used up here, so that it does not also act on the editor underneath.
            GameCanvas::resetPointer();
            serverGridOpen = false;
            placeCancelButton();
        }
        updateGridKeys();
        // updateGridKeys clears the pressed keys itself, so this return does not skip that step.
        return;
    }
    if (editorOpen) {
        // The field switch key moved the focus when it was typed (keyPress).
        if (GameCanvas::keysPressed[FIELD_SWITCH_KEY]) GameCanvas::clearKeysPressed();
        if (escape) {
            // Escape takes the same path as the cancel button, so the flags are reset in one
            // place.
            perform(ACTION_CANCEL, nullptr);
            GameCanvas::clearKeysPressed();
            return;
        }
        // Stops at the first button hit, as its action may have switched to another view.
        for (const auto& tapped : {cancelButton, saveButton, serverButton}) {
            if (tapped->hitTest()) {
                tapped->performAction();
                break;
            }
        }
    } else if (escape) {
        perform(ACTION_BACK, nullptr);
    } else {
        updateList();
    }
    GameCanvas::clearKeysPressed();
}

void AccountListScreen::updateList() {
    for (const auto& tapped : {addButton, editButton, backButton}) {
        if (tapped->hitTest()) {
            tapped->performAction();
            return;
        }
    }
    // Read before the touch step, which takes the release for itself.
    const bool tap = tapEnded();
    // A list that fits its box has no scroll range and skips the touch step, but its rows can
    // still be tapped.
    const bool scrolls = scrollList.maxY > 0;
    ScrollPick pick;
    // The touch step runs on every tick the list can scroll, taps included, so a drag
    // never stays open after its release.
    if (scrolls) pick = scrollList.updateTouch();
    if (tap) {
        // Adds the scroll offset to the distance from the list's top. If rows were 30 high, an
        // offset of 40 with a tap 50 below the top would give 90 / 30 = row 3.
        const int32_t row = idiv(scrollList.targetY + GameCanvas::pointerY - listY, ROW_HEIGHT);
        // The row number alone is not enough: in a scrolled list a tap above the box can still
        // come out as an existing row that is hidden there.
        const bool inList = GameCanvas::pointerY >= listY && GameCanvas::pointerY < listY + listHeight;
        // A tap outside the list or below the last row clears the selection.
        selectedRow = inList && row >= 0 && row < int32_t(accounts.size()) ? row : -1;
        if (selectedRow >= 0) tapRowArea(selectedRow);
        return;
    }
    if (scrolls && !pick.dragging) springBack();
}

bool AccountListScreen::tapRowArea(int32_t row) {
    // Uses shownY, the offset that paintList draws with, so the tap areas lie over the labels as
    // they appear on the screen.
    const int32_t y = listY + ROW_HEIGHT * row - scrollList.shownY;
    if (tappedIn(listX + listWidth - DELETE_AREA_FROM_RIGHT, y, AREA_WIDTH, AREA_HEIGHT)) {
        GameCanvas::resetPointer();
        SoundManager::getInstance()->playClick();
        // Removed in memory first and then saved; if the save fails, loading the list brings the
        // row back.
        accounts.erase(accounts.begin() + row);
        // Not stored: the list shows what is stored again.
        if (saveAccounts() != AccountStore::SaveResult::Saved) loadAccounts();
        // The selection and the scroll range follow the shorter list, so an edit or a login
        // never reads past its end.
        if (selectedRow >= int32_t(accounts.size())) selectedRow = -1;
        // resetScrollList discards the offsets, so they are put aside first. The target is cut to
        // the shorter range: 90 becomes 60 if maxY is now 60. The shown offset stays at 90, and
        // springBack moves it from there.
        const int32_t offset = scrollList.targetY;
        const int32_t shown = scrollList.shownY;
        resetScrollList();
        scrollList.targetY = std::min(offset, scrollList.maxY);
        scrollList.shownY = shown;
        return true;
    }
    if (tappedIn(listX + listWidth - LOGIN_AREA_FROM_RIGHT, y, AREA_WIDTH, AREA_HEIGHT)) {
        GameCanvas::resetPointer();
        SoundManager::getInstance()->playClick();
        // ACTION_LOGIN works on selectedRow, not on this parameter. updateList sets selectedRow to
        // the tapped row before calling here, so both mean the same account.
        const AccountPtr account = accounts[size_t(row)];
        AutoLogin::user = account->user;
        AutoLogin::password = account->openPassword();
        // An account's server text lists a single server, so its index is 0.
        AutoLogin::serverIndex = 0;
        perform(ACTION_LOGIN, nullptr);
        return true;
    }
    return false;
}

// Moves the shown offset back into range a little per tick. Above the top, -20 goes to -10, -5,
// -2, -1, 0, as the division drops the fraction. Past a range of 100, 110 goes to 102 and then 98;
// the added 6 makes every step at least 3, so it ends slightly inside the range.
void AccountListScreen::springBack() {
    int32_t& offset = scrollList.shownY;
    const int32_t range = scrollList.maxY;
    if (offset < 0) {
        offset /= 2;
    } else if (offset > range) {
        offset -= (offset - range + 6) / 2;
    }
}

void AccountListScreen::updateGridKeys() {
    auto& pressed = GameCanvas::keysPressed;
    // Read before the keys are cleared below, and acted on after the move, so fire applies to the
    // new selection.
    const bool fire = pressed[size_t(fireKey())];
    const int32_t count = int32_t(serverButtons.size());
    // Keeps the division and remainder below valid while gridColumns is still 0.
    const int32_t columns = std::max(1, gridColumns);
    const int32_t column = gridSelected % columns;
    const int32_t row = gridSelected / columns;
    if (pressed[size_t(leftKey())]) {
        if (column > 0) gridSelected -= 1;
    } else if (pressed[size_t(rightKey())]) {
        if (column < columns - 1) gridSelected += 1;
    } else if (pressed[size_t(upKey())]) {
        if (row > 0) gridSelected -= columns;
    } else if (pressed[size_t(downKey())]) {
        if (row < gridRows - 1) gridSelected += columns;
    }
    // Moving down into a short last row can pass the end. With 7 buttons in 3 columns, down from 5
    // gives 8, which is cut to 6. An empty grid keeps 0.
    gridSelected = count == 0 ? 0 : std::clamp(gridSelected, 0, count - 1);
    GameCanvas::clearKeysPressed();
    if (fire && count > 0) {
        const auto selected = serverButtons[size_t(gridSelected)];
        selected->performAction();
    }
}

// Index 0 is the user field and 1 the password field; another value, such as -1, takes the focus
// from both.
void AccountListScreen::focusField(int32_t index) {
    userField->setFocus(index == 0);
    passwordField->setFocus(index == 1);
}

void AccountListScreen::openEditorFocus() {
    // The account name takes the first letters typed (on a phone a tap opens the keyboard).
    focusField(FieldFocus::focusOnOpen() ? 0 : -1);
}

void AccountListScreen::keyPress(int32_t code) {
    // The switch key moves the focus only while the editor itself is showing; the return keeps it
    // from being typed into a field.
    if (editorOpen && !serverGridOpen && FieldFocus::isTab(code)) {
        const int32_t current = userField->isFocused() ? 0 : passwordField->isFocused() ? 1 : -1;
        focusField(FieldFocus::next(current, 2));
        return;
    }
    // At most one field receives the key, and without a focused field it is dropped.
    if (userField->isFocused()) {
        userField->keyPress(code);
    } else if (passwordField->isFocused()) {
        passwordField->keyPress(code);
    }
}

// --- paint -----------------------------------------------------------------------------

int32_t AccountListScreen::paintSlicedLabel(CanvasGraphics& g, int32_t x, int32_t y, int32_t width,
                                            const std::string& text, bool selected, int32_t anchor, bool centreText) {
    SlicedButton::ensureSlices();
    const auto& slices = selected ? SlicedButton::focusedSlices : SlicedButton::normalSlices;
    // The middle slice's width is the tile step. The fallback keeps it from being 0 when the image
    // is missing, which would break the remainder below.
    const int32_t l = widthOf(slices[1]) > 0 ? widthOf(slices[1]) : SlicedButton::SLICE_WIDTH;
    const int32_t w = std::max(width, l);
    const int32_t m = w % l;
    // A width of 64 with tiles of 10 gives m = 4 and total = 68. The anchor shift, the centred
    // text and the return value use total, while the slices are placed by w.
    const int32_t total = m + std::max(w, 2 * l);
    if (anchor & CanvasGraphics::RIGHT) {
        x -= total;
    } else if (anchor & CanvasGraphics::HCENTER) {
        x -= total / 2;
    }
    if (slices[1]) {
        // With w = 64 and l = 10, whole tiles go at offsets 10 to 50, and a strip 4 wide then
        // fills 60 to 64, where the right end begins.
        for (int32_t px = x + l; px < x + w - l; px += l) g.drawImage(slices[1], px, y, 0);
        if (m > 0) {
            g.drawRegion(slices[1], 0, 0, m, SlicedButton::SLICE_HEIGHT, CanvasGraphics::TRANS_NONE, x + w - m, y, 0);
        }
    }
    if (slices[0]) g.drawImage(slices[0], x, y, 0);
    if (slices[2]) g.drawImage(slices[2], x + w, y, 0);
    if (const GameFontPtr& font = GameFont::font06) {
        if (centreText) {
            font->drawString(g, text, x + total / 2, y + 6, GameFont::ALIGN_CENTER);
        } else {
            font->drawString(g, text, x + 10, y + 6, GameFont::ALIGN_LEFT);
        }
    }
    return total;
}

void AccountListScreen::paint(CanvasGraphics& g) {
    MapBackground::paintMapBackground(g);
    // Cancels the translation left after the background, because the buttons and boxes use screen
    // coordinates.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    placeCancelButton();
    if (serverGridOpen) {
        for (int32_t i = 0; i < int32_t(serverButtons.size()); ++i) {
            const auto& server = serverButtons[size_t(i)];
            if (i == gridSelected) server->isFocused = true;
            server->paint(g);
        }
        cancelButton->paint(g);
    } else if (editorOpen) {
        paintEditor(g);
    } else {
        paintList(g);
    }
    Screen::paint(g);
}

void AccountListScreen::paintEditor(CanvasGraphics& g) {
    const int32_t boxY = H() / 2 - 85;
    // The box is at least 170 high and grows to end 6 pixels below the save button. With boxY at
    // 35 and a save button at 181 that is 24 high, it becomes 181 + 24 + 6 - 35 = 176.
    MapPopup::paintBox(g, W() / 2 - 125, boxY, 250, std::max(170, saveButton->y + saveButton->height + 6 - boxY), 0,
                       true);
    userField->paint(g);
    passwordField->paint(g);
    // Opens the clip to the whole screen again, so that a clip set while painting the fields
    // cannot cut the buttons.
    g.setClip(0, 0, W(), H());
    serverButton->paint(g);
    saveButton->paint(g);
    cancelButton->paint(g);
}

void AccountListScreen::paintList(CanvasGraphics& g) {
    MapPopup::paintBox(g, listX, listY - 5, listWidth, listHeight + 5, 0, true);
    g.translate(listX, listY);
    // The clip is set between the two translations: after the move to the list's corner, so it
    // covers the box, and before the scroll offset, so it does not move with the rows.
    g.setClip(0, 0, listWidth, listHeight);
    g.translate(-scrollList.shownX, -scrollList.shownY);
    for (int32_t r = 0; r < int32_t(accounts.size()); ++r) {
        const AccountPtr& account = accounts[size_t(r)];
        const int32_t y = ROW_HEIGHT * r;
        const std::string caption = account->user + ROW_SEPARATOR + Account::serverNameOf(account->ipServer);
        paintSlicedLabel(g, 12, y, listWidth / 2, caption, r == selectedRow, 0, false);
        // Both labels use the same distances from the right as tapRowArea; moving one without the
        // other would leave taps beside the labels.
        paintSlicedLabel(g, listWidth - DELETE_AREA_FROM_RIGHT, y, 32, DELETE_CAPTION, false, 0, true);
        paintSlicedLabel(g, listWidth - LOGIN_AREA_FROM_RIGHT, y, 32, LOGIN_CAPTION, false, 0, true);
    }
    // Removes the list and scroll offsets, as the buttons below are placed in screen coordinates.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, W(), H());
    addButton->paint(g);
    editButton->paint(g);
    backButton->paint(g);
}

// --- actions ---------------------------------------------------------------------------

void AccountListScreen::perform(int32_t actionId, const ObjectPtr& param) {
    // Checked once for all actions, since selectedRow may be -1 or may no longer match the list.
    const bool rowValid = selectedRow >= 0 && selectedRow < int32_t(accounts.size());
    switch (actionId) {
        case ACTION_CANCEL:
            editingExisting = false;
            editorOpen = false;
            break;
        case ACTION_SAVE: {
            editorOpen = false;
            // Kept because editingExisting is cleared below, yet a failed save has to reopen the
            // editor in the same mode.
            const bool wasEditing = editingExisting;
            const std::string serverText = textOf(serverButton->param);
            if (editingExisting) {
                if (rowValid) {
                    const AccountPtr& account = accounts[size_t(selectedRow)];
                    account->user = userField->getText();
                    // The account holds the plain password from here until the save that follows.
                    account->setPassword(passwordField->getText());
                    account->ipServer = serverText;
                }
                editingExisting = false;
            } else {
                accounts.push_back(std::make_shared<Account>(nextAccountId(), userField->getText(),
                                                             passwordField->getText(), serverText));
                Log::info("account added on " + serverText);
            }
            if (saveAccounts() != AccountStore::SaveResult::Saved) {
                // Not stored: the list is the stored one again, and the editor keeps what was typed.
                loadAccounts();
                editorOpen = true;
                editingExisting = wasEditing;
            }
            Log::info("accounts saved: " + std::to_string(accounts.size()));
            // Adding an account lengthens the list, and a failed save may have replaced it, so the
            // scroll range is set up again in either case.
            resetScrollList();
            break;
        }
        case ACTION_SERVER_GRID:
            // editorOpen stays set, so closing the grid returns to the editor with its fields
            // untouched.
            serverGridOpen = true;
            layoutServerGrid();
            break;
        case ACTION_ADD:
            // Leaves editingExisting alone: cancelling and a successful save both end with it
            // false, so saving from here appends a new account.
            editorOpen = true;
            openEditorFocus();
            break;
        case ACTION_EDIT:
            if (!rowValid) break;
            editorOpen = true;
            editingExisting = true;
            userField->setText(accounts[size_t(selectedRow)]->user);
            passwordField->setText(accounts[size_t(selectedRow)]->openPassword());
            // Puts the account's own server on the button, as saving takes the server from there
            // and would otherwise store the one chosen earlier.
            setChosenServer(accounts[size_t(selectedRow)]->ipServer);
            openEditorFocus();
            break;
        case ACTION_BACK: StartMenuScreen::canvasStartMenu()->switchToMe(); break;
        case ACTION_LOGIN: {
            if (!rowValid) break;
            const AccountPtr account = accounts[size_t(selectedRow)];
            // The running session is closed before the server text is parsed, so an unreadable
            // text ends the action with no connection open.
            GameSession::getInstance()->close();
            try {
                StartMenuScreen::parseServerList(account->ipServer);
            } catch (const std::exception& e) {
                Log::reportError(std::string("saved account's server text unreadable: ") + e.what());
                break;
            }
            // The index is set to the account's only server, both stored and in memory, before
            // connectMain runs; the automatic login is started after that.
            LocalStore::writeInt(StartMenuScreen::SERVER_INDEX_KEY, 0);
            StartMenuScreen::chosenServerIndex = 0;
            GameCanvas::connectMain();
            AutoLogin::startAutoLogin();
            break;
        }
        default: {
            // Server buttons carry ACTION_SERVER_BASE plus their position, so base + 2 means the
            // third button. Ids outside the grid are ignored.
            const int32_t index = actionId - ACTION_SERVER_BASE;
            if (index < 0 || index >= int32_t(serverButtons.size())) break;
            const std::string serverText = textOf(param);
            Log::info("server picked: " + serverText);
            // Changes only the server shown in the editor; the account itself gets it on the next
            // save.
            setChosenServer(serverText);
            serverGridOpen = false;
            break;
        }
    }
}

}  // namespace rpg
