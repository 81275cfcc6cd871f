#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "gfx/Fwd.h"
#include "model/Fwd.h"
#include "ui/ActionListener.h"
#include "ui/ChatListener.h"
#include "ui/Fwd.h"

namespace rpg {

class SidePanel;
using SidePanelPtr = std::shared_ptr<SidePanel>;
class ChatInputBox;
class ClanIconPicker;
class Command;
class InfoMessage;
class RankingEntry;
class ClanMember;
class NoticeEntry;
class NpcDialog;

// The tabbed window that slides in over the world from the left or the right edge. One
// class serves every content type: the frame (geometry, tabs, bands, scrolling, sliding,
// closing) is common, and each content adds its painter, header, row action, keys and tab
// setup through the rows of PanelContentTable.
class SidePanel : public Object, public ActionListener, public ChatListener {
public:
    // The fixed texts of the shop and box tabs.
    static constexpr const char* BAG_TAB_LINE_1 = "Bag";
    static constexpr const char* BAG_TAB_LINE_2 = "items";
    static constexpr const char* BOX_TAB_LINE_1 = "Box";
    static constexpr const char* BOX_TAB_LINE_2 = "items";
    static constexpr const char* SHOP_CAPTION = "Shop";
    static constexpr const char* SHOP_CAPTION_KIND_1 = "Special shop";
    static constexpr const char* PANEL_STYLE_KEY = "panelStyle";

    // Content types.
    static constexpr int32_t CONTENT_MAIN = 0;
    static constexpr int32_t CONTENT_SHOP = 1;
    static constexpr int32_t CONTENT_BOX = 2;
    static constexpr int32_t CONTENT_ZONES = 3;
    static constexpr int32_t CONTENT_WORLD_MAP = 4;
    static constexpr int32_t CONTENT_BAG = 7;
    static constexpr int32_t CONTENT_HISTORY = 8;
    static constexpr int32_t CONTENT_ACHIEVEMENTS = 9;
    static constexpr int32_t CONTENT_COMMANDS = 10;
    static constexpr int32_t CONTENT_PLAYERS = 11;
    static constexpr int32_t CONTENT_COMBINE = 12;
    static constexpr int32_t CONTENT_TRADE = 13;
    static constexpr int32_t CONTENT_TEXT_PAIRS = 14;
    static constexpr int32_t CONTENT_RANKING = 15;
    static constexpr int32_t CONTENT_PLAYERS_2 = 16;
    static constexpr int32_t CONTENT_SHOP_SIDE = 17;
    static constexpr int32_t CONTENT_SERVER_ITEMS = 18;
    static constexpr int32_t CONTENT_SETTINGS = 19;
    static constexpr int32_t CONTENT_SYSTEM = 20;
    static constexpr int32_t CONTENT_COMPANION = 21;
    static constexpr int32_t CONTENT_ACCOUNT = 22;
    static constexpr int32_t CONTENT_TOPICS = 23;
    static constexpr int32_t CONTENT_TOPIC_TEXT = 24;
    static constexpr int32_t CONTENT_TEXT_LIST = 25;
    static constexpr int32_t CONTENT_ASSIST = 26;
    static constexpr int32_t CONTENT_BOSS_SIGHTINGS = 28;
    static constexpr int32_t CONTENT_TYPES = 29;
    // Entries of the caption table (types 27 and 28 have none of their own).
    static constexpr int32_t TAB_TABLE_SIZE = 27;

    // Action ids the panel performs.
    static constexpr int32_t ACTION_HIDE = 1003;
    // The tabs of the main panel, by their place in the five-tab set.
    static constexpr int32_t MAIN_TAB_TASKS = 0;
    static constexpr int32_t MAIN_TAB_BAG = 1;
    static constexpr int32_t MAIN_TAB_SKILLS = 2;
    static constexpr int32_t MAIN_TAB_CLAN = 3;
    static constexpr int32_t MAIN_TAB_OPTIONS = 4;
    static constexpr int32_t ACTION_REVIVE_MENU = 11038;
    // The buttons of the server's yes/no prompts.
    static constexpr int32_t ACTION_CONFIRM_ITEM = 2004;
    static constexpr int32_t ACTION_CONFIRM_SALE = 3003;
    static constexpr int32_t ACTION_DECLINE = 4005;
    static constexpr int32_t ACTION_DECLINE_B = 4007;
    static constexpr int32_t ACTION_DECLINE_C = 10020;
    // The item menus of the inventory rows.
    static constexpr int32_t ACTION_WEAR = 2000;
    static constexpr int32_t ACTION_USE = 2001;
    static constexpr int32_t ACTION_TAKE_OFF = 2002;
    static constexpr int32_t ACTION_SECOND_USE = 2003;
    static constexpr int32_t ACTION_GIVE_COMPANION = 2005;
    static constexpr int32_t ACTION_SELL = 3002;
    static constexpr int32_t ACTION_COMBINE_ADD = 6000;
    static constexpr int32_t ACTION_TRADE_OFFER = 7000;

    static constexpr int32_t SIDE_PANEL_BASE_WIDTH = 240;
    static constexpr int32_t CANVAS_PANEL_WIDTH = 176;
    static constexpr int32_t OPEN_GUARD_TICKS = 20;
    static constexpr int32_t HEADER_HEIGHT = 50;
    static constexpr int32_t TAB_TOP = 52;
    static constexpr int32_t TAB_HEIGHT = 25;
    static constexpr int32_t SEPARATOR_Y = 78;
    static constexpr int32_t CONTENT_TOP = 80;

    // Frame colours.
    static constexpr int32_t FRAME_OUTER = 0x664400;
    static constexpr int32_t FRAME_INNER = 0xDAC9B4;
    static constexpr int32_t HEADER_BAND = 0x987B55;
    static constexpr int32_t SEPARATOR = 0xCE5E0C;
    static constexpr int32_t BOTTOM_BAND = 0xB49F84;
    static constexpr int32_t TAB_SELECTED = 0x67D988;
    static constexpr int32_t TAB_NORMAL = 0xFFF0B0;

    // One tab's caption: one or two lines (an absent or empty second line draws one).
    using TabName = std::array<OptText, 2>;
    using TabSet = std::vector<TabName>;

