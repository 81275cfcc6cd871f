/*
 * Rebuilds the map state from the server's map message and enters the new map. receiveMapInfo
 * clears the old map and reads the header; if the tile grid can be loaded it handles the body at
 * once, otherwise it asks for the grid and keeps the message until receiveMapGrid takes it up
 * again. Both paths meet in handleMapInfo, which runs readMapBody and catches its faults. The body
 * readers share one reader and fill the static lists of GameScreen and TileMap, so each must
 * consume its section to the last byte, even for records it drops.
 */
#include "data/MapEntry.h"
#include "fx/InfoPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "assist/AssistController.h"
#include "assist/MapTravel.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "store/LocalStore.h"
#include "store/SystemUtil.h"
#include "data/DataAssets.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/MapParticleLayer.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/HarvestNpc.h"
#include "model/MapBackgroundObject.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterFactory.h"
#include "model/MonsterTemplate.h"
#include "model/Npc.h"
#include "model/Waypoint.h"
#include "ui/WrappedTextEntry.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

constexpr const char* MAP_INFO_FAILED = "map info failed: ";
constexpr const char* MAP_GRID_FAILED = "map grid failed: ";

// A copy of a received message whose reader stands where the original's does, so the rest
// of the body can be read later.
MessagePtr keepFrom(Message& message) {
    MessageReader& r = message.getReader();
    // The whole body is copied and the new reader starts at its beginning, so the loop below reads
    // off as many bytes as the original has consumed.
    auto kept = std::make_shared<Message>(message.command, MessageBody(r.body()));
    MessageReader& k = kept->getReader();
    for (int32_t i = 0; i < r.position(); ++i) k.readByte();
    return kept;
}

// A 64-bit field, as wide as the server generation sends it.
int64_t readLongValue(MessageReader& r) { return AssistController::intLongFields ? r.readInt() : r.readLong(); }

bool contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

// --- receipt ------------------------------------------------------------------------------

void MapEntry::receiveMapInfo(Message& message) {
    GameScreen::harvestNpc.reset();
    GameScreen::ownEffect30Shown = false;
    // Both flags go up before anything is read. waitingForMap comes down at the end of
    // readMapBody; while a missing grid is awaited both stay up.
    Character::waitingForMap = true;
    GameCanvas::mapLoading = true;

    GameScreen::clearMapLists();
    GameCanvas::closeDialog();
    TileMap::waypoints.removeAllElements();
    MapPopup::popups.removeAllElements();
    SystemUtil::freeMemory();

    MessageReader& r = message.getReader();
    // Unsigned, so map ids run from 0 to 255; the other header numbers are signed bytes.
    TileMap::mapId = r.readUnsignedByte();
    TileMap::worldRegion = r.readByte();
    TileMap::tileSetId = r.readByte();
    TileMap::backgroundKind = r.readByte();
    r.readByte();  // kept by the map, read by nothing
    TileMap::mapName = r.readUTF();
    TileMap::zoneId = r.readByte();

    try {
        TileMap::loadTileGrid(TileMap::mapId);
    } catch (const std::exception&) {
        // Not packaged: the server sends the grid, and the rest of this message runs then.
        RequestService::getInstance().requestMapData(TileMap::mapId);
        // The reader stands just behind the zone id here, so receiveMapGrid can go straight on
        // with the body without reading the header again.
        MessageHandler::keptMapMessage = keepFrom(message);
        return;
    }
    handleMapInfo(message);
    // This byte follows the body, so it can be read only after handleMapInfo has moved the reader
    // past it. receiveMapGrid does the same on the kept message.
    TileMap::darkMap = r.readByte() != 0;
}

