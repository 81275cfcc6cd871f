/*
 * Decodes three server messages that fill a player list, show an info line and fill a tabbed text
 * list. Each reader takes its fields off the body in wire order, so the order of the read calls is
 * the format itself. Two of the readers refill lists that belong to the main side panel or the own
 * character and then open that panel; the info-line reader hands its text to an info panel
 * instead. The rows table ties each message number to its reader, and playerListMessages hands
 * that table out as a span.
 */
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/Fault.h"
#include "dispatch/MessageFamilies.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/InfoMessage.h"
#include "text/UiText.h"
#include "screens/NoticeBox.h"

namespace rpg {

namespace {

// The fewest bytes a row of each list can take: counts are checked against the body before
// a row is made, so a count the body cannot hold fails the message before anything grows.
constexpr int32_t PLAYER_ROW_BYTES = 4 + 4 * 2 + 1 + 2 + 1 + 2;
constexpr int32_t TAB_BYTES = 2 + 1;
// Two bytes of icon id and the two-byte length of a text that may be empty: ten rows need at least
// 40 bytes.
constexpr int32_t TEXT_ROW_BYTES = 2 + 2;
constexpr const char* ROW_SEPARATOR = ": ";
constexpr const char* FLAG_LOG = "player list flag ";
constexpr const char* ROW_LIST_LOG = "row list sub-code ";

// The count is 64 bits wide, so the product cannot overflow. 50 tabs of 3 bytes pass with 150
// bytes left and fail with 149.
void needBytes(const MessageReader& reader, int64_t count, int32_t perRow, const char* what) {
    if (count * perRow > reader.available()) throw Fault(FaultKind::EndOfBody, what);
}

// -80: the first player list (content 11): the whole list, a row removed, a row's flag.
void readPlayerList(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t sub = r.readByte();
    NoticeBox::hide();
    const SidePanelPtr panel = SidePanel::mainPanel();
    auto& list = panel->playerList;
    if (sub == 0) {
        list.removeAllElements();
        const int32_t count = r.readUnsignedByte();
        for (int32_t i = 0; i < count; ++i) {
            // Checked one row at a time, for 18 bytes. Rows added before a failing one stay in the
            // list, and the panel is then not opened.
            needBytes(r, 1, PLAYER_ROW_BYTES, "player list longer than its message");
            auto player = std::make_shared<Character>();
            player->charId = r.readInt();
            player->headPart = r.readShort();
            player->headIconId = r.readShort();
            player->bodyPart = r.readShort();
            player->legPart = r.readShort();
            player->auraEffectId = r.readUnsignedByte();
            player->name = r.readUTF();
            // The flag lies between the two texts on the wire, so it is taken before the row's
            // constructor argument reads the second one.
            const bool flag = r.readBoolean();
            auto row = std::make_shared<InfoMessage>(UiText::contentTitle11 + ROW_SEPARATOR + r.readUTF());
            row->sender = player;
            row->isOnline = flag;
            list.addElement(row);
        }
        panel->openPlayerList();
        panel->show();
        return;
    }
    if (sub != 2 && sub != 3) return;
    const int32_t id = r.readInt();
    if (sub == 3) Log::info(FLAG_LOG + std::to_string(id));
    for (int32_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<InfoMessage>& row = list.elementRef(i);
        if (!row || !row->sender || row->sender->charId != id) continue;
        if (sub == 2) {
            list.removeElementAt(i);
        } else {
            Log::info(FLAG_LOG + std::to_string(row->isOnline));
            // The flag byte is read just for a matching row; with no match it stays unread.
            row->isOnline = r.readBoolean();
        }
        // Must follow a removal at once: the index and the row reference no longer stand for the
        // removed row.
        break;
    }
    if (sub == 2 && panel->isShown) panel->refreshPlayerList();
}

// 92: an info line, to the first info panel, or from a player to the second one and the
// message history.
void readInfoLineFrom(Message& message) {
    // The null test keeps a missing current screen from equalling a missing game screen.
    if (GameCanvas::currentScreen && GameCanvas::currentScreen == std::static_pointer_cast<Screen>(GameScreen::instance)) {
        GameCanvas::closeDialog();
    }
    MessageReader& r = message.getReader();
    const std::string senderName = r.readUTF();
    const std::string line = r.readUTF();
    std::shared_ptr<Character> sender;
    bool flag = false;
    // An empty name means that no id, looks or flag follow, and the null sender then selects the
    // first info panel.
    if (!senderName.empty()) {
        sender = std::make_shared<Character>();
        sender->charId = r.readInt();
        sender->headPart = r.readShort();
        sender->headIconId = r.readShort();
        sender->bodyPart = r.readShort();
        // The aura comes before the leg part here.
        sender->auraEffectId = r.readShort();
        sender->legPart = r.readShort();
        // Byte 0 gives true and any other value false.
        flag = r.readByte() == 0;
        sender->name = senderName;
    }
    NoticeBox::hide();
    if (!sender) {
        InfoPanel::getInstance()->showMessage(line, 0);
        return;
    }
    InfoPanel::getSecond()->addPlayerInfo(line, sender, flag);
    const SidePanelPtr panel = SidePanel::mainPanel();
    if (panel->isShown && panel->contentType == SidePanel::CONTENT_HISTORY) panel->refreshMessageHistory();
}

// A tab caption of two lines, or one line and an empty one; any other split leaves both unset.
SidePanel::TabName tabCaption(const std::string& text) {
    const std::vector<std::string> pieces = GameMath::split(text, SidePanel::TAB_LINE_SEPARATOR);
    if (pieces.size() == 2) return {pieces[0], pieces[1]};
    if (pieces.size() == 1) return {pieces[0], std::string()};
    return {};
}

// Negative counts are refused first because needBytes would let them through: -1 times 3 is -3,
// which is not more than the bytes left. The count is returned so that it can be checked where it
// is read.
int32_t checkedCount(const MessageReader& r, int32_t count, int32_t perRow, const char* what) {
    if (count < 0) throw Fault(FaultKind::IndexOutOfRange, what);
    needBytes(r, count, perRow, what);
    return count;
}

// 112: the own-character content's status, or the tabbed text list (content 25).
void readTextLists(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t sub = r.readByte();
    Log::info(ROW_LIST_LOG + std::to_string(sub));
    if (sub == 0) {
        SidePanel::panelStatusImageId = r.readShort();
        SidePanel::panelStatusText = r.readUTF();
        return;
    }
    if (sub != 1) return;
    const int32_t tabs = checkedCount(r, r.readByte(), TAB_BYTES, "negative or oversized tab count");
    const CharacterPtr own = Character::myCharacter();
    const SidePanelPtr panel = SidePanel::mainPanel();
    // The three lists get the same length before the loop, so one tab index fits them; the
    // references taken inside stay valid because the outer lists are not resized again.
    own->tabRowTexts.assign(size_t(tabs), {});
    own->tabRowIcons.assign(size_t(tabs), {});
    panel->characterTextTabNames.assign(size_t(tabs), SidePanel::TabName{});
    for (int32_t t = 0; t < tabs; ++t) {
        panel->characterTextTabNames[size_t(t)] = tabCaption(r.readUTF());
        const int32_t entries = checkedCount(r, r.readByte(), TEXT_ROW_BYTES, "negative or oversized row count");
        auto& texts = own->tabRowTexts[size_t(t)];
        auto& icons = own->tabRowIcons[size_t(t)];
        texts.assign(size_t(entries), std::string());
        icons.assign(size_t(entries), 0);
        for (int32_t i = 0; i < entries; ++i) {
            icons[size_t(i)] = r.readShort();
            texts[size_t(i)] = r.readUTF();
        }
    }
    // Reached once the whole body has been read, so a message that fails midway leaves the earlier
    // table entry and opens nothing.
    panel->tabNameTable[SidePanel::CONTENT_TEXT_LIST] = panel->characterTextTabNames;
    panel->openCharacterTextList();
    panel->show();
}

// First player list, info lines and tabbed text lists.
const MessageRow rows[] = {
    {-80, Stage::Main, &readPlayerList, "First player list (content type 11): whole list (0), remove by character id (2), flag update by character id (3)"},
    {92, Stage::Main, &readInfoLineFrom, "Info line: without sender to the first InfoPanel, with a sender's looks to the second InfoPanel and the message history"},
    {112, Stage::Main, &readTextLists, "Own-character status image and text (0); tabbed row list (content type 25) with tab names, row icons and texts (1)"},
};

}  // namespace

MessageRowSpan playerListMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