    // The canvas's main panel, made on first use and never replaced; the second panel at
    // the right edge, or null.
    static SidePanelPtr mainPanel();
    static SidePanelPtr secondPanel;
    // The window width before the style adjustment; the canvas sets it to 176, or to the
    // screen width when that is smaller.
    static int32_t basePanelWidth;
    // The inventory layout 0-3, kept in the engine's preference store.
    static int32_t panelStyle;
    // The second header line of the shop, set by the shop messages.
    static std::string shopHeaderCaption;
    // The world-map button of the tasks tab is active; the task record sets it.
    static bool worldMapEnabled;
    static ImagePtr worldMapImage;
    // The game screen's layout turns the panel's info display on.
    static bool infoDisplay;
    // The bag grid's vertical offset in layout 2, set every tick.
    static int32_t bagGridOffset;
    static const std::array<std::array<int32_t, 16>, 3> worldMapIds;
    static const std::array<std::array<int32_t, 16>, 3> worldMapX;
    static const std::array<std::array<int32_t, 16>, 3> worldMapY;
    static const std::array<int32_t, 3> worldMapPoints;
    static const std::array<int64_t, 14> criticalThresholds;
    static const std::array<int32_t, 3> optionCellColours;
    static const std::array<int32_t, 3> optionCellSelectedColours;
    // The eight kind constants of the item requests, 0 to 7.
    static const std::array<int8_t, 8> itemKinds;
    // The fixed caption sets of the types that open with their own tabs, and the rows of
    // the options list, taken from the interface texts by initClass.
    static TabSet tabNamesType2, tabNamesType3, tabNamesType4, tabNamesType12, tabNamesType13, tabNamesType21;
    static std::vector<std::string> optionTexts;
    // The rows of the settings list, built by the sound manager.
    static std::vector<std::string> settingsTexts;
    // The rows of the system menu (content 20), rebuilt on every opening, and the one row
    // of content 22.
    static std::vector<std::string> systemMenuTexts;
    static std::vector<std::string> singleRowTexts;
    // The titles of the assist's count inputs; a title picks the handling of a typed text.
    static constexpr const char* COMBINE_COUNT_TITLE = "Combine count";
    static constexpr const char* NOTE_COUNT_TITLE = "Note count";
    static constexpr const char* BUY_COUNT_TITLE = "Buy count";
    static constexpr const char* COUNT_INPUT_HINT = "Count";
    // The price input that follows an accepted sale count: the price title and one of these.
    static constexpr const char* FOLLOW_UP_SUFFIX_A = " (each)";
    static constexpr const char* FOLLOW_UP_SUFFIX_B = " (each) ";
    static constexpr int32_t FOLLOW_UP_DELAY = 10;
    // Where the system menu's web page row leads; the account name is appended, encoded.
    static constexpr const char* ACCOUNT_PAGE_PREFIX = "https://account.example.net/user?name=";
    // Actions of the settings and the login screen's leave dialog.
    static constexpr int32_t ACTION_LEAVE_GAME = 10019;
    static constexpr int32_t ACTION_RESET_AND_EXIT = 170391;

    // Images, loaded once at start by loadImages.
    static ImagePtr markerImage;
    static ImagePtr closeImage;
    static std::array<ImagePtr, 3> currencyIcons;
    static ImagePtr shopImage;
    static ImagePtr plusMark;
    static ImagePtr minusMark;
    // The info bubble's star pictures, by NpcDialog::StarKind: empty, filled, second
    // filled, marked.
    static std::array<ImagePtr, 4> starImages;
    static ImagePtr arrowImage;
    static ImagePtr frameImage;
    static ImagePtr gaugeBackImage;
    static ImagePtr gaugeFillImage;
    static std::array<std::array<ImagePtr, 8>, 16> slotFrameImages;
    // The hand of the world map's cursor (and of the task guide arrow): its fingertip is
    // the image's top-right corner.
    static ImagePtr pointerImage;

    // The class's start-up: the caption sets and option rows from the interface texts.
    static void initClass();
    static bool twoPanelsFit();
    // The colour of an item grade, -1 for none.
    static int32_t gradeColour(int32_t grade);
    static void loadImages();
    static void loadFrameImages();
    // The main tabs of a task: four below task id 12, five from 12; any task at all lets
    // the world-map button work.
    static void setMainTabsForTask(int32_t taskId);
    // The first selection of a list: none on touch layouts, the first row with keys.
    static int32_t startSelection();

    // The font of a colour index, from the bold or the plain set (the score bar's).
    static GameFontPtr fontForColour(int32_t colour, bool bold);
    // The font style fontForColour picks.
    static int32_t fontStyleForColour(int32_t colour, bool bold);

    // A new panel with its close button listening to it.
    static SidePanelPtr create();
    SidePanel();

    // ---- layout and openers ----
    void setType(int32_t position);
    void openMainPanel();
    // The shop, box and combine openers (PanelShop.cpp, PanelBox.cpp, PanelCombine.cpp).
    void openShop(int32_t kind);
    void openShopSecondPanel();
    void openBox();
    void openCombine();
    void openInventoryPanel();
    void openCompanionWithInventory();
    bool isShop() const { return contentType == CONTENT_SHOP; }
    // Shown over the whole width of the screen, so the world beside it is not seen.
    bool coversMap() const { return isShown && panelWidth >= screenWidthNow(); }
    // The tab count of the current type (at least one).
    int32_t tabCount() const { return int32_t(tabNames.size()); }
    bool mainHasFiveTabs() const { return mainTabNames.size() > 4; }
    bool isSecondPanel() const;
    // This panel as the main or second panel it is (the second one unless it is the main).
    SidePanelPtr selfPtr();
    // Scroll of the current tab kept within the list: the fit rule, the reset rule.
    void fitStoredScroll();
    void resetStoredScroll();
    void setupOptionsList();
    void setupSkillsList();
    void setupInventoryList(bool resetSelection);
    // The commands of commandList about a character (content type 10); the caller fills
    // the list first.
    void openCharacterMenu(const CharacterPtr& character);
    void setupCommandList();
    // The server's yes/no questions, answered through perform.
    void askConfirmSale(int32_t mode, const std::string& text, int32_t value);
    void askConfirmItemAction(int32_t mode, const std::string& text, int32_t container, int32_t index);

