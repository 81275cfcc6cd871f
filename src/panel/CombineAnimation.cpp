// The combine animation over the world: the icons of the items taking part orbit the NPC
// that combines them, shrinking into it and growing out again for some cycles, then end in
// it (converge) or fly away (spin-out), while the NPC comments in its chat bubble. At the end
// the result shows and the own inventory opens beside the panel. While it runs the main
// panel draws only this overlay and the panels take no keys. All of it is the main panel's.
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/ImageEffect.h"
#include "fx/Info.h"
#include "fx/MapEffect.h"
#include "screens/MapBackground.h"
#include "model/Npc.h"
#include "core/GameMath.h"
#include "panel/PanelItemDraw.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

using namespace panelitems;

namespace {
using G = CanvasGraphics;

// The radius moves in steps of 5 while the icons gather, so 90 to 0 takes 18 updates; the flight
// outward takes steps of 10, so 0 to 300 takes 30.
constexpr int32_t START_RADIUS = 90;
constexpr int32_t AWAY_RADIUS = 300;
// Both waits count down together: the icons stand still for 9 updates, turn at full radius from
// the 10th and start to shrink on the 30th.
constexpr int32_t START_DELAY = 10;
constexpr int32_t FIRST_PAUSE = 30;
// The converging end counts from 10 down to -50 inclusive, 61 updates in which the result stays on
// view.
constexpr int32_t COUNTDOWN_START = 10;
constexpr int32_t COUNTDOWN_END = -50;
// Items of this template type are the second icon of a kind-0 animation.
constexpr int32_t SECOND_ICON_TYPE = 14;
// The sparks of kind 3 and the pictures of the glow at the centre.
constexpr int32_t SPARK_EFFECT = 21;
constexpr int32_t SPARK_LAYER = 4;
constexpr int32_t GLOW_PICTURE = 132;
constexpr int32_t RING_PICTURE = 114;
constexpr int32_t GLOW_PASSES = 2;

// An empty slot or an item without a template gives -1, so callers can pass list entries
// unchecked.
int32_t iconOf(const ItemPtr& item) { return item && item->itemTemplate ? item->itemTemplate->iconId : -1; }

// Corrects by one turn only, which is enough here: neither the orbit speed nor the spacing exceeds
// 360 degrees.
int32_t wrapDegrees(int32_t angle) {
    if (angle >= 360) return angle - 360;
    if (angle < 0) return angle + 360;
    return angle;
}

}  // namespace

