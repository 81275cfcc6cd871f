// The topic list and a topic's text (contents 23 and 24), the own character's tabbed text
// list (content 25) and the boss lists of the assist settings (the boss names, and content
// 28 with the sightings of one boss).
#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "assist/AssistFeatures.h"
#include "assist/BossNotice.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/SidePanelRecord.h"
#include "net/Log.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelContentTable.h"
#include "panel/PanelListRows.h"
#include "panel/PanelTabCaption.h"
#include "panel/SidePanel.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

namespace {
using G = CanvasGraphics;

using namespace PanelListRows;

// The mark is lit while the tick's remainder by 20 is above 10, so for the nine remainders 11 to
// 19, and dark for 0 to 10.
constexpr int32_t BLINK_PERIOD = 20;
constexpr int32_t BLINK_ON_AFTER = 10;
// The scroll limit of a topic's text counts 16 px a line while the lines are drawn 15 px apart.
// For 20 lines the limit counts 320 px and the lines take 300, which also covers the 6 px that the
// first line is set down by.
constexpr int32_t TEXT_LINE_HEIGHT = 16;
constexpr int32_t TEXT_LINE_PITCH = 15;
// Taken off the content width before wrapping. The lines start 5 px in, so the other 35 px stay
// free at the right.
constexpr int32_t TEXT_WRAP_MARGIN = 40;
constexpr int32_t ROW_TEXT_WRAP = 140;
constexpr size_t ROW_TEXT_LINES = 2;
constexpr int32_t SIGHTING_ROW_HEIGHT = 48;
// The note of a row text stands before its '%', less the four characters just before it.
constexpr char32_t NOTE_MARK = U'%';
// Counted in code points, not bytes, because takeNoteText decodes the text first.
constexpr size_t NOTE_CUT = 4;
constexpr const char* NOTE_COMMAND_CAPTION = "Watch";
constexpr const char* NOTE_HINT = "Count";
constexpr const char* BAD_BOSS_LOG = "boss sightings: no boss at index ";
// The order must match the array of lines built in paintBossSightings, which pairs caption k with
// line k.
constexpr const char* SIGHTING_CAPTIONS[] = {"Seen: ", "Map: ", "Note: ", "Killed: "};
// The sighting lines take the plain lists' dark row font: the cream of slot 10 cannot be read
// on the rows' light fills.
constexpr int32_t SIGHTING_FONT = 14;

// The current scroll kept within 0 .. maxScroll, both offsets together.
void clampScroll(SidePanel& p) {
    // maxScroll must already be set for the new content when this runs. An offset within the range
    // leaves both fields as they are, scrollTarget included.
    if (p.scrollOffset < 0) {
        p.scrollTarget = p.scrollOffset = 0;
    } else if (p.scrollOffset > p.maxScroll) {
        p.scrollTarget = p.scrollOffset = p.maxScroll;
    }
}

// The y is the row's top before scrolling. A row counts as in view from one row height above the
// content to its bottom edge, so partly visible rows are still drawn. With contentY 80, rowHeight
// 24 and scrollOffset 50, row 1 (104 - 50 = 54) falls short of 56 and is skipped, and row 2 (78)
// is drawn.
bool rowInView(const SidePanel& p, int32_t y) {
    return y - p.scrollOffset >= p.contentY - p.rowHeight && y - p.scrollOffset <= p.contentY + p.contentHeight;
}

// Null for a tab the character has no list for, which callers treat as an empty list. The pointer
// leads into the character's own data, so it is fetched anew in each method and not kept.
const std::vector<std::string>* textsOfTab(int32_t tab) {
    const auto& texts = Character::myCharacter()->tabRowTexts;
    return tab >= 0 && size_t(tab) < texts.size() ? &texts[size_t(tab)] : nullptr;
}

// Null for an index outside the list, negative ones included. The pointer leads into BossTracker's
// data and is looked up again on each use, because bossIndex can outlive the entry it was taken
// for.
const std::vector<std::shared_ptr<BossSighting>>* sightingsAt(int32_t index) {
    const auto& all = BossTracker::sightings;
    return index >= 0 && size_t(index) < all.size() ? &all[size_t(index)].second : nullptr;
}

// The content table holds pointers to free functions that take the panel, so each method it calls
// needs a small forwarder like these.
void paintTopics(SidePanel& p, CanvasGraphics& g) { p.paintTopicList(g); }
void fireTopics(SidePanel& p) { p.fireTopicRow(); }
void paintTopicText(SidePanel& p, CanvasGraphics& g) { p.paintTopicText(g); }
void paintTextList(SidePanel& p, CanvasGraphics& g) { p.paintCharacterTextList(g); }
void fireTextList(SidePanel& p) { p.fireCharacterTextRow(); }
void setupTextList(SidePanel& p) { p.setupCharacterTextList(); }
void paintSightings(SidePanel& p, CanvasGraphics& g) { p.paintBossSightings(g); }
// An empty handler is not the same as a null one in the table: null leaves the fire to the frame,
// while this one makes choosing a row do nothing.
void noRowAction(SidePanel&) {}

constexpr int32_t ANY = PanelContentTable::ANY_TAB;

// The boss-name list is the assist settings page's tab 4, which that page paints, counts and
// opens the sightings from (paintBossList, openBossSightings).
const PanelContentRow rows[] = {
    {SidePanel::CONTENT_TOPICS, ANY, &paintTopics, nullptr, &fireTopics, nullptr, nullptr, "the topic list"},
    {SidePanel::CONTENT_TOPIC_TEXT, ANY, &paintTopicText, nullptr, &noRowAction, nullptr, nullptr, "a topic's text"},
    {SidePanel::CONTENT_TEXT_LIST, ANY, &paintTextList, nullptr, &fireTextList, nullptr, &setupTextList,
     "the own character's text list"},
    {SidePanel::CONTENT_BOSS_SIGHTINGS, ANY, &paintSightings, nullptr, &noRowAction, nullptr, nullptr,
     "the sightings of one boss"},
};

// The other end of the command built in fireCharacterTextRow. A param that is null or no BoxedText
// is ignored.
void noteRowText(SidePanel& panel, const ObjectPtr& param) {
    if (const auto row = std::dynamic_pointer_cast<BoxedText>(param)) panel.takeNoteText(row->value);
}

const PanelActionRow actions[] = {
    {SidePanel::ACTION_NOTE_ROW_TEXT, &noteRowText, "a character text row's note for the assist"},
};

// These fields are static, so closing a panel does not empty them. A new static of the topics
// belongs here too, or its old value stays after a reset.
void resetTopicStatics() {
    SidePanel::topicList.removeAllElements();
    SidePanel::topicLines.clear();
    SidePanel::panelStatusText.clear();
    SidePanel::panelStatusImageId = 0;
}

StaticReset topicsReset(StartupRank::Panel, &resetTopicStatics);

}  // namespace

