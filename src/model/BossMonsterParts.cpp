/*
 * Holds stateless helpers that a boss calls from its own tick and paint code. The movement helpers
 * change the caller's coordinates and frame counters through references, the blow helpers walk a
 * victim list beside a damage list, and the paint helpers draw at the point they are given.
 * Whatever must last between ticks stays with the caller.
 */
#include "model/BossMonsterParts.h"
#include "fx/ImageEffect.h"
#include "model/Character.h"

#include <algorithm>

#include "store/DataReader.h"
#include "core/Fault.h"
#include "fx/EffectData.h"
#include "fx/FxAssets.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "model/DartEffect.h"
#include "model/GroundShadow.h"
#include "model/ModelAssets.h"
#include "app/ResourceLoader.h"
#include "screens/GameScreen.h"

namespace rpg {

void BossMonsterParts::frameStep(int32_t& position, int32_t& frame, const FrameList& list) {
    // An empty list (a server list may be one) holds the frame where it is.
    if (list.empty()) return;
    // The position moves before it is read, so a list started at 0 shows element 1 first and
    // element 0 after the wrap. The range test also catches a position left over from a longer
    // list.
    position += 1;
    if (position >= int32_t(list.size()) || position < 0) position = 0;
    frame = at(list, position);
}

void BossMonsterParts::glide(int32_t& x, int32_t& y, int32_t toX, int32_t toY) {
    if (x == toX && y == toY) return;
    // Division truncates toward zero, so the steps shrink and then stop: 10 px away moves 2, then
    // 2, 1, 1 and 1, and rests 3 px short.
    x += (toX - x) / 4;
    y += (toY - y) / 4;
}

std::shared_ptr<EffectData> BossMonsterParts::loadSheet(int32_t sheet, bool& found) {
    auto data = std::make_shared<EffectData>();
    data->id = sheet;
    const std::string name = FxAssets::effectDataName(CanvasGraphics::zoom, sheet);
    // Opened once just to learn whether the resource exists. The returned sheet is never null, so
    // a caller may read its width and height even when nothing was found.
    found = ResourceLoader::open(name) != nullptr;
    if (found) {
        data->loadEffectResource(name);
        data->image = Image::loadImage(FxAssets::effectImageName(sheet));
    }
    return data;
}

void BossMonsterParts::hitVictims(const std::vector<CharacterPtr>& victims, const std::vector<int32_t>& damages,
                                  int32_t imageEffectId) {
    // The two lists are parallel: a null victim is skipped, but its index still counts, so the
    // later victims keep their own damage.
    for (size_t i = 0; i < victims.size(); ++i) {
        const CharacterPtr& victim = victims[i];
        if (!victim) continue;
        victim->takeDamage(at(damages, int64_t(i)), 0, false, false);
        ImageEffect::playAt(imageEffectId, victim->x, victim->y, 1);
    }
}

void BossMonsterParts::throwDarts(const std::vector<CharacterPtr>& victims, const std::vector<int32_t>& damages,
                                  int32_t fromX, int32_t fromY) {
    for (size_t i = 0; i < victims.size(); ++i) {
        if (!victims[i]) continue;
        DartEffect::launchDartEffect(fromX, fromY, true, at(damages, int64_t(i)), 0, victims[i], 24);
    }
}

void BossMonsterParts::paintBody(CanvasGraphics& g, const std::shared_ptr<EffectData>& sheet, int32_t frame,
                                 bool imageMode, int32_t imageId, int32_t x, int32_t y, int32_t direction) {
    // Every direction other than 1 is drawn mirrored, 0 included.
    const bool mirrored = direction != 1;
    if (imageMode) {
        SmallImageStore::drawSmallImage(g, imageId, x, y - 9,
                                        mirrored ? CanvasGraphics::TRANS_MIRROR : CanvasGraphics::TRANS_NONE,
                                        CanvasGraphics::BOTTOM | CanvasGraphics::HCENTER);
    } else if (sheet) {
        sheet->paintFrame(g, frame, x, y, mirrored ? 1 : 0, 2);
    }
}

void BossMonsterParts::paintDoubleHpBar(CanvasGraphics& g, const ImagePtr& hpBarImage, int32_t hpPercent,
                                        int32_t x, int32_t top) {
    if (!hpBarImage) return;
    const int32_t w = CanvasGraphics::getImageWidth(hpBarImage);
    const int32_t h = CanvasGraphics::getImageHeight(hpBarImage);
    // The bar is two images wide, so 50 percent equals one full width. With w = 40, 75 percent
    // gives d = 60: the left part is filled with 40 px and the right with 20. At 50 percent or
    // less the right part is 0.
    const int32_t d = w * hpPercent / 50;
    const int32_t right = d > w ? d - w : 0;
    const int32_t left = std::min(d, w);
    const int32_t anchor = CanvasGraphics::TOP | CanvasGraphics::LEFT;
    g.drawImage(GameScreen::imgMonsterHpFrame, x - w, top, anchor);
    g.drawImage(GameScreen::imgMonsterHpFrame, x, top, anchor);
    g.drawRegion(hpBarImage, 0, 0, left, h, 0, x - w, top, anchor);
    g.drawRegion(hpBarImage, 0, 0, right, h, 0, x, top, anchor);
}

void BossMonsterParts::paintShadow(CanvasGraphics& g, const ImagePtr& shadow, int32_t x, int32_t y) {
    g.drawImage(shadow, x, y, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    GroundShadow::clipToView(g);
}

ImagePtr BossMonsterParts::loadShadowImage() { return Image::loadImage(ModelAssets::BOSS_SHADOW_IMAGE); }

}  // namespace rpg