    // ---- text input ----
    // The panel's own input box, made on first use: the field above the bottom edge, the
    // main panel listening (the second panel for the shop sale inputs when it exists).
    void prepareChatBox(bool forSecondPanel = false);
    // Title, hint and mode set, the extra text emptied, the box shown; on phones the box
    // opens for this panel with the platform keyboard. `touchKeyboard`: a touch layout's
    // field brings up its on-screen keyboard as well.
    void openChatBox(const std::string& title, const std::string& hint, int32_t mode, int32_t maxLength,
                     bool touchKeyboard = false);
    void openTextInput(const std::string& title, const std::string& hint);
    void onChatInput(const std::string& text, const std::string& extra) override;
    void onChatCancel() override;
    // The account web page of the system menu: the prefix and the account, percent-encoded.
    static std::string accountPageUrl(const std::string& account);

    // ---- options tab, system menu, settings ----
    void paintOptionsList(CanvasGraphics& g);
    void fireOptionsRow();
    void openMissionList();
    void openSystemMenu();
    void setupSystemMenu();
    void paintSystemMenu(CanvasGraphics& g);
    void fireSystemMenuRow();
    void setupSingleRowList();
    void openSettings();
    void setupSettings();
    void paintSettings(CanvasGraphics& g);
    void fireSettingsRow();
    // The version, character and server lines of the header band.
    void paintClientInfoHeader(CanvasGraphics& g);

    // ---- lifecycle ----
    void show();
    void hide();
    void close();
    void resetRememberedTabs();
    // The canvas's reset to a screen: tabs, selection, combine list, shown flag.
    void resetForScreen();

    // ---- per tick ----
    void update();
    void updateMotion();
    void updateKey();
    void updateChatBox();
    void scrollBySteps(int32_t steps);
    void switchTabs();
    bool pageKeysActive() const;
    // One dispatch by action id through PanelActionTable; ids without a row do nothing.
    void perform(int32_t actionId, const ObjectPtr& param) override;

    // ---- list navigation ----
    void navigateList();
    void navigateGridList();
    void updateRowButtons();
    void pickRowButton();
    // ---- the inventory (the own worn items, then the bag) ----
    void navigateInventory();
    void pageInventory();
    void paintInventory(CanvasGraphics& g);
    void paintInventoryPaged(CanvasGraphics& g);
    void paintInventoryGrid(CanvasGraphics& g);
    void paintInventoryCompact(CanvasGraphics& g);
    void paintInventoryPlain(CanvasGraphics& g);
    void fireInventoryRow();
    void fireInventoryRowStyled();
    void selectPageAtPointer(int32_t itemCount, bool resetSelection);
    // The rows of the paged layout (row 0 is its page tab row there) and of the others.
    static bool isWornRow(int32_t row, int32_t page, int32_t wornCount);
    static int32_t wornIndex(int32_t row, int32_t page);
    static int32_t bagIndex(int32_t row, int32_t page, int32_t wornCount);
    // The row a pointer names on an inventory in layout 1 or 2; keep is returned when the
    // pointer is on no slot (the selection stays).
    int32_t gridRowAt(bool longPress, int32_t keep) const;
    int32_t compactRowAt(bool longPress, int32_t keep) const;
    // The item of the panel's selected inventory row, its container (0 worn, 1 bag) and slot.
    ItemPtr selectedInventoryItem(int32_t& container, int32_t& index) const;
    // The grade 0-6 of an upgrade level; the font style of a quality index; the icon cell
    // colour of an item over the row's base colour (its kind options, then its upgrade grade).
    static int32_t upgradeGrade(int32_t level);
    static int32_t qualityFontStyle(int32_t index);
    static int32_t iconCellColour(const Item& item, bool selected, int32_t base);
    // The name font style of an item by its quality options, from the row's default.
    static int32_t nameFontStyle(const Item& item, int32_t defaultStyle);

    // ---- the marks of an item's options on its cell (ItemDecorations.cpp) ----
    // The option ids that draw something: the kind badges, the star level and star slots.
    static constexpr int32_t OPTION_KIND_FIRST = 34, OPTION_KIND_LAST = 36;
    static constexpr int32_t OPTION_STAR_LEVEL = 102;
    static constexpr int32_t OPTION_STAR_SLOTS = 107;
    // The kind badge of option 34, 35 or 36 over its frame at the cell's bottom-left
    // corner; any other id draws nothing. Each image loads on its first use and shows
    // from the next paint.
    void paintOptionBadge(CanvasGraphics& g, int32_t optionId, int32_t x, int32_t y, int32_t cellHeight);
    // The count badge's image at (x, y + 2) and the text right-aligned at x; nothing at all
    // on the paint that loads the image.
    void paintCountBadge(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y);
    // The animated aura of upgrade levels 1-8 over a cell at (x, y).
    static void paintUpgradeAura(CanvasGraphics& g, const ItemPtr& item, int32_t x, int32_t y);
    // Sparkles along the cell of a star level above the threshold: one runner for each
    // level above it, in the colours of the level's grade.
    static void paintUpgradeSparkles(CanvasGraphics& g, int32_t optionId, int32_t value, int32_t x, int32_t y,
                                     int32_t w, int32_t h);
    // The short text of an item's main stat (a weapon's attack, armour's defence, ...),
    // and its paint ending at rightX.
    static bool hasMainStat(const ItemPtr& item);
    static std::string mainStatText(const ItemPtr& item);
    static void paintMainStat(CanvasGraphics& g, const ItemPtr& item, int32_t rightX, int32_t y);
    // The upgrade level written after an item's name; the last upgrade option wins, empty
    // without one.
    static std::string upgradeSuffix(const Item& item);
    // The caption of the entry that wears a wearable item or uses any other: a potion is
    // never offered to be worn.
    static const std::string& wearOrUseCaption(const Item& item);

