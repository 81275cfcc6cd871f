/*
 * Plays sprite-sheet animations tick by tick. A constructor makes sure the shared cache has an
 * entry for the effect's id, from packaged files or by asking the server, and the sheet is then
 * looked up by id when needed instead of being held. Apart from the built-in ids, update() first
 * moves the position by the play mode, then turns it into a frame, and from the last position on
 * lets endOfPass() hide, pause, restart or remove the effect. Painting uses the frame and
 * visibility that the last update left.
 */
#include "fx/Effect.h"

#include "store/DataReader.h"
#include "core/Fault.h"
#include "data/TileMap.h"
#include "fx/EffectData.h"
#include "fx/EffectList.h"
#include "fx/FxAssets.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "app/ResourceLoader.h"

namespace rpg {

namespace {
// One row per built-in id, one entry per tick: id 44 takes row 2 and shows frame 4 for five ticks,
// then frame 5 for five. The rows must cover BUILT_IN_FIRST to BUILT_IN_LAST, since update()
// indexes them by id without a check.
constexpr std::array<std::array<int32_t, 10>, 5> BUILT_IN_FRAMES = {{
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2, 3, 3, 3, 3, 3},
    {4, 4, 4, 4, 4, 5, 5, 5, 5, 5},
    {6, 6, 6, 6, 6, 7, 7, 7, 7, 7},
    {8, 8, 8, 8, 8, 9, 9, 9, 9, 9},
}};

bool isBuiltIn(int32_t id) { return id >= Effect::BUILT_IN_FIRST && id <= Effect::BUILT_IN_LAST; }

// Ids 62 to 65 sound halfway through each pass.
bool soundsHalfway(int32_t id) { return id >= 62 && id <= 65; }
}  // namespace

Effect::Effect(int32_t id, int32_t x, int32_t y, int32_t layer, int32_t repeats, int32_t pauseTicks)
    : id(id), x(x), y(y), repeats(repeats), pauseTicks(pauseTicks), layer(layer) {
    ensureData();
}

Effect::Effect(int32_t id, const std::shared_ptr<Character>& character, int32_t layer, int32_t repeats,
               int32_t pauseTicks, int32_t alwaysShown)
    : id(id), mode(4), character(character), repeats(repeats), pauseTicks(pauseTicks), layer(layer),
      alwaysShown(int8_t(alwaysShown)), facing(-1) {
    if (character) {
        x = character->x;
        y = character->y;
    }
    ensureData();
}

// The cache is the list the server's effect-data message looks its target up in.
std::vector<std::shared_ptr<EffectData>>& Effect::dataCache() { return EffectData::loadedEffects; }

std::shared_ptr<EffectData> Effect::findData(int32_t id) { return EffectData::findLoaded(id); }

void Effect::cacheData(const std::shared_ptr<EffectData>& data) {
    auto& cache = dataCache();
    cache.push_back(data);
    // The new sheet is added before the trim, so it is among those kept: the 11th entry takes the
    // size past 10, the oldest five go and six stay.
    if (TileMap::mapId != UNLIMITED_CACHE_MAP && int32_t(cache.size()) > CACHE_LIMIT) {
        cache.erase(cache.begin(), cache.begin() + CACHE_DROP);
    }
}

void Effect::ensureData() {
    if (findData(id)) return;
    auto data = std::make_shared<EffectData>();
    data->id = id;
    const int32_t resourceId = isBuiltIn(id) ? BUILT_IN_SHEET : id;
    const std::string name = FxAssets::effectDataName(CanvasGraphics::zoom, resourceId);
    if (ResourceLoader::open(name)) {
        if (resourceId >= EFFECT_FILE_FIRST && resourceId <= EFFECT_FILE_LAST) {
            data->loadEffectResource(name);
        } else {
            data->loadSpriteResource(name);
        }
        data->image = Image::loadImage(FxAssets::effectImageName(resourceId));
    } else {
        // The entry is cached even without an image, so further effects of this id find it and do
        // not ask again while it stays; nothing is painted until it has an image.
        RequestService::getInstance().requestEffectData(resourceId);
    }
    cacheData(data);
}

void Effect::removeFromList() {
    ObjectVector<EffectPtr>& list = EffectList::effects;
    for (int32_t i = 0; i < list.size(); ++i) {
        // Compared by identity, because several effects with the same id can be in the list at
        // once.
        if (list.elementAt(i).get() == this) {
            list.removeElementAt(i);
            return;
        }
    }
}

