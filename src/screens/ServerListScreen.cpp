/*
 * Lets the player choose a language and a game server, in one of three views: a language chooser,
 * a panel with tabs and a scrolling grid, or a compact grid of buttons. switchToMe picks the view
 * from the stored language record and the client type. The views share the one list of buttons,
 * which is emptied and refilled at each change of language, group tab or filter and then laid out
 * again, so a button's position means nothing outside the current layout. The server's index
 * travels in the button's action id instead, and perform turns it back into a server, closes the
 * running session and connects through the start menu.
 */
#include "screens/ServerListScreen.h"

#include <algorithm>

#include "ui/Command.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "model/Monster.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "screens/GameScreen.h"
#include "screens/ScreenAssets.h"
#include "screens/SplashScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"
#include "panel/SidePanel.h"

namespace rpg {

// Shared by all instances, so the filter outlasts a single screen and goes back to off only
// through resetStatics or another tap.
bool ServerListScreen::badgeFilter = false;

namespace {
StaticReset serverListReset(StartupRank::Screens, &ServerListScreen::resetStatics);

constexpr int32_t PANEL_FILL = 0xDECBB5;
constexpr int32_t DARK_FILL = 0x9C7952;
constexpr int32_t DROP_DOWN_FRAME = 0xEDE814;
constexpr int32_t CHECK_MARK = 0x32CD32;
constexpr int32_t DROP_DOWN_WIDTH = 70;
constexpr int32_t DROP_DOWN_HEIGHT = 20;
constexpr int32_t DROP_DOWN_ROW = 15;

// The images are shared by every instance and live as long as the canvas's; the marker
// beside highlighted buttons is the side panel's. The drop-down's arrow is the region
// (0, 30, 9, 6) of the monster class's shared marker image.

GameFontPtr darkFont() { return GameFont::font06; }
GameFontPtr lightFont() { return GameFont::font03; }

int32_t W() { return GameCanvas::screenWidth; }
int32_t H() { return GameCanvas::screenHeight; }

// True for a finished tap inside the rectangle. The flags stay set after the test, so a caller
// that toggles something clears them itself.
bool releasedIn(int32_t x, int32_t y, int32_t w, int32_t h) {
    return GameCanvas::pointerReleased && GameCanvas::pointerUp && GameCanvas::isPointerIn(x, y, w, h);
}

// A value of -1 stands for no badge; a missing list or an index beyond its end counts the same.
bool hasBadge(int32_t index) {
    const auto& badges = StartMenuScreen::serverBadges;
    return badges && index >= 0 && size_t(index) < badges->size() && (*badges)[size_t(index)] != -1;
}

int32_t leftKey() { return Main::isMobile() ? 4 : 23; }
int32_t rightKey() { return Main::isMobile() ? 6 : 24; }
}  // namespace

void ServerListScreen::resetStatics() {
    badgeFilter = false;
}

// Distance between the tops of two rows. Layout, scroll limit and hit test all take it from here
// and must keep doing so, or taps land on the wrong row.
int32_t ServerListScreen::rowPitch() { return Screen::softKeyHeight + 5; }

ServerListScreen::ServerListScreen() {
    const int32_t kind = TileMap::chooseWorldBackgroundKind();
    Log::info("world background kind " + std::to_string(kind));
    StartMenuScreen::layoutEntryView();
    // Start of the backdrop's drift; update moves the x value on from here and returns it to the
    // same 100.
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 200;
}

std::shared_ptr<ServerListScreen> ServerListScreen::create() {
    return std::shared_ptr<ServerListScreen>(new ServerListScreen());
}

// The canvas holds the one instance in use. If it holds none, or a screen of another type, a new
// one is made and stored there.
std::shared_ptr<ServerListScreen> ServerListScreen::canvasServerList() {
    auto screen = std::dynamic_pointer_cast<ServerListScreen>(GameCanvas::serverListScreen);
    if (!screen) {
        screen = create();
        GameCanvas::serverListScreen = screen;
    }
    return screen;
}

namespace {
// The widest a caption draws in either look of a button (normal and selected).
int32_t captionWidth(const std::string& text) {
    // Stays 0 when neither font is loaded; names then count as fitting and buttons keep their
    // usual width.
    int32_t widest = 0;
    for (const GameFontPtr& font : {GameFont::font06, GameFont::font07}) {
        if (font) widest = std::max(widest, font->stringWidth(text));
    }
    return widest;
}
}  // namespace

std::string ServerListScreen::fittedCaption(const std::string& name, int32_t width) {
    // A name wider than its button loses letters at its end, in both looks of the caption,
    // rather than spilling over the button's edges and under its badge.
    const auto tooWide = [width](const std::string& text) { return captionWidth(text) > width - CAPTION_ROOM; };
    if (!tooWide(name)) return name;
    // Cutting whole code points, not bytes, keeps a letter of several bytes from being split into
    // invalid text.
    const std::u32string points = Utf8::decode(name);
    // The first attempt already drops a letter: a name of 6 is tried as 5 plus the ellipsis, then
    // 4, and so on. The loop ends at one letter even if that is still too wide, so a caption never
    // becomes empty.
    size_t kept = points.size();
    std::string caption = name;
    while (kept > 1 && tooWide(caption)) caption = Utf8::encode(points.substr(0, --kept)) + ELLIPSIS;
    return caption;
}

int32_t ServerListScreen::gridButtonWidth(const std::vector<std::string>& names, int32_t room) {
    int32_t width = BUTTON_WIDTH;
    // A widened button leaves its caption the room its rounded ends need.
    for (const std::string& name : names) width = std::max(width, captionWidth(name) + WIDENED_CAPTION_ROOM);
    // The lower limit is applied last and wins: if room is smaller than BUTTON_WIDTH the result is
    // still BUTTON_WIDTH.
    return std::max(BUTTON_WIDTH, std::min(width, room));
}

// Gives the whole grid one width, taken from the widest caption, and then shortens the captions
// that still do not fit. The shortened text replaces the full name in the button, so a layout for
// another width needs newly made buttons; the callers refill the list before each layout.
void ServerListScreen::fitButtons(int32_t room) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < buttons.size(); ++i) names.push_back(buttons.elementAt(i)->caption);
    buttonWidth = gridButtonWidth(names, room);
    for (int32_t i = 0; i < buttons.size(); ++i) {
        const auto button = buttons.elementAt(i);
        if (buttonWidth > BUTTON_WIDTH) {
            button->setWidth(buttonWidth);
        } else {
            button->width = BUTTON_WIDTH;
        }
        button->caption = fittedCaption(button->caption, buttonWidth);
    }
}

