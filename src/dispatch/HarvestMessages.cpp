#include <iterator>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/Fault.h"
#include "dispatch/MessageFamilies.h"
#include "model/HarvestNpc.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "platform/Clock.h"
#include "screens/GameScreen.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

namespace {

// The bottom menu's entries for the plant: choosing one sends the menu request for it.
constexpr int32_t ACTION_HARVEST_MENU = 888392;
constexpr int8_t SUB_STATE = 0, SUB_MENU = 1, SUB_DROP = 2;

// -34 sub-code 0: the plant's whole state; without a plant on the map nothing more is read.
// Each field is written as it is read, so a body cut short keeps what came before the cut.
void readHarvestState(MessageReader& r) {
    const std::shared_ptr<HarvestNpc> plant = GameScreen::harvestNpc;
    if (!plant) return;
    Log::info("harvest plant: state");
    plant->plantImageId = r.readShort();
    plant->label = r.readUTF();
    // Two numbers and a byte the client has no use for.
    r.readShort();
    r.readShort();
    r.readByte();
    plant->pieceCount = r.readShort();
    plant->pieceMax = r.readShort();
    Log::info("harvest plant: pieces " + std::to_string(plant->pieceCount));
    r.readUTF();  // a text the client has no use for
    plant->secondsLeft = r.readInt();
    const int32_t total = r.readByte();
    if (total < 0) throw Fault(FaultKind::IndexOutOfRange, "harvest plant: negative piece total");
    plant->pieceOffsetX.assign(size_t(total), 0);
    plant->pieceOffsetY.assign(size_t(total), 0);
    for (size_t i = 0; i < size_t(total); ++i) {
        plant->pieceOffsetX[i] = r.readByte();
        plant->pieceOffsetY[i] = r.readByte();
    }
    plant->regrowing = r.readBoolean();
    plant->lastSecondTime = platform::Clock::current().currentTimeMillis();
    plant->popupDirty = true;
}

// -34 sub-code 1: the commands offered for the plant, one text each while bytes remain.
void readHarvestMenu(MessageReader& r) {
    ObjectVector<CommandPtr> commands;
    while (r.available() > 0) {
        commands.addElement(std::make_shared<Command>(r.readUTF(), GameCanvas::instance, ACTION_HARVEST_MENU, nullptr));
    }
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

// -34 sub-code 2: pieces drop down to a target, with a new countdown.
void readHarvestDrop(MessageReader& r) {
    const std::shared_ptr<HarvestNpc> plant = GameScreen::harvestNpc;
    if (!plant) throw Fault(FaultKind::NullAccess, "harvest drop without a harvest plant");
    plant->pieceTarget = r.readShort();
    plant->secondsLeft = r.readInt();
    plant->lastSecondTime = platform::Clock::current().currentTimeMillis();
    plant->popupDirty = true;
    plant->harvesting = true;
}

void readHarvest(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t sub = r.readByte();
    Log::info("harvest plant message " + std::to_string(sub));
    if (sub == SUB_STATE) {
        readHarvestState(r);
    } else if (sub == SUB_MENU) {
        readHarvestMenu(r);
    } else if (sub == SUB_DROP) {
        readHarvestDrop(r);
    }
}

const MessageRow rows[] = {
    {-34, Stage::Main, &readHarvest, "Harvest NPC: whole state (0), command menu (1), piece drop and new countdown (2)"},
};

}  // namespace

MessageRowSpan harvestMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
