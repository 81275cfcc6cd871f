#pragma once

#include <cstdint>
#include <memory>

#include "fx/MapEffect.h"

namespace rpg {

class Character;

// A small-image animation (an image effect template of the game data) played on the map,
// at a point or following a character, for a number of loops; it leaves the map list once
// its loops are played.
// TODO(fx): the paint of the frames, the behind-the-world list and the
// effects' other play modes.
class ImageEffect : public MapEffect {
public:
    ImageEffect(int32_t templateId, int32_t x, int32_t y, int32_t loops);

    void update() override;

    // Shown at a map point.
    static std::shared_ptr<ImageEffect> createImageEffect(int32_t templateId, int32_t x, int32_t y, int32_t loops);
    // Shown on a character, following it.
    static std::shared_ptr<ImageEffect> addCharacterEffect(int32_t templateId, const std::shared_ptr<Character>& on,
                                                           int32_t loops);

    int32_t templateId = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t loops = 1;
    int32_t frame = 0;
    // Followed while it lives; the character keeps no reference back.
    std::weak_ptr<Character> character;
};

}  // namespace rpg