// The index must lie within serverNames. The highlight list may be shorter; a server beyond its
// end is simply not marked. The action id is ACTION_SERVER_BASE + index, so sorting or filtering
// the buttons does not change which server a tap chooses.
std::shared_ptr<Command> ServerListScreen::serverButton(int32_t index) {
    auto self = std::static_pointer_cast<ServerListScreen>(shared_from_this());
    // The whole name: the grid's layout fits it to the grid's buttons.
    auto button = std::make_shared<Command>(StartMenuScreen::serverNames[size_t(index)], self,
                                            ACTION_SERVER_BASE + index, nullptr);
    button->width = BUTTON_WIDTH;
    button->marked = size_t(index) < StartMenuScreen::serverHighlights.size() &&
                     StartMenuScreen::serverHighlights[size_t(index)] == 1;
    return button;
}

void ServerListScreen::switchToMe() {
    Log::info("server list, stored index " + std::to_string(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY)));
    SoundManager::getInstance()->stopAll();
    MapBackground::loadLoginBackdropIfNone();
    Screen::switchToMe();
    columns = 1;
    rows = 1;
    selectedIndex = StartMenuScreen::chosenServerIndex;
    // Byte 0 is the language, byte 1 is only carried along for storeLanguageChoice. A missing
    // record, or one shorter than two bytes, leads to the language chooser.
    const std::optional<ByteArray> record = LocalStore::readBytes(LANGUAGE_CHOICE_KEY);
    if (record && record->size() >= 2) {
        languageChooserMode = false;
        viewLanguage = (*record)[0];
        choiceSecondByte = (*record)[1];
        layoutPanel(viewLanguage, groupTab);
    } else {
        languageChooserMode = true;
        auto self = std::static_pointer_cast<ServerListScreen>(shared_from_this());
        buttons.removeAllElements();
        buttons.addElement(
            std::make_shared<Command>(UiText::okCaption, self, ACTION_CONFIRM_LANGUAGE, nullptr, W() / 2 - 38, H() / 2 + 50));
        dropDownX = W() / 2 - 35;
        dropDownY = H() / 2 - 30;
    }
    // The compact view is left only with a stored record and panelMode unset; layoutPanel sets
    // that flag for every client type but 1.
    if (panelMode || languageChooserMode) return;
    auto self = std::static_pointer_cast<ServerListScreen>(shared_from_this());
    // layoutPanel has already filled the list with servers; the compact view begins with two
    // language buttons in their place. The x and y given here are overwritten by
    // layoutCompactGrid.
    buttons.removeAllElements();
    buttons.addElement(std::make_shared<Command>(languageNames[0], self, ACTION_LANGUAGE_0, nullptr, 0, 0));
    buttons.addElement(std::make_shared<Command>(languageNames[1], self, ACTION_LANGUAGE_1, nullptr, 50, 0));
    layoutCompactGrid();
}