PanelContentRowSpan topicPanelContents() { return {rows, std::size(rows)}; }

PanelActionRowSpan topicPanelActions() { return {actions, std::size(actions)}; }

ObjectVector<SidePanelRecordPtr> SidePanel::topicList;
// The wrapped body of the topic opened last. openTopicText fills it and paintTopicText only reads
// it, so the wrapping is not repeated on each frame.
std::vector<std::string> SidePanel::topicLines;
std::string SidePanel::panelStatusText;
int16_t SidePanel::panelStatusImageId = 0;

// ---- topics ----

bool SidePanel::hasUnreadTopic() {
    for (int32_t i = 0; i < topicList.size(); ++i) {
        const SidePanelRecordPtr& topic = topicList.elementRef(i);
        // An empty entry counts as read.
        if (topic && !topic->isRead) return true;
    }
    return false;
}

void SidePanel::openTopicList() {
    rowCount = topicList.size();
    rowHeight = 24;
    selectedRow = startSelection();
    // The limit comes before clampScroll, which reads it. The offset is not set back to 0 here,
    // only brought into range: 20 topics need 480 px, so with a content height of 150 an offset of
    // 400 becomes 330.
    maxScroll = std::max(0, rowCount * 24 - contentHeight);
    clampScroll(*this);
    contentType = CONTENT_TOPICS;
    setType(0);
}

