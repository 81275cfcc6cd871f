/*
 * Plays small-image animations on the map. A play function builds the effect, ties it to a point,
 * character or monster, and appends it to the front or back list. From then on update advances the
 * frame and takes the effect out of its list when it is done, while paint refreshes the position
 * from whatever it follows and draws the current frame. Effects share one paint count, which
 * limits the drawing at zoom 1.
 */
#include "fx/ImageEffect.h"

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "fx/ImageEffectTemplate.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "screens/GameScreen.h"

namespace rpg {

int32_t ImageEffect::paintedCount = 0;

namespace {
void resetImageEffectStatics() { ImageEffect::paintedCount = 0; }
StaticReset imageEffectReset(StartupRank::Effects, &resetImageEffectStatics);

// The table is numbered from 1, as the server and the skill data name templates.
std::shared_ptr<ImageEffectTemplate> templateNumbered(int32_t n) {
    const auto& table = GameScreen::imageEffectTemplates;
    // Number 0 and numbers past the end give null instead of reading outside the table.
    if (n < 1 || size_t(n) > table.size()) return nullptr;
    return table[size_t(n - 1)];
}

template <typename Effect>
std::shared_ptr<Effect> added(std::shared_ptr<Effect> effect, ObjectVector<MapEffectPtr>& list) {
    // The list must be the one the effect's ownList returns, since leave searches only there.
    list.addElement(effect);
    return effect;
}
}  // namespace

ImageEffect::ImageEffect(int32_t templateNumber, int32_t x, int32_t y, int32_t repeats)
    : effectTemplate(templateNumbered(templateNumber)), x(x), y(y), repeats(int16_t(repeats)) {}

std::shared_ptr<ImageEffect> ImageEffect::playAt(int32_t templateNumber, int32_t x, int32_t y, int32_t repeats) {
    return added(std::make_shared<ImageEffect>(templateNumber, x, y, repeats), mapEffects);
}

std::shared_ptr<ImageEffect> ImageEffect::playAtTransformed(int32_t templateNumber, int32_t x, int32_t y,
                                                            int32_t repeats, int32_t transform) {
    auto effect = std::make_shared<ImageEffect>(templateNumber, x, y, repeats);
    effect->transform = transform;
    return added(effect, mapEffects);
}

std::shared_ptr<ImageEffect> ImageEffect::playOnMonster(int32_t templateNumber, const std::shared_ptr<Monster>& on,
                                                        int32_t repeats) {
    // With no monster the effect plays at (0, 0) and follows nothing.
    auto effect = std::make_shared<ImageEffect>(templateNumber, on ? on->x : 0, on ? on->y : 0, repeats);
    effect->monster = on;
    effect->followsMonster = on != nullptr;
    return added(effect, mapEffects);
}

std::shared_ptr<ImageEffect> ImageEffect::playOnCharacter(int32_t templateNumber, const std::shared_ptr<Character>& on,
                                                          int32_t repeats) {
    auto effect = std::make_shared<ImageEffect>(templateNumber, on ? on->x : 0, on ? on->y : 0, repeats);
    effect->character = on;
    effect->followsCharacter = on != nullptr;
    return added(effect, mapEffects);
}

std::shared_ptr<ImageEffect> ImageEffect::playBehind(int32_t templateNumber, int32_t x, int32_t y, int32_t repeats) {
    // The derived class makes leave search the back list and switches off the view test.
    std::shared_ptr<ImageEffect> effect = std::make_shared<BackImageEffect>(templateNumber, x, y, repeats);
    return added(effect, backEffects);
}

void ImageEffect::leave() {
    ObjectVector<MapEffectPtr>& list = ownList();
    for (int32_t i = 0; i < list.size(); ++i) {
        if (list.elementAt(i).get() == this) {
            list.removeElementAt(i);
            // The list may have held the last reference to this effect, so no member may be
            // touched after the removal; update returns straight away for the same reason.
            return;
        }
    }
}

void ImageEffect::update() {
    const int32_t frames = effectTemplate ? int32_t(effectTemplate->frames.size()) : 0;
    ++frameIndex;
    if (frameIndex >= frames) {
        // With 3 frames and 2 repeats, the third update starts the second pass and the sixth
        // removes the effect. A repeat count of 0 or less still plays one pass, because the count
        // is tested only at the end of a pass.
        repeats = int16_t(repeats - 1);
        if (repeats <= 0 || frames == 0) {
            leave();
            return;
        }
        frameIndex = 0;
    }
    if (followsCharacter && GameCanvas::tickCount % DEPARTURE_CHECK_TICKS == 0) {
        // The own character is accepted without being in the character list. A followed monster
        // gets no such check: when it is gone, the effect plays on at its last position.
        const std::shared_ptr<Character> c = character.lock();
        if (!c || (c != Character::myCharacter() && GameScreen::characters.indexOf(c) < 0)) leave();
    }
}

void ImageEffect::paint(CanvasGraphics& g) {
    // Counted before the view test, so an effect outside the view uses up the budget too. The
    // eighth one in a frame is not drawn.
    if (CanvasGraphics::zoom == 1) ++paintedCount;
    if (paintedCount > ZOOM1_BUDGET) return;
    if (followsCharacter) {
        // If the character no longer exists, x and y keep the values of the last paint.
        if (const std::shared_ptr<Character> c = character.lock()) {
            x = c->x;
            y = c->y + MapBackground::groundOffsetY;
        }
    } else if (followsMonster) {
        if (const std::shared_ptr<Monster> m = monster.lock()) {
            x = m->x;
            y = m->y + MapBackground::groundOffsetY;
        }
    }
    if (!effectTemplate || frameIndex < 0 || size_t(frameIndex) >= effectTemplate->frames.size()) return;
    const ImageEffectFrame& frame = effectTemplate->frames[size_t(frameIndex)];
    const int32_t px = x + frame.dx;
    const int32_t py = y + frame.dy;
    if (viewTested()) {
        const int32_t left = GameScreen::cameraX, top = GameScreen::cameraY;
        // Tests the frame's centre point, not its edges: with the camera at x 100 and a screen 240
        // wide, centres from 100 to 340 are drawn.
        const bool inView = px >= left && px <= left + GameScreen::screenWidth && py >= top &&
                            py <= top + GameScreen::screenHeight + VIEW_SLACK_BELOW;
        if (!inView) return;
    }
    SmallImageStore::drawSmallImage(g, frame.imageId, px, py, transform,
                                    CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
}

}  // namespace rpg