// Computes all rectangles of the panel from the screen size and then fills the grid. On 480 x 320:
// w = 320, h = 212, panel at (80, 74), t = 54; the grid is 212 wide from x 183 and the left column
// 93 wide from x 85, which leaves 5 pixels between them and at both edges.
void ServerListScreen::layoutPanel(int32_t language, int32_t group) {
    languageChooserMode = false;
    if (SystemUtil::clientType != 1) panelMode = true;
    checkboxSize = 10;
    const int32_t w = 2 * (W() / 3);
    const int32_t h = 2 * (H() / 3);
    panelWidth = w;
    panelHeight = h;
    panelX = (W() - w) / 2;
    panelY = (H() - h) / 2 + 20;
    const int32_t t = (H() - h) / 2;
    titleX = W() / 2 - 50;
    titleY = t - 10;
    int32_t g = 2 * (w / 3);
    int32_t c = w - g - 15;
    // Keeps the left column at 80 or more. A 240 wide screen gives w = 160 and g = 106, leaving 39
    // for the column; instead it gets 80 and the grid 65, and with the three gaps of 5 that is 160
    // again.
    if (w - g <= 94) {
        c = 80;
        g = w - 95;
    }
    gridX = panelX + w - g - 5;
    gridY = t + 25;
    gridWidth = g;
    gridHeight = h - 20;
    tabX = panelX + 5;
    tabY = t + 25;
    tabWidth = c;
    descriptionX = panelX + 5;
    // Below room for two tabs: they start at t + 25 and t + 50 and are 20 high, so the second ends
    // at t + 70.
    descriptionY = t + 75;
    descriptionWidth = c;
    // Short enough that the badge filter's caption below it ends inside the panel.
    descriptionHeight = h - 70 - FILTER_CAPTION_ROOM;
    checkboxX = descriptionX;
    checkboxY = descriptionY + descriptionHeight + 2;
    // The drop-down moves from the chooser's place in the middle to the screen's top left corner.
    dropDownX = 10;
    dropDownY = 10;
    // Has to come last, since the grid's layout reads the rectangle set above.
    fillServerGrid(language, group);
}

// Rebuilds the buttons for a language and a group tab. The requested tab is only a wish: it is
// lowered to the last existing one, so group 1 becomes 0 when there is a single tab.
void ServerListScreen::fillServerGrid(int32_t language, int32_t group) {
    buttons.removeAllElements();
    viewLanguage = toByte(language);
    groupTabCount = 1;
    UiText::setLanguage(toByte(language));
    const auto& languages = StartMenuScreen::serverLanguages;
    const auto& groups = StartMenuScreen::serverGroups;
    // The three lists are separate and may differ in length; the shortest one bounds the loops, so
    // each index below is valid in all of them.
    const int32_t count = std::min({StartMenuScreen::serverCount(), int32_t(languages.size()), int32_t(groups.size())});
    // Language 1 shows the servers with a non-zero language value, any other language those with
    // 0.
    auto shown = [&](int32_t i) { return language == 1 ? languages[size_t(i)] != 0 : languages[size_t(i)] == 0; };
    for (int32_t i = 0; i < count; ++i) {
        const bool counted = language == 1 ? shown(i) : true;
        if (counted && groups[size_t(i)] == 1) groupTabCount = 2;
    }
    groupTab = toByte(std::min(groupTabCount - 1, group));
    for (int32_t i = 0; i < count; ++i) {
        if (!shown(i) || groups[size_t(i)] != groupTab) continue;
        if (badgeFilter && !hasBadge(i)) continue;
        buttons.addElement(serverButton(i));
    }
    // Sorting comes before the layout because a button's place follows from its position in the
    // list.
    sortHighlightedFirst();
    layoutPanelGrid();
}