    // Small squares running round a rectangle's border, like sparks chasing each other,
    // driven by the canvas tick: `runners` of them evenly spaced, each a head of 2 px and a
    // trail of 1 px squares 4 ticks behind, in the shades of SPARKLE_COLOURS[colourSet].
    static void paintSparkleBorder(int32_t x, int32_t y, int32_t w, int32_t h, int32_t runners, int32_t colourSet,
                                   CanvasGraphics& g);
    // Where a square of side size (inset = its margin from the right and bottom edges)
    // stands on the border of a w x h rectangle, clockwise from the top-left corner,
    // (offset + tick) pixels along it.
    static int32_t sparkleOffsetX(int32_t offset, int32_t tick, int32_t w, int32_t h, int32_t inset);
    static int32_t sparkleOffsetY(int32_t offset, int32_t tick, int32_t w, int32_t h, int32_t inset);
    static constexpr std::array<int32_t, 3> SPARKLE_SIZES = {2, 1, 1};
    // White, green, purple, orange, blue, yellow, red: the head's shade first.
    static constexpr std::array<std::array<int32_t, 6>, 7> SPARKLE_COLOURS = {{
        {0xFFFFFF, 0xE4E4E5, 0xCDCECF, 0xB2B2B3, 0x939494, 0x787878},
        {0x00F200, 0x00E500, 0x00CC00, 0x00B300, 0x009900, 0x008000},
        {0xCE00FF, 0xB800E5, 0xA300CC, 0x8F00B3, 0x7A0099, 0x660080},
        {0xFF7F00, 0xE57300, 0xCC6600, 0xB35900, 0x994C00, 0x804000},
        {0x0090FF, 0x0082E5, 0x006DCC, 0x005FB3, 0x005299, 0x004480},
        {0xFFFC00, 0xE5D800, 0xC0CC00, 0xB3B100, 0x999000, 0x7E8000},
        {0xFF0000, 0xE50000, 0xCC0000, 0xB30000, 0x990000, 0x800000},
    }};
    // How many squares of a runner the last border drew (3, or 2 above four runners).
    static int32_t sparkleSquares;
    // The images of the badges, this panel's own copies, loaded on first use.
    ImagePtr badgeFrameImage;
    std::array<ImagePtr, 3> badgeImages;
    ImagePtr countBadgeImage;
    // The width of one page tab of the paged layout, 0 without pages.
    int32_t pageTabWidth = 0;
    // The row under the pointer by the plain-row test, -1 for none; scroll is the list's
    // offset the test reads.
    int32_t rowAt(int32_t scroll) const;
    // The clan notice on the selected row of the notice list, or null.
    std::shared_ptr<NoticeEntry> selectedNotice() const;

    // ---- paint ----
    void paint(CanvasGraphics& g);
    void paintHeader(CanvasGraphics& g);
    void paintPortrait(CanvasGraphics& g, const CharacterPtr& character);
    void paintCharacterHeader(CanvasGraphics& g, const CharacterPtr& character);
    void paintOwnHeader(CanvasGraphics& g);
    void paintStatsHeader(CanvasGraphics& g);
    // Header lines beside the portrait that stay inside the band: a line of text in a font
    // over its shadow font at a height. The block starts at x (panelX + 60) when its
    // widest line ends inside the band, else as far left as that needs, never over the
    // portrait; a line still too wide is cut with a mark. Gives the x the block starts at.
    struct HeaderLine {
        std::string text;
        int32_t y;
        GameFontPtr font, shadow;
    };
    int32_t paintHeaderLines(CanvasGraphics& g, const std::vector<HeaderLine>& lines) const;
    // A gauge's caption from x that ends before the gauge at gaugeX: moved left as far as
    // the portrait allows, then cut.
    void paintGaugeCaption(CanvasGraphics& g, const HeaderLine& caption, int32_t x, int32_t gaugeX) const;
    void paintTabBar(CanvasGraphics& g);
    void paintBottomBand(CanvasGraphics& g);
    void paintScrollArrows(CanvasGraphics& g);
    void paintCloseButton(CanvasGraphics& g);
    void paintCommandList(CanvasGraphics& g);
    // The rectangle holds the pointer (held, or released this tick); holds the point.
    bool pointerInside() const;
    bool contains(int32_t x, int32_t y) const {
        return x >= panelX && x <= panelX + panelWidth && y >= panelY && y <= panelY + panelHeight;
    }
    // The tab as the content rows of type 0 name it: with four tabs the fourth is the
    // options tab, which is MAIN_TAB_OPTIONS in the five-tab set.
    int32_t mainTabKind() const;