void MapEntry::receiveMapGrid(MessageReader& r) {
    Character::waitingForMap = true;
    GameCanvas::mapLoading = true;
    TileMap::tiles.clear();
    TileMap::tileTypes.clear();
    SystemUtil::freeMemory();
    try {
        const int32_t width = r.readUnsignedByte();
        const int32_t height = r.readUnsignedByte();
        // Two unsigned bytes give at most 255 * 255 = 65025 cells, so the product cannot overflow.
        // A 30 by 20 grid needs 600 bytes, one per cell.
        const int32_t cells = width * height;
        // Checked before anything is made: a grid larger than the body cannot be filled.
        if (cells > r.available()) throwFault(FaultKind::EndOfBody, "map grid larger than its message");
        // Set before the body is handled, because readMapBody works out the map's width in pixels
        // from it.
        TileMap::mapWidth = width;
        TileMap::mapHeight = height;
        TileMap::tiles.assign(size_t(cells), 0);
        for (int32_t i = 0; i < cells; ++i) at(TileMap::tiles, i) = r.readUnsignedByte();
        TileMap::tileTypes.assign(size_t(cells), 0);

        // This second shared pointer keeps the message alive while it is handled, even if
        // keptMapMessage is changed in the meantime.
        const MessagePtr kept = MessageHandler::keptMapMessage;
        Message& message = deref(kept);
        handleMapInfo(message);
        TileMap::darkMap = message.getReader().readByte() != 0;
    } catch (const std::exception& e) {
        Log::reportError(std::string(MAP_GRID_FAILED) + e.what());
        // Nothing was entered: no map is awaited any more, and the kept message is spent.
        MessageHandler::keptMapMessage.reset();
        Character::waitingForMap = false;
        GameCanvas::mapLoading = false;
        return;
    }
    MessageHandler::keptMapMessage.reset();
    GameScreen::getInstance()->switchToMe();
}

// --- the body -----------------------------------------------------------------------------

void MapEntry::handleMapInfo(Message& message) {
    try {
        readMapBody(message);
    } catch (const std::exception& e) {
        Log::reportError(std::string(MAP_INFO_FAILED) + e.what());
        // The game screen with nothing but the own character: never left waiting for a map.
        MapTravel::enterMapAfterFailure();
    }
}

void MapEntry::readMapBody(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr me = Character::myCharacter();
    const int16_t ownX = r.readShort();
    const int16_t ownY = r.readShort();
    // The sent and ground positions are moved along with the current one, so no difference to the
    // old map's position is left over.
    me->x = me->sentX = me->groundX = ownX;
    me->y = me->sentY = me->groundY = ownY;
    const int32_t widthPx = TileMap::mapWidth * TileMap::tileSize;
    // Near a side edge the character is turned: on a map 1200 pixels wide, x from 0 to 100 gives
    // direction 1 and x from 1100 to 1200 gives -1. Anywhere else the direction stays as it was.
    if (ownX >= 0 && ownX <= 100) {
        me->direction = 1;
    } else if (ownX >= widthPx - 100 && ownX <= widthPx) {
        me->direction = -1;
    }

    const int8_t waypointCount = r.readByte();
    // A notice on show follows the own character to its new place.
    if (const std::shared_ptr<InfoPanel> panel = InfoPanel::getInstance(); !panel->info->messages.isEmpty()) {
        // Map position to screen position: with the character at 500 and the camera at 300 the
        // panel goes to 200.
        panel->currentX = me->x - GameScreen::cameraX;
        panel->currentY = me->y - GameScreen::cameraY;
    }
    for (int8_t i = 0; i < waypointCount; ++i) {
        const int16_t left = r.readShort();
        const int16_t top = r.readShort();
        const int16_t right = r.readShort();
        const int16_t bottom = r.readShort();
        const bool byCommand = r.readBoolean();
        const bool forClass = r.readBoolean();
        const std::string label = r.readUTF();
        Waypoint::create(left, top, right, bottom, byCommand, forClass, label);
    }
    SystemUtil::freeMemory();

    readMonsters(r);
    const MonsterPtr pet = me->petMonster;
    // Must come after readMonsters: a pet the message already listed is found by its id and not
    // added twice. Otherwise it is put in at the character's x, with a y 40 less.
    if (pet && !GameScreen::findMonster(pet->monsterId)) {
        pet->loadSprite();
        pet->x = ownX;
        pet->y = ownY - 40;
        GameScreen::monsters.addElement(pet);
    }
    r.readByte();  // spare
    readNpcs(r);
    readMapItems(r);

    TileMap::backgroundObjects.removeAllElements();
    // Emptied before the objects are read, since evictUnusedImages takes this list as the images
    // the new map uses.
    MapBackgroundObject::mapImageKeys.clear();
    const bool decoratedAnyway = TileMap::mapId >= DECORATED_MAP_FIRST && TileMap::mapId <= DECORATED_MAP_LAST;
    if (GameCanvas::lowGraphics && !TileMap::isFightMap() && !decoratedAnyway) {
        // Low graphics shows none of this, but the bytes still have to be read off, three shorts
        // per object and two strings per entry; otherwise backgroundVariant below would be read
        // from the middle of a record.
        const int16_t objects = r.readShort();
        for (int32_t i = 0; i < objects; ++i) {
            r.readShort();
            r.readShort();
            r.readShort();
        }
        const int16_t entries = r.readShort();
        for (int32_t i = 0; i < entries; ++i) {
            r.readUTF();
            r.readUTF();
        }
    } else {
        readBackgroundObjects(r);
        // Has to follow readBackgroundObjects, which lists the images in use; run earlier, it
        // would find that list empty and drop every loaded image.
        evictUnusedImages();
        // The old map's effects and particle layers go before the entries are applied, because
        // applyMapEffectEntry adds to these same lists.
        MapParticleLayer::resetShared();
        EffectList::effects.removeAllElements();
        MapParticleLayer::layers.removeAllElements();
        Effect::dataCache().clear();
        const int16_t entries = r.readShort();
        for (int32_t i = 0; i < entries; ++i) {
            const std::string key = r.readUTF();
            const std::string value = r.readUTF();
            applyMapEffectEntry(key, value);
        }
    }

    TileMap::backgroundVariant = r.readByte();
    const int8_t arrivalMode = r.readByte();
    enterMap(arrivalMode);
    // Lowered after enterMap has returned; a fault earlier in the body skips this line and goes to
    // handleMapInfo's handler.
    Character::waitingForMap = false;
    SystemUtil::freeMemory();
}