// Moves marked buttons to the front by swapping. Marked ones keep their order among themselves,
// the others may not: plain A, plain B, marked C becomes C, B, A.
void ServerListScreen::sortHighlightedFirst() {
    for (int32_t i = 0; i + 1 < buttons.size(); ++i) {
        for (int32_t j = i + 1; j < buttons.size(); ++j) {
            // Read again in each inner step, because a swap puts another button at i.
            const auto a = buttons.elementAt(i);
            const auto b = buttons.elementAt(j);
            if (b->marked && !a->marked) {
                buttons.setElementAt(b, i);
                buttons.setElementAt(a, j);
            }
        }
    }
}

void ServerListScreen::layoutPanelGrid() {
    selectedIndex = StartMenuScreen::chosenServerIndex;
    fitButtons(gridWidth - 2 * BUTTON_GAP);
    // A grid narrower than one cell still has one column.
    columns = std::max(1, gridWidth / cellWidth());
    const int32_t n = buttons.size();
    // Rounds up: 7 buttons in 3 columns take 7 / 3 = 2 full rows and one more for the rest.
    rows = n / columns + (n % columns != 0 ? 1 : 0);
    originX = gridX + gridWidth / 2 - columns * cellWidth() / 2 + 3;
    originY = gridY + 5;
    for (int32_t i = 0; i < n; ++i) {
        const auto button = buttons.elementAt(i);
        // Fills row by row from the left; buttonIndexAt is the reverse of this formula, so the two
        // must change together.
        button->x = originX + cellWidth() * (i % columns);
        button->y = originY + rowPitch() * (i / columns);
    }
    // A new scroller for each fill, because its limit depends on the row count: 10 rows of 30 in a
    // grid 192 high can scroll by 108. The limit is negative when the rows need less than the
    // grid's height.
    scroller.emplace(gridX, gridY, gridWidth, gridHeight, 0, 0, rows * rowPitch() - gridHeight, true);
    scroller->resetTarget();
}

void ServerListScreen::layoutCompactGrid() {
    selectedIndex = StartMenuScreen::chosenServerIndex;
    const int32_t n = buttons.size();
    fitButtons(W() / 2 - 2 * BUTTON_GAP);
    // Up to two buttons always get two columns, which puts the language buttons side by side; a
    // longer list takes as many columns as the screen holds, but at least one.
    columns = n > 2 ? std::max(1, W() / cellWidth()) : 2;
    rows = n / columns + (n % columns != 0 ? 1 : 0);
    for (int32_t i = 0; i < n; ++i) {
        const auto button = buttons.elementAt(i);
        // Centres the block on the screen: two cells of 100 on a width of 480 start at 140 and
        // 240.
        button->x = W() / 2 + cellWidth() * (i % columns) - columns * cellWidth() / 2;
        button->y = H() / 2 + rowPitch() * (i / columns) - rows * rowPitch() / 2;
    }
}

// Finds the button whose cell holds a screen point; o is the scroll offset, added to y to get a
// position in the unscrolled grid. With 3 columns, cells of 100 and a pitch of 30, dx 250 and dy
// 65 give column 2, row 2 and index 8. The free space beside a button belongs to its cell too, so
// the caller still asks the button itself.
int32_t ServerListScreen::buttonIndexAt(int32_t x, int32_t y, int32_t o) const {
    const int32_t dx = x - originX;
    const int32_t dy = o + y - originY;
    // Tested before dividing, since integer division rounds towards zero and would put a point
    // just left of or above the grid into the first cell.
    if (dx < 0 || dy < 0 || columns <= 0) return -1;
    const int32_t column = dx / cellWidth();
    // A tap right of the last column is in no cell (it must not reach the next row).
    if (column >= columns) return -1;
    const int32_t index = column + (dy / rowPitch()) * columns;
    return index < buttons.size() ? index : -1;
}

// --- update ----------------------------------------------------------------------------

