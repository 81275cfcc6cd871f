// The world half of the game screen's frame: the arrival flicker, the camera with its
// shake, and the fixed order in which the layers of the world are drawn.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "fx/Info.h"
#include "app/EntityGuard.h"
#include "app/GameCanvas.h"
#include "assist/AssistFeatures.h"
#include "core/IntOps.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/ImageEffect.h"
#include "fx/SoundManager.h"
#include "fx/SpecialSkillEffect.h"
#include "fx/TransportCapsule.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "net/Log.h"
#include "core/GameMath.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"

namespace rpg {

namespace {

void resetTranslation(CanvasGraphics& g) { g.translate(-g.getTranslateX(), -g.getTranslateY()); }

template <typename T, typename F>
void eachOf(ObjectVector<std::shared_ptr<T>>& list, F&& f) {
    // The size is read again on every pass: an element added while painting is painted too.
    for (int32_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<T> element = list.elementAt(i);
        if (element) f(element);
    }
}

// Logged when a character's skill pose cannot be drawn.
constexpr const char* SKILL_POSE_FAILED_TEXT = "skill pose paint: ";

// What a character says, over its head and facing as it faces; an NPC's is lifted with the
// ground it stands on. Figures standing close would write one bubble over another: a bubble
// that meets one already drawn this frame goes up above it (`drawn` holds their boxes).
void paintBubble(CanvasGraphics& g, const CharacterPtr& owner, int32_t lift,
                 std::vector<std::array<int32_t, 4>>& drawn) {
    const InfoPtr said = owner->bubble;
    if (!said || said->messages.isEmpty()) return;
    const int32_t x = owner->x;
    int32_t y = owner->y - owner->height - lift;
    const bool boxed = !said->lines.empty() && said->mode != 1;
    if (boxed) {
        // The box, and the tail under it down to 3 above the anchor.
        const int32_t left = x + said->boxX, w = said->boxW;
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& b : drawn) {
                if (left < b[0] + b[2] && b[0] < left + w && y + said->boxY < b[1] + b[3] && b[1] < y - 3) {
                    y = b[1] + 1;  // the tail's tip 2 above the other bubble
                    moved = true;
                }
            }
        }
        drawn.push_back({left, y + said->boxY, w, -3 - said->boxY});
    }
    said->paint(g, x, y, owner->direction);
}

void paintBubbles(CanvasGraphics& g, int32_t lift) {
    std::vector<std::array<int32_t, 4>> drawn;
    paintBubble(g, Character::myCharacter(), 0, drawn);
    eachOf(GameScreen::characters, [&](const CharacterPtr& c) { paintBubble(g, c, 0, drawn); });
    eachOf(GameScreen::npcs, [&](const NpcPtr& npc) { paintBubble(g, npc, lift, drawn); });
}

}  // namespace

int32_t GameScreen::frameEvents = 0;
bool GameScreen::flashRunning = false;
int32_t GameScreen::flashRadius = 0, GameScreen::flashSpeed = 0, GameScreen::flashX = 0, GameScreen::flashY = 0;
int32_t GameScreen::guideNpcKind = -1;

int32_t GameScreen::groundLift() { return MapBackground::groundOffsetY; }

void GameScreen::paint(CanvasGraphics& g) {
    // One guard for the whole frame: a fault ends this frame's painting, the next paints again.
    try {
        const bool worldPainted = paintWorld(g);
        if (worldPainted) {
            paintHud(g);
            paintWindows(g);
        }
    } catch (const std::exception& e) {
        Log::reportError(std::string(PAINT_FAILED_TEXT) + ": " + e.what());
        resetTranslation(g);
    }
}

