#pragma once

#include <cstdint>
#include <memory>

#include "fx/MapEffect.h"

namespace rpg {

class Character;
class ImageEffectTemplate;
class Monster;

// A small-image animation (an image effect template of the game data) played on the map at
// a point, on a character or on a monster, a number of passes (at least one); it leaves its
// list once they are played, or when the other player it follows leaves the map.
class ImageEffect : public MapEffect {
public:
    // At zoom 1 at most this many image effects of both kinds are painted a frame.
    static constexpr int32_t ZOOM1_BUDGET = 7;
    // The view test reaches this far below the camera's bottom edge.
    static constexpr int32_t VIEW_SLACK_BELOW = 30;
    // How often an effect looks whether the player it follows is still on the map.
    static constexpr int32_t DEPARTURE_CHECK_TICKS = 11;

    // Template number n is entry n - 1 of the game screen's template table.
    ImageEffect(int32_t templateNumber, int32_t x, int32_t y, int32_t repeats);

    void update() override;
    void paint(CanvasGraphics& g) override;

    // Each makes the effect and appends it to its list.
    static std::shared_ptr<ImageEffect> playAt(int32_t templateNumber, int32_t x, int32_t y, int32_t repeats);
    static std::shared_ptr<ImageEffect> playAtTransformed(int32_t templateNumber, int32_t x, int32_t y,
                                                          int32_t repeats, int32_t transform);
    static std::shared_ptr<ImageEffect> playOnMonster(int32_t templateNumber, const std::shared_ptr<Monster>& on,
                                                      int32_t repeats);
    static std::shared_ptr<ImageEffect> playOnCharacter(int32_t templateNumber, const std::shared_ptr<Character>& on,
                                                        int32_t repeats);
    // Behind the world, in the back list, drawn without the view test.
    static std::shared_ptr<ImageEffect> playBehind(int32_t templateNumber, int32_t x, int32_t y, int32_t repeats);

    // Image effects painted this frame; the world paint sets it to 0 before it paints.
    static int32_t paintedCount;

    // Null when the table has no such entry: the effect then leaves at its first update.
    std::shared_ptr<ImageEffectTemplate> effectTemplate;
    int32_t frameIndex = 0;
    int32_t x = 0;
    int32_t y = 0;
    // Followed while they live; neither keeps a reference back.
    std::weak_ptr<Character> character;
    std::weak_ptr<Monster> monster;
    bool followsCharacter = false;
    bool followsMonster = false;
    int16_t repeats = 1;
    int32_t transform = 0;

protected:
    virtual ObjectVector<MapEffectPtr>& ownList() const { return mapEffects; }
    virtual bool viewTested() const { return true; }

private:
    void leave();
};

// An image effect of the back list, drawn by a side-panel view, without the view test.
class BackImageEffect final : public ImageEffect {
public:
    using ImageEffect::ImageEffect;

protected:
    ObjectVector<MapEffectPtr>& ownList() const override { return backEffects; }
    bool viewTested() const override { return false; }
};

}  // namespace rpg
