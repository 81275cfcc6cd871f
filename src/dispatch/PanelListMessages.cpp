/*
 * Turns server messages into lists, menus and questions on the screen. Prompts and menus wrap what
 * the server sent into Command objects, with the value to answer boxed inside where there is one,
 * so nothing about the question has to be remembered here. The two player lists are built directly
 * in the main SidePanel: the old rows are cleared, the new ones read, and the panel is opened
 * last. A body too short for its promised rows raises a Fault before that opening. The table at
 * the end links command numbers to these handlers and to some defined elsewhere.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include "app/GameCanvas.h"
#include "core/Fault.h"
#include "dispatch/AchievementMessages.h"
#include "dispatch/MessageFamilies.h"
#include "net/Message.h"
#include "model/Character.h"
#include "net/Log.h"
#include "net/MessageReader.h"
#include "panel/RankingEntry.h"
#include "panel/SidePanel.h"
#include "screens/InfoMessage.h"
#include "screens/ExtraFeatureWindow.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "ui/InputDialog.h"
#include "screens/Menu.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"

namespace rpg {

namespace {

// -98: an invitation with accept and refuse; any sub-code closes the bottom menu.
void readInvitation(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t sub = reader.readByte();
    // This stands before the sub-code test because the menu has to close even when no invitation
    // follows.
    if (GameCanvas::menu) GameCanvas::menu->isOpen = false;
    if (sub != 0) return;
    const std::string text = reader.readUTF();
    const std::string answer = reader.readUTF();
    const std::shared_ptr<GameCanvas> canvas = GameCanvas::instance;
    if (!canvas) return;
    // The answer text travels inside the accept command, so it is at hand when the button is
    // pressed; refusing carries no data.
    auto accept = std::make_shared<Command>(UiText::yesCaption, canvas, 888397, std::make_shared<BoxedText>(answer));
    auto refuse = std::make_shared<Command>(UiText::noCaption, canvas, 888396, nullptr);
    GameCanvas::keyboardTicks = 0;
    canvas->showTwoCommandDialog(text, accept, refuse);
}

// 88: a line of input for the server, answered with its value.
void readInputPrompt(Message& message) {
    MessageReader& reader = message.getReader();
    const std::string prompt = reader.readUTF();
    const int16_t value = reader.readShort();
    // One dialog is created at the first prompt and used again afterwards; open() gives it the new
    // text and command.
    if (!GameCanvas::inputDialog) GameCanvas::inputDialog = InputDialog::create();
    // The server's value is boxed into the OK command, which ties the typed line to the prompt it
    // answers.
    auto ok = std::make_shared<Command>(UiText::okCaption, GameCanvas::instance, 88818, std::make_shared<BoxedInt>(value));
    GameCanvas::inputDialog->open(prompt, ok, TextField::MODE_TEXT);
}

// 57: one menu command (chosen at once when it is the "go on" entry).
void readSingleCommand(Message& message) {
    GameCanvas::platformNotice(UiText::immediateCaption, 0);
    ObjectVector<CommandPtr> commands;
    commands.addElement(std::make_shared<Command>(message.getReader().readUTF(), GameCanvas::instance, 88817, nullptr));
    // Without a menu object the command is dropped, though the platform notice above has already
    // been given.
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands, Menu::MODE_SERVER);
}

// 27: a menu of commands, each answered with its value.
void readMenuList(Message& message) {
    MessageReader& reader = message.getReader();
    // The leading text is not used, but it must still be read: the count comes after it in the
    // body.
    reader.readUTF();
    // The count is a signed byte, so zero or a negative value reads no entries and the menu is
    // started with an empty list.
    const int32_t count = reader.readByte();
    ObjectVector<CommandPtr> commands;
    for (int32_t i = 0; i < count; ++i) {
        // A caption and a value take at least four bytes: no more entries than the body holds.
        if (reader.available() < 4) throw Fault(FaultKind::EndOfBody, "menu list longer than its message");
        const std::string caption = reader.readUTF();
        const int16_t value = reader.readShort();
        commands.addElement(std::make_shared<Command>(caption, GameCanvas::instance, 88819, std::make_shared<BoxedInt>(value)));
    }
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands, Menu::MODE_SERVER, true);
}

// -43: the server asks before an item action; the yes button sends its three bytes back.
void readItemQuestion(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t mode = reader.readByte();
    const int8_t container = reader.readByte();
    const int8_t index = reader.readByte();
    const std::string question = reader.readUTF();
    const SidePanelPtr panel = SidePanel::mainPanel();
    // The argument order differs from the body order, as the question moves up to second place.
    // Container and index are both small integers, so swapping them would still compile.
    panel->askConfirmItemAction(mode, question, container, index);
}

// 7: the server asks before a sale; the yes button sends the mode and the value back.
void readSaleQuestion(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t mode = reader.readByte();
    const int16_t value = reader.readShort();
    const std::string question = reader.readUTF();
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->askConfirmSale(mode, question, value);
}

// ---- the second player list (-99) and the ranking (-96) ----

// The fewest bytes a row takes: the body must hold a row before it is made.
constexpr int32_t SECOND_PLAYER_ROW_BYTES = 4 + 5 * 2 + 2 + 2 + 1;
// Two ints, four shorts and the two length bytes of three texts make 22 bytes, the size of a row
// whose texts are empty.
constexpr int32_t RANKING_ROW_BYTES = 4 + 4 + 4 * 2 + 3 * 2;
constexpr const char* SECOND_FLAG_LOG = "second player list flag ";

// Tests only the minimum: with 21 bytes left a ranking row is refused, while a row that passes can
// still run out inside a longer text.
void needRow(const MessageReader& reader, int32_t bytes, const char* what) {
    if (reader.available() < bytes) throw Fault(FaultKind::EndOfBody, what);
}

// -99: the second player list (content 16); another first byte leaves the list alone.
void readSecondPlayerList(Message& message) {
    MessageReader& reader = message.getReader();
    NoticeBox::hide();
    // The notice is already hidden at this point, so another first byte still ends the wait but
    // leaves the list and the panel as they are.
    if (reader.readByte() != 0) return;
    const SidePanelPtr panel = SidePanel::mainPanel();
    // A reference to the panel's own list, so that the clearing and adding below act on the panel
    // itself; a copy would leave the panel unchanged.
    auto& list = panel->secondPlayerList;
    list.removeAllElements();
    const int32_t count = reader.readUnsignedByte();
    for (int32_t i = 0; i < count; ++i) {
        // The minimum is 19 bytes: an int, five shorts, two empty texts and the flag byte.
        // Checking it on each pass stops a count of 200 in a short body at the first row that does
        // not fit.
        needRow(reader, SECOND_PLAYER_ROW_BYTES, "player list longer than its message");
        // A new Character serves here purely as a holder for the id, looks and name of the row; it
        // is not added to the map's characters.
        auto player = std::make_shared<Character>();
        player->charId = reader.readInt();
        player->headPart = reader.readShort();
        player->headIconId = reader.readShort();
        player->bodyPart = reader.readShort();
        player->legPart = reader.readShort();
        player->auraEffectId = reader.readShort();
        player->name = reader.readUTF();
        auto row = std::make_shared<InfoMessage>(reader.readUTF());
        row->isOnline = reader.readBoolean();
        row->sender = player;
        Log::info(SECOND_FLAG_LOG + std::to_string(row->isOnline));
        list.addElement(row);
    }
    // The panel is opened after the rows are complete, so its set-up finds the finished list, and
    // a Fault in the loop skips both calls.
    panel->openSecondPlayerList();
    panel->show();
}

// -96: the ranking (content 15); a count of 0 or less gives an empty list.
void readRankingList(Message& message) {
    MessageReader& reader = message.getReader();
    // The mode comes first in the body but is needed last, when the finished list is opened.
    const int8_t mode = reader.readByte();
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->rankingList.removeAllElements();
    panel->rankingKey = reader.readUTF();
    // This count is signed and reaches 127 at most, unlike the unsigned count of the second player
    // list, which reaches 255.
    const int32_t count = reader.readByte();
    for (int32_t i = 0; i < count; ++i) {
        needRow(reader, RANKING_ROW_BYTES, "ranking longer than its message");
        auto entry = std::make_shared<RankingEntry>();
        entry->score = reader.readInt();
        entry->playerId = reader.readInt();
        entry->headPart = reader.readShort();
        entry->faceIcon = reader.readShort();
        // The leg part comes before the body part here, the reverse of the second player list.
        // Both are shorts, so a swap would show only as wrong looks.
        entry->legPart = reader.readShort();
        entry->bodyPart = reader.readShort();
        entry->name = reader.readUTF();
        entry->rightText = reader.readUTF();
        entry->extraText = reader.readUTF();
        panel->rankingList.addElement(entry);
    }
    panel->openRankingList(mode);
    panel->show();
}

// Panel lists, menus and prompts.
const MessageRow rows[] = {
    {-99, Stage::Main, &readSecondPlayerList, "Second player list: rows of player looks + text + flag into the side panel (content type 16)"},
    {-98, Stage::Main, &readInvitation, "Invitation dialog: text with accept (888397, answer text) and refuse (888396) commands"},
    {-96, Stage::Main, &readRankingList, "Ranking list: titled rows (2 ints, 4 shorts, 3 texts) into the side panel (content type 15)"},
    {-76, Stage::Main, &readAchievementList, "Task/achievement list (sub-code 0) or one entry marked claimed (sub-code 1); panel content type 9"},
    {-43, Stage::Main, &readItemQuestion, "Side-panel yes/no prompt with kind and two byte values (action 2004/4005)"},
    {7, Stage::Main, &readSaleQuestion, "Side-panel yes/no prompt with kind and a 16-bit value (action 3003/4005)"},
    {27, Stage::Main, &readMenuList, "Menu list: title (unused), count, caption + short per command (action 88819)"},
    {57, Stage::Main, &readSingleCommand, "Single menu command (action 88817) after a platform notice hook"},
    {88, Stage::Main, &readInputPrompt, "Input prompt: text, short; InputDialog with OK action 88818"},
    {109, Stage::Main, &ExtraFeatureWindow::handleFeatureData, "Forwarded whole to the extra feature window's record reader"},
    {110, Stage::Main, &ExtraFeatureWindow::readFeatureOptions, "Forwarded whole to the extra feature window's option-list reader"},
};

}  // namespace

// The static table outlives the call, so the span stays valid; a new message needs just a new row,
// as the count follows the array.
MessageRowSpan panelListMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
