/*
 * Runs a harvestable plant as a small state machine driven by server messages and the game tick.
 * setState and setHarvestResult only store values and raise flags; updateHarvest then counts the
 * seconds, asks for a new state, rebuilds the bubble and drops the pieces. Painting reads the same
 * fields, so a piece disappears from the plant as soon as the count goes down. A tap on the bubble
 * only sends a request, and the pieces start to fall once setHarvestResult is called.
 */
#include "model/HarvestNpc.h"

#include <algorithm>

#include "ui/Command.h"
#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "fx/ImageEffect.h"
#include "fx/SmallImageStore.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapPopup.h"
#include "model/ModelAssets.h"
#include "requests/RequestService.h"
#include "platform/Clock.h"
#include "text/UiText.h"

namespace rpg {

ImagePtr HarvestNpc::pieceImage;
bool HarvestNpc::harvestPopupVisible = true;

namespace {
StaticReset harvestNpcReset(StartupRank::Model, &HarvestNpc::resetStatics);

using G = CanvasGraphics;
int64_t now() { return platform::Clock::current().currentTimeMillis(); }
}  // namespace

void HarvestNpc::resetStatics() {
    pieceImage.reset();
    harvestPopupVisible = true;
}

HarvestNpc::HarvestNpc(int32_t index, int32_t state, int32_t atX, int32_t atY, int32_t id, int32_t portrait)
    : Npc(index, state, atX, atY, id, portrait) {
    // The image is shared by all plants and loaded by the first one built, or by the first one
    // after resetStatics.
    if (!pieceImage) pieceImage = Image::loadImage(ModelAssets::HARVEST_PIECE);
}

// The bubble is made here and not in the constructor because its command needs a shared pointer to
// the NPC, which exists only once make_shared has returned. The NPC keeps just a weak pointer to
// the bubble, so the two do not own each other.
std::shared_ptr<HarvestNpc> HarvestNpc::create(int32_t index, int32_t state, int32_t atX, int32_t atY, int32_t id,
                                               int32_t portrait) {
    auto npc = std::make_shared<HarvestNpc>(index, state, atX, atY, id, portrait);
    auto popup = std::make_shared<MapPopup>("", 0, 0);
    popup->command = std::make_shared<Command>("", npc, ACTION_HARVEST, npc);
    npc->harvestPopup = popup;
    MapPopup::addPopup(popup);
    return npc;
}

void HarvestNpc::setState(int32_t plantImage, const std::string& plantLabel, int32_t count, int32_t max,
                          int32_t seconds, std::vector<int32_t> offsetsX, std::vector<int32_t> offsetsY,
                          bool isRegrowing) {
    plantImageId = plantImage;
    label = plantLabel;
    pieceCount = count;
    pieceMax = max;
    secondsLeft = seconds;
    pieceOffsetX = std::move(offsetsX);
    pieceOffsetY = std::move(offsetsY);
    regrowing = isRegrowing;
    // Restarts the one-second clock, so the first second of the new countdown lasts its full
    // length.
    lastSecondTime = now();
    popupDirty = true;
}

// The piece count stays as it is here; updateHarvest lowers it to the target one piece a tick.
void HarvestNpc::setHarvestResult(int32_t target, int32_t seconds) {
    pieceTarget = target;
    secondsLeft = seconds;
    lastSecondTime = now();
    popupDirty = true;
    harvesting = true;
}

// Zero seconds still counts as counting down, so the bubble shows the finished countdown until a
// new state arrives. A full plant counts down only while regrowing.
bool HarvestNpc::isCountingDown() const { return secondsLeft >= 0 && (pieceCount < pieceMax || regrowing); }

std::string HarvestNpc::countText() const {
    return std::to_string(pieceCount) + COUNT_SEPARATOR + std::to_string(pieceMax);
}

bool HarvestNpc::piecePoint(int32_t i, int32_t& px, int32_t& py) const {
    if (i < 0 || i >= int32_t(pieceOffsetX.size()) || i >= int32_t(pieceOffsetY.size())) return false;
    // Offsets are measured from the top-left corner of the plant image, which is drawn centred on
    // x with its bottom at y. With a 40 by 60 image at (100, 200), the offset (5, 10) gives (85,
    // 150).
    px = x + pieceOffsetX[size_t(i)] - smallImageWidth(plantImageId) / 2;
    py = y + pieceOffsetY[size_t(i)] - smallImageHeight(plantImageId);
    return true;
}

void HarvestNpc::rebuildPopup() {
    std::vector<std::string> texts;
    // The time must stay the last line in this layout, because updateHarvest overwrites the last
    // line as the seconds pass.
    if (isCountingDown() || harvesting) {
        texts.push_back(regrowing ? UiText::harvestRegrowingText : countText());
        texts.push_back(FormatUtil::formatMinutesSeconds(secondsLeft));
    } else if (pieceCount == pieceMax && !regrowing) {
        texts.push_back(UiText::harvestReadyText);
        texts.push_back(countText());
    } else {
        return;
    }
    if (const std::shared_ptr<MapPopup> popup = harvestPopup.lock())
        popup->setLines(texts, x, y - smallImageHeight(plantImageId) - 20);
}

void HarvestNpc::updateHarvest() {
    const std::shared_ptr<MapPopup> popup = harvestPopup.lock();
    if (popup) popup->visible = harvestPopupVisible;
    const int64_t t = now();
    if (t - lastSecondTime >= 1000) {
        lastSecondTime = t;
        // Stopping at 0 matters, since the refresh tests below compare with exactly 0.
        secondsLeft = std::max(0, secondsLeft - 1);
    }
    if (regrowing && secondsLeft == 0) {
        regrowing = false;
        refreshPending = true;
    } else if (!regrowing && pieceCount < pieceMax && secondsLeft == 0) {
        // This holds on every tick until the state changes, so the request is repeated every 20
        // ticks while no answer comes. The regrowing case clears its own flag and fires once.
        refreshPending = true;
    }
    if (refreshPending) {
        const int32_t before = refreshDelay;
        refreshDelay += 1;
        // The delay is compared before its increment: it runs from 0 to 19, and the request goes
        // out on the 20th tick.
        if (before == REFRESH_TICKS - 1) {
            refreshPending = false;
            refreshDelay = 0;
            RequestService::getInstance().sendHarvestAction(REQUEST_STATE);
        }
    }
    if (popupDirty) {
        popupDirty = false;
        rebuildPopup();
    }
    if (isCountingDown() && popup && !popup->lines.empty()) {
        popup->lines.back() = FormatUtil::formatMinutesSeconds(secondsLeft);
    }
    if (harvesting) {
        if (popup) popup->visible = false;
        // The pieces fall one a tick down to the target; a target at or above the count ends
        // the harvest at once, so the count never runs below the target or off the offsets.
        if (pieceCount > pieceTarget && pieceCount > 0) {
            int32_t px = 0, py = 0;
            // The last piece falls first, as painting draws indexes 0 to pieceCount - 1; its point
            // must be read before the count drops. From 5 pieces to a target of 3, pieces 4 and 3
            // fall on two ticks, and the second tick also ends the harvest.
            if (piecePoint(pieceCount - 1, px, py)) ImageEffect::playAt(PIECE_EFFECT, px, py, 1);
            pieceCount -= 1;
            // The falling pieces rustle on every other tick, as a map object's update sounds.
            if (GameCanvas::tickCount % 2 == 0) SoundManager::getInstance()->playEffect20();
        }
        if (pieceCount <= pieceTarget || pieceCount <= 0) {
            if (popup) popup->visible = true;
            // The rebuild step has already passed in this tick, so the new count appears in the
            // bubble on the next one.
            popupDirty = true;
            harvesting = false;
        }
    }
    updateNpc();
}

void HarvestNpc::paintHarvest(CanvasGraphics& g) {
    // The image id is 0 until setState gives one, and until then nothing is drawn.
    if (plantImageId == 0) return;
    SmallImageStore::drawSmallImage(g, plantImageId, x, y, G::TRANS_NONE, G::HCENTER | G::BOTTOM);
    const int32_t plantHeight = smallImageHeight(plantImageId);
    int32_t offset = -17;
    const CharacterPtr own = Character::ownCharacter;
    if (own && own->focusNpc.get() == this) {
        paintArrow(g, x, y - plantHeight - 1);
        // Raises the label 3 px further to make room for the focus arrow.
        offset = -20;
    }
    if (!label.empty()) {
        if (const GameFontPtr f = GameFont::slot(SMALL_FONT))
            f->drawString(g, label, x, y + offset - plantHeight, GameFont::ALIGN_CENTER);
    }
    for (int32_t i = 0; i < pieceCount; ++i) {
        int32_t px = 0, py = 0;
        // Higher indexes would miss the offsets too, so the loop can stop here.
        if (!piecePoint(i, px, py)) break;
        g.drawImage(pieceImage, px, py, G::TOP | G::LEFT);
    }
    paintTalkIcon(g, 15);
}

void HarvestNpc::performHarvest(int32_t action, const ObjectPtr&) {
    if (action == ACTION_HARVEST) RequestService::getInstance().sendHarvestAction(REQUEST_HARVEST);
}

}  // namespace rpg