void ServerListScreen::update() {
    GameScreen::cameraX += 1;
    // On a width of 480 the camera runs up to 1540 and then starts again at 100.
    if (GameScreen::cameraX > 3 * W() + 100) GameScreen::cameraX = 100;
    if (!panelMode) {
        // A copy, because an action may empty and refill the member list in the middle of this
        // loop.
        const ObjectVector<std::shared_ptr<Command>> shown = buttons;
        for (int32_t i = 0; i < shown.size(); ++i) {
            const auto button = shown.elementAt(i);
            if (button->hitTest()) button->performAction();
        }
    }
    updatePanelTouch();
    updateLanguageDropDown();
    StartMenuScreen::checkResetDataCommand();
}

void ServerListScreen::updatePanelTouch() {
    if (!panelMode || languageChooserMode) return;
    int32_t o = 0;
    if (scroller) {
        scroller->updateMotion();
        // Tests the grid's columns over the full screen height, so a drag that leaves the grid at
        // its top or bottom still reaches the scroller.
        if (GameCanvas::isPointerIn(gridX, 0, gridWidth, H())) scroller->updateTouch();
        o = scroller->shown;
    }
    // Rows scrolled out of sight keep their coordinates; this test keeps them from being touched
    // outside the grid.
    if (GameCanvas::isPointerIn(gridX, gridY, gridWidth, gridHeight)) {
        const int32_t index = buttonIndexAt(GameCanvas::pointerX, GameCanvas::pointerY, o);
        if (index >= 0) {
            selectedIndex = index;
            for (int32_t i = 0; i < buttons.size(); ++i) {
                if (i != index) buttons.elementAt(i)->isFocused = false;
            }
            const auto button = buttons.elementAt(index);
            if (button->hitTestOffset(0, o)) button->performAction();
        }
    }
    // The touch area is 2 pixels larger than the box on each side, 14 x 14 for the box of 10.
    if (releasedIn(checkboxX - 2, checkboxY - 2, checkboxSize + 4, checkboxSize + 4)) {
        badgeFilter = !badgeFilter;
        // Consumed at once, otherwise the same release would switch the filter back in the next
        // update.
        GameCanvas::pointerReleased = false;
        fillServerGrid(viewLanguage, groupTab);
    }
    if (groupTabCount == 2) {
        for (int32_t i = 0; i < 2; ++i) {
            if (GameCanvas::isPointerIn(tabX, tabY + 25 * i, tabWidth, 20)) fillServerGrid(viewLanguage, i);
        }
    }
}

void ServerListScreen::updateLanguageDropDown() {
    if (releasedIn(dropDownX - 5, dropDownY, DROP_DOWN_WIDTH, DROP_DOWN_HEIGHT)) {
        dropDownOpen = !dropDownOpen;
        GameCanvas::pointerReleased = false;
        // Both flags are cleared so that this release neither closes the list again nor counts as
        // a tap elsewhere.
        GameCanvas::pointerUp = false;
        return;
    }
    if (!dropDownOpen) return;
    const int32_t listY = dropDownY + 25;
    for (int32_t i = 0; i < 2; ++i) {
        if (!GameCanvas::isPointerIn(dropDownX - 5, listY + DROP_DOWN_ROW * i, DROP_DOWN_WIDTH, DROP_DOWN_ROW)) continue;
        // In the chooser a row only changes the pending choice, which the OK button stores. In the
        // panel it rebuilds the view straight away and leaves the stored record as it is.
        if (languageChooserMode) {
            viewLanguage = int8_t(i);
        } else {
            layoutPanel(i, groupTab);
        }
        dropDownOpen = false;
        return;
    }
}

