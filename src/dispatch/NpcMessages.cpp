#include <iterator>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/Fault.h"
#include "dispatch/MessageFamilies.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "net/Log.h"
#include "panel/SidePanel.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "screens/NoticeBox.h"

namespace rpg {

namespace {

constexpr int32_t ACTION_OPTION = 88822;
constexpr int32_t ACTION_NPC_ENTRY = 88820;
constexpr const char* OPTIONS_END_TEXT = "options menu ends: ";

// The NPC of the map with that template id, or none.
NpcPtr mapNpc(int32_t templateId) {
    for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) {
        const NpcPtr npc = GameScreen::npcs.elementAt(i);
        if (npc && npc->templateId() == templateId) return npc;
    }
    return nullptr;
}

// The server talks for an NPC that is not on the map: it gets the own class's head until
// the server names one.
NpcPtr placeholderNpc(int32_t templateId, int32_t x, int32_t y) {
    const int32_t head = InfoPanel::getInstance()->classHead(Character::myCharacter()->classIndex);
    return std::make_shared<Npc>(templateId, 0, x, y, templateId, head);
}

// A speech closes the shown main panel, which its opening guard may still refuse.
void closeMainPanel() {
    const SidePanelPtr panel = SidePanel::mainPanel();
    if (panel->isShown) panel->hide();
}

// A list of texts counted by a byte; the count is never more than the bytes left could hold.
std::vector<std::string> readTexts(MessageReader& reader) {
    const int32_t count = reader.readByte();
    std::vector<std::string> texts;
    for (int32_t i = 0; i < count; ++i) {
        // Each text takes at least its two length bytes.
        if (reader.available() < 2) throw Fault(FaultKind::EndOfBody, "text list longer than its message");
        texts.push_back(reader.readUTF());
    }
    return texts;
}

// -70: a long text with a close button, or a link and a close button.
void readLongText(Message& message) {
    MessageReader& reader = message.getReader();
    GameCanvas::closeDialog();
    const int32_t avatar = reader.readShort();
    const std::string text = reader.readUTF();
    const NpcPtr speaker = placeholderNpc(-1, 0, 0);
    speaker->portraitId = avatar;
    NpcDialog::showLongText(text, NpcDialog::LONG_TICKS, speaker);
    const std::shared_ptr<NpcDialog> dialog = Character::npcDialog;
    const int8_t mode = reader.readByte();
    const int32_t w = GameCanvas::screenWidth, h = GameCanvas::screenHeight;
    if (mode == 0) {
        dialog->secondCommand =
            std::make_shared<Command>(UiText::closeCaption, dialog, NpcDialog::ACTION_CLOSE, nullptr, w / 2 - 35, h - 35);
    } else if (mode == 1) {
        const std::string link = reader.readUTF();
        const std::string caption = reader.readUTF();
        dialog->secondCommand = std::make_shared<Command>(caption, dialog, NpcDialog::ACTION_LINK,
                                                          std::make_shared<BoxedText>(link), w / 2 - 75, h - 35);
        dialog->thirdCommand =
            std::make_shared<Command>(UiText::closeCaption, dialog, NpcDialog::ACTION_CLOSE, nullptr, w / 2 + 11, h - 35);
    }
}

// 32: an NPC menu: a title in a bubble over the NPC, the options in the bottom menu.
void readNpcMenu(Message& message) {
    MessageReader& reader = message.getReader();
    const int32_t templateId = reader.readShort();
    const NpcPtr onMap = mapNpc(templateId);
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    if (onMap && onMap == Character::myCharacter()->focusNpc) {
        const std::string title = reader.readUTF();
        const std::vector<std::string> options = readTexts(reader);
        screen->showNpcMenu(options, onMap);
        NpcDialog::createBubble(title, NpcDialog::LONG_TICKS, onMap);
        return;
    }
    const NpcPtr speaker = placeholderNpc(templateId, -100, 100);
    const std::string title = reader.readUTF();
    const std::vector<std::string> options = readTexts(reader);
    speaker->portraitId = reader.readShort();
    screen->showNpcMenu(options, speaker);
    NpcDialog::createBubble(title, NpcDialog::LONG_TICKS, speaker);
}

// 38: an NPC says a paged text.
void readNpcSpeech(Message& message) {
    MessageReader& reader = message.getReader();
    NoticeBox::hide();
    const int32_t templateId = reader.readShort();
    const std::string text = reader.readUTF();
    NpcPtr speaker = mapNpc(templateId);
    if (!speaker) {
        speaker = placeholderNpc(templateId, 0, 0);
        if (templateId == NpcDialog::GUIDE_NPC_ID) speaker->charId = NpcDialog::GUIDE_NPC_ID;
        speaker->portraitId = reader.readShort();
    }
    NpcDialog::showSpeech(text, NpcDialog::LONG_TICKS, speaker);
    closeMainPanel();
}

// 33: the options menu: the server's texts, then the focused NPC's own entries.
void readOptionsMenu(Message& message) {
    MessageReader& reader = message.getReader();
    ObjectVector<CommandPtr> commands;
    try {
        while (true) {
            commands.addElement(std::make_shared<Command>(reader.readUTF(), GameCanvas::instance, ACTION_OPTION, nullptr));
        }
    } catch (const Fault& end) {
        Log::info(std::string(OPTIONS_END_TEXT) + end.what());
    }
    const NpcPtr focus = Character::myCharacter()->focusNpc;
    if (focus && focus->npcTemplate) {
        for (const std::vector<std::string>& entry : focus->npcTemplate->menuTexts) {
            if (entry.empty()) continue;
            commands.addElement(std::make_shared<Command>(entry.front(), GameCanvas::instance, ACTION_NPC_ENTRY,
                                                          std::make_shared<Boxed<std::vector<std::string>>>(entry)));
        }
    }
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

// -57: a yes/no question carrying two numbers back.
void readRequestPrompt(Message& message) {
    MessageReader& reader = message.getReader();
    const std::string text = reader.readUTF();
    const int32_t a = reader.readInt();
    const int32_t b = reader.readInt();
    GameScreen::getInstance()->showRequestPrompt(text, a, b);
}

// -59: another player's request of a kind.
void readPlayerRequestPrompt(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t kind = reader.readByte();
    const int32_t a = reader.readInt();
    const int32_t b = reader.readInt();
    const std::string text = reader.readUTF();
    GameScreen::getInstance()->showPlayerRequestPrompt(a, b, text, kind);
}

// 47: the world input is reset.
void readWorldInputReset(Message&) {
    if (const std::shared_ptr<GameScreen> screen = GameScreen::instance) screen->resetHudInput();
}

// 39: the second load counter is done; with the first also done, the wait text shows.
void readSecondLoadDone(Message&) {
    GameScreen::secondLoadCounter = 2;
    if (GameScreen::firstLoadCounter >= 2) NoticeBox::showWait();
}

// 29: the zone list.
void readZoneList(Message& message) { GameScreen::getInstance()->readZoneList(message); }

// NPC dialogue, menu and prompt messages.
const MessageRow rows[] = {
    {-70, Stage::Main, &readLongText, "Long NPC text bubble with close or link button"},
    {-59, Stage::Main, &readPlayerRequestPrompt, "Prompt of a kind with two ints and text"},
    {-57, Stage::Main, &readRequestPrompt, "Yes/no prompt with text and two ints"},
    {29, Stage::Main, &readZoneList, "Zone list into GameScreen tables, side panel content 3"},
    {32, Stage::Main, &readNpcMenu, "NPC menu (title and options)"},
    {33, Stage::Main, &readOptionsMenu, "Options menu from texts read until the body ends plus the focused NPC's menu entries"},
    {38, Stage::Main, &readNpcSpeech, "An NPC says a paged text"},
    {39, Stage::Main, &readSecondLoadDone, "Second load counter; wait text when both counters reach 2 (no body)"},
    {47, Stage::Main, &readWorldInputReset, "Reset of the world input (no body)"},
    {94, Stage::Main, &readInfoLine, "Info line on the InfoPanel"},
};

}  // namespace

void readInfoLine(Message& message) { InfoPanel::getInstance()->showMessage(message.getReader().readUTF(), 0); }

MessageRowSpan npcMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