void SidePanel::paintTopicList(CanvasGraphics& g) {
    loadListImages();
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    // Worked out once from the global tick, so the marks of all unread topics blink together.
    const bool blinkOn = GameCanvas::tickCount % BLINK_PERIOD > BLINK_ON_AFTER;
    for (int32_t i = 0; i < topicList.size(); ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!rowInView(*this, y)) continue;
        g.setColor(i == selectedRow ? SELECTED_ROW_FILL : ROW_FILL);
        // One pixel less in each direction leaves a thin line between the rows.
        g.fillRect(contentX, y, contentWidth - 1, rowHeight - 1);
        const SidePanelRecordPtr& topic = topicList.elementRef(i);
        // The fill is already drawn, so an empty entry shows as a blank row and the later rows
        // keep their index.
        if (!topic) continue;
        text(g, 5, topic->title, contentX + contentWidth / 2, y + 6, GameFont::ALIGN_CENTER);
        if (!topic->isRead && blinkOn) g.drawImage(unreadMarkImage, contentX + 10, y + 10, G::HCENTER | G::VCENTER);
    }
    paintScrollArrows(g);
}

void SidePanel::fireTopicRow() {
    if (selectedRow < 0) return;
    const SidePanelRecordPtr topic = topicList.elementAt(selectedRow);
    if (!topic) return;
    // Must be stored before openTopicText, which finds the topic by topicIndex and then gives
    // selectedRow a new value for the text page.
    topicIndex = selectedRow;
    topic->markRead();
    openTopicText();
}

void SidePanel::openTopicText() {
    const SidePanelRecordPtr topic = topicList.elementAt(topicIndex);
    const GameFontPtr& font = GameFont::slot(14);
    // Without a topic or a font the page opens with no lines. The wrap uses the width at this
    // moment, so a change of contentWidth shows only after the topic is opened again.
    topicLines = topic && font ? font->wrapToArray(topic->body, contentWidth - TEXT_WRAP_MARGIN) : std::vector<std::string>{};
    const int32_t lines = int32_t(topicLines.size());
    rowCount = lines;
    rowHeight = TEXT_LINE_HEIGHT;
    selectedRow = startSelection();
    maxScroll = std::max(0, lines * TEXT_LINE_HEIGHT - contentHeight);
    clampScroll(*this);
    contentType = CONTENT_TOPIC_TEXT;
    // The frame's row height of 24 is what the keys and the pointer scroll by here; the
    // scroll limit keeps the 16-px count.
    setType(0);
}

void SidePanel::paintTopicText(CanvasGraphics& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    for (int32_t i = 0; i < int32_t(topicLines.size()); ++i) {
        // The scroll is subtracted only for the visibility test. The drawing below uses unscrolled
        // positions, because the graphics are already shifted by -scrollOffset.
        const int32_t top = contentY + TEXT_LINE_PITCH * i - scrollOffset;
        if (top < contentY - rowHeight || top > contentY + contentHeight) continue;
        text(g, 5, topicLines[size_t(i)], contentX + 5, contentY + 6 + TEXT_LINE_PITCH * i, GameFont::ALIGN_LEFT);
    }
    paintScrollArrows(g);
}

// ---- the character text list ----

void SidePanel::openCharacterTextList() {
    contentType = CONTENT_TEXT_LIST;
    setType(0);
    // The tab is chosen before the setup, which picks the texts by tabIndex.
    tabIndex = 0;
    setupCharacterTextList();
}

// Also the setup entry of this content's table row, so it must work for whatever tab is current. A
// tab without a list gets 0 rows and a scroll limit of 0.
void SidePanel::setupCharacterTextList() {
    rowHeight = 24;
    const std::vector<std::string>* texts = textsOfTab(tabIndex);
    rowCount = texts ? int32_t(texts->size()) : 0;
    maxScroll = std::max(0, rowCount * rowHeight - contentHeight);
    // Needs the new maxScroll, so it follows that line.
    fitStoredScroll();
    selectedRow = startSelection();
}