    // ---- frame state ----
    bool isShown = false;
    int32_t contentType = 0;
    int32_t tabIndex = 0;
    int32_t position = 0;
    int32_t panelX = 0, panelY = 0;
    int32_t panelWidth = 0, panelHeight = 0;
    int32_t rowHeight = 24;
    int32_t tabWidth = 0;
    int32_t tabBarX = 0;
    int32_t contentX = 0, contentY = 0, contentWidth = 0, contentHeight = 0;
    std::vector<TabSet> tabNameTable;
    TabSet tabNames;
    std::vector<int32_t> rememberedTab;
    std::vector<int32_t> tabSelection;
    std::vector<int32_t> tabScroll;
    int32_t selectedRow = 0;
    int32_t rowCount = 0;
    int32_t maxScroll = 0;
    int32_t scrollTarget = 0, scrollOffset = 0;
    int32_t scrollFraction = 0;
    int32_t flingVelocity = 0;
    bool isDragging = false;
    int32_t holdTicks = 0;
    int32_t pressY = 0;
    int32_t stepAnchor = -1;
    bool pagePullArmed = false;
    int32_t fireCountdown = 0;
    // The pending row action was armed by a tap or a long press, not by the fire key: a row
    // whose action sits on a button at its end takes a tap only there.
    bool fireByPointer = false;
    int32_t slideTarget = 0, slideOffset = 0;
    int32_t slideFraction = 0;
    bool closeRequested = false;
    int32_t openGuardTicks = 0;
    int32_t hoveredTab = -1;
    bool rowHasButtons = false;
    // The last three pointer y values of a drag, newest first.
    std::array<int32_t, 3> dragHistory{};
    // The list was still flinging when the pointer went down.
    bool flingAtPress = false;
    // 0 .. n-1 for the buttons of the selected row, empty for none; the selected one, -1 none.
    std::vector<int32_t> rowButtonIndexes;
    int32_t selectedButton = -1;
    // The clan tab's views and the buttons of its row 0 (each one or more caption lines).
    std::vector<std::vector<std::string>> clanButtons;
    bool showingClanList = false;
    bool showingNotices = false;
    bool showingMembers = false;
    // ---- the clan tab (content 0, tab 3 of the five-tab set) ----
    // The clans of the last search, or none; the own clan's members (none until the
    // server's first clan message makes the list); another clan's members while its list
    // shows, else none; the clan those belong to.
    std::optional<std::vector<ClanPtr>> clanList;
    std::shared_ptr<ObjectVector<std::shared_ptr<ClanMember>>> ownClanMembers;
    std::shared_ptr<ObjectVector<std::shared_ptr<ClanMember>>> otherClanMembers;
    ClanPtr viewedClan;
    // The rows the last fire or button key took.
    std::shared_ptr<NoticeEntry> chosenNotice;
    std::shared_ptr<ClanMember> chosenMember;
    // The caption of row 1, and the text in the middle of a view without rows.
    std::string clanCaption;
    std::string clanMessage;
    // Content 0 shows its clan tab (tab 3 of the five-tab set).
    bool showsClanTab() const { return contentType == CONTENT_MAIN && tabIndex == MAIN_TAB_CLAN && mainHasFiveTabs(); }
    // The clan tab's actions.
    static constexpr int32_t ACTION_JOIN_CLAN = 4000;
    static constexpr int32_t ACTION_CLAN_MEMBERS = 4001;
    static constexpr int32_t ACTION_MEMBER_FIRST = 5001;
    static constexpr int32_t ACTION_MEMBER_LAST = 5004;
    static constexpr int32_t ACTION_NOTHING = 8000;
    static constexpr int32_t CLAN_NAME_LIMIT = 23;
    void openClanTab();
    void refreshClanRows();
    void paintClanTab(CanvasGraphics& g);
    void paintClanHeader(CanvasGraphics& g);
    void updateClanTabKeys();
    void fireClanTab();
    // The caption of a clan role, empty for any other value.
    static std::string roleName(int32_t role);
    // A clan name as a row shows it: at most 23 code points, then the ellipsis.
    static std::string shownClanName(const std::string& name);
    // The member list the member view shows: another clan's when it is listed, else the own.
    std::shared_ptr<ObjectVector<std::shared_ptr<ClanMember>>> shownMembers() const;
    // The clan the member view names: the listed clan while its members show, else the own.
    ClanPtr memberViewClan() const;
    // The entries of the selected row (row 2 on), or null.
    ClanPtr selectedClan() const;
    std::shared_ptr<ClanMember> selectedMember() const;
    void showMemberView();
    void showNoticeView();
    void askClanSearch();
    void askClanMessage();
    void askNewClanName();
    void askClanText();
    // The typed text of a clan input, told by the box's title; false for another title.
    bool takeClanInput(const std::string& title, const std::string& text);
    void showNoticeInfo(const std::shared_ptr<NoticeEntry>& notice);
    void showClanInfo(const ClanPtr& clan);
    void showMemberInfo(const std::shared_ptr<ClanMember>& member);
    // The info popup's last line becomes a request's counts.
    void setPopupCount(int32_t count, int32_t required);
    bool panelInputEnabled = true;
    // The server's option flag (message -29).
    int8_t serverOptionFlag = 0;
    // While set, the own character's movement input is ignored; map entry clears it.
    bool holdFlag = false;
    std::shared_ptr<Command> selectCommand;
    std::shared_ptr<Command> closeCommand;
    std::shared_ptr<ChatInputBox> chatBox;
    bool followUpInputA = false, followUpInputB = false;
    int32_t inputDelay = 0;
    std::shared_ptr<NpcDialog> infoPopup;
    ItemPtr popupItem;
    int32_t popupIcon = -1;
    // Head, body and leg part ids drawn in the bubble, or none; the character drawn there.
    std::optional<std::array<int32_t, 3>> popupBodyParts;
    CharacterPtr popupCharacter;
    // The drag tracker of the current content; setType drops it.
    std::shared_ptr<TouchScrollList> touchScroll;
    // The clan icon picker shown over the panel, or none.
    std::shared_ptr<ClanIconPicker> iconPicker;
    bool iconPickerOpen() const;
    // Makes the picker when there is none and opens it with its list, for a clan named by
    // the text just typed in the panel's text input, which closes.
    void openClanIconPicker();
    // Drops the picker at once (a reset, a new own clan record).
    void closeIconPicker();
    CharacterPtr targetCharacter;
    int32_t shopKind = -1;
    std::vector<int32_t> pageCounts;
    std::vector<int32_t> currentPages;
    TabSet mainTabNames;
    int32_t inventoryPage = 0;
    int8_t inventoryPageCount = 0;
    bool runCommandOnClose = false;
    bool sendChoiceOnClose = false;
    ObjectVector<ItemPtr> combineItems;
    ObjectVector<std::shared_ptr<Command>> commandList;
    ObjectVector<OptText> commandArgTexts;
    int32_t bossIndex = 0;
    int32_t animationMode = -1;
    bool animationStarted = true;
    // ---- the tasks tab (content 0, tab 0) ----
    int32_t taskTextX = 0, taskTextTop = 0, taskTextY = 0;
    int32_t taskLineCount = 0;
    // Set by the keys; back to 0 when the player switches to the tasks tab.
    int32_t taskKeyScroll = 0;
    // 1 while the pointer is on the world-map button, else -1.
    int32_t mapButtonPressed = -1;
    void paintTaskTab(CanvasGraphics& g);
    void updateTaskTabKeys();
    // The button's centre is this far above the bottom of the list area (negative).
    static int32_t mapButtonLift();
    // The world-map button is drawn and hit: the map is enabled and not one of 53 and up.
    static bool mapButtonShown();