void ServerListScreen::updateKey() {
    auto& pressed = GameCanvas::keysPressed;
    // The base consumes the fire key for the centre soft key, which this screen lacks.
    const bool fire = pressed[size_t(fireKey())];
    Screen::updateKey();
    const int32_t n = buttons.size();
    // At least 1, as it divides the index below.
    const int32_t cols = std::max(1, columns);
    const int32_t column = imod(selectedIndex, cols);
    const int32_t row = idiv(selectedIndex, cols);
    const int32_t lastRow = std::max(0, rows - 1);
    // One direction is handled per update, and moves stop at the grid's edges without wrapping.
    if (pressed[size_t(leftKey())]) {
        pressed[size_t(leftKey())] = false;
        if (column > 0) selectedIndex -= 1;
    } else if (pressed[size_t(rightKey())]) {
        pressed[size_t(rightKey())] = false;
        if (column < cols - 1) selectedIndex += 1;
    } else if (pressed[size_t(upKey())]) {
        pressed[size_t(upKey())] = false;
        if (row > 0) selectedIndex -= cols;
    } else if (pressed[size_t(downKey())]) {
        pressed[size_t(downKey())] = false;
        if (row < lastRow) selectedIndex += cols;
    }
    // Down can step past a short last row: with 7 buttons in 3 columns, index 5 becomes 8 and is
    // pulled back to 6. An empty grid gives 0, which the fire test below guards with n > 0.
    selectedIndex = n == 0 ? 0 : std::clamp(selectedIndex, 0, n - 1);
    if (fire && n > 0) {
        const auto button = buttons.elementAt(selectedIndex);
        button->performAction();
    }
    GameCanvas::clearKeysPressed();
}

// --- paint -----------------------------------------------------------------------------

void ServerListScreen::paint(CanvasGraphics& g) {
    MapBackground::paintMapBackground(g);
    if (languageChooserMode) {
        paintLanguageDropDown(g, dropDownX, dropDownY);
        if (auto ok = buttons.firstElement()) ok->paint(g);
    } else if (panelMode) {
        paintPanel(g);
        SplashScreen::paintResetDataLabel(g, lightFont());
    } else {
        for (int32_t i = 0; i < buttons.size(); ++i) buttons.elementAt(i)->paint(g);
    }
    Screen::paint(g);
}

// x is 5 pixels inside the box's left edge. updateLanguageDropDown uses the same offsets, 25 down
// to the list and DROP_DOWN_ROW for each row, so drawing and touch must be changed together.
void ServerListScreen::paintLanguageDropDown(CanvasGraphics& g, int32_t x, int32_t y) {
    MapPopup::paintBox(g, x - 5, y, DROP_DOWN_WIDTH, DROP_DOWN_HEIGHT, 0xFFFFFF, false);
    GameFontPtr font = darkFont();
    if (font) font->drawString(g, languageNames[viewLanguage == 1 ? 1 : 0], x + 25, y + 5, GameFont::ALIGN_CENTER);
    if (const ImagePtr& arrow = Monster::loadArrowImage()) {
        g.drawRegion(arrow, 0, 30, 9, 6, CanvasGraphics::TRANS_NONE, x + 55, y + 14,
                     CanvasGraphics::HCENTER | CanvasGraphics::BOTTOM);
    }
    if (!dropDownOpen) return;
    const int32_t listY = y + 25;
    g.setColor(DARK_FILL);
    g.fillRect(x - 5, listY, DROP_DOWN_WIDTH, DROP_DOWN_ROW * 2 + 1);
    for (int32_t i = 0; i < 2; ++i) {
        if (GameFontPtr light = lightFont()) {
            light->drawString(g, languageNames[size_t(i)], x + 30, listY + DROP_DOWN_ROW * i + 2, GameFont::ALIGN_CENTER);
        }
        if (i == viewLanguage) {
            g.setColor(DROP_DOWN_FRAME);
            g.drawRect(x - 3, listY + DROP_DOWN_ROW * i + 1, 66, 13);
        }
    }
}