void MapEntry::readMonsters(MessageReader& r) {
    const int8_t count = r.readByte();
    for (int8_t i = 0; i < count; ++i) {
        const bool ignoredA = r.readBoolean();
        const bool rooted = r.readBoolean();
        const bool ignoredB = r.readBoolean();
        const bool frozen = r.readBoolean();
        const bool stationary = r.readBoolean();
        const int8_t templateId = r.readByte();
        const int8_t variant = r.readByte();
        // Four or eight bytes, depending on intLongFields; with the wrong width every later field
        // would shift.
        const int64_t hp = readLongValue(r);
        const int8_t ignoredC = r.readByte();
        const int64_t maxHp = readLongValue(r);
        const int16_t x = r.readShort();
        const int16_t y = r.readShort();
        const int8_t state = r.readByte();
        const int8_t elite = r.readByte();
        auto monster = std::make_shared<Monster>(i, ignoredA, rooted, ignoredB, frozen, stationary, templateId, variant,
                                                 hp, ignoredC, maxHp, x, y, state, elite);
        monster->isLarge = r.readBoolean();
        // A group of moving monsters stands spread out, alternately facing.
        if (deref(at(Monster::monsterTemplates, templateId)).moveKind != 0) {
            // Monsters 0, 3, 6 and so on get direction -1, the others 1.
            monster->direction = imod(i, 3) == 0 ? -1 : 1;
            // The shift runs from +10 down to -9 and repeats every 20 monsters: index 0 moves by
            // +10, 5 by +5, 10 not at all, 19 by -9.
            monster->x = monster->x + 10 - imod(i, 20);
        }
        monster->isPet = false;
        GameScreen::monsters.addElement(MonsterFactory::forRecord(monster, i));
    }
}

// Template 6 is left out in every case, 16 up to and including task 5, and 7, 8 and 9 until task 7
// has passed step 1. At task 7, step 1 still hides them and step 2 shows them.
bool MapEntry::npcSkipped(int32_t templateId) {
    if (templateId == 6) return true;
    if (templateId == 7 || templateId == 8 || templateId == 9 || templateId == 16) {
        // Without a task record no task holds these NPCs back.
        const auto task = Character::myCharacter()->taskRecord;
        if (!task) return false;
        if (templateId == 16) return task->taskId <= 5;
        return task->taskId < 7 || (task->taskId == 7 && task->stepIndex <= 1);
    }
    return false;
}

