#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Object.h"
#include "fx/Fwd.h"

namespace rpg {

class CanvasGraphics;
class Character;
class EffectData;

// One playing sprite-sheet effect, on the map (in the effect list) or attached to a
// character. All effects share one small cache of sheets by effect id, filled from the
// packaged files or, failing that, from the server.
//
// Play modes: 0 idles in [loopStart, loopEnd) until the own character comes within 50 px,
// then plays out, hides, pauses and starts again; 1 plays `repeats` passes with a pause on
// the last frame; 2 loops for ever, mirrored at random every `pauseTicks` ticks; 3 is mode 1
// hidden at every end; 4 follows its character. Any other mode holds its frame.
class Effect : public Object {
public:
    // Ids 42 to 46 have no sequence of their own: two frames of this sheet, five ticks each.
    static constexpr int32_t BUILT_IN_FIRST = 42;
    static constexpr int32_t BUILT_IN_LAST = 46;
    static constexpr int32_t BUILT_IN_SHEET = 106;
    // Packaged sheets of this id range are effect files; others are read as sprite files.
    static constexpr int32_t EFFECT_FILE_FIRST = 101;
    static constexpr int32_t EFFECT_FILE_LAST = 199;
    // The cache keeps at most this many sheets (dropping the oldest five), except on one map.
    static constexpr int32_t CACHE_LIMIT = 10;
    static constexpr int32_t CACHE_DROP = 5;
    static constexpr int32_t UNLIMITED_CACHE_MAP = 130;
    // Mode 0's trigger distance around the effect.
    static constexpr int32_t TRIGGER_REACH = 50;

    // On the map: mode 1, facing 0. The caller adds it to the effect list.
    Effect(int32_t id, int32_t x, int32_t y, int32_t layer, int32_t repeats, int32_t pauseTicks);
    // Attached to a character: mode 4, facing -1. The caller hands it to the character.
    Effect(int32_t id, const std::shared_ptr<Character>& character, int32_t layer, int32_t repeats, int32_t pauseTicks,
           int32_t alwaysShown);

    int32_t id = 0;
    int32_t mode = 1;
    int32_t loopStart = -1;
    int32_t loopEnd = -1;
    // Mode 0: the trigger fired and the sequence plays on past the loop.
    bool holding = false;
    // Followed by an attached effect; the character owns the effect, not the other way round.
    std::weak_ptr<Character> character;
    // Index into the sheet's sequence, and the frame painted.
    int32_t position = 0;
    int32_t frame = 0;
    int32_t x = 0;
    int32_t y = 0;
    // Passes still to play; -1 for ever.
    int32_t repeats = 0;
    // Ticks waited at the end of a pass; -1 ends the effect at its first end.
    int32_t pauseTicks = -1;
    int32_t pauseCounter = 0;
    bool visible = true;
    int32_t layer = 0;
    // Attached effects: 0 paints them only while the character stands or idles.
    int32_t alwaysShown = 0;
    // Handed to the frame paint: 0 as drawn, 1 mirrored, -1 never lifted.
    int32_t facing = 0;
    bool started = false;
    // A pass has reached its last frame (its holder may drop the effect then).
    bool passEnded = false;

    // One tick of play.
    virtual void update();
    virtual void paint(CanvasGraphics& g);
    void paintAt(CanvasGraphics& g, int32_t dx, int32_t dy);

    // The shared sheet cache, oldest first.
    static std::vector<std::shared_ptr<EffectData>>& dataCache();
    static std::shared_ptr<EffectData> findData(int32_t id);
    static void cacheData(const std::shared_ptr<EffectData>& data);

private:
    void ensureData();
    void advance(int32_t length);
    void endOfPass();
    // Counts one tick of the pause; true when the pause ended and a pass was used up.
    bool countPause();
    void removeFromList();
    void paintFrameAt(CanvasGraphics& g, int32_t atX, int32_t atY);
};

}  // namespace rpg
