// The clan tab of the main panel (content 0, tab 3 of the five-tab set): the clan list of
// a search while the own character has no clan, the own clan's notices, and a member list
// (the own clan's or a listed clan's); the buttons of row 0, the header with the motto, the
// row actions with their menus, text inputs and info popups, and the clan actions.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "core/Fault.h"
#include "core/IntMath.h"
#include "core/Utf8.h"
#include "fx/InfoPanel.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/AnimatedImageSet.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/Character.h"
#include "model/CharacterStateTable.h"
#include "model/Clan.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/ClanMember.h"
#include "panel/NoticeEntry.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelAssets.h"
#include "panel/PanelContentTable.h"
#include "panel/PanelTabCaption.h"
#include "panel/SidePanel.h"
#include "panel/SelectionRule.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "ui/MarqueeText.h"
#include "screens/Menu.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"

namespace rpg {

namespace {

using G = CanvasGraphics;
using Members = ObjectVector<ClanMemberPtr>;

constexpr int32_t ROW_FILL = 0xE7DFD2;
constexpr int32_t SELECTED_ROW_FILL = 0xF9FF4A;
constexpr int32_t ICON_CELL = 0x987B55;
constexpr int32_t SELECTED_ICON_CELL = 0x919600;
constexpr int32_t BUTTON_FILL = 0xEFECE7;
constexpr int32_t ICON_WIDTH = 24;
// Distance between the centres of neighbouring buttons on a notice row, measured from the row's
// right edge. Their labels are centred at the same points, so one step has to hold the button
// picture and its label.
constexpr int32_t NOTICE_BUTTON_STEP = 40;
constexpr int32_t INPUT_LIMIT = 500;
// Request -46's kinds: create a clan (with its icon and name), ask for the icon list, set
// the own clan's icon and motto; the icon byte the list asks with.
constexpr int32_t SETTING_CREATE = 1;
constexpr int32_t SETTING_ICONS = 3;
constexpr int32_t SETTING_TEXT = 4;
constexpr int32_t NO_ICON = 255;
// Request -51's kinds: a message, a call for help, a join request.
constexpr int32_t NOTICE_MESSAGE = 0;
constexpr int32_t NOTICE_HELP = 1;
constexpr int32_t NOTICE_JOIN = 2;

// Fixed parts of the rows, header and popups.
constexpr const char* ELLIPSIS = "...";
constexpr const char* FIELD_SEPARATOR = ": ";
constexpr const char* OF = "/";
constexpr const char* LINE = "\n";
constexpr const char* TITLE_LINE = "\n";
constexpr const char* EMBLEM_ROW = "\n";
constexpr const char* FIRE_LOG = "clan tab fire, button ";
constexpr const char* ICON_LOG = "clan icon not loaded: ";
// Indexed by role for 0, 1 and 2. The last entry, a plain space, serves every other role, so the
// array has to keep one entry more than there are known roles.
constexpr std::array<const char*, 4> ROLE_MARKS = {" *** ", " ** ", " * ", " "};
// Air between the header's third line and the motto beside it.
constexpr int32_t MOTTO_GAP = 6;

CharacterPtr own() { return Character::myCharacter(); }

// A list that has not arrived counts as empty, so tests such as "more than one own member" come
// out false until the own member list is set.
int32_t memberCount(const std::shared_ptr<Members>& members) { return members ? members->size() : 0; }

// A font slot that is still empty draws nothing, so callers can paint without testing the font
// first.
void text(CanvasGraphics& g, int32_t style, const std::string& s, int32_t x, int32_t y, int32_t align) {
    if (const GameFontPtr& f = GameFont::slot(style)) f->drawString(g, s, x, y, align);
}

// A header line ringed in the second style, as the panel's other headers: the cyan lines
// read on the brown band only so.
void ringedText(CanvasGraphics& g, int32_t style, int32_t ring, const std::string& s, int32_t x, int32_t y) {
    if (const GameFontPtr& f = GameFont::slot(style)) f->drawStringOutline(g, s, x, y, GameFont::ALIGN_LEFT, GameFont::slot(ring));
}

// A clan or member row's second line sits 11 below the name, but never so low that the row's
// bottom (its clip) cuts its letters: a taller font lifts it until it ends with the row.
int32_t mottoTop(int32_t rowY, int32_t rowInner) {
    const GameFontPtr& f = GameFont::slot(16);
    // With a row inner height of 23 and a font 12 high, the bottom limit is also 11 and the line
    // stays at rowY + 11. A font 14 high gives min(11, 23 - 14), so the line is lifted to rowY +
    // 9.
    const int32_t top = rowY + 11;
    return f ? std::min(top, rowY + rowInner - f->getHeight()) : top;
}

// The name stands a full line above the second line, so the name's descenders stay off the
// second line's capitals; the lift uses the air at the top of the name's own line.
constexpr int32_t NAME_STEP = 12;
// Since mottoTop is at most rowY + 11, the name starts at rowY - 1 or higher. With the second line
// lifted to rowY + 9 it starts at rowY - 3, slightly inside the row above.
int32_t nameTop(int32_t rowY, int32_t rowInner) { return std::min(rowY, mottoTop(rowY, rowInner) - NAME_STEP); }

std::vector<std::string> oneLine(const std::string& caption) { return {caption}; }

// The clan's icon set: its first frame once the server has sent it. A set not known yet is
// made and asked for, once; its icon shows on a later paint.
int32_t clanIconImage(int32_t setId) {
    const std::string key = std::to_string(setId);
    const AnimatedImageSetPtr set = AnimatedImageSet::setCache.get(key);
    if (!set) {
        // The empty set is stored before the request goes out. This runs on each paint of a clan
        // row, so without the placeholder in the cache every frame would send the same request
        // again.
        AnimatedImageSet::keepSet(key, std::make_shared<AnimatedImageSet>(setId));
        RequestService::getInstance().requestImageSet(setId);
        return -1;
    }
    // The set is known here but its pictures may still be on their way; -1 tells the caller to
    // leave the icon cell blank.
    if (!set->images || set->images->empty()) return -1;
    return set->images->front();
}

// A member's head part as the first frame shows it, at the row's icon cell.
void paintMemberHead(CanvasGraphics& g, const ClanMember& member, int32_t x, int32_t y) {
    try {
        const CharacterStateTable::Frame& f = CharacterStateTable::frame(0);
        const BodyPart& head = deref(at(GameScreen::bodyParts, member.headPart));
        const BodyPartImage& image = deref(at(head.images, f.head.image));
        SmallImageStore::drawSmallImage(g, image.smallImageId, x + image.dx, y + image.dy + 3, G::TRANS_NONE,
                                        G::TOP | G::LEFT);
    } catch (const Fault&) {
        // A head part not loaded yet leaves the cell empty.
    }
}

void openMenu(SidePanel& p, const ObjectVector<CommandPtr>& commands) {
    if (GameCanvas::menu) {
        // The menu is anchored at the lower edge of the selected row in screen position. With
        // rowHeight 24, row 3 and a scroll of 30, that is contentY + 96 - 30 = contentY + 66. The
        // call therefore has to come before fireClanTab drops selectedRow.
        GameCanvas::menu->startAt(commands, p.panelX, p.contentY + p.rowHeight * (p.selectedRow + 1) - p.scrollOffset);
    }
}

CommandPtr command(SidePanel& p, const std::string& caption, int32_t action, const ObjectPtr& param) {
    // The parameter has to be of the type that the action's handler casts to: a Clan for joining
    // and for the member list, a ClanMember for 5001 to 5004.
    return std::make_shared<Command>(caption, p.selfPtr(), action, param);
}

std::string captionFor(int32_t action) {
    switch (action) {
        case SidePanel::ACTION_JOIN_CLAN: return UiText::panelActionCaption4000;
        case SidePanel::ACTION_CLAN_MEMBERS: return UiText::panelActionCaption4001;
        case 5001: return UiText::panelActionCaption5001;
        case 5002: return UiText::panelActionCaption5002;
        case 5003: return UiText::panelActionCaption5003;
        case 5004: return UiText::panelActionCaption5004;
        // ACTION_NOTHING lands here. It serves as the entry that only gives a menu something to
        // show, and it has no handler in this tab's action table.
        default: return UiText::panelMenuCaptionF;
    }
}

// The line of a caption and a value in the popups.
std::string field(const std::string& caption, const std::string& value) {
    // A caption that brings its own colon (the header's "Level: ") takes the separator's
    // place, so the popup never reads "Level:: 4".
    std::string label = Utf8::trim(caption);
    if (!label.empty() && label.back() == ':') label.pop_back();
    // The line break leads, so fields can be appended one after another without separators. A LINE
    // added just before a field therefore shows as an empty line between two groups.
    return std::string(LINE) + label + FIELD_SEPARATOR + value;
}

// The member rows' figures, shared by the member and the notice popups.
std::string memberFigures(const ClanMember& m) {
    return field(UiText::clanMemberLabelA, std::to_string(m.rowValue)) +
           field(UiText::clanMemberValueLabel, std::to_string(m.value2)) +
           field(UiText::clanMemberLabelC, std::to_string(m.value3) + UiText::clanMemberLineSuffix) +
           field(UiText::clanMemberLabelD, std::to_string(m.value4) + UiText::clanMemberLineSuffix);
}

// ---- the content row and the actions ----

void paintTab(SidePanel& p, CanvasGraphics& g) { p.paintClanTab(g); }
void paintHeader(SidePanel& p, CanvasGraphics& g) { p.paintClanHeader(g); }
void fireTab(SidePanel& p) { p.fireClanTab(); }
void tabKeys(SidePanel& p) {
    // The list is handled first, so the button keys that follow are judged against the row that is
    // selected after this step, not the one before it.
    p.navigateList();
    if (p.mainHasFiveTabs()) p.updateClanTabKeys();
}
void setupTab(SidePanel& p) { p.openClanTab(); }

const PanelContentRow rows[] = {
    {SidePanel::CONTENT_MAIN, SidePanel::MAIN_TAB_CLAN, &paintTab, &paintHeader, &fireTab, &tabKeys, &setupTab,
     "main panel: the clan tab"},
};

void joinClan(SidePanel&, const ObjectPtr& param) {
    const ClanPtr clan = checkedCast<Clan>(param);
    // The join command also comes from the yes/no question that fireClanTab raises on row 1
    // without a clan, so an open dialog has to be closed here.
    GameCanvas::closeDialog();
    if (clan) RequestService::getInstance().sendClanNotice(NOTICE_JOIN, std::string(), clan->id);
}

void listMembers(SidePanel& p, const ObjectPtr& param) {
    const ClanPtr clan = checkedCast<Clan>(param);
    NoticeBox::showWait();
    p.clanMessage = UiText::clanMembersWaitText;
    if (clan) RequestService::getInstance().requestClanMembers(clan->id);
}

// 5001-5004: the member action byte 0, 1, 2 or -1.
void memberAction(const ObjectPtr& param, int32_t choice) {
    // The cast result is tested because menu entries may carry no parameter; without a member
    // nothing is sent. The choice goes out unchanged, and -1 is the value for 5004.
    const ClanMemberPtr member = checkedCast<ClanMember>(param);
    if (member) RequestService::getInstance().sendClanMemberAction(member->id, choice);
}
void memberAction0(SidePanel&, const ObjectPtr& param) { memberAction(param, 0); }
void memberAction1(SidePanel&, const ObjectPtr& param) { memberAction(param, 1); }
void memberAction2(SidePanel&, const ObjectPtr& param) { memberAction(param, 2); }
void memberActionOut(SidePanel&, const ObjectPtr& param) { memberAction(param, -1); }

const PanelActionRow actions[] = {
    {SidePanel::ACTION_JOIN_CLAN, &joinClan, "clan list: join the clan"},
    {SidePanel::ACTION_CLAN_MEMBERS, &listMembers, "clan list: the clan's members"},
    {5001, &memberAction0, "clan member: action 0"},
    {5002, &memberAction1, "clan member: action 1"},
    {5003, &memberAction2, "clan member: action 2"},
    {5004, &memberActionOut, "clan member: action -1"},
};

}  // namespace

// The span refers to the table itself and copies nothing. The table has static lifetime, so the
// span stays valid after the call.
PanelContentRowSpan clanPanelContents() { return {rows, std::size(rows)}; }

PanelActionRowSpan clanPanelActions() { return {actions, std::size(actions)}; }

// ---- views and rows ----

std::string SidePanel::roleName(int32_t role) {
    // A lower number carries more rights: fireClanTab offers 5004 only against a member whose role
    // number is greater than the own one. An unknown role yields an empty name, so popups simply
    // show nothing in its place.
    switch (role) {
        case 0: return UiText::clanRoleA;
        case 1: return UiText::clanRoleB;
        case 2: return UiText::clanRoleC;
        default: return std::string();
    }
}

std::string SidePanel::shownClanName(const std::string& name) {
    // The length is counted in code points, not bytes, so a name with accented letters is neither
    // shortened too early nor cut in the middle of a character.
    const std::u32string points = Utf8::decode(name);
    if (points.size() <= size_t(CLAN_NAME_LIMIT)) return name;
    // A name of exactly the limit is returned whole. One code point more, and the excess is
    // dropped and the dots are added, so the shown text can be up to three characters longer than
    // the limit.
    return Utf8::encode(points, size_t(CLAN_NAME_LIMIT)) + ELLIPSIS;
}

ClanPtr SidePanel::memberViewClan() const {
    // The clan last chosen in a list is named only while its members show: once the own
    // members show again (after joining it, say), the own clan's figures are the ones.
    if (otherClanMembers && viewedClan) return viewedClan;
    // Without an own clan this falls back to the clan last chosen, which may be null, so callers
    // test the result before they read from it.
    return own()->clan ? own()->clan : viewedClan;
}

// Another clan's list wins as soon as it is set, even when it is empty. Going back to the own
// members therefore requires resetting otherClanMembers, as showMemberView does. The result is
// null when neither list is there.
std::shared_ptr<Members> SidePanel::shownMembers() const { return otherClanMembers ? otherClanMembers : ownClanMembers; }

ClanPtr SidePanel::selectedClan() const {
    // Rows 0 and 1 are the buttons and the caption, so list entries start at row 2: row 5 is entry
    // 3. A dropped selection of -1 is caught here too, before the subtraction could turn it into a
    // huge index.
    if (selectedRow < 2 || !clanList) return nullptr;
    const size_t index = size_t(selectedRow - 2);
    return index < clanList->size() ? (*clanList)[index] : nullptr;
}

ClanMemberPtr SidePanel::selectedMember() const {
    const std::shared_ptr<Members> members = shownMembers();
    if (selectedRow < 2 || !members) return nullptr;
    return members->elementAt(selectedRow - 2);
}

void SidePanel::openClanTab() {
    rowHeight = 24;
    GameScreen::newsMarker = false;
    // A stored selection of row 0 would reopen the tab on the button row, so it is turned into
    // "nothing selected". Other stored rows are kept and restored at the end of this method.
    if (tabSelection.size() > size_t(MAIN_TAB_CLAN) && tabSelection[size_t(MAIN_TAB_CLAN)] == 0) {
        tabSelection[size_t(MAIN_TAB_CLAN)] = -1;
    }
    const bool hasClan = own()->clan != nullptr;
    rowCount = 2;
    showingMembers = false;
    // Exactly one of the three view flags may be on. refreshClanRows, the painting and the fire
    // handling all branch on them, so whoever switches the view has to set all three together.
    showingNotices = hasClan;
    showingClanList = !hasClan;
    if (hasClan) rowCount = NoticeEntry::notices.size() + 2;
    refreshClanRows();
    selectedButton = -1;
    // takeClanInput refuses all input without a chat box, and askNewClanName uses it directly
    // after opening, so it is prepared here before any button can be fired.
    if (!chatBox) prepareChatBox();
    if (!hasClan) {
        // This is set after refreshClanRows and shows in the middle of the tab as long as no clan
        // rows are there. The empty search text asks for a list without a search term.
        clanMessage = UiText::clanSearchingText;
        RequestService::getInstance().searchClans(std::string());
    }
    selectedRow = tabIndex >= 0 && size_t(tabIndex) < tabSelection.size() ? tabSelection[size_t(tabIndex)] : 0;
    // Where a selection lasts for a single use, the restored row is overridden, so nothing is
    // highlighted when the tab opens.
    if (dropsSelectionAfterUse()) selectedRow = -1;
}

void SidePanel::refreshClanRows() {
    // Rebuilds the row count, caption, buttons and scroll range from the view flags and the
    // current lists. It has to run after any change to the flags or lists, since it reads them and
    // does not choose a view itself.
    const CharacterPtr me = own();
    const ClanPtr clan = me->clan;
    if (showingClanList) {
        rowCount = (clanList ? int32_t(clanList->size()) : 0) + 2;
        clanCaption = UiText::clanListTitle;
    } else if (showingMembers) {
        clanMessage.clear();
        rowCount = memberCount(shownMembers()) + 2;
        const ClanPtr named = memberViewClan();
        clanCaption = UiText::clanMembersCaption + FIELD_SEPARATOR + (named ? named->name : std::string());
    } else if (showingNotices) {
        rowCount = NoticeEntry::notices.size() + 2;
        clanCaption = UiText::clanNoticesCaption;
        clanMessage.clear();
    }
    // Counts the own clan's members, even while another clan's list is showing. fireClanTab works
    // out the same value to decide what each button index means, so the two conditions have to
    // stay alike.
    const bool several = memberCount(ownClanMembers) > 1;
    clanButtons.clear();
    if (!clan) {
        // The positions matter: fireClanTab treats button 0 as the search and button 1 as creating
        // a clan.
        clanButtons = {oneLine(UiText::clanSearchButton), oneLine(UiText::clanCreateButton)};
    } else if (showingMembers) {
        clanButtons.push_back(UiText::panelTabJ);
        if (me->clanRole > 0) {
            clanButtons.push_back(oneLine(UiText::clanRequestButton));
        } else {
            // For role 0 the request button shifts the ones after it. With several members the
            // order is 0 notices, 1 request, 2 text, 3 icon; alone it is 0 notices, 1 text, 2
            // icon. The switch in fireClanTab follows the same shift, so a button added or moved
            // here has to be moved there as well.
            if (several) clanButtons.push_back(oneLine(UiText::clanRequestButton));
            clanButtons.push_back(oneLine(UiText::clanTextButton));
            clanButtons.push_back(oneLine(UiText::clanIconButton));
        }
    } else if (several) {
        // With several members, index 0 writes a message, 1 calls for help and 2 opens the
        // members. Alone, the members button is the single one and takes index 0, which is why
        // fireClanTab gives case 0 two meanings.
        clanButtons = {oneLine(UiText::clanMessageButton), oneLine(UiText::clanHelpButton), UiText::panelTabI};
    } else {
        clanButtons = {UiText::panelTabI};
    }
    // Twelve rows of 24 in a content height of 200 leave 288 - 200 = 88 to scroll; a list that
    // fits gives 0. The stored scroll is fitted afterwards, because it depends on this new limit.
    maxScroll = std::max(0, rowCount * rowHeight - contentHeight);
    fitStoredScroll();
}

void SidePanel::showMemberView() {
    // Dropping the other clan's list makes shownMembers and memberViewClan fall back to the own
    // clan. It has to happen before the refresh, which takes the caption and the row count from
    // them.
    otherClanMembers.reset();
    showingMembers = true;
    showingNotices = showingClanList = false;
    rowCount = memberCount(ownClanMembers) + 2;
    refreshClanRows();
}

void SidePanel::showNoticeView() {
    showingNotices = true;
    showingMembers = showingClanList = false;
    rowCount = NoticeEntry::notices.size() + 2;
    refreshClanRows();
}

// ---- paint ----

void SidePanel::paintClanTab(CanvasGraphics& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(-slideOffset, -scrollOffset);
    g.setColor(0);
    // Two rows means that there is nothing below the buttons and the caption, so the message takes
    // the free space. For notices this still uses the count of the last refresh or paint, as it is
    // read anew further down.
    if (rowCount == 2) {
        const GameFontPtr& caption = GameFont::slot(10);
        const int32_t lineHeight = caption ? caption->getHeight() : 0;
        text(g, 12, clanMessage, contentX + contentWidth / 2, contentY + contentHeight / 2 - lineHeight / 2 + 24,
             GameFont::ALIGN_CENTER);
        if (showingNotices && memberCount(ownClanMembers) == 1) {
            const GameFontPtr& help = GameFont::slot(5);
            const std::vector<std::string> lines =
                help ? help->wrapToArray(UiText::clanAloneHelpText, contentWidth - 10) : std::vector<std::string>{};
            const int32_t n = int32_t(lines.size());
            for (int32_t k = 0; k < n; ++k) {
                // The block is centred as a whole, 24 below the middle, with 12 per line. Three
                // lines start at 24 - 18 = 6 below the middle and follow at 18 and 30.
                text(g, 5, lines[size_t(k)], contentX + contentWidth / 2,
                     24 + k * 12 + contentY + contentHeight / 2 - n * 12 / 2, GameFont::ALIGN_CENTER);
            }
        }
    }
    // The notice list is shared and can grow or shrink between two refreshes, so its row count is
    // taken anew on each paint to match the entries read below.
    if (showingNotices) rowCount = NoticeEntry::notices.size() + 2;
    const std::shared_ptr<Members> members = shownMembers();
    const int32_t h = rowHeight - 1;
    for (int32_t r = 0; r < rowCount; ++r) {
        const int32_t y = contentY + rowHeight * r;
        // Skips rows that lie fully outside the visible area. With rowHeight 24 and a scroll of
        // 60, row 0 sits at -60 and row 1 at -36, both beyond -24, while row 2 at -12 is partly
        // visible and is painted.
        if (y - scrollOffset < contentY - rowHeight || y - scrollOffset > contentY + contentHeight) continue;
        const bool selected = r == selectedRow;
        if (r == 0) {
            const int32_t n = int32_t(clanButtons.size());
            const int32_t left = contentX + contentWidth / 2 - tabWidth * n / 2;
            for (int32_t j = 0; j < n; ++j) {
                // selectedButton is shared with the buttons on notice rows. Without the test for
                // the selected row, choosing a button on a notice would also light up the one with
                // the same index here.
                g.setColor(j == selectedButton && selected ? SELECTED_ROW_FILL : BUTTON_FILL);
                g.fillRect(left + j * tabWidth, y, tabWidth - 1, 23);
                const std::vector<std::string>& caption = clanButtons[size_t(j)];
                const GameFontPtr& font = GameFont::slot(14);
                if (caption.empty() || !font) continue;
                std::string rest;
                // The first part of the caption stays apart and the others are joined with single
                // spaces: parts A, B and C are passed on as "A" and "B C".
                for (size_t k = 1; k < caption.size(); ++k) rest += (k > 1 ? " " : "") + caption[k];
                // Like a tab's caption, a button's stays inside the button.
                const std::vector<std::string> lines =
                    PanelTabCaption::fit(*font, caption[0], rest, tabWidth - PanelTabCaption::BOX_INSET);
                for (size_t k = 0; k < lines.size(); ++k) {
                    // A one-line caption sits in the button's middle.
                    const int32_t lineY = lines.size() == 1 ? contentY + 6 : contentY + 11 * int32_t(k);
                    text(g, 14, lines[k], left + j * tabWidth + tabWidth / 2, lineY, GameFont::ALIGN_CENTER);
                }
            }
            continue;
        }
        if (r == 1) {
            g.setColor(selected ? SELECTED_ROW_FILL : ROW_FILL);
            g.fillRect(contentX, y, contentWidth, h);
            text(g, 5, clanCaption, contentX + contentWidth / 2, y + 6, GameFont::ALIGN_CENTER);
            continue;
        }
        const int32_t index = r - 2;
        if (showingClanList) {
            // Unlike for notices, the row count is not renewed while painting, so the index is
            // checked against the list as it is now. A shorter list then leaves rows blank instead
            // of being read past its end.
            if (!clanList || size_t(index) >= clanList->size()) continue;
            const ClanPtr& clan = (*clanList)[size_t(index)];
            if (!clan) continue;
            g.setColor(selected ? SELECTED_ROW_FILL : ROW_FILL);
            g.fillRect(contentX + ICON_WIDTH, y, contentWidth - ICON_WIDTH, h);
            g.setColor(selected ? SELECTED_ICON_CELL : ICON_CELL);
            g.fillRect(contentX, y, ICON_WIDTH, h);
            const int32_t icon = clanIconImage(clan->iconSetId);
            if (icon != -1) {
                SmallImageStore::drawSmallImage(g, icon, contentX + 12, y + h / 2, G::TRANS_NONE, G::HCENTER | G::VCENTER);
            }
            text(g, 6, shownClanName(clan->name), contentX + 29, nameTop(y, h), GameFont::ALIGN_LEFT);
            // The slogan gets a clip of its own, from the right edge of the icon cell to 10 short
            // of the row's end, so a long one is cut there and does not run out of its row.
            g.setClip(contentX + ICON_WIDTH, y, contentWidth - 34, h);
            text(g, 16, clan->slogan, contentX + 29, mottoTop(y, h), GameFont::ALIGN_LEFT);
            // Restores the clip of the whole content area. The drawing origin has been moved by
            // the slide and scroll offsets since the clip was first set, so both are added back to
            // cover the same part of the screen.
            g.setClip(contentX + slideOffset, contentY + scrollOffset, contentWidth, contentHeight);
            text(g, 12, std::to_string(clan->memberCount) + OF + std::to_string(clan->memberMax),
                 contentX + contentWidth - 5, y, GameFont::ALIGN_RIGHT);
        } else if (showingMembers) {
            const ClanMemberPtr member = members ? members->elementAt(index) : nullptr;
            if (!member) continue;
            g.setColor(selected ? SELECTED_ROW_FILL : ROW_FILL);
            g.fillRect(contentX + ICON_WIDTH, y, contentWidth - ICON_WIDTH, h);
            g.setColor(selected ? SELECTED_ICON_CELL : ICON_CELL);
            g.fillRect(contentX, y, ICON_WIDTH, h);
            // A head picture can be larger than the cell, so it is clipped to it and cannot cover
            // the name or the neighbouring rows.
            g.setClip(contentX, y, ICON_WIDTH, h);
            // An icon of -1 means that the member has no ready-made picture, and the head is put
            // together from the body part data instead.
            if (member->icon == -1) {
                paintMemberHead(g, *member, contentX, y);
            } else {
                SmallImageStore::drawSmallImage(g, member->icon, contentX, y, G::TRANS_NONE, G::TOP | G::LEFT);
            }
            g.setClip(contentX + slideOffset, contentY + scrollOffset, contentWidth, contentHeight);
            text(g, NoticeEntry::roleFontStyle(member->role), member->name, contentX + 29, nameTop(y, h),
                 GameFont::ALIGN_LEFT);
            text(g, 16, Utf8::trim(UiText::clanMemberLabelB) + FIELD_SEPARATOR + member->infoText, contentX + 29,
                 mottoTop(y, h), GameFont::ALIGN_LEFT);
            SmallImageStore::drawSmallImage(g, PanelAssets::CLAN_MEMBER_VALUE_ICON, contentX + contentWidth - 7, y + 12, G::TRANS_NONE,
                                            G::HCENTER | G::VCENTER);
            text(g, 16, std::to_string(member->rowValue), contentX + contentWidth - 15, y + 6, GameFont::ALIGN_RIGHT);
        } else if (showingNotices) {
            const NoticeEntryPtr notice = NoticeEntry::notices.elementAt(index);
            if (!notice) continue;
            const bool withButtons = !notice->buttons.empty();
            // A notice with buttons keeps its plain background even when selected; the highlighted
            // button shows the selection in its place.
            g.setColor(selected && !withButtons ? SELECTED_ROW_FILL : ROW_FILL);
            g.fillRect(contentX, y, contentWidth, h);
            notice->paintNotice(g, contentX, y);
            if (!withButtons) continue;
            GameScreen::loadSmallButtons();
            const int32_t n = int32_t(notice->buttons.size());
            for (int32_t j = 0; j < n; ++j) {
                // The buttons are lined up from the right edge. With two of them the centres lie
                // at 18 - 80 = 62 and then 22 short of the edge; a single one sits at 22.
                const int32_t x = contentX + contentWidth - n * NOTICE_BUTTON_STEP + 18 + NOTICE_BUTTON_STEP * j;
                const bool pressed = selected && j == selectedButton;
                g.drawImage(pressed ? GameScreen::smallButtonPressedImage : GameScreen::smallButtonImage, x, y + h / 2,
                            G::HCENTER | G::VCENTER);
                text(g, pressed ? 6 : 5, notice->buttons[size_t(j)], x, y + 6, GameFont::ALIGN_CENTER);
            }
        }
    }
    // Undoes the translation from the start, so the scroll arrows stay in place while the rows
    // move. A return added above this line would leave everything painted later shifted.
    g.translate(slideOffset, scrollOffset);
    paintScrollArrows(g);
}

void SidePanel::paintClanHeader(CanvasGraphics& g) {
    const CharacterPtr me = own();
    const int32_t x = panelX + 60;
    SmallImageStore::drawSmallImage(g, me->headIcon(), panelX + 25, HEADER_HEIGHT, G::TRANS_NONE, G::BOTTOM | G::HCENTER);
    if (!me->clan) {
        text(g, 3, UiText::noClanCaption, panelX + (contentWidth - 50) / 2 + 50, 20, GameFont::ALIGN_CENTER);
        return;
    }
    // In the member view the header follows the list and may name another clan; in the other views
    // it is the own one.
    const ClanPtr clan = showingMembers ? memberViewClan() : me->clan;
    if (!clan) return;
    ringedText(g, 3, 5, clan->name, x, 4);
    if (showingMembers) {
        ringedText(g, 13, 14, UiText::clanMembersCaption + FIELD_SEPARATOR + clan->memberText(), x, 16);
        ringedText(g, 13, 14, UiText::clanTextALabel + FIELD_SEPARATOR + clan->textA.value_or(std::string()), x, 27);
    } else {
        ringedText(g, 13, 14, UiText::clanTextBLabel + FIELD_SEPARATOR + clan->textB.value_or(std::string()), x, 16);
        ringedText(g, 13, 14, UiText::clanPointsLabel + FIELD_SEPARATOR + std::to_string(clan->valueB), x, 27);
    }
    // The own clan's third line and the motto share one line: the motto scrolls in what the
    // line leaves free, so the two never cover each other.
    int32_t mottoX = x;
    if (!showingMembers) {
        const std::string third = UiText::clanNumberLabel + std::to_string(clan->valueA);
        ringedText(g, 13, 14, third, x, 38);
        // Measured with the same font slot that draws the line. Without that font the line is not
        // drawn either, and the motto keeps the full width.
        if (const GameFontPtr& f = GameFont::slot(13)) mottoX += f->stringWidth(third) + MOTTO_GAP;
    }
    const int32_t mottoWidth = x + contentWidth - 70 - mottoX;
    if (const GameFontPtr& font = GameFont::slot(13); font && mottoWidth > 0) {
        MarqueeText::paint(g, clan->slogan, mottoX, 38, mottoWidth, rowHeight, *font);
    }
}

// ---- keys ----

void SidePanel::updateClanTabKeys() {
    if (rowButtonIndexes.empty()) return;
    const bool phone = Main::isMobile();
    const int32_t left = phone ? 4 : 23;
    const int32_t right = phone ? 6 : 24;
    const bool noticeRow = selectedRow >= 2 && showingNotices;
    const NoticeEntryPtr notice = noticeRow ? selectedNotice() : nullptr;
    // Only the button row and notice rows have buttons to step through; on other rows the count is
    // 0 and the wrapping below is skipped.
    const int32_t buttons = selectedRow == 0 ? int32_t(clanButtons.size())
                            : notice       ? int32_t(notice->buttons.size())
                                           : 0;
    if (GameCanvas::keysPressed[size_t(left)]) {
        chosenNotice = selectedNotice();
        selectedButton -= 1;
        // Wraps around at both ends. With three buttons, left from 0 goes to 2 and right from 2
        // goes to 0. From -1, where no button is chosen, left also lands on 2 and right on 0.
        if (buttons > 0 && selectedButton < 0) selectedButton = buttons - 1;
    } else if (GameCanvas::keysPressed[size_t(right)]) {
        chosenNotice = selectedNotice();
        selectedButton += 1;
        if (buttons > 0 && selectedButton >= buttons) selectedButton = 0;
    }
}

// ---- fire ----

void SidePanel::fireClanTab() {
    // What the last popup showed is cleared first, since not every popup sets both of these, and a
    // notice from an unlisted sender would otherwise keep the previous figure.
    popupBodyParts.reset();
    popupCharacter.reset();
    Log::info(FIRE_LOG + std::to_string(selectedButton));
    if (selectedRow < 0) {
        selectedButton = -1;
        return;
    }
    const CharacterPtr me = own();
    RequestService& requests = RequestService::getInstance();
    ObjectVector<CommandPtr> menu;
    const auto add = [&](int32_t action, const ObjectPtr& param) { menu.addElement(command(*this, captionFor(action), action, param)); };
    const bool several = memberCount(ownClanMembers) > 1;
    // A clan row: its menu (joining it only without a clan) beside its popup.
    const auto offerClan = [&](bool withJoin) {
        // Remembers the clan beyond this call: the header and caption of its member list use it,
        // and so does the join question on row 1. A row without a clan sets it to null and opens
        // nothing.
        viewedClan = selectedClan();
        if (!viewedClan) return;
        if (withJoin) add(ACTION_JOIN_CLAN, viewedClan);
        add(ACTION_CLAN_MEMBERS, viewedClan);
        openMenu(*this, menu);
        showClanInfo(viewedClan);
    };
    if (me->clan) {
        if (selectedRow == 0 && !showingMembers) {
            switch (selectedButton) {
                case 0:
                    if (several) {
                        askClanMessage();
                    } else {
                        showMemberView();
                    }
                    break;
                // The clan id of -1 goes with notices for the own clan; a join request passes the
                // id of the wanted clan instead.
                case 1: requests.sendClanNotice(NOTICE_HELP, std::string(), -1); break;
                case 2:
                    showMemberView();
                    updateRowButtons();
                    break;
                default: break;
            }
        } else if (selectedRow == 0) {
            switch (selectedButton) {
                case 0: showNoticeView(); break;
                case 1:
                    if (several) {
                        requests.sendClanRequest55();
                    } else {
                        askClanText();
                    }
                    break;
                case 2:
                    if (several) {
                        askClanText();
                    } else {
                        requests.sendClanSetting(SETTING_ICONS, NO_ICON, std::string());
                    }
                    break;
                case 3: requests.sendClanSetting(SETTING_ICONS, NO_ICON, std::string()); break;
                default: break;
            }
        } else if (selectedRow == 1) {
            if (showingClanList) requests.searchClans(std::string());
        } else if (showingClanList) {
            // A character who already has a clan gets the menu without the joining entry.
            offerClan(false);
        } else if (showingMembers) {
            chosenMember = selectedMember();
            if (chosenMember) {
                const ClanMemberPtr m = chosenMember;
                if (otherClanMembers) {
                    // Members of another clan can only be looked at, so their menu has no action
                    // and serves as company for the popup.
                    add(ACTION_NOTHING, nullptr);
                } else {
                    // The choices follow from the own role r and the member's role. Role 0 on a
                    // member of role 1 gets the plain entry, 5001, 5003 and 5004; on one of role 2
                    // it gets 5002, 5001 and 5004. Role 1 on a member of role 2 gets 5002 and
                    // 5004, and on an equal or higher one just the plain entry. Role 2 gets only
                    // the plain entry on roles 0 to 2.
                    const int32_t r = me->clanRole;
                    const bool self = m->id == me->charId;
                    if (self || r == 2) add(ACTION_NOTHING, m);
                    if (r <= 1 && !self) {
                        if (m->role < 2) add(ACTION_NOTHING, m);
                        if (m->role == 2) add(5002, m);
                        if (r == 0) {
                            add(5001, m);
                            if (m->role == 1) add(5003, m);
                        }
                    }
                    // The strict comparison keeps 5004 away from members of the same or a higher
                    // standing, and from the own row as long as both role values agree.
                    if (r < m->role) add(5004, m);
                }
                openMenu(*this, menu);
                showMemberInfo(m);
            }
        } else if (showingNotices) {
            chosenNotice = selectedNotice();
            if (chosenNotice) {
                const NoticeEntryPtr n = chosenNotice;
                if (n->kind == NoticeEntry::KIND_REQUEST) {
                    // A request can't be answered by the one who sent it, and only when one of its
                    // buttons is chosen, so firing on the bare row sends nothing.
                    if (n->senderId != me->charId && selectedButton != -1) requests.answerClanNotice(n->noticeId);
                } else if (n->kind == NoticeEntry::KIND_MESSAGE) {
                    add(ACTION_NOTHING, n);
                    openMenu(*this, menu);
                    showNoticeInfo(n);
                } else if (n->kind == NoticeEntry::KIND_INVITATION && !n->buttons.empty()) {
                    // Button and answer run in opposite directions: button 0 sends 1 and button 1
                    // sends 0. With no button chosen neither is sent.
                    if (selectedButton == 0) requests.answerClanRequest(n->noticeId, 1);
                    if (selectedButton == 1) requests.answerClanRequest(n->noticeId, 0);
                }
            }
        }
    } else {
        if (selectedRow == 1) {
            if (showingClanList) {
                requests.searchClans(std::string());
            } else if (showingMembers && viewedClan) {
                // Both commands hold the clan as their parameter, so the answer still concerns the
                // clan that was asked about, even if viewedClan changes while the dialog is open.
                const CommandPtr yes = command(*this, UiText::yesCaption, ACTION_JOIN_CLAN, viewedClan);
                const CommandPtr no = command(*this, UiText::noCaption, ACTION_DECLINE, viewedClan);
                if (GameCanvas::instance) {
                    GameCanvas::instance->showTwoCommandDialog(UiText::clanQuestionPrefix + viewedClan->name, yes, no);
                }
            }
        } else if (selectedRow == 0) {
            if (selectedButton == 0) askClanSearch();
            if (selectedButton == 1) {
                NoticeBox::showWait();
                // The request below goes out with an empty name and no icon while the name is
                // still being typed. The typed name arrives later in takeClanInput, which then
                // opens the icon picker.
                askNewClanName();
                requests.sendClanSetting(SETTING_CREATE, NO_ICON, std::string());
            }
        } else if (showingClanList) {
            offerClan(true);
        } else if (showingMembers) {
            chosenMember = selectedMember();
            if (chosenMember) {
                add(ACTION_NOTHING, viewedClan);
                openMenu(*this, menu);
                showMemberInfo(chosenMember);
            }
        }
    }
    // This has to come last, because the menu position and the lookup of the selected clan, member
    // or notice above all read selectedRow.
    if (dropsSelectionAfterUse()) {
        selectedRow = -1;
        selectedButton = -1;
    }
}

// ---- text inputs ----

void SidePanel::askClanSearch() {
    openChatBox(UiText::clanSearchInputTitle, UiText::clanSearchInputHint, TextField::MODE_TEXT, INPUT_LIMIT);
}

void SidePanel::askClanMessage() {
    openChatBox(UiText::clanMessageInputTitle, UiText::clanMessageInputHint, TextField::MODE_TEXT, INPUT_LIMIT);
}

void SidePanel::askNewClanName() {
    openChatBox(UiText::clanNameInputTitle, UiText::clanNameInputHint, TextField::MODE_TEXT, INPUT_LIMIT);
    // Relies on the chat box that openClanTab prepared. Of this tab's inputs, this is the one that
    // opens with its field not focused.
    chatBox->textField->isFocusedFlag = false;
}

void SidePanel::askClanText() {
    openChatBox(UiText::clanTextInputTitle, UiText::clanTextInputTitle, TextField::MODE_TEXT, INPUT_LIMIT);
}

// The title tells which question was asked, so the four titles have to differ from one another and
// match those passed to openChatBox. For any other title the result is false and the box is left
// as it is, so the caller knows the text was not taken.
bool SidePanel::takeClanInput(const std::string& title, const std::string& text) {
    if (!chatBox) return false;
    // Holds the box for the rest of the call, so it can still be closed at the end even if opening
    // the icon picker changes the chatBox member.
    const std::shared_ptr<ChatInputBox> box = chatBox;
    RequestService& requests = RequestService::getInstance();
    if (title == UiText::clanSearchInputTitle) {
        NoticeBox::showWait();
        box->isOpen = false;
        requests.searchClans(text);
    } else if (title == UiText::clanMessageInputTitle) {
        NoticeBox::showWait();
        box->isOpen = false;
        requests.sendClanNotice(NOTICE_MESSAGE, text, -1);
    } else if (title == UiText::clanNameInputTitle) {
        // An empty name brings a message instead of the picker, but the box closes in both cases,
        // so the button has to be fired again for another try.
        if (text.empty()) {
            InfoPanel::getInstance()->showMessage(UiText::emptyClanNameInfo, 0);
        } else {
            openClanIconPicker();
        }
        box->isOpen = false;
    } else if (title == UiText::clanTextInputTitle) {
        if (text.empty()) {
            InfoPanel::getInstance()->showMessage(UiText::emptyClanTextInfo, 0);
        } else {
            const ClanPtr clan = own()->clan;
            // This setting carries an icon along with the text, so the clan's present icon is sent
            // with it. Without a clan the value for "no icon" takes its place.
            requests.sendClanSetting(SETTING_TEXT, clan ? clan->iconSetId : NO_ICON, text);
        }
        box->isOpen = false;
    } else {
        return false;
    }
    return true;
}

// ---- info popups ----

void SidePanel::showNoticeInfo(const NoticeEntryPtr& notice) {
    const auto bubble = std::make_shared<NpcDialog>();
    // The new popup replaces the old one before the notice is checked, so a null notice leaves a
    // bubble without text here, not the previous contents.
    infoPopup = bubble;
    if (!notice) return;
    std::string body = notice->senderName + TITLE_LINE + roleName(notice->senderRole);
    // The figures and the body come from the own member list, as the notice itself supplies only
    // the sender's name and role. A sender who is not in the list gets a popup without them.
    if (ownClanMembers) {
        for (int32_t i = 0; i < ownClanMembers->size(); ++i) {
            const ClanMemberPtr& m = ownClanMembers->elementRef(i);
            if (!m || m->id != notice->senderId) continue;
            body += memberFigures(*m);
            popupBodyParts = std::array<int32_t, 3>{m->headPart, m->bodyPart, m->legPart};
            break;
        }
    }
    body += LINE;
    for (const std::string& line : notice->messageLines) body += std::string(LINE) + line;
    if (notice->kind == NoticeEntry::KIND_REQUEST) {
        // This line has to stay the last one of the body, because setPopupCount replaces the final
        // line of the bubble when the count changes.
        body += field(UiText::clanRequestLabel, std::to_string(notice->currentCount) + OF +
                                                    std::to_string(notice->requiredCount));
    }
    placeInfoPopup(*bubble, body);
    popupCharacter.reset();
}

void SidePanel::showClanInfo(const ClanPtr& clan) {
    const auto bubble = std::make_shared<NpcDialog>();
    infoPopup = bubble;
    if (!clan) return;
    // The emblem stands at the bubble's top left: the name starts on the row under it.
    std::string body = std::string(EMBLEM_ROW) + clan->name;
    if (const GameFontPtr& font = GameFont::slot(17)) {
        // The slogan is wrapped to 60 less than the content width, each piece on its own line.
        // Without the font it can't be measured and is left out.
        for (const std::string& line : font->wrapToArray(clan->slogan, contentWidth - 60)) body += std::string(LINE) + line;
    }
    body += LINE;
    body += field(UiText::clanTextALabel, clan->textA.value_or(std::string()));
    body += field(UiText::clanTextBLabel, clan->textB.value_or(std::string()));
    body += field(UiText::clanMembersCaption, clan->memberText());
    body += field(UiText::clanNumberLabel, std::to_string(clan->valueA));
    body += field(UiText::clanFoundedLabel, FormatUtil::formatDateTime(clan->createdAt));
    placeInfoPopup(*bubble, body);
    // Looks in the cache without asking for the set; the request is made by clanIconImage when the
    // clan's row is painted. A set without pictures yet is only logged.
    const AnimatedImageSetPtr set = AnimatedImageSet::setCache.get(std::to_string(clan->iconSetId));
    if (set && set->images && !set->images->empty()) {
        popupIcon = set->images->front();
    } else {
        Log::info(ICON_LOG + std::to_string(clan->iconSetId));
    }
    popupItem.reset();
}

void SidePanel::showMemberInfo(const ClanMemberPtr& member) {
    const auto bubble = std::make_shared<NpcDialog>();
    infoPopup = bubble;
    if (!member) return;
    // Roles outside 0 to 2 use the last mark, index 3. Role 1 reads as the name, " ** " and the
    // role name; role 7 as the name and a single space, since its role name is empty.
    const size_t mark = member->role >= 0 && member->role <= 2 ? size_t(member->role) : ROLE_MARKS.size() - 1;
    std::string body = member->name + ROLE_MARKS[mark] + roleName(member->role);
    body += field(UiText::clanMemberLabelB, member->infoText);
    body += LINE;
    body += memberFigures(*member);
    body += field(UiText::clanJoinedLabel, member->dateText);
    placeInfoPopup(*bubble, body);
    popupBodyParts = std::array<int32_t, 3>{member->headPart, member->bodyPart, member->legPart};
    popupItem.reset();
    popupCharacter.reset();
}

void SidePanel::setPopupCount(int32_t count, int32_t required) {
    const std::shared_ptr<NpcDialog> bubble = infoPopup;
    // The guard also covers a bubble created for a null notice, where reading the last line would
    // be undefined.
    if (!bubble || bubble->lines.empty()) return;
    // Rewrites the last line in place, so the open popup keeps its position and the rest of its
    // text. A count of 3 out of 5 ends in "3/5". It holds only while the popup is one of a request
    // notice, where that line is the count.
    bubble->lines.back() = UiText::clanRequestLabel + FIELD_SEPARATOR + std::to_string(count) + OF + std::to_string(required);
}

}  // namespace rpg