void MapEntry::readNpcs(MessageReader& r) {
    const int8_t count = r.readByte();
    for (int8_t i = 0; i < count; ++i) {
        const int8_t state = r.readByte();
        const int16_t x = r.readShort();
        const int16_t y = r.readShort();
        const int8_t templateId = r.readByte();
        const int16_t value = r.readShort();
        // Tested after the whole record has been read, so the next one starts at the right byte.
        // The index i still counts skipped records, so an NPC keeps its place in the message as
        // its number.
        if (npcSkipped(templateId)) continue;
        if (templateId == HARVEST_TEMPLATE) {
            const std::shared_ptr<HarvestNpc> plant = HarvestNpc::create(i, state, x, y, HARVEST_TEMPLATE, value);
            // Kept apart from the list as well; receiveMapInfo resets this pointer for the next
            // map. The plant keeps its y as sent, while other NPCs are set 3 lower.
            GameScreen::harvestNpc = plant;
            RequestService::getInstance().sendHarvestAction(HarvestNpc::REQUEST_STATE);
            GameScreen::npcs.addElement(plant);
        } else {
            GameScreen::npcs.addElement(std::make_shared<Npc>(i, state, x, y + 3, templateId, value));
        }
    }
}

void MapEntry::readMapItems(MessageReader& r) {
    const int8_t count = r.readByte();
    for (int8_t i = 0; i < count; ++i) {
        const int16_t itemId = r.readShort();
        const int16_t templateId = r.readShort();
        const int16_t x = r.readShort();
        const int16_t y = r.readShort();
        const int32_t ownerId = r.readInt();
        // The extra short is present only for owner -2, so a record is 12 bytes long, or 14 with
        // it. Reading it for other owners would eat into the next item.
        const int32_t orbit = ownerId == -2 ? r.readShort() : 0;
        auto item = std::make_shared<MapItem>(ownerId, itemId, templateId, x, y, orbit);
        bool present = false;
        // An item whose id is already on the list is dropped, so the first one stays. Null entries
        // are passed over.
        for (int32_t k = 0; k < GameScreen::mapItems.size() && !present; ++k) {
            const MapItemPtr other = GameScreen::mapItems.elementAt(k);
            present = other && other->mapItemId == itemId;
        }
        if (!present) GameScreen::mapItems.addElement(item);
    }
}

void MapEntry::readBackgroundObjects(MessageReader& r) {
    const int16_t count = r.readShort();
    for (int32_t k = 0; k < count; ++k) {
        const int16_t objectId = r.readShort();
        const int16_t column = r.readShort();
        const int16_t row = r.readShort();
        const std::shared_ptr<MapBackgroundObject> model = TileMap::findBackgroundObjectTemplate(objectId);
        // An object without a template is left out, but its three shorts are already consumed and
        // k still counts it.
        if (!model) continue;
        auto object = std::make_shared<MapBackgroundObject>();
        object->objectId = objectId;
        object->imageId = model->imageId;
        object->offsetX = model->offsetX;
        object->offsetY = model->offsetY;
        object->layer = model->layer;
        object->x = column * TileMap::tileSize;
        object->y = row * TileMap::tileSize;
        if (TileMap::isRepeatedBackgroundObject(objectId)) {
            // Repeated objects alternate: even places in the message stay plain, odd ones are
            // mirrored, except on UNMIRRORED_MAP. Because k counts skipped objects too, two
            // neighbours that are both drawn can face the same way.
            object->transform = (imod(k, 2) == 1 && TileMap::mapId != UNMIRRORED_MAP) ? CanvasGraphics::TRANS_MIRROR : 0;
        }
        loadBackgroundImage(object->imageId);
        const std::string key = MapBackgroundObject::plainKey(object->imageId);
        if (!contains(MapBackgroundObject::mapImageKeys, key)) MapBackgroundObject::mapImageKeys.push_back(key);
        object->prepareTint();
        TileMap::backgroundObjects.addElement(object);
    }
}