void SidePanel::paintCharacterTextList(CanvasGraphics& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    const std::vector<std::string>* texts = textsOfTab(tabIndex);
    if (rowCount == 0 || !texts) return;
    const auto& allIcons = Character::myCharacter()->tabRowIcons;
    // No check for a negative tab is needed: textsOfTab returned a list for this tabIndex, so it
    // is at least 0. The icons are held apart from the texts and may have fewer tabs or rows.
    const std::vector<int16_t>* icons = size_t(tabIndex) < allIcons.size() ? &allIcons[size_t(tabIndex)] : nullptr;
    const GameFontPtr& font = GameFont::slot(14);
    int32_t first = 0, last = 0;
    // Gives a half-open range, first up to but not including last. The smaller of rowCount and the
    // present size is passed, so a list that has shrunk since the setup is not read past its end.
    visibleRows(scrollOffset, contentHeight, std::min(rowCount, int32_t(texts->size())), first, last);
    for (int32_t i = first; i < last; ++i) {
        const int32_t y = contentY + i * rowHeight;
        const int32_t h = rowHeight - 1;
        paintRowBoxes(*this, g, y, i == selectedRow, ICON_BOX);
        // A row without an icon entry keeps its empty icon box, and its text stays in line with
        // the others.
        if (icons && size_t(i) < icons->size()) {
            SmallImageStore::drawSmallImage(g, (*icons)[size_t(i)], contentX + 12, y + h / 2, G::TRANS_NONE,
                                            G::HCENTER | G::VCENTER);
        }
    }
    // The texts after every box, so that the next row's box does not cover the foot of a
    // second line; a row holds two lines, the second cut with a mark when more would follow.
    for (int32_t i = first; font && i < last; ++i) {
        const int32_t y = contentY + i * rowHeight;
        std::vector<std::string> lines = font->wrapToArray((*texts)[size_t(i)], ROW_TEXT_WRAP);
        if (lines.size() > ROW_TEXT_LINES) {
            // The third line is joined on before the cut so that the text outgrows the width and
            // the cut shows that more follows. Of four wrapped lines, the second and third become
            // one shortened line and the fourth is dropped.
            lines[ROW_TEXT_LINES - 1] = PanelTabCaption::cut(*font, lines[ROW_TEXT_LINES - 1] + " " + lines[ROW_TEXT_LINES], ROW_TEXT_WRAP);
            lines.resize(ROW_TEXT_LINES);
        }
        for (size_t j = 0; j < lines.size(); ++j) {
            // Two lines start 1 and 12 px below the row's top, which is what fits into a row of
            // 24.
            font->drawString(g, lines[j], contentX + 29, y + 1 + 11 * int32_t(j), GameFont::ALIGN_LEFT);
        }
    }
    paintScrollArrows(g);
}

void SidePanel::fireCharacterTextRow() {
    if (selectedRow < 0) return;
    const std::vector<std::string>* texts = textsOfTab(tabIndex);
    // Checked against the list as it is now, since rowCount may date from an earlier state.
    if (!texts || size_t(selectedRow) >= texts->size()) return;
    ObjectVector<CommandPtr> commands;
    // The row's text travels as the command's param and comes back through noteRowText to
    // takeNoteText, so the action does not depend on the row still being selected.
    commands.addElement(std::make_shared<Command>(NOTE_COMMAND_CAPTION, selfPtr(), ACTION_NOTE_ROW_TEXT,
                                                  std::make_shared<BoxedText>((*texts)[size_t(selectedRow)])));
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

void SidePanel::takeNoteText(const std::string& rowText) {
    const std::u32string points = Utf8::decode(rowText);
    // The first mark counts. In "Skill +15%" it stands at index 9, so 9 - 4 = 5 characters are
    // kept and the note is "Skill".
    const size_t mark = points.find(NOTE_MARK);
    // A text without the mark, or with it among its first four characters, holds no note.
    if (mark == std::u32string::npos || mark < NOTE_CUT) return;
    AssistFeatures::skillsNoteText = Utf8::encode(points, mark - NOTE_CUT);
    // The main panel is hidden whichever panel the call came from, and before the input opens.
    mainPanel()->hide();
    openTextInput(NOTE_COUNT_TITLE, NOTE_HINT);
}

// ---- the boss lists ----

void SidePanel::paintBossList(CanvasGraphics& g) {
    // Rows follow the order of BossTracker's list, so a row's number is also the index that
    // openBossSightings stores.
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    const auto& bosses = BossTracker::sightings;
    for (int32_t i = 0; i < int32_t(bosses.size()); ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!rowInView(*this, y)) continue;
        g.setColor(i == selectedRow ? SELECTED_ROW_FILL : ROW_FILL);
        g.fillRect(contentX, y, contentWidth - 1, rowHeight - 1);
        text(g, 5, bosses[size_t(i)].first, contentX + contentWidth / 2, y + 6, GameFont::ALIGN_CENTER);
    }
    paintScrollArrows(g);
}