// Sets up the orbit for one kind from the items in combineItems. animationMode is not touched: it
// selects the ending in updateCombineAnimation, where 0 converges, 1 flies away and -1 means idle.
void SidePanel::startCombineAnimation(int32_t kind) {
    // Must be set before the chat line at the end, because setNpcChatText reads the kind to decide
    // whether the NPC speaks.
    animationKind = kind;
    orbitRadius = START_RADIUS;
    int32_t startAngle = 0;
    orbitCount = 0;
    orbitCycles = 1;
    const int32_t n = combineItems.size();
    switch (kind) {
        case 0:
            orbitCount = 5;
            startAngle = 90;
            orbitCycles = 2;
            for (int32_t i = 0; i < n; ++i) {
                const ItemPtr& item = combineItems.elementRef(i);
                if (!item) continue;
                // With several items of one sort the last one's icon wins; a sort that is absent
                // leaves its icon field as it was.
                if (itemType(*item) == SECOND_ICON_TYPE) {
                    secondIcon = iconOf(item);
                } else {
                    firstIcon = iconOf(item);
                }
            }
            break;
        case 1:
            orbitCount = 2;
            for (int32_t i = 0; i < n; ++i) (i == 0 ? firstIcon : secondIcon) = iconOf(combineItems.elementRef(i));
            break;
        case 2:
            orbitCount = 7;
            startAngle = 25;
            if (n > 0) firstIcon = iconOf(combineItems.elementRef(n - 1));
            break;
        case 3:
            orbitCount = 1;
            startAngle = 1;
            orbitCycles = 4;
            if (n > 0) firstIcon = iconOf(combineItems.elementRef(n - 1));
            // This kind is centred on the screen; the others use the centre already in animationX
            // and animationY.
            animationX = GameCanvas::halfWidth;
            animationY = GameCanvas::halfHeight;
            break;
        case 4:
            orbitCount = n;
            startAngle = 25;
            animationIcons.assign(size_t(n), -1);
            for (int32_t i = 0; i < n; ++i) animationIcons[size_t(i)] = iconOf(combineItems.elementRef(i));
            break;
        default: break;
    }
    orbitAngle = orbitBaseAngle = startAngle;
    orbitSpeed = 1;
    orbitInward = true;
    animationStarted = false;
    panelInputEnabled = false;
    // Whole degrees: seven icons get 51 each, so from 25 they stand at 25, 334, 283, 232, 181, 130
    // and 79, with the 3 left over widening the last gap to 54. Without icons the test avoids a
    // division by zero.
    orbitSpacing = orbitCount > 0 ? 360 / orbitCount : 0;
    orbitSin.assign(size_t(orbitCount), 0);
    orbitCos.assign(size_t(orbitCount), 0);
    orbitX.assign(size_t(orbitCount), 0);
    orbitY.assign(size_t(orbitCount), 0);
    layoutOrbit();
    showIcons = true;
    animationCountdown = COUNTDOWN_START;
    startDelay = START_DELAY;
    orbitPause = FIRST_PAUSE;
    setNpcChatText(animationNpc, UiText::combineStartLine);
}

// Places the icons one spacing apart, starting at orbitAngle, and leaves that angle past the last
// icon. A caller that wants a set start must assign it first, as the gathering phase does from
// orbitBaseAngle.
void SidePanel::layoutOrbit() {
    for (size_t i = 0; i < size_t(orbitCount) && i < orbitX.size(); ++i) {
        orbitAngle = wrapDegrees(orbitAngle);
        // The sines are scaled by 1024. Only the magnitude is kept; the quadrant below picks the
        // signs, with y growing downwards, so at radius 90 angle 0 lies 90 to the right and angle
        // 90 lies 90 above.
        const int32_t s = std::abs(int32_t(int64_t(orbitRadius) * GameMath::sin(orbitAngle) / 1024));
        const int32_t c = std::abs(int32_t(int64_t(orbitRadius) * GameMath::cos(orbitAngle) / 1024));
        orbitSin[i] = s;
        orbitCos[i] = c;
        if (orbitAngle < 90) {
            orbitX[i] = animationX + c;
            orbitY[i] = animationY - s;
        } else if (orbitAngle < 180) {
            orbitX[i] = animationX - c;
            orbitY[i] = animationY - s;
        } else if (orbitAngle < 270) {
            orbitX[i] = animationX - c;
            orbitY[i] = animationY + s;
        } else {
            orbitX[i] = animationX + c;
            orbitY[i] = animationY + s;
        }
        orbitAngle -= orbitSpacing;
    }
}

namespace {
// The end: input back, the inventory beside the panel when there is room; a kind-4
// animation closes the panel.
void endAnimation(SidePanel& panel, bool openInventory) {
    if (openInventory && SidePanel::twoPanelsFit()) SidePanel::openSecondInventoryPanel();
    panel.animationMode = -1;
    panel.panelInputEnabled = true;
    if (panel.animationKind == 4) panel.close();
}
}  // namespace