    // ---- the world map (content 4) ----
    // The picture is drawn at (contentX - worldMapScrollX, contentY - worldMapScrollY).
    int32_t worldMapScrollX = 0, worldMapScrollY = 0;
    int32_t worldMapMaxX = 0, worldMapMaxY = 0;
    int32_t dragStartScrollX = 0, dragStartScrollY = 0;
    bool isMapDragging = false;
    // Picture coordinates of the last release on the map (touch layouts).
    int32_t tapMapX = 0, tapMapY = 0;
    // The screen point of the current map on the unscrolled picture.
    int32_t ownMapX = 0, ownMapY = 0;
    // The key cursor, in screen coordinates of the unscrolled picture.
    int32_t mapCursorX = 0, mapCursorY = 0;
    // The picture is taken as this size, whatever the image.
    static constexpr int32_t WORLD_MAP_WIDTH = 250;
    static constexpr int32_t WORLD_MAP_HEIGHT = 220;
    static constexpr int32_t REGIONS = 3;
    void openWorldMap();
    void layoutWorldMap();
    void paintWorldMap(CanvasGraphics& g);
    void moveWorldMapCursor();
    void fireWorldMap();
    // The header band of types 4 and 14: the region, the map, the task's map.
    void paintMapHeader(CanvasGraphics& g);
    // The entry of a map in the current region's list, -1 when it is not there (or the
    // region is none of the three).
    static int32_t worldMapEntry(int32_t mapId);
    // The point of an entry of the current region (-1 for none).
    static int32_t worldMapPointX(int32_t entry);
    static int32_t worldMapPointY(int32_t entry);
    // The current map's point on the picture, -1 when it is not in the list.
    static int32_t ownMapPointX();
    static int32_t ownMapPointY();
    // The point of the map of the own task's current step, -1 without a task or when it
    // is not in the list.
    static int32_t taskMapPointX();
    static int32_t taskMapPointY();
    // The entry the task flag stands on: the step map's, else the fifth point; -1 without
    // a task map or points.
    static int32_t taskFlagEntry();

    // What the shop and box messages write.
    TabSet shopTabNames;

    // ---- the shop (content types 1 and 17, PanelShop.cpp) ----
    // The two currency icons of the price columns and the new mark; the paged shop's first
    // currency icon, a small image id taken from the store on first use (-1 until then).
    static ImagePtr priceIconFirst();
    static ImagePtr priceIconSecond();
    static ImagePtr pagedPriceIconSecond();
    static ImagePtr newMarkImage();
    static int32_t pagedPriceIconFirst;
    static constexpr int32_t PAGED_ICON_BY_COUNT = 4028;
    static constexpr int32_t PAGED_ICON_OTHER = 7743;
    // On the bag tab of a shop: the last tab, no second panel, not a paged shop.
    bool onShopBagTab() const;
    void setupShopList();
    void setupShopSecondPanelList();
    void paintShop(CanvasGraphics& g);
    void paintShopHeader(CanvasGraphics& g);
    void fireShopRow();
    // The entries of a shop tab, empty for a tab the server did not send.
    static const std::vector<ItemPtr>& shopTab(int32_t tab);
    // The shared item row of the combine list, the trade offers and the companion items:
    // the name and option lines at textX, the icon, badges, sparkles and the quantity over
    // the list's left edge `left`. `firstOptionAlways`: the first option shows whatever its id.
    void paintItemRow(CanvasGraphics& g, const Item& item, int32_t left, int32_t textX, int32_t y, int32_t h,
                      bool firstOptionAlways);
    // The icon cell colour of the item row: the base, then the grade of every option 72.
    static int32_t itemRowCellColour(const Item& item, int32_t base);
    // The stock second inventory panel at the right edge beside the box, the combine or the
    // companion: made, opened and shown.
    static void openSecondInventoryPanel();
    // A tab caption of one or two lines from an interface text list.
    static TabName tabCaption(const std::vector<std::string>& lines);
    // The paged shop's sale of an own entry: the typed price asks yes or no.
    void confirmSecondCurrencySale(bool stacked);
    // A typed sale price or count of the paged shop, told by the input's title; false for
    // any other title.
    bool takeShopSaleInput(const std::string& title, const std::string& typed);

    // ---- the box (content type 2, PanelBox.cpp) ----
    int32_t boxUsedSlots = 0;
    bool boxUseAllowed = false;
    void setupBoxList();
    void setupBoxListStyled();
    void paintBox(CanvasGraphics& g);
    void paintBoxStyled(CanvasGraphics& g);
    void paintBoxHeader(CanvasGraphics& g);
    void fireBoxRow();
    void fireBoxRowStyled();

    // ---- the combine (content type 12, PanelCombine.cpp) ----
    std::optional<std::vector<std::string>> combineHelpLines;
    std::optional<std::vector<std::string>> combineHeaderLines;
    int32_t combineButtonState = -1;
    void setupCombineList();
    void paintCombineList(CanvasGraphics& g);
    void paintCombineHeader(CanvasGraphics& g);
    void fireCombineRow();
    void navigateCombine();

    // ---- the combine animation (CombineAnimation.cpp); the main panel's values count ----
    int32_t animationKind = 0;
    int32_t animationNpc = 0;
    int32_t animationX = 0, animationY = 0;
    int32_t orbitRadius = 90;
    int32_t orbitAngle = 0;
    int32_t orbitBaseAngle = 0;
    int32_t orbitSpacing = 0;
    int32_t orbitCount = 0;
    int32_t orbitSpeed = 1;
    std::vector<int32_t> orbitSin, orbitCos, orbitX, orbitY;
    int32_t orbitCycles = 0;
    int32_t startDelay = 0;
    int32_t orbitPause = 0;
    int32_t animationCountdown = 0;
    bool orbitInward = true;
    bool showIcons = false;
    int32_t firstIcon = -1, secondIcon = -1, resultIcon = -1;
    std::vector<int32_t> animationIcons;
    void startCombineAnimation(int32_t kind);
    void layoutOrbit();
    void updateCombineAnimation();
    void paintCombineAnimation(CanvasGraphics& g);
    void paintCombineScene(CanvasGraphics& g);
    void setNpcChatText(int32_t templateId, const std::string& text);

    // The last compareWithWorn result was 0 or more.
    bool compareNotWorse = false;

    // -1 for no item; 0 when it cannot be worn; -1 for a wearable item without options;
    // else its first option's value above the worn item's of the same type (or the value
    // itself when nothing of its type is worn).
    int32_t compareWithWorn(const ItemPtr& item);

    // ---- the info bubble beside the panel ----
    // The bubble of an item: its class, name, options, requirement, description and
    // stars, with its icon. A failure while it is built (a missing template) leaves the
    // new bubble empty and the other popup fields as they were.
    void showItemInfo(const ItemPtr& item);
    // The text of an item's bubble, filling the bubble's star fields; throws on a missing
    // template.
    std::string itemInfoText(const Item& item, NpcDialog& bubble);
    // Lays the bubble out with the text: beside the panel, above the command menu.
    void placeInfoPopup(NpcDialog& bubble, const std::string& text);
    void paintInfoPopup(CanvasGraphics& g);

