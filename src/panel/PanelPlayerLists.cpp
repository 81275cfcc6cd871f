// The message history (content 8) and the two server-kept player lists (contents 11 and 16):
// head icon, name and a short text per row, a command menu and an info bubble about the row's
// player, and the private-message input those menus open.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "core/StaticReset.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/Character.h"
#include "model/CharacterStateTable.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelAssets.h"
#include "panel/PanelListRows.h"
#include "panel/PanelTabCaption.h"
#include "panel/PanelText.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"
#include "panel/SelectionRule.h"
#include "screens/GameScreen.h"
#include "screens/InfoMessage.h"
#include "screens/NpcDialog.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"

namespace rpg {

namespace {
using G = CanvasGraphics;

using namespace PanelListRows;

constexpr int32_t PRIVATE_MESSAGE_LIMIT = 500;
// A history line in the second font is yellow, which on the light rows (and the selected
// row's yellow) reads only with a dark ring.
constexpr int32_t ALT_LINE_STYLE = 15;
constexpr int32_t ALT_LINE_RING = 6;
constexpr int32_t PLAIN_LINE_STYLE = 16;
constexpr const char* ANSWER_LOG = "side panel: a private message to the row's player";
// The fixed parts of the bubbles.
constexpr const char* POPUP_FROM = "From: ";
constexpr const char* POPUP_BREAK = "\n";
constexpr const char* POPUP_NAME = "Name: ";
constexpr const char* POPUP_STATE = "State: ";
constexpr const char* POPUP_TEXT = ": ";
constexpr const char* HINT_SEPARATOR = "";

// A slot with no font counts as height 0, so the centring sums that use this still work; the text
// then starts at the middle of the area instead of being centred on it.
int32_t fontHeight(int32_t style) {
    const GameFontPtr& f = GameFont::slot(style);
    return f ? f->getHeight() : 0;
}

// The command carries the row entry itself and not its index. The action later gets the player out
// of that entry through senderOf, so a list that has shifted since the menu was built does not
// change which player is meant.
CommandPtr rowCommand(SidePanel& p, const std::string& caption, int32_t action, const ObjectPtr& param) {
    const SidePanelPtr self = p.selfPtr();
    return std::make_shared<Command>(caption, self, action, param);
}

// The row's player, or null for a parameter that is no row.
CharacterPtr senderOf(const ObjectPtr& param) {
    // The cast gives null both for a null parameter and for an object of another type. Every
    // action below tests the result, so such a command sends no request.
    const auto row = std::dynamic_pointer_cast<InfoMessage>(param);
    return row ? row->sender : nullptr;
}

// Shared by both player lists. The loop runs on rowCount and reads the list by the same index, so
// the two have to agree: after a change to a list its size must go through setupRows again, by
// refreshPlayerList or setupSecondPlayerList.
void paintPlayerRows(SidePanel& p, CanvasGraphics& g, const ObjectVector<std::shared_ptr<InfoMessage>>& list,
                     const std::string& emptyText) {
    g.setClip(p.contentX, p.contentY, p.contentWidth, p.contentHeight);
    // From here on y values are list positions, not screen positions: a row is placed at contentY
    // + i * rowHeight and the translation takes the scroll off. Tests against the visible area
    // therefore subtract scrollOffset themselves.
    g.translate(0, -p.scrollOffset);
    if (p.rowCount == 0) {
        text(g, 12, emptyText, p.contentX + p.contentWidth / 2, p.contentY + p.contentHeight / 2 - fontHeight(10) / 2,
             GameFont::ALIGN_CENTER);
        return;
    }
    for (int32_t i = 0; i < p.rowCount; ++i) {
        const int32_t y = p.contentY + i * p.rowHeight;
        // Skips rows that lie fully outside the area. With contentY 80, height 96, rows of 24 and
        // a scroll of 60, row 1 would be at 44, above the limit of 56, and is skipped; row 2 at 68
        // is partly visible and drawn; row 7 at 188 is past 176 and skipped. Rows just on the edge
        // are left to the clip.
        if (y - p.scrollOffset < p.contentY - p.rowHeight || y - p.scrollOffset > p.contentY + p.contentHeight) continue;
        paintRowBoxes(p, g, y, i == p.selectedRow, ICON_BOX);
        const std::shared_ptr<InfoMessage> row = list.elementAt(i);
        // The boxes are already painted at this point, so an entry without a player shows as an
        // empty row and keeps the rows below it in their places.
        if (!row || !row->sender) continue;
        const Character& player = *row->sender;
        // The final 3 is added to y, so a head built from a body part sits three pixels lower than
        // in the message history, which passes 0. A player with an icon of their own is not moved
        // by it.
        p.paintRowHead(g, player.headIconId, player.headPart, p.contentX, y, 3);
        // Sets the content clip again, now in translated coordinates. Adding scrollOffset cancels
        // the translation: with contentY 80 and a scroll of 48 the clip starts at 128, which is 80
        // on the screen. Without the addition the clip would move away with the rows.
        g.setClip(p.contentX, p.contentY + p.scrollOffset, p.contentWidth, p.contentHeight);
        // An offline player has both lines in font 14; only online rows tell the name (7) and the
        // text (16) apart.
        text(g, row->isOnline ? 7 : 14, player.name, p.contentX + 29, y, GameFont::ALIGN_LEFT);
        text(g, row->isOnline ? 16 : 14, row->text, p.contentX + 29, y + 11, GameFont::ALIGN_LEFT);
    }
    p.paintScrollArrows(g);
}

// ---- the content rows ----

void paintHistory(SidePanel& p, CanvasGraphics& g) { p.paintMessageHistory(g); }
void fireHistory(SidePanel& p) { p.fireMessageHistoryRow(); }
void paintPlayers(SidePanel& p, CanvasGraphics& g) { p.paintPlayerList(g); }
void firePlayers(SidePanel& p) { p.firePlayerListRow(); }
void paintPlayers2(SidePanel& p, CanvasGraphics& g) { p.paintSecondPlayerList(g); }
void firePlayers2(SidePanel& p) { p.fireSecondPlayerRow(); }

constexpr int32_t ANY = PanelContentTable::ANY_TAB;

const PanelContentRow rows[] = {
    {SidePanel::CONTENT_HISTORY, ANY, &paintHistory, nullptr, &fireHistory, nullptr, nullptr, "the message history"},
    {SidePanel::CONTENT_PLAYERS, ANY, &paintPlayers, nullptr, &firePlayers, nullptr, nullptr, "the first player list"},
    {SidePanel::CONTENT_PLAYERS_2, ANY, &paintPlayers2, nullptr, &firePlayers2, nullptr, nullptr,
     "the second player list"},
};

// ---- the actions ----

void answerPlayer(SidePanel& panel, const ObjectPtr& param) {
    Log::info(ANSWER_LOG);
    if (const CharacterPtr player = senderOf(param)) panel.openPrivateMessageInput(player);
}

// Only the request goes out. The entry stays in playerList, so the row remains on screen until
// something else changes the list.
void removePlayer(SidePanel&, const ObjectPtr& param) {
    if (const CharacterPtr player = senderOf(param)) RequestService::getInstance().sendPlayerList80(2, player->charId);
}

// The same request as the removal, told apart by the kind alone: 1 here, 2 there. The history menu
// offers this one, so the parameter is a message entry and the player is its sender.
void addSender(SidePanel&, const ObjectPtr& param) {
    if (const CharacterPtr player = senderOf(param)) RequestService::getInstance().sendPlayerList80(1, player->charId);
}

void playerInfo(SidePanel&, const ObjectPtr& param) {
    if (const CharacterPtr player = senderOf(param)) RequestService::getInstance().sendPlayerAction18(player->charId);
}

// Closes the main panel, which is not looked up through the panel parameter. Without a player it
// returns first, so the panel stays open when nothing was sent.
void secondListFirst(SidePanel&, const ObjectPtr& param) {
    const CharacterPtr player = senderOf(param);
    if (!player) return;
    RequestService::getInstance().sendPlayerList99(1, player->charId);
    SidePanel::mainPanel()->close();
}

// Unlike the first choice this leaves the panel open and puts up the wait notice. The early return
// matters: the notice must not appear when no request has gone out to be waited for.
void secondListSecond(SidePanel&, const ObjectPtr& param) {
    const CharacterPtr player = senderOf(param);
    if (!player) return;
    RequestService::getInstance().sendPlayerList99(2, player->charId);
    NoticeBox::showWait();
}

// Ties the action ids that the fire methods put in their menus to the functions above. A menu
// entry with a new id needs a row here as well, just as ACTION_SECOND_LIST_FIRST from
// fireSecondPlayerRow leads to secondListFirst.
const PanelActionRow actions[] = {
    {SidePanel::ACTION_ANSWER_PLAYER, &answerPlayer, "a private message to the row's player"},
    {SidePanel::ACTION_REMOVE_PLAYER, &removePlayer, "-80 kind 2 with the row's player"},
    {SidePanel::ACTION_ADD_SENDER, &addSender, "-80 kind 1 with the history row's sender"},
    {SidePanel::ACTION_PLAYER_INFO, &playerInfo, "request 18 with the row's player"},
    {SidePanel::ACTION_SECOND_LIST_FIRST, &secondListFirst, "-99 kind 1 with the row's player, then close"},
    {SidePanel::ACTION_SECOND_LIST_SECOND, &secondListSecond, "-99 kind 2 with the row's player, then the wait notice"},
};

// Puts the switch back to its default in memory only; the value saved in LocalStore is not
// touched. The images are dropped to null, which is what makes loadListImages fetch them again at
// the next history paint.
void resetListStatics() {
    SidePanel::showPrivateMessages = true;
    SidePanel::switchOnImage.reset();
    SidePanel::switchOffImage.reset();
    SidePanel::unreadMarkImage.reset();
}

StaticReset playerListsReset(StartupRank::Panel, &resetListStatics);

}  // namespace

// The span points into the constant table, which lives as long as the program, so it may be kept
// by the receiver.
PanelContentRowSpan playerListPanelContents() { return {rows, std::size(rows)}; }

PanelActionRowSpan playerListPanelActions() { return {actions, std::size(actions)}; }

// Flipped by row 0 of the message history and saved there as 1 or 0. It does not decide what the
// history keeps: addMessage stores a message whatever its value.
bool SidePanel::showPrivateMessages = true;
ImagePtr SidePanel::switchOnImage;
ImagePtr SidePanel::switchOffImage;
ImagePtr SidePanel::unreadMarkImage;

// Called on every paint of the history, so the null tests are what keep the images from being
// loaded each frame. An image that is still null is asked for again on the next paint.
void SidePanel::loadListImages() {
    if (!switchOnImage) switchOnImage = Image::loadImage(PanelAssets::SWITCH_ON);
    if (!switchOffImage) switchOffImage = Image::loadImage(PanelAssets::SWITCH_OFF);
    if (!unreadMarkImage) unreadMarkImage = Image::loadImage(PanelAssets::NEW_MARK);
}

// Parts count from 0, so part 2, which the history shows, is the third. A text with fewer parts
// gives an empty string instead of a read past the end, and its row then has a blank second line.
std::string SidePanel::messagePart(const std::string& text, size_t part) {
    const std::vector<std::string> parts = GameMath::split(text, MESSAGE_PART_SEPARATOR);
    return part < parts.size() ? parts[part] : std::string();
}

// Draws an icon when iconId is not -1, and otherwise the head of the first character frame taken
// from the body part headPart. Any missing link on that second path, from the part id down to the
// image, ends in drawing nothing, so callers need no checks of their own.
void SidePanel::paintRowHead(CanvasGraphics& g, int32_t iconId, int32_t headPart, int32_t x, int32_t y, int32_t lift,
                             bool standsOnY) {
    if (iconId != -1) {
        SmallImageStore::drawSmallImage(g, iconId, x, y, G::TRANS_NONE, G::TOP | G::LEFT);
        return;
    }
    // A head part that is not loaded yet leaves the icon box empty.
    if (headPart < 0 || size_t(headPart) >= GameScreen::bodyParts.size()) return;
    const std::shared_ptr<BodyPart>& part = GameScreen::bodyParts[size_t(headPart)];
    if (!part) return;
    const CharacterStateTable::PartPlace& place = CharacterStateTable::frame(0).head;
    // The frame table and the loaded part come from different sources, so the image number is
    // checked against what this part really holds.
    if (place.image < 0 || size_t(place.image) >= part->images.size()) return;
    const BodyPartImagePtr& image = part->images[size_t(place.image)];
    if (!image) return;
    // With standsOnY the given y is the line under the head: the image is anchored at its bottom,
    // and both its own dy and lift are left out. Heads of different heights then share one base
    // line. Otherwise y is the top, and dy and lift are added to it.
    if (standsOnY) {
        SmallImageStore::drawSmallImage(g, image->smallImageId, x + image->dx, y, G::TRANS_NONE, G::BOTTOM | G::LEFT);
    } else {
        SmallImageStore::drawSmallImage(g, image->smallImageId, x + image->dx, y + image->dy + lift, G::TRANS_NONE,
                                        G::TOP | G::LEFT);
    }
}

// ---- the message history ----

void SidePanel::addMessage(const std::shared_ptr<InfoMessage>& message) {
    // The newest message goes to index 0 and the oldest drops off the end. As each call adds one
    // entry, removing one is enough to stay within the limit. Neither rowCount nor selectedRow
    // follows, so an open history needs setupMessageHistoryRows to take in the new row.
    messageHistory.insertElementAt(message, 0);
    if (messageHistory.size() > HISTORY_LIMIT) messageHistory.removeElementAt(messageHistory.size() - 1);
}

void SidePanel::openMessageHistory() {
    contentType = CONTENT_HISTORY;
    setType(0);
    setupMessageHistory();
    tabIndex = 0;
}

void SidePanel::setupMessageHistory() {
    // Has to come before the rows are set up, because the scroll limit is worked out from it.
    rowHeight = 24;
    setupMessageHistoryRows();
    selectedRow = startSelection();
}

void SidePanel::setupMessageHistoryRows() {
    // One more than the messages, for the switch in row 0. Message n is therefore in row n + 1,
    // and the paint and fire methods subtract one before they read the history.
    rowCount = messageHistory.size() + 1;
    // With 10 messages there are 11 rows of 24, so 264 pixels; a content height of 96 leaves 168
    // to scroll. With 2 messages the result would be -24, which becomes 0: no scrolling.
    maxScroll = std::max(0, rowHeight * rowCount - contentHeight);
    fitStoredScroll();
    slideTarget = slideOffset = 0;
}

void SidePanel::paintMessageHistory(CanvasGraphics& g) {
    loadListImages();
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    // No return here, unlike in the player lists: the switch in row 0 must be painted and usable
    // with an empty history too. The text is moved down by 24, one row, to make up for it.
    if (messageHistory.isEmpty()) {
        text(g, 12, UiText::emptyHistoryText, contentX + contentWidth / 2,
             contentY + contentHeight / 2 - fontHeight(10) / 2 + 24, GameFont::ALIGN_CENTER);
    }
    for (int32_t i = 0; i < rowCount; ++i) {
        const int32_t y = contentY + i * rowHeight;
        // One pixel less than the row pitch, which leaves a thin gap between neighbouring rows.
        const int32_t h = rowHeight - 1;
        const bool selected = i == selectedRow;
        if (i == 0) {
            g.setColor(ROW_FILL);
            g.fillRect(contentX, y, contentWidth, h);
            g.drawImage(selected ? switchOnImage : switchOffImage, contentX + contentWidth - 5, y + 2, G::TOP | G::RIGHT);
            text(g, selected ? 6 : 5, showPrivateMessages ? UiText::historyButtonSet : UiText::historyButtonClear,
                 contentX + contentWidth - 22, y + 7, GameFont::ALIGN_CENTER);
            // The caption keeps clear of the switch: over two lines, cut past that.
            const std::string& caption = showPrivateMessages ? UiText::historyRowTextSet : UiText::historyRowTextClear;
            // The width left for the caption: 5 at each edge, the switch, and 3 between the two.
            // For a content width of 170 and a switch of 34 that is 123, so the caption runs from
            // 5 to at most 128 and the switch begins at 131.
            const int32_t room = contentWidth - 5 - G::getImageWidth(selected ? switchOnImage : switchOffImage) - 3 - 5;
            const GameFontPtr& f = GameFont::slot(14);
            // Without the font nothing can be measured, so the caption is kept whole as a single
            // line. The list must never be empty, as lines[0] is read either way.
            const std::vector<std::string> lines = f ? PanelTabCaption::fit(*f, caption, std::string(), room)
                                                     : std::vector<std::string>{caption};
            // A single line is set near the middle of the row; two lines use the same offsets, 0
            // and 11, as the name and text of a message row. The second branch relies on fit
            // giving at least two lines whenever it does not give one.
            if (lines.size() == 1) {
                text(g, 14, lines[0], contentX + 5, y + h / 2 - 4, GameFont::ALIGN_LEFT);
            } else {
                text(g, 14, lines[0], contentX + 5, y, GameFont::ALIGN_LEFT);
                text(g, 14, lines[1], contentX + 5, y + 11, GameFont::ALIGN_LEFT);
            }
            continue;
        }
        // Rows out of view are left to the clip: the history holds at most 21 rows.
        paintRowBoxes(*this, g, y, selected, ICON_BOX);
        const std::shared_ptr<InfoMessage> entry = messageHistory.elementAt(i - 1);
        if (!entry) continue;
        if (entry->sender) paintRowHead(g, entry->sender->headIconId, entry->sender->headPart, contentX, y, 0);
        g.setClip(contentX, contentY + scrollOffset, contentWidth, contentHeight);
        // A message without a sender still shows its text below, only with no head and no name.
        if (entry->sender) text(g, 6, entry->sender->name, contentX + 29, y, GameFont::ALIGN_LEFT);
        if (entry->altFont) {
            PanelText::outlinedText(g, ALT_LINE_STYLE, ALT_LINE_RING, messagePart(entry->text, 2), contentX + 29, y + 11,
                                    GameFont::ALIGN_LEFT);
        } else {
            text(g, PLAIN_LINE_STYLE, messagePart(entry->text, 2), contentX + 29, y + 11, GameFont::ALIGN_LEFT);
        }
    }
    paintScrollArrows(g);
}

// Row 0 works as a switch and opens no menu; every other row opens a menu and a bubble for its
// message.
void SidePanel::fireMessageHistoryRow() {
    if (selectedRow < 0) return;
    if (selectedRow == 0) {
        showPrivateMessages = !showPrivateMessages;
        // Saved at once on each flip, so the stored value does not depend on how the panel is
        // closed.
        LocalStore::writeInt(PRIVATE_MESSAGES_KEY, showPrivateMessages ? 1 : 0);
        if (dropsSelectionAfterUse()) selectedRow = -1;
        return;
    }
    const std::shared_ptr<InfoMessage> entry = messageHistory.elementAt(selectedRow - 1);
    if (!entry) return;
    // An index into the history, so one less than the row on screen: for selected row 3 it is 2.
    // openRowMenu below still gets 3, the row as it is displayed.
    menuRow = selectedRow - 1;
    ObjectVector<CommandPtr> commands;
    commands.addElement(rowCommand(*this, UiText::replyCaption, ACTION_ANSWER_PLAYER, entry));
    commands.addElement(rowCommand(*this, UiText::panelListElementG, ACTION_ADD_SENDER, entry));
    openRowMenu(*this, commands, selectedRow);
    showMessagePopup(entry);
}

// Builds the bubble from the fixed prefix, the sender's name, two blank lines and part 2 of the
// message. Without a sender the name is empty and the popup gets a null character.
void SidePanel::showMessagePopup(const std::shared_ptr<InfoMessage>& message) {
    if (!message) return;
    const std::string name = message->sender ? message->sender->name : std::string();
    const std::string popup = std::string(FIGURE_ROWS) + POPUP_FROM + name + POPUP_BREAK + POPUP_BREAK + POPUP_BREAK +
                              messagePart(message->text, 2);
    showPopup(*this, popup, message->sender, std::nullopt);
}

// ---- the player lists ----

void SidePanel::openPlayerList() {
    contentType = CONTENT_PLAYERS;
    setType(0);
    rowHeight = 24;
    selectedRow = startSelection();
    refreshPlayerList();
}

// Passes on just the current size, so it can be called by itself after playerList has changed,
// without opening the content anew.
void SidePanel::refreshPlayerList() { setupRows(*this, playerList.size()); }

void SidePanel::paintPlayerList(CanvasGraphics& g) { paintPlayerRows(*this, g, playerList, UiText::emptyContentText); }

void SidePanel::firePlayerListRow() {
    // The list is tested as well because selectedRow is set before the rows are counted when the
    // content opens; a value of 0 or more does not prove that there is a row.
    if (selectedRow < 0 || playerList.isEmpty()) return;
    const std::shared_ptr<InfoMessage> entry = playerList.elementAt(selectedRow);
    if (!entry) return;
    // Here the row on screen and the list index are the same, as the player lists have no switch
    // row on top.
    menuRow = selectedRow;
    ObjectVector<CommandPtr> commands;
    commands.addElement(rowCommand(*this, UiText::replyCaption, ACTION_ANSWER_PLAYER, entry));
    commands.addElement(rowCommand(*this, UiText::panelListElementH, ACTION_REMOVE_PLAYER, entry));
    commands.addElement(rowCommand(*this, UiText::panelMenuCaptionF, ACTION_PLAYER_INFO, entry));
    openRowMenu(*this, commands, selectedRow);
    showPlayerPopup(entry);
}

void SidePanel::openSecondPlayerList() {
    contentType = CONTENT_PLAYERS_2;
    setType(0);
    rowHeight = 24;
    selectedRow = startSelection();
    setupSecondPlayerList();
}

void SidePanel::setupSecondPlayerList() { setupRows(*this, secondPlayerList.size()); }

void SidePanel::paintSecondPlayerList(CanvasGraphics& g) {
    paintPlayerRows(*this, g, secondPlayerList, UiText::emptyTabText);
}

// Same course as firePlayerListRow, but its two commands lead to the two kinds of one request: the
// first also closes the panel, the second keeps it open behind a wait notice.
void SidePanel::fireSecondPlayerRow() {
    if (selectedRow < 0 || secondPlayerList.isEmpty()) return;
    const std::shared_ptr<InfoMessage> entry = secondPlayerList.elementAt(selectedRow);
    if (!entry) return;
    menuRow = selectedRow;
    ObjectVector<CommandPtr> commands;
    commands.addElement(rowCommand(*this, UiText::panelActionCaption10000, ACTION_SECOND_LIST_FIRST, entry));
    commands.addElement(rowCommand(*this, UiText::panelCommandCaption, ACTION_SECOND_LIST_SECOND, entry));
    openRowMenu(*this, commands, selectedRow);
    showPlayerPopup(entry);
}

// Used by both player lists. An online player named Ann gives "Name: Ann", then "State: " with
// panelTextI, then the row's text after its own label; an offline one gets panelTextJ. The figure
// comes from the sender, so no separate part ids are passed.
void SidePanel::showPlayerPopup(const std::shared_ptr<InfoMessage>& entry) {
    if (!entry) return;
    const std::string name = entry->sender ? entry->sender->name : std::string();
    const std::string popup = std::string(FIGURE_ROWS) + POPUP_NAME + name + POPUP_BREAK + POPUP_STATE +
                              (entry->isOnline ? UiText::panelTextI : UiText::panelTextJ) + POPUP_BREAK +
                              UiText::contentTitle8 + POPUP_TEXT + entry->text;
    showPopup(*this, popup, entry->sender, std::nullopt);
}

// ---- the private-message input ----

void SidePanel::openPrivateMessageInput(const CharacterPtr& player) {
    if (!player) return;
    // The input box is given only a title, a hint, a mode and a limit, so the receiver is
    // remembered here until sendPrivateMessage picks it up. Opening the input for another player
    // replaces the earlier one.
    privateMessageTarget = player;
    openChatBox(UiText::privateMessageTitle, UiText::privateMessageHintPrefix + HINT_SEPARATOR + player->name,
                TextField::MODE_TEXT, PRIVATE_MESSAGE_LIMIT);
}

// Closes the box and forgets the target before deciding whether to send, so both happen on every
// path. A second call without a new openPrivateMessageInput finds no target and sends nothing.
void SidePanel::sendPrivateMessage(const std::string& text) {
    if (chatBox) chatBox->isOpen = false;
    // A copy is needed because the member is cleared on the next line while the player's id is
    // still to be read.
    const CharacterPtr target = privateMessageTarget;
    privateMessageTarget.reset();
    // A message to oneself is not sent.
    if (!target || target->charId == Character::myCharacter()->charId) return;
    RequestService::getInstance().sendPrivateChat(text, target->charId);
}

}  // namespace rpg