// Runs in two phases. Until animationStarted the icons spin, shrink and grow for orbitCycles
// rounds; after it the ending chosen by animationMode plays and calls endAnimation.
void SidePanel::updateCombineAnimation() {
    if (animationMode == -1) return;
    const int32_t tick = GameCanvas::tickCount;
    if (startDelay > 0) --startDelay;
    if (orbitPause > 0) --orbitPause;
    if (startDelay > 0) return;
    if (animationStarted) {
        if (animationMode == 0) {
            // True on the first update of this ending only, since the countdown drops to 9 below;
            // the NPC speaks once and the icons give way to the result.
            if (animationCountdown == COUNTDOWN_START) {
                setNpcChatText(animationNpc, UiText::combineDoneLine);
                showIcons = false;
            } else if (showIcons) {
                return;
            }
            const int32_t before = animationCountdown--;
            if (before <= COUNTDOWN_END) {
                // Undoes the last decrement, so the countdown rests at -50 and not -51.
                animationCountdown = COUNTDOWN_END;
                endAnimation(*this, animationKind <= 2);
            }
        } else if (animationMode == 1) {
            if (animationCountdown > 0) --animationCountdown;
            if (orbitRadius < AWAY_RADIUS) {
                orbitRadius = std::abs(orbitRadius + 10);
                // Reached on the second step outward when the radius starts from 0. Kind 3 never
                // shrinks, so it starts from 90 and passes no 20.
                if (orbitRadius == 20) setNpcChatText(animationNpc, UiText::combineAwayLine);
            } else if (tick % 20 == 0) {
                endAnimation(*this, true);
                return;
            }
            // The base angle is not restored here, so each call goes on from where the last one
            // stopped: five icons come back to the same angles (5 * 72 = 360), while seven turn by
            // 3 degrees an update (7 * 51 = 357).
            layoutOrbit();
        }
        return;
    }
    if (orbitCycles <= 0) {
        // Waiting for a multiple of 20 lets the glow below play once more on the same update
        // before the ending takes over.
        if (tick % 20 == 0) animationStarted = true;
    } else if (animationKind != 3) {
        if (tick % 2 == 0) {
            // From 1 in steps of 2 the speed climbs to 41 degrees an update on the way in and
            // falls no lower than 9 on the way out.
            if (orbitInward && orbitSpeed < 40) orbitSpeed += 2;
            if (!orbitInward && orbitSpeed > 10) orbitSpeed -= 2;
        }
        if (orbitPause == 0) {
            if (orbitInward) {
                if (orbitRadius > 0) {
                    orbitRadius = std::max(0, orbitRadius - 5);
                } else if (tick % 10 == 0) {
                    // A round counts as done at the centre, so the last one ends with radius 0 and
                    // the icons never grow out again before the ending.
                    --orbitCycles;
                    orbitInward = false;
                    orbitPause = 5;
                    animationCountdown = COUNTDOWN_START;
                }
            } else if (orbitRadius < START_RADIUS) {
                orbitRadius = std::min(START_RADIUS, orbitRadius + 5);
            } else if (tick % 10 == 0) {
                orbitInward = true;
                orbitPause = 10;
            }
        }
        // Both angles are set, because layoutOrbit moves orbitAngle on and the next update needs
        // the first icon's own angle.
        orbitBaseAngle = orbitAngle = wrapDegrees(orbitBaseAngle - orbitSpeed);
        layoutOrbit();
    } else if (tick % 10 == 0) {
        // Kind 3 has no moving orbit: each of its four cycles is one spark, ten ticks apart.
        EffectList::add(std::make_shared<Effect>(SPARK_EFFECT, animationX - 10, animationY + 25, SPARK_LAYER, 1, -1));
        --orbitCycles;
    }
    if (tick % 20 == 0) {
        if (animationKind != 3) ImageEffect::playAt(GLOW_PICTURE, animationX, animationY, GLOW_PASSES);
        ImageEffect::playAt(RING_PICTURE, animationX, animationY + 20, GLOW_PASSES);
    }
}

// Speaks for kinds 0 to 2 only, and through every NPC on the map with this template, not just the
// first.
void SidePanel::setNpcChatText(int32_t templateId, const std::string& line) {
    if (animationKind < 0 || animationKind > 2) return;
    for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) {
        const NpcPtr& npc = GameScreen::npcs.elementRef(i);
        if (npc && npc->templateId() == templateId) npc->say(line);
    }
}