void Effect::update() {
    if (isBuiltIn(id)) {
        const auto& frames = BUILT_IN_FRAMES[size_t(id - BUILT_IN_FIRST)];
        frame = frames[size_t(position) % frames.size()];
        position = position + 1 >= int32_t(frames.size()) ? 0 : position + 1;
        return;
    }
    const std::shared_ptr<EffectData> data = findData(id);
    if (!data || !data->image) return;
    // The sheet may be dropped from the cache by an effect made during this update.
    const std::vector<int16_t> sequence = data->sequence;
    try {
        const int32_t length = int32_t(sequence.size());
        if (length == 0) throwFault(FaultKind::IndexOutOfRange, "effect without a sequence");
        if (!started) {
            started = true;
            const int32_t n = length - 1;
            // Modes other than 1 start at a random place, which keeps effects made together from
            // running in step; mode 0 then draws again within its loop.
            if (n >= 1 && mode != 1) position = GameMath::randomRange(0, n);
            if (mode == 0) position = GameMath::randomRange(loopStart, loopEnd);
        }
        advance(length);
        if (position == length / 2 && soundsHalfway(id)) {
            SoundManager::getInstance()->playSoundAt(x, y, SoundManager::EFFECT_SPECIAL, SoundManager::effectVolume);
        }
        if (position <= length - 1) {
            frame = at(sequence, position);
            // The paint takes the frame from the sheet; one it does not have ends the effect here.
            at(data->frames, frame);
        }
        // Before the last position the pass goes on, and an effect hidden at its previous end
        // shows again. With a length of 6, positions 0 to 4 return here; 5 and the resting value 6
        // reach endOfPass() on every tick, which is how the pause gets counted.
        if (position < length - 1) {
            visible = true;
            return;
        }
        endOfPass();
    } catch (const Fault&) {
        // Data that does not fit the effect (a position outside the sequence) ends it.
        removeFromList();
    }
}

void Effect::advance(int32_t length) {
    switch (mode) {
        case 0: {
            if (const CharacterPtr own = Character::myCharacter()) {
                const bool near = own->x >= x - TRIGGER_REACH && own->x <= x + TRIGGER_REACH &&
                                  own->y >= y - TRIGGER_REACH && own->y <= y + TRIGGER_REACH;
                // With a loop of 2 to 6, idling runs 2, 3, 4, 5 and back to 2. The own character
                // being near at 4 sets 6, and the step below makes it 7 in the same tick; at
                // exactly 2 the trigger waits a tick.
                if (near && loopStart < position && position < loopEnd) {
                    position = loopEnd;
                    holding = true;
                }
            }
            if (holding) {
                if (position < length) ++position;
            } else {
                ++position;
                if (position == loopEnd) position = loopStart;
            }
            break;
        }
        case 1:
        case 3:
            if (position < length) ++position;
            break;
        case 2:
            if (position < length) ++position;
            // The counter times the mirroring here, not a pause, and runs through the whole pass;
            // endOfPass() leaves it alone in this mode.
            if (++pauseCounter == pauseTicks) {
                pauseCounter = 0;
                facing = GameMath::randomBelow(2);
            }
            break;
        case 4:
            if (const CharacterPtr c = character.lock()) {
                x = c->x;
                y = c->y;
            }
            if (position < length) ++position;
            break;
        default:
            break;
    }
}

bool Effect::countPause() {
    // With pauseTicks 3, two calls return false and the third returns true. The test is for
    // equality and the counter is already 1 at the first call, so 0 or -1 does not end a pause.
    if (++pauseCounter != pauseTicks) return false;
    pauseCounter = 0;
    --repeats;
    position = 0;
    return true;
}

void Effect::endOfPass() {
    passEnded = true;
    if (mode == 0 || mode == 3) visible = false;
    // Whoever updates an effect holds a reference for the call, so leaving the list is safe.
    if (pauseTicks == -1) removeFromList();
    if (mode == 2) {
        position = 0;
        return;
    }
    if (mode == 4) {
        if (repeats == -1) {
            position = 0;
            return;
        }
        if (countPause() && repeats == 0) {
            if (const CharacterPtr c = character.lock()) c->removeEffects(0, id);
        }
        return;
    }
    // Mode 1 rests on its last frame between passes, but the final pass hides at its end and waits
    // out the pause unseen.
    if (mode == 1 && repeats == 1) visible = false;
    holding = false;
    // Kept apart from countPause(), which would lower -1 to -2 and so lose the endless meaning
    // after one pass.
    if (repeats == -1) {
        if (++pauseCounter == pauseTicks) {
            pauseCounter = 0;
            position = 0;
            if (pauseTicks >= 2) facing = GameMath::randomBelow(2);
        }
        return;
    }
    if (countPause() && repeats == 0) removeFromList();
}

void Effect::paintFrameAt(CanvasGraphics& g, int32_t atX, int32_t atY) {
    if (!visible) return;
    const std::shared_ptr<EffectData> data = findData(id);
    if (!data || !data->image) return;
    try {
        data->paintFrame(g, frame, atX, atY, facing, layer);
    } catch (const Fault&) {
        // A frame the sheet does not have paints nothing.
    }
}

void Effect::paint(CanvasGraphics& g) { paintFrameAt(g, x, y); }

void Effect::paintAt(CanvasGraphics& g, int32_t dx, int32_t dy) { paintFrameAt(g, x + dx, y + dy); }

}  // namespace rpg
