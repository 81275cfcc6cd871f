#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/Fwd.h"
#include "model/Fwd.h"

namespace rpg {

class CanvasGraphics;
class EffectData;

// What the boss monsters share: the frame step and glide of their orders, their sheets, the
// blows they deal to their victims and the double-width HP bar.
class BossMonsterParts {
public:
    using FrameList = std::vector<int32_t>;

    // One step along a list: the position moves on (back to 0 past the end) and the frame
    // becomes the list's element there.
    static void frameStep(int32_t& position, int32_t& frame, const FrameList& list);
    // Each coordinate moves a quarter of the way (integer division, so it stops within 3 px).
    static void glide(int32_t& x, int32_t& y, int32_t toX, int32_t toY);
    // A new sheet read from the effect resource of its number at the current zoom, with its
    // image. `found` tells whether the resource was there; without it the sheet stays empty.
    static std::shared_ptr<EffectData> loadSheet(int32_t sheet, bool& found);
    // Each known victim takes its damage; the image effect is shown where it stands.
    static void hitVictims(const std::vector<CharacterPtr>& victims, const std::vector<int32_t>& damages,
                           int32_t imageEffectId);
    // A strong dart of kind 24 from the point to each known victim, its damage as HP loss.
    static void throwDarts(const std::vector<CharacterPtr>& victims, const std::vector<int32_t>& damages,
                           int32_t fromX, int32_t fromY);
    // The body: the small image when imageMode, else the sheet's frame; mirrored when the
    // boss does not face right.
    static void paintBody(CanvasGraphics& g, const std::shared_ptr<EffectData>& sheet, int32_t frame,
                          bool imageMode, int32_t imageId, int32_t x, int32_t y, int32_t direction);
    // Two HP-bar frames side by side left and right of x, the bar filling the left one and
    // then the right one (hpPercent / 50 of one frame's width).
    static void paintDoubleHpBar(CanvasGraphics& g, const ImagePtr& hpBarImage, int32_t hpPercent, int32_t x,
                                 int32_t top);
    // The boss ground shadow centred on the point, then the clip back to the camera view.
    static void paintShadow(CanvasGraphics& g, const ImagePtr& shadow, int32_t x, int32_t y);
    static ImagePtr loadShadowImage();
};

}  // namespace rpg
