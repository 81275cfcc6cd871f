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
#include "screens/GameScreen.h"
#include "ui/Command.h"
#include "ui/Menu.h"

namespace rpg {

namespace {

// The bottom menu's entries for the plant: choosing one sends the menu request for it.
constexpr int32_t ACTION_HARVEST_MENU = 888392;
constexpr int8_t SUB_STATE = 0, SUB_MENU = 1, SUB_DROP = 2;

// -34 sub-code 0: the plant's whole state; without a plant on the map nothing more is read.
void readHarvestState(MessageReader& r) {
    const std::shared_ptr<HarvestNpc> plant = GameScreen::harvestNpc;
    if (!plant) return;
    Log::info("harvest plant: state");
    const int32_t image = r.readShort();
    const std::string name = r.readUTF();
    // Two numbers and a byte the client has no use for.
    r.readShort();
    r.readShort();
    r.readByte();
    const int32_t count = r.readShort();
    const int32_t max = r.readShort();
    Log::info("harvest plant: pieces " + std::to_string(count));
    r.readUTF();  // a text the client has no use for
    const int32_t seconds = r.readInt();
    const int32_t total = r.readByte();
    if (total < 0) throw Fault(FaultKind::IndexOutOfRange, "harvest plant: negative piece total");
    std::vector<int32_t> xs, ys;
    xs.reserve(size_t(total));
    ys.reserve(size_t(total));
    for (int32_t i = 0; i < total; ++i) {
        xs.push_back(r.readByte());
        ys.push_back(r.readByte());
    }
    const bool regrowing = r.readBoolean();
    plant->setState(image, name, count, max, seconds, std::move(xs), std::move(ys), regrowing);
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
    const int32_t target = r.readShort();
    const int32_t seconds = r.readInt();
    plant->setHarvestResult(target, seconds);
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