bool GameScreen::paintWorld(CanvasGraphics& g) {
    frameEvents = 0;
    if (!paintEnabled) return false;

    if (arrivalPending && !NpcDialog::dialogOpen) {
        ++arrivalTicks;
        if (arrivalTicks >= 0 && arrivalTicks <= 29) {
            if (imod(GameCanvas::tickCount, 4) == 0) return false;
        } else if (arrivalTicks >= 30 && arrivalTicks <= 50) {
            if (imod(GameCanvas::tickCount, 3) == 0) return false;
        } else if (arrivalTicks > 50) {
            arrivalPending = false;
            arrivalTicks = 0;
            if (arrivalAtPoint) startArrivalEffect(arrivalX, arrivalY);
            else clearArrivalEffects();
            paintArrivalFrame(g);
            return false;
        }
    }

    const CharacterPtr own = Character::myCharacter();
    const int32_t lift = groundLift();
    const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;

    // The background and the tiles are the frame's first layer and, the camera still, the
    // same frame after frame: the renderer may show them again from what it kept. The
    // background alone is the part most often the same (the effects behind the tiles move).
    platform::Renderer* const renderer = CanvasGraphics::renderer();
    if (renderer != nullptr) renderer->beginStaticLayer();
    MapBackground::paintMapBackground(g);
    resetTranslation(g);
    if (renderer != nullptr) renderer->markStaticLayer();

    paintWorldMask(g);

    if (shakeTicks >= 1) {
        const int32_t s = imod(shakeTicks, 4);
        g.translate(shakeOffsetsX[size_t(s)] - cameraX, shakeOffsetsY[size_t(s)] - cameraY);
        --shakeTicks;
    } else {
        g.translate(-cameraX, -cameraY);
    }

    EffectList::paintLayer(g, 1);
    TileMap::paintTiles(g);
    if (renderer != nullptr) renderer->endStaticLayer();
    TileMap::paintWater(g);
    paintHeadsAlone(g);
    // Hiding the map hides the background objects of the two middle layers with the tiles;
    // the front ones go too when the world is drawn light as well.
    const bool hideMiddleObjects = AssistFeatures::hideMap;
    const bool hideFrontObjects = AssistFeatures::hideMap && AssistFeatures::lightEntities;
    if (!hideMiddleObjects) TileMap::paintBackgroundLayer(g, 2, 2);
    paintWorldCommand(g);
    SpecialEffectLayer::paint(3, g);
    ImageEffect::paintedCount = 0;
    // The NPC dialogues live in this list for their updates, but are drawn by the canvas over
    // the interface in screen pixels: painted here they would draw a second time and undo
    // the camera for the rest of the world.
    eachOf(MapEffect::mapEffects, [&](const MapEffectPtr& effect) {
        if (!std::dynamic_pointer_cast<NpcDialog>(effect)) effect->paint(g);
    });
    TransportCapsule::paintAllBack(g);
    // The assist's light world draws no NPC, nor its shadow or name.
    const bool npcsShown = !AssistFeatures::lightEntities;
    if (npcsShown) eachOf(npcs, [&](const NpcPtr& npc) { if (npc->hp > 0) npc->paintShadow(g); });
    eachOf(npcs, [&](const NpcPtr& npc) { EntityGuard::paint(npc, "npc paint", g, [&] { npc->paint(g); }); });

    g.translate(0, lift);
    // A side panel covering the map hides the other characters.
    const bool panelCovers = SidePanel::mainPanel()->coversMap();
    // A fault in one character's data costs only its shadow.
    const auto paintShadowOf = [&](const CharacterPtr& c) {
        try {
            c->paintShadow(g);
        } catch (const std::exception& e) {
            Log::reportError(std::string(SHADOW_FAILED_TEXT) + ": " + e.what());
        }
    };
    if (!panelCovers && !hideOtherCharacters) {
        eachOf(characters, [&](const CharacterPtr& c) { if (c->hasShadow) paintShadowOf(c); });
    }
    paintShadowOf(own);
    EffectList::paintLayer(g, 2);
    GameCanvas::paintDust(g);
    eachOf(monsters, [&](const MonsterPtr& m) { EntityGuard::paint(m, "monster paint", g, [&] { m->paint(g); }); });
    TransportCapsule::paintAllFront(g);
    if (!panelCovers && !hideOtherCharacters) eachOf(characters, [&](const CharacterPtr& c) {
        EntityGuard::paint(c, "character paint", g, [&] { c->paint(g); });
    });
    EntityGuard::paint(own, "character paint", g, [&] { own->paint(g); });
    // A skill animation advances one step each painted frame, the own character's first; the
    // projectiles are drawn with their characters' bodies.
    // As with the body, a fault in one character's data stops only that character's pose.
    const auto paintPose = [&](const CharacterPtr& c) {
        if (!c->skillStepsLeft()) return;
        try {
            c->paintSkillPose(g);
        } catch (const std::exception& e) {
            Log::reportError(std::string(SKILL_POSE_FAILED_TEXT) + e.what());
        }
    };
    paintPose(own);
    if (!panelCovers) eachOf(characters, paintPose);
    // The items on the ground come last at this level: a drop shows over whoever stands on it.
    eachOf(mapItems, [&](const MapItemPtr& item) {
        EntityGuard::paint(item, "map item paint", g, [&] { item->paint(g); });
    });
    g.translate(0, -lift);

    paintOverlayImages(g);
    // The dialogue level: its bubbles are painted by the canvas over the interface, and no
    // message fills the level's other map effects, so nothing is drawn here.
    if (!hideMiddleObjects) TileMap::paintBackgroundLayer(g, 3, 3);
    paintForegroundStrip(g);
    if (npcsShown) {
        eachOf(npcs, [&](const NpcPtr& npc) { EntityGuard::paint(npc, "npc paint", g, [&] { npc->paintNpcName(g); }); });
    }
    EffectList::paintLayer(g, 3);
    paintBubbles(g, lift);
    SpecialEffectLayer::paint(2, g);
    SpecialEffectLayer::paint(1, g);
    if (!hideFrontObjects) TileMap::paintBackgroundLayer(g, 4, INT32_MAX);
    MapPopup::paintAll(g);
    if (TileMap::mapId == 120) {
        paintBossBar(g);
        updateBossBurst();
    }
    paintParallaxDecoration(g);
    paintFloatingTexts(g);
    paintNpcArrow(g);
    resetTranslation(g);
    g.setClip(0, 0, W, H);
    return true;
}