    // ---- the server-filled lists: message history (8), player lists (11, 16), ranking
    // (15), server items (18), topics (23, 24), the character text list (25) and the boss
    // lists (the assist settings' tab 4 and content 28) ----
    static constexpr int32_t ACTION_ANSWER_PLAYER = 8001;
    static constexpr int32_t ACTION_REMOVE_PLAYER = 8002;
    static constexpr int32_t ACTION_ADD_SENDER = 8003;
    static constexpr int32_t ACTION_PLAYER_INFO = 8004;
    static constexpr int32_t ACTION_NOTE_ROW_TEXT = 8007;
    static constexpr int32_t ACTION_RANKING_CHOICE = 9999;
    static constexpr int32_t ACTION_SECOND_LIST_FIRST = 10000;
    static constexpr int32_t ACTION_SECOND_LIST_SECOND = 10001;
    static constexpr int32_t ACTION_SERVER_ITEM_CHOICE = 10030;
    static constexpr int32_t ACTION_SERVER_ITEM_QUIT = 10031;
    static constexpr int32_t HISTORY_LIMIT = 20;
    // The local-store key of the message history's switch (written, never read back).
    static constexpr const char* PRIVATE_MESSAGES_KEY = "privateMessages";
    // The separator of the three parts of a history line's text, and of a tab caption's
    // two lines in message 112.
    static constexpr const char* MESSAGE_PART_SEPARATOR = "|";
    static constexpr const char* TAB_LINE_SEPARATOR = "\n";

    // The message history: private messages from other players, newest first, at most 20
    // (only the main panel's is used).
    ObjectVector<std::shared_ptr<InfoMessage>> messageHistory;
    // Row 0's switch: private messages also pop up on the game screen.
    static bool showPrivateMessages;
    // The list index of the row whose menu is open.
    int32_t menuRow = -1;
    // Whom the open private-message input writes to: fixed when the input opens, so a list
    // that changes under the input cannot send the text to another player.
    CharacterPtr privateMessageTarget;
    ObjectVector<std::shared_ptr<InfoMessage>> playerList;
    ObjectVector<std::shared_ptr<InfoMessage>> secondPlayerList;
    ObjectVector<std::shared_ptr<RankingEntry>> rankingList;
    std::string rankingKey;
    bool rankingSendsRow = false;
    ObjectVector<ItemPtr> serverItemList;
    static ObjectVector<SidePanelRecordPtr> topicList;
    int32_t topicIndex = 0;
    static std::vector<std::string> topicLines;
    // The two tab-caption lines of the character text list.
    TabSet characterTextTabNames;
    // The own-character content's status line and image (message 112 sub-code 0).
    static std::string panelStatusText;
    static int16_t panelStatusImageId;
    // The message history's switch (on, off) and the topic list's unread mark.
    static ImagePtr switchOnImage;
    static ImagePtr switchOffImage;
    static ImagePtr unreadMarkImage;
    // Loads the three on first use.
    static void loadListImages();

    // The three parts of a history line's text (fewer when the text has fewer).
    static std::string messagePart(const std::string& text, size_t part);
    // Visible rows of a list with the fixed pitch of 24, first .. last - 1.
    static void visibleRows(int32_t scroll, int32_t height, int32_t rows, int32_t& first, int32_t& last);
    // The row's head: the small image of its icon id at (x, y), or for an id of -1 the head
    // part's standing frame at (x + dx, y + dy + lift), or with its bottom-left corner at
    // (x + dx, y) when it stands on y.
    static void paintRowHead(CanvasGraphics& g, int32_t iconId, int32_t headPart, int32_t x, int32_t y, int32_t lift,
                             bool standsOnY = false);

    void addMessage(const std::shared_ptr<InfoMessage>& message);
    void openMessageHistory();
    void setupMessageHistory();
    void setupMessageHistoryRows();
    void refreshMessageHistory() { setupMessageHistoryRows(); }
    void paintMessageHistory(CanvasGraphics& g);
    void fireMessageHistoryRow();
    void showMessagePopup(const std::shared_ptr<InfoMessage>& message);

    void openPlayerList();
    void refreshPlayerList();
    void paintPlayerList(CanvasGraphics& g);
    void firePlayerListRow();
    void openSecondPlayerList();
    void setupSecondPlayerList();
    void paintSecondPlayerList(CanvasGraphics& g);
    void fireSecondPlayerRow();
    void showPlayerPopup(const std::shared_ptr<InfoMessage>& entry);
    // The private-message input addressed to the player; the typed text goes to him.
    void openPrivateMessageInput(const CharacterPtr& player);
    void sendPrivateMessage(const std::string& text);

    void openRankingList(int32_t mode);
    void setupRankingList();
    void paintRankingList(CanvasGraphics& g);
    void fireRankingRow();
    void showRankingPopup(const std::shared_ptr<RankingEntry>& entry);

    void openServerItemList();
    void setupServerItemList();
    void paintServerItemList(CanvasGraphics& g);
    void fireServerItemRow();

    void openTopicList();
    void paintTopicList(CanvasGraphics& g);
    void fireTopicRow();
    void openTopicText();
    void paintTopicText(CanvasGraphics& g);
    // A topic of the list has not been opened yet (the options row's mark).
    static bool hasUnreadTopic();

    void openCharacterTextList();
    void setupCharacterTextList();
    void paintCharacterTextList(CanvasGraphics& g);
    void fireCharacterTextRow();
    // 8007: the row text's part before its '%' (less four characters) becomes the assist's
    // watched note, and the note-count input opens; a text without that form does nothing.
    void takeNoteText(const std::string& text);