void ServerListScreen::paintPanel(CanvasGraphics& g) {
    GameFontPtr dark = darkFont();
    GameFontPtr light = lightFont();
    g.setColor(PANEL_FILL);
    g.fillRect(panelX, panelY, panelWidth, panelHeight);
    // The title's box grows with its caption (never below 100) so that no letter is cut off.
    const int32_t titleWidth = std::max(100, dark ? dark->stringWidth(UiText::serverListTitle) + 16 : 0);
    // titleX + 50 is the middle of the screen, so a wider box grows evenly to both sides: a
    // caption of 130 gives a box of 146.
    MapPopup::paintBox(g, titleX + 50 - titleWidth / 2, titleY, titleWidth, 20, 0, true);
    if (dark) dark->drawString(g, UiText::serverListTitle, W() / 2, titleY + 5, GameFont::ALIGN_CENTER);
    for (int32_t i = 0; i < groupTabCount; ++i) {
        const int32_t y = tabY + 25 * i;
        MapPopup::paintBox(g, tabX, y, tabWidth, 20, i == groupTab ? 1 : 0, true);
        if (dark) dark->drawString(g, groupCaptions[size_t(i)], tabX + tabWidth / 2, y + 5, GameFont::ALIGN_CENTER);
    }
    g.setColor(DARK_FILL);
    g.fillRect(descriptionX, descriptionY, descriptionWidth, descriptionHeight);
    if (light) {
        // 10 less than the box, for the margin of 5 on either side.
        const auto lines = light->wrapToArray(groupDescriptions[groupTab == 1 ? 1 : 0], descriptionWidth - 10);
        for (size_t i = 0; i < lines.size(); ++i) {
            light->drawString(g, lines[i], descriptionX + 5, descriptionY + 5 + 11 * int32_t(i), GameFont::ALIGN_LEFT);
        }
    }
    g.setColor(0xFFFFFF);
    g.fillRect(checkboxX, checkboxY, checkboxSize, checkboxSize);
    if (badgeFilter) {
        g.setColor(CHECK_MARK);
        g.fillRect(checkboxX + 1, checkboxY + 1, 8, 8);
    }
    if (dark) dark->drawString(g, badgeFilterCaption, checkboxX + 12, checkboxY, GameFont::ALIGN_LEFT);
    paintLanguageDropDown(g, dropDownX, dropDownY);

    g.setColor(DARK_FILL);
    g.fillRect(gridX, gridY, gridWidth, gridHeight);
    const int32_t o = scroller ? scroller->shown : 0;
    // The clip is set before the translation, so it is given in screen coordinates and rows
    // scrolled past the grid's edge are cut off there.
    g.setClip(gridX, gridY, gridWidth, gridHeight);
    g.translate(0, -o);
    for (int32_t i = 0; i < buttons.size(); ++i) {
        const auto button = buttons.elementAt(i);
        button->paint(g);
        // Blinks: visible in 8 of every 10 ticks.
        if (button->marked && imod(GameCanvas::tickCount, 10) > 1 && SidePanel::markerImage) {
            // On the button's top edge, above its caption.
            g.drawImage(SidePanel::markerImage, button->x + button->width - BADGE_FROM_RIGHT, button->y - BADGE_LIFT, 0);
        }
    }
    // Takes back the whole translation and then opens the clip to the full screen; without this,
    // whatever is painted after the panel would be shifted and cut to the grid.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, W(), H());
}

// --- actions ---------------------------------------------------------------------------

void ServerListScreen::storeLanguageChoice() {
    // The order of the bytes must match the one switchToMe reads.
    LocalStore::writeBytes(LANGUAGE_CHOICE_KEY, ByteArray{viewLanguage, choiceSecondByte});
}

void ServerListScreen::perform(int32_t actionId, const ObjectPtr&) {
    Log::info("server list action " + std::to_string(actionId));
    if (actionId == ACTION_LANGUAGE_0 || actionId == ACTION_LANGUAGE_1) {
        // The language buttons belong to the compact view, where they are replaced by that
        // language's servers.
        if (panelMode) return;
        buttons.removeAllElements();
        for (int32_t i = 0; i < StartMenuScreen::serverCount() && size_t(i) < StartMenuScreen::serverLanguages.size(); ++i) {
            const bool zero = StartMenuScreen::serverLanguages[size_t(i)] == 0;
            if (zero == (actionId == ACTION_LANGUAGE_0)) buttons.addElement(serverButton(i));
        }
        layoutCompactGrid();
        return;
    }
    if (actionId == ACTION_CONFIRM_LANGUAGE) {
        storeLanguageChoice();
        layoutPanel(viewLanguage, 0);
        return;
    }
    // Undoes the sum made in serverButton; an id that yields no existing server ends here, with
    // the session untouched.
    const int32_t index = actionId - ACTION_SERVER_BASE;
    if (!StartMenuScreen::hasServer(index)) return;
    // The old session is closed before the choice changes, and the choice is applied before the
    // menu connects, since connectToChosenServer goes by it.
    GameSession::getInstance()->close();
    StartMenuScreen::setServerIndex(index, true);
    StartMenuScreen::applyServerChoice();
    std::shared_ptr<StartMenuScreen> menu = StartMenuScreen::canvasStartMenu();
    menu->connectToChosenServer();
    menu->switchToMe();
}

}  // namespace rpg