// Run again when the list of bosses changes: row count, selection and limit all derive from its
// size, and the clamp pulls in a scroll that a shorter list no longer allows.
void SidePanel::refreshBossList() {
    rowCount = int32_t(BossTracker::sightings.size());
    rowHeight = 24;
    selectedRow = startSelection();
    maxScroll = std::max(0, rowCount * 24 - contentHeight);
    clampScroll(*this);
}

void SidePanel::openBossSightings() {
    // With no row selected the earlier bossIndex stays, so the boss viewed last is opened again.
    if (selectedRow != -1) bossIndex = selectedRow;
    setupBossSightings();
}

void SidePanel::setupBossSightings() {
    // A boss the dictionary does not hold changes nothing, not even the content type.
    if (!sightingsAt(bossIndex)) {
        Log::error(BAD_BOSS_LOG + std::to_string(bossIndex));
        return;
    }
    contentType = CONTENT_BOSS_SIGHTINGS;
    refreshBossSightings();
}

void SidePanel::refreshBossSightings() {
    // Looked up again because this can run without setupBossSightings. On a missing boss the row
    // count, height and scroll keep their former values.
    const std::vector<std::shared_ptr<BossSighting>>* list = sightingsAt(bossIndex);
    if (!list) {
        Log::error(BAD_BOSS_LOG + std::to_string(bossIndex));
        return;
    }
    rowCount = int32_t(list->size());
    // paintBossSightings places the rows by this field. The four lines start 1, 12, 23 and 34 px
    // down, which the 24 px of the other lists could not hold.
    rowHeight = SIGHTING_ROW_HEIGHT;
    selectedRow = startSelection();
    maxScroll = std::max(0, rowCount * SIGHTING_ROW_HEIGHT - contentHeight);
    clampScroll(*this);
}

void SidePanel::paintBossSightings(CanvasGraphics& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    const std::vector<std::shared_ptr<BossSighting>>* list = sightingsAt(bossIndex);
    // A boss that has gone from the list leaves the content blank, with only the scroll arrows
    // still painted.
    if (list) {
        for (int32_t i = 0; i < int32_t(list->size()); ++i) {
            const int32_t y = contentY + i * rowHeight;
            if (!rowInView(*this, y)) continue;
            g.setColor(i == selectedRow ? SELECTED_ROW_FILL : ROW_FILL);
            g.fillRect(contentX, y, contentWidth - 1, rowHeight - 1);
            const std::shared_ptr<BossSighting>& sighting = (*list)[size_t(i)];
            // An empty entry keeps its filled row, so the rows below do not move up against
            // selectedRow.
            if (!sighting) continue;
            const std::string lines[] = {sighting->appearLine(), sighting->mapLine(), sighting->extraLine(),
                                         sighting->deathLine()};
            for (int32_t k = 0; k < 4; ++k) {
                text(g, SIGHTING_FONT, std::string(SIGHTING_CAPTIONS[k]) + lines[k], contentX + 5, y + 1 + 11 * k,
                     GameFont::ALIGN_LEFT);
            }
        }
    }
    paintScrollArrows(g);
}

}  // namespace rpg