void GameScreen::paintWorldMask(CanvasGraphics& g) {
    // The background variant is the map's background mode; mode 3 keeps its world unmasked.
    if (!(catchSpotMode || urgentNotice) || TileMap::backgroundVariant == 3 || noWorldMask) return;
    const ImagePtr& mask = catchSpotMode && tintedWorldMask ? tintedWorldMask : imgWorldMask;
    g.drawImageStretched(mask, 0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
}

void GameScreen::paintArrivalFrame(CanvasGraphics& g) {
    paintStatusPanel(g);
    resetTranslation(g);
    g.translate(-cameraX, -cameraY + groundLift());
    Character::myCharacter()->paint(g);
    resetTranslation(g);
    paintFloatingTexts(g);
    paintHudLayer(g);
}

void GameScreen::paintBossBar(CanvasGraphics& g) {
    if (bossBarPercent == 100) return;
    // The status panel's HP pair: the smoothed bar shows empty, the real one full.
    const ImagePtr empty = imgHpShown, full = imgHpReal;
    if (!empty || !full) return;
    const int32_t x = TileMap::pixelWidth / 2 - empty->getWidth() / 2;
    g.drawImageTopLeft(empty, x, 220);
    g.setClip(x, 220, idiv(bossBarPercent * full->getWidth(), 100), 10);
    g.drawImageTopLeft(full, x, 220);
    g.setClip(cameraX, cameraY, GameCanvas::screenWidth, GameCanvas::screenHeight);
}

void GameScreen::updateBossBurst() {
    if (!bossBurst) return;
    ++bossBurstTicks;
    const int32_t centre = TileMap::pixelWidth / 2;
    if (imod(bossBurstTicks, 3) == 0) {
        EffectList::add(std::make_shared<Effect>(BURST_EFFECT_SMALL, centre + GameMath::randomRange(-50, 51), 340, 2, 1, -1));
    }
    if (imod(bossBurstTicks, 15) == 0) {
        EffectList::add(std::make_shared<Effect>(BURST_EFFECT_LARGE, centre + GameMath::randomRange(-5, 6),
                                                 GameMath::randomRange(300, 321), 2, 1, -1));
    }
    if (bossBurstTicks == 100) startFlash(centre, 300);
    if (bossBurstTicks == 110) {
        bossBurstTicks = 0;
        bossBurst = false;
    }
}

void GameScreen::paintParallaxDecoration(CanvasGraphics& g) {
    if (CanvasGraphics::zoom <= 1 || catchSpotMode || TileMap::mapId == 28) return;
    const ImagePtr deco = TileMap::topDecorationImage;
    if (!deco || deco->getWidth() <= 0) return;
    const int32_t iw = deco->getWidth(), ih = deco->getHeight();
    const int32_t quotient = idiv(TileMap::pixelWidth, iw + 50);
    const int32_t n = quotient < 2 ? 0 : quotient - 1;
    for (int32_t c = 0; c <= n; ++c) {
        // Drawn under the camera like the rest of the world; half the camera's x is taken
        // off, so the strip drifts against the tiles.
        const int32_t x = c * (iw + 50) - cameraX / 2 + 100;
        if (x + iw <= cameraX || x >= cameraX + GameCanvas::screenWidth) continue;
        if (ih - 20 < cameraY) continue;
        // The row hangs from the map's top; a view taller than the map shows sky above that
        // top, and there the row hangs from the view's top as it does on a map that fills it.
        g.drawImageTopLeft(deco, x, std::min(-20, cameraY - 20));
    }
}

void GameScreen::startArrivalEffect(int32_t x, int32_t y) {
    Log::info("arrival effect at " + std::to_string(x) + "," + std::to_string(y));
    catchSpotMode = true;
    tintWorldMask();
    EffectList::add(std::make_shared<Effect>(altArrivalEffect ? ARRIVAL_EFFECT_ALT : ARRIVAL_EFFECT, x, y - 77, 2, -1, 1));
}

void GameScreen::clearArrivalEffects() {
    catchSpotMode = false;
    tintedWorldMask.reset();
    EffectList::removeById(ARRIVAL_EFFECT);
    if (altArrivalEffect) {
        altArrivalEffect = false;
        EffectList::removeById(ARRIVAL_EFFECT_ALT);
    }
}

void GameScreen::startFlash(int32_t x, int32_t y) {
    if (flashRunning) return;
    SoundManager::getInstance()->playSoundAt(x, y, SoundManager::EFFECT_SPECIAL, SoundManager::effectVolume);
    flashRunning = true;
    flashRadius = 0;
    flashSpeed = 0;
    flashX = x - cameraX;
    flashY = y - cameraY;
}

void GameScreen::paintNpcArrow(CanvasGraphics& g) {
    if (NpcDialog::dialogOpen) return;
    try {
        if (guideNpcKind == -1) return;
        const CharacterPtr own = Character::myCharacter();
        NpcPtr nearest;
        int32_t best = 0;
        for (int32_t i = 0; i < npcs.size(); ++i) {
            const NpcPtr npc = npcs.elementAt(i);
            if (!npc || npc->templateId() != guideNpcKind) continue;
            const int32_t d = std::abs(npc->x - own->x);
            if (!nearest || d < best) {
                nearest = npc;
                best = d;
            }
        }
        if (!nearest || nearest->actionState == Character::STATE_HIDDEN) return;
        const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
        if (nearest->x > cameraX && nearest->x < cameraX + W && nearest->y > cameraY && nearest->y < cameraY + H) return;
        if (imod(GameCanvas::tickCount, 10) < 5) return;
        const int32_t dx = nearest->x - own->x, dy = nearest->y - own->y;
        int32_t transform = 0, ax = 0, ay = 0;
        if (std::abs(dx) < std::abs(dy)) {
            if (dy < 0) transform = 6, ax = W / 2, ay = 10;
            else transform = 5, ax = W / 2, ay = H - 10;
        } else {
            if (dx >= 0) transform = 0, ax = W - 10, ay = H / 2 + 10;
            else transform = 3, ax = 10, ay = H / 2 + 10;
        }
        resetTranslation(g);
        g.setClip(0, 0, W, H);
        if (imgArrow) {
            g.drawRegion(imgArrow, 0, 0, NPC_ARROW_FRAME_W, NPC_ARROW_FRAME_H, transform, ax, ay,
                         CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
        }
    } catch (const std::exception&) {
        Log::reportError(NPC_ARROW_FAILED_TEXT);
    }
}

}  // namespace rpg
