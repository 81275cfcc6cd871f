// Movement, map, zone and travel requests of the RequestService.
#include <string>

#include "core/IntOps.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "model/Character.h"
#include "net/Log.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

std::optional<int32_t> RequestService::positionTileByte(int32_t x, int32_t y) {
    // Before a map is loaded there is no size to divide by and no grid to read.
    if (TileMap::tileSize == 0) return std::nullopt;
    const int32_t column = idiv(x, TileMap::tileSize);
    const int32_t row = idiv(y, TileMap::tileSize);
    // A column off either side of the grid is no tile: the index would read the cell of
    // the next or the previous row.
    if (column < 0 || column >= TileMap::mapWidth) return std::nullopt;
    const int64_t index = int64_t(column) + int64_t(row) * int64_t(TileMap::mapWidth);
    if (index < 0 || uint64_t(index) >= TileMap::tiles.size()) return std::nullopt;
    return TileMap::tiles[size_t(index)] != 0 ? 0 : 1;
}

void RequestService::sendPosition() {
    const CharacterPtr me = Character::myCharacter();
    const int32_t x = me->x;
    const int32_t y = me->y;
    const int32_t lastSentY = me->sentY;
    if (Character::positionReportsStopped) return;
    if (x == me->sentX && y == me->sentY) return;
    if (MessageHandler::messagesHeld) return;
    if (me->inTransport) return;
    if (y <= 0) return;
    if (me->skillTeleported) return;

    auto message = std::make_shared<Message>(-7);
    me->sentX = x;
    me->sentY = y;
    me->sentDirection = me->direction;
    me->sentState = me->actionState;

    // The position is recorded as sent before the lookup, so a character that stands still
    // off the grid is reported (and logged) once, not on every tick.
    const std::optional<int32_t> tileByte = positionTileByte(x, y);
    if (!tileByte) {
        Log::info("position request not sent: no tile at " + std::to_string(x) + "," + std::to_string(y));
        message->cleanup();
        return;
    }
    MessageWriter& w = message->getWriter();
    w.writeByte(*tileByte);
    if (*tileByte == 1 && me->canFly) {
        // Flying costs MP unless a mount carries the character; the floor at 0 holds either way.
        if (!me->mountWorn) {
            int64_t cost = ldiv64(me->baseStatB, -100);
            if (me->form == 1) cost *= 2;
            me->mp += cost;
        }
        if (me->mp < 0) me->mp = 0;
        const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
        screen->mpFlash = true;
        screen->mpFlashTicks = 0;
    }
    w.writeShort(x);
    if (y != lastSentY) w.writeShort(y);
    if (runBuilt("position", message, Road::Game)) GameScreen::moveReportCount += 1;
}

void RequestService::exitMapSpecial() { run("exit map special", -33, Road::Game, nullptr); }

void RequestService::exitMap() { run("exit map", -23, Road::Game, nullptr); }

void RequestService::sendMapEntered() { run("map entered", -39, Road::Game, nullptr); }

void RequestService::requestRevive() { run("revive", -15, Road::Game, nullptr); }

void RequestService::requestReviveAlternative() { run("revive alternative", -16, Road::Game, nullptr); }

void RequestService::changeZone(int32_t zone, int32_t) {
    run("change zone", 21, Road::Game, [&](MessageWriter& w) { w.writeByte(zone); });
}

void RequestService::requestZoneList() { run("zone list", 29, Road::Game, nullptr); }

void RequestService::chooseTravelTarget(int32_t index) {
    run("travel target", -91, Road::Game, [&](MessageWriter& w) { w.writeByte(index); });
}

void RequestService::sendTravelScreenDone() { run("travel screen done", -105, Road::Game, nullptr); }

void RequestService::sendHarvestAction(int32_t kind) {
    run("harvest action", -34, Road::Game, [&](MessageWriter& w) { w.writeByte(kind); });
}

void RequestService::sendHarvestActionSecond(int32_t kind) {
    run("harvest action second", -34, Road::Game, [&](MessageWriter& w) { w.writeByte(kind); });
}

void RequestService::sendElapsedSeconds(int32_t seconds) {
    run("elapsed seconds", -78, Road::Game, [&](MessageWriter& w) { w.writeInt(seconds); });
}

void RequestService::sendLetter(int32_t character) {
    run("letter", -85, Road::Game, [&](MessageWriter& w) { w.writeChar(character); });
}

void RequestService::requestRecoveryItems() { run("recovery items", -114, Road::Game, nullptr); }

void RequestService::sendActionKind(int32_t kind) {
    run("action kind", 125, Road::Game, [&](MessageWriter& w) { w.writeByte(kind); });
}

}  // namespace rpg