    void paintBossList(CanvasGraphics& g);
    void refreshBossList();
    void openBossSightings();
    void setupBossSightings();
    void refreshBossSightings();
    void paintBossSightings(CanvasGraphics& g);
    // ---- the text-pair list (content type 14) ----
    // The capsule destinations of the server, or the travel destination rows: a caption
    // and a second line per row, both the same length.
    std::vector<std::string> pairCaptions;
    std::vector<std::string> pairTexts;
    void openTextPairList();
    void setupTextPairList();
    void paintTextPairList(CanvasGraphics& g);
    // ---- the skills tab (content 0, tab 2: PanelSkills.cpp) ----
    // Rows 0-4 are the five base stats, row 5 the note, then one row per class skill.
    static constexpr int32_t STAT_ROWS = 5;
    static constexpr int32_t NOTE_ROW = 5;
    static constexpr int32_t FIRST_SKILL_ROW = 6;
    static constexpr int32_t ACTION_ADD_STAT_1 = 9000;
    static constexpr int32_t ACTION_ADD_STAT_10 = 9006;
    static constexpr int32_t ACTION_ADD_STAT_100 = 9007;
    static constexpr int32_t ACTION_RAISE_SKILL = 9002;
    static constexpr int32_t ACTION_SKILL_SLOT = 9003;
    static constexpr int32_t ACTION_LEARN_SKILL = 9004;
    // The note row: a text and its icon from the end of the achievement list, none until a
    // list brings them.
    static OptText skillsNoteText;
    static int16_t skillsNoteIcon;
    // What raising a stat row costs the own character (64-bit): the check one purchase
    // needs, the cost shown for one, ten and a hundred purchases (0 where the row has none).
    struct StatCosts {
        int64_t check = 0, one = 0, ten = 0, hundred = 0;
    };
    static StatCosts statCosts(int32_t row);
    // The critical row's threshold for a stat value: the table's entry min(v, 13), entry 0
    // for a negative value.
    static int64_t criticalThreshold(int64_t value);
    void paintSkillsHeader(CanvasGraphics& g);
    void paintSkillsTab(CanvasGraphics& g);
    void showStatPopup(int32_t row);
    // `shown` is the level the bubble tells about next: the next level, the first level
    // of a skill not learned, or none at the maximum.
    void showSkillPopup(const SkillTemplatePtr& skill, const SkillPtr& learned, const SkillPtr& shown);
    void fireSkillsRow();

    // ---- the achievements (content 9: PanelAchievements.cpp) ----
    void openAchievements();
    void paintAchievements(CanvasGraphics& g);
    void fireAchievements();

    // ---- the zone list (content 3: PanelZones.cpp) ----
    // The load box's colour of loads 0, 1 and 2.
    static const std::array<int32_t, 3> zoneLoadColours;
    void openZoneList();
    void setupZoneList();
    void paintZoneHeader(CanvasGraphics& g);
    void paintZoneList(CanvasGraphics& g);
    void fireZoneList();
    // ---- the trade (content 13, PanelTrade.cpp) ----
    // Each side offers items and gold and locks its offer; with both locked the own player
    // may accept. The own offer is always the main panel's; the partner's is the second
    // panel's when there is one.
    ObjectVector<ItemPtr> ownOffer;
    ObjectVector<ItemPtr> partnerOffer;
    int32_t ownOfferMoney = 0;
    int32_t partnerOfferMoney = 0;
    bool ownOfferLocked = false;
    bool partnerOfferLocked = false;
    bool tradeAccepted = false;
    static constexpr int32_t ACTION_TRADE_ACCEPT = 7002;
    static constexpr int32_t ACTION_ITEM_DETAILS = 8000;
    // The trade request's index of the money slot.
    static constexpr int32_t TRADE_MONEY_SLOT = 255;
    // Opens the trade with the partner (none when it is not on the map) on this panel,
    // with the partner's offer in a second panel when two fit.
    void openTrade(const CharacterPtr& partner);
    // n + 3 rows: the items, the money row, the lock row, the last row.
    void setupTradeOfferList(bool own);
    void paintTradeOffer(CanvasGraphics& g, bool own);
    void paintTradeHeader(CanvasGraphics& g);
    void fireTradeRow();
    void navigateTrade();
    void openTradeMoneyInput();
    void openTradeQuantityInput();
    // The typed trade count or money, by the box's title; false for any other title.
    bool onTradeInput(const std::string& title, const std::string& text);
    // hide and close of a trade: the cancel request unless the own accept was sent.
    void cancelTradeOnLeave();
    // The partner's offer as the trade shows it: the second panel's, else the main panel's.
    static SidePanelPtr partnerOfferPanel();
    // A tab set and a tab caption from caption lines of the interface texts.
    static TabSet tabSetOf(const std::vector<std::vector<std::string>>& lists);
    static TabName tabNameOf(const std::vector<std::string>& lines);

    // ---- the companion (content 21, PanelCompanion.cpp) ----
    // The captions of the command rows; row r sends mode r.
    std::vector<std::string> companionCommands;
    static constexpr int32_t ACTION_COMPANION_TAKE_BACK = 2006;
    static constexpr int32_t ACTION_COMPANION_MERGE = 888351;
    static constexpr int32_t COMPANION_MERGE_ROW = 5;
    void openCompanionPanel();
    void setupCompanionItemList();
    void setupCompanionItemListTall();
    void setupCompanionCommandList();
    void paintCompanionItems(CanvasGraphics& g);
    void paintCompanionItemsStyled(CanvasGraphics& g);
    void paintCompanionCommands(CanvasGraphics& g);
    void paintCompanionHeader(CanvasGraphics& g);
    void paintCompanionCommandsHeader(CanvasGraphics& g);
    void fireCompanionRow();
    void fireCompanionCommandRow();
    // The caption of a companion mode; null for a mode outside the command list.
    const std::string* companionCommandAt(int32_t mode) const;
    // The width of a gauge's fill clipped to value / maximum of the fill image's width.
    static int32_t gaugeClipWidth(int32_t value, int32_t maximum, int32_t fillWidth);

    static void resetStatics();

private:
    static int32_t screenWidthNow();
    static SidePanelPtr main;
    void completeClose();
    void runPendingChoice();
    void runPendingCommand();
    void leaveContent();
    void afterHide();
    void dispatchFire();
    void dispatchKeys();
    void navigate(bool grid);
    void navigateKeys();
    void navigatePointer(bool grid);
    void navigateRelease(bool grid);
    // The row the long press or the tap chooses: the grid tests of inventory layouts 1 and
    // 2, the plain-row test elsewhere.
    int32_t longPressRow(bool grid) const;
    int32_t tapRow(bool grid) const;
    bool compactInventoryUnderPointer(bool longPress) const;
    void dispatchTabSetup();
    void paintContent(CanvasGraphics& g);
};

}  // namespace rpg