void MapEntry::loadBackgroundImage(int32_t imageId) {
    const std::string key = MapBackgroundObject::plainKey(imageId);
    // A cached blank counts as well, so the server is not asked again for the same picture while
    // the blank stays in the cache.
    if (MapBackgroundObject::backgroundImageCache.count(key)) return;
    ImagePtr image;
    // The sources are tried in turn: a stored copy for this zoom, the packaged image, then a
    // blank. Below zoom 2 the store is not looked at.
    if (CanvasGraphics::zoom >= 2) {
        const std::optional<ByteArray> bytes =
            LocalStore::readBytes(std::to_string(CanvasGraphics::zoom) + STORED_IMAGE_SEPARATOR + key);
        bool passes = bytes && !bytes->empty();
        if (passes && MapBackgroundObject::imageLengthTable) {
            // An image the table does not cover fails the check (and is loaded as packaged).
            const std::vector<int8_t>& table = *MapBackgroundObject::imageLengthTable;
            // The table holds each image's length modulo 127: a file of 1000 bytes must have the
            // entry 111, as 1000 - 7 * 127 = 111. A negative entry never matches. Without a table
            // any non-empty copy passes.
            passes = imageId >= 0 && size_t(imageId) < table.size() &&
                     int64_t(bytes->size()) % 127 == int64_t(table[size_t(imageId)]);
        }
        if (passes) image = Image::createImage(*bytes);
    }
    if (!image) {
        image = Image::loadImage(DataAssets::objectImageName(imageId));
        if (!image) {
            // Drawn blank until the server sends the picture.
            image = Image::createImage(1, 1);
            RequestService::getInstance().requestBackgroundImage(imageId);
        }
    }
    MapBackgroundObject::backgroundImageCache[key] = image;
    if (!contains(MapBackgroundObject::loadedImageKeys, key)) MapBackgroundObject::loadedImageKeys.push_back(key);
}

void MapEntry::evictUnusedImages() {
    std::vector<std::string>& loaded = MapBackgroundObject::loadedImageKeys;
    // The index moves on only past a key that is kept. After an erase the next key has slid into
    // slot i, and stepping further would miss it. evictImage comes first because it takes the key
    // from that slot.
    for (size_t i = 0; i < loaded.size();) {
        if (contains(MapBackgroundObject::mapImageKeys, loaded[i])) {
            ++i;
            continue;
        }
        MapBackgroundObject::evictImage(loaded[i]);
        loaded.erase(loaded.begin() + std::ptrdiff_t(i));
    }
}

void MapEntry::applyMapEffectEntry(const std::string& key, const std::string& value) {
    if (key == EFFECT_KEY) {
        // Effects are dropped at any level above 0, while particle layers below are still added at
        // level 1. Entries with another key are ignored.
        if (GameCanvas::graphicsLevel > 0) return;
        const std::vector<std::string> parts = GameMath::split(value, EFFECT_VALUE_SEPARATOR);
        std::vector<int32_t> n;
        n.reserve(parts.size());
        for (const std::string& part : parts) n.push_back(parseInt(part));
        int32_t loops = -1, pauseTicks = 1;
        // Both values are taken together: an entry with just five keeps the defaults, -1 loops and
        // a pause of 1.
        if (n.size() >= 6) {
            loops = n[4];
            pauseTicks = n[5];
        }
        // Needs at least four values, and the second one goes in as the fourth argument: 5, 1,
        // 200, 300 makes Effect(5, 200, 300, 1, -1, 1).
        auto effect = std::make_shared<Effect>(at(n, 0), at(n, 2), at(n, 3), at(n, 1), loops, pauseTicks);
        // The entry's further values are the play mode and mode 0's idle loop.
        if (n.size() >= 7) effect->mode = n[6];
        // The loop's two ends also come as a pair; with eight values the eighth is ignored.
        if (n.size() >= 9) {
            effect->loopStart = n[7];
            effect->loopEnd = n[8];
        }
        EffectList::add(effect);
    } else if (key == PARTICLE_KEY) {
        if (GameCanvas::graphicsLevel <= 1) MapParticleLayer::addParticleLayer(parseInt(value));
    }
}

}  // namespace rpg