void SidePanel::paintCombineAnimation(CanvasGraphics& g) {
    // The map's backdrop over the whole screen hides the world: only the NPC shows on it.
    if (!GameCanvas::lowGraphics) {
        // Cancels the translation the caller left, so that the clip and the backdrop start at the
        // screen's corner.
        g.translate(-g.getTranslateX(), -g.getTranslateY());
        g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
        try {
            MapBackground::paintMapBackground(g);
        } catch (const std::exception&) {
            // No backdrop loaded yet: the overlay stands on the world.
        }
    }
    // Has to come before the icons: it leaves the origin at the screen's corner and the clip on
    // the whole screen, which the coordinates below rely on.
    paintCombineScene(g);
    const bool marker = (GameCanvas::tickCount & 3) == 0;
    if (marker) g.drawImage(markerImage, animationX, animationY + 15, G::BOTTOM | G::HCENTER);
    const auto at = [&](int32_t id, size_t i) {
        if (i < orbitX.size()) smallImage(g, id, orbitX[i], orbitY[i]);
    };
    switch (animationKind) {
        case 0:
            for (size_t i = 0; i < size_t(orbitCount); ++i) {
                // Drawn again before each orbiting icon, so when they meet at the centre only the
                // last of them lies on top. This kind keeps its first icon at the end and does not
                // draw resultIcon.
                smallImage(g, firstIcon, animationX, animationY);
                if (showIcons) at(secondIcon, i);
            }
            break;
        case 1:
            if (showIcons) {
                at(firstIcon, 0);
                at(secondIcon, 1);
            } else {
                smallImage(g, resultIcon, animationX, animationY);
            }
            break;
        case 2:
            if (showIcons) {
                for (size_t i = 0; i < size_t(orbitCount); ++i) at(firstIcon, i);
            } else {
                smallImage(g, resultIcon, animationX, animationY);
            }
            break;
        // Ignores the orbit positions, so the icon stays at the centre even while the radius
        // grows.
        case 3: smallImage(g, showIcons ? firstIcon : resultIcon, animationX, animationY); break;
        case 4:
            if (showIcons) {
                for (size_t i = 0; i < size_t(orbitCount) && i < animationIcons.size(); ++i) at(animationIcons[i], i);
            } else if (resultIcon != -1) {
                smallImage(g, resultIcon, animationX, animationY);
            }
            break;
        default: break;
    }
}

void SidePanel::paintCombineScene(CanvasGraphics& g) {
    // Moves the origin to the camera, since NPCs and their bubbles are placed in map coordinates.
    g.translate(-g.getTranslateX() - GameScreen::cameraX, -g.getTranslateY() - GameScreen::cameraY);
    if (animationKind >= 0 && animationKind <= 2) {
        for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) {
            const NpcPtr npc = GameScreen::npcs.elementAt(i);
            if (!npc || npc->templateId() != animationNpc) continue;
            npc->paint(g);
            if (const InfoPtr said = npc->bubble) said->paint(g, npc->x, npc->y - npc->height - GameScreen::groundLift(), npc->direction);
        }
    }
    // Back to screen coordinates for the markers and the map effects, which are painted last here
    // and so lie under the icons the caller draws next.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
    if ((GameCanvas::tickCount & 3) == 0) {
        g.drawImage(markerImage, animationX - 5, animationY + 15, G::BOTTOM | G::HCENTER);
        g.drawImage(markerImage, animationX + 5, animationY + 15, G::BOTTOM | G::HCENTER);
        g.drawImage(markerImage, animationX, animationY + 15, G::BOTTOM | G::HCENTER);
    }
    for (int32_t i = 0; i < MapEffect::mapEffects.size(); ++i) {
        if (const MapEffectPtr effect = MapEffect::mapEffects.elementAt(i)) effect->paint(g);
    }
}

}  // namespace rpg
