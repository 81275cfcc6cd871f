// The HUD of the game screen, painted in screen pixels after the world: the status panel,
// the potion and item buttons, the skill bar, the touch menu button, the notice bar, the
// soft keys, the clan members off screen, the timed icons and lines and the small boxes.
#include <algorithm>

#include "assist/AssistController.h"
#include "assist/EdgeWaypointMover.h"
#include "screens/ChatInputBox.h"
#include "core/Fault.h"
#include "core/Utf8.h"
#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "screens/Menu.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "data/MapEntry.h"
#include "data/TileMap.h"
#include "fx/SmallImageStore.h"
#include "fx/SpecialSkillEffect.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Clan.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/HarvestNpc.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "model/Waypoint.h"
#include "model/Skill.h"
#include "net/Log.h"
#include "panel/SidePanel.h"
#include "screens/ExtraFeatureWindow.h"
#include "screens/GameScreen.h"
#include "screens/RewardListPanel.h"
#include "screens/ScreensAssets.h"
#include "screens/TimedEffectIcon.h"
#include "screens/VirtualJoystick.h"
#include "text/UiText.h"

namespace rpg {

int32_t GameScreen::hudPanelWidth = 84, GameScreen::hpBarWidth = 66, GameScreen::mpBarWidth = 59,
        GameScreen::extraBarWidth = 61;
ImagePtr GameScreen::hpPanelImage, GameScreen::compactFrameImage, GameScreen::compactBarsImage;
bool GameScreen::ownsItem194 = false, GameScreen::ownsItem193 = false;
int32_t GameScreen::potionCount = 0;
bool GameScreen::newsMarker = false;
int64_t GameScreen::clockOffset = 0;

namespace {

using CG = CanvasGraphics;
constexpr int32_t CENTRED = CG::HCENTER | CG::VCENTER;

// The translation undone as the context reports it, which leaves the origin at
// (0, -keyboardOffsetY), and the clip over the screen and 200 pixels above it.
void resetTransform(CanvasGraphics& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, -200, GameCanvas::screenWidth, GameCanvas::screenHeight + 200);
}

void translateBack(CanvasGraphics& g) { g.translate(-g.getTranslateX(), -g.getTranslateY()); }

// The pointer: the first frame of the arrow strip.
void paintPointer(CanvasGraphics& g, int32_t x, int32_t y, int32_t anchor) {
    const ImagePtr& image = GameScreen::imgArrow;
    if (!image) return;
    g.drawRegion(image, 0, 0, image->getWidth(), std::min(16, image->getHeight()), CG::TRANS_NONE, x, y, anchor);
}

bool keyHeld(int32_t index) { return GameCanvas::keysHeld[size_t(index)]; }

// What stands between the harvest counts of the target line.
constexpr const char* HARVEST_COUNT_SEPARATOR = "/";
// The gauge of its maps: its box and bar, the bar's full width, its caption.
constexpr int32_t GAUGE_MAP_A = 127, GAUGE_MAP_B = 128, GAUGE_FULL = 50;
constexpr const char* GAUGE_CAPTION = "Gauge";

bool standsInWaypoint(const Character& c) {
    for (int32_t i = 0; i < TileMap::waypoints.size(); ++i) {
        const std::shared_ptr<Waypoint> w = TileMap::waypoints.elementAt(i);
        if (w && w->left <= c.x && c.x <= w->right && w->top <= c.y && c.y <= w->bottom) return true;
    }
    return false;
}

}  // namespace

void GameScreen::resetHudStatics() {
    floatTextStrings.fill(std::string());
    floatTextX.fill(0);
    floatTextY.fill(0);
    floatTextDx.fill(0);
    floatTextDy.fill(0);
    floatTextTravel.fill(-1);
    floatTextLimit.fill(0);
    floatTextHold.fill(0);
    floatTextFont.fill(0);
    for (ImagePtr& image : sparkImages) image.reset();
    sparkX.fill(0);
    sparkY.fill(0);
    sparkAge.fill(-1);
    sparkFrame.fill(0);
    sparkDirection.fill(0);
    numberDrawSecondMark = numberDrawNow = 0;
    numberDrawSeconds = 0;
    setHudMetrics();
    hpPanelImage.reset();
    compactFrameImage.reset();
    compactBarsImage.reset();
    ownsItem194 = ownsItem193 = false;
    potionCount = 0;
    newsMarker = false;
    clockOffset = 0;
}

void GameScreen::paintMapGauge(CanvasGraphics& g) {
    if ((TileMap::mapId != GAUGE_MAP_A && TileMap::mapId != GAUGE_MAP_B) || gaugeValue == 0) return;
    g.setColor(0x000000);
    g.fillRect(3, 88, 54, 8);
    const CanvasGraphics::ClipState found = g.saveClip();
    g.setClip(5, 90, std::min<int32_t>(gaugeValue, GAUGE_FULL), 4);
    g.setColor(0xFF0000);
    g.fillRect(5, 90, gaugeValue, 4);
    g.restoreClip(found);
    if (GameFont::font03) {
        GameFont::font03->drawStringEffect(g, GAUGE_CAPTION, 30, 98, GameFont::ALIGN_CENTER, GameFont::font05);
    }
}

void GameScreen::setHudMetrics() {
    hudPanelWidth = 84;
    mpBarWidth = 59;
    hpBarWidth = 66;
    extraBarWidth = 61;
}

void GameScreen::advanceFlash() {
    if (!flashRunning) return;
    flashSpeed += 5;
    if (flashRadius >= 0) {
        flashRadius += flashSpeed;
        // Once the ring covers the whole map it shrinks back one step a frame and ends.
        if (flashRadius >= TileMap::pixelWidth && flashX - flashRadius < 1) flashRadius = -1;
        return;
    }
    flashRadius -= 1;
    if (flashRadius <= FLASH_END) {
        flashRadius = 0;
        flashSpeed = 0;
        flashRunning = false;
    }
}

void GameScreen::paintHud(CanvasGraphics& g) {
    const bool panelOpen = SidePanel::mainPanel()->isShown;
    if (!hudHidden && statusPanelMode == 1 && !panelOpen) paintStatusPanel(g);
    resetTransform(g);
    if (!hudHidden) {
        AssistController::paintAssistOverlay(g);
        resetTransform(g);
        EdgeWaypointMover::paintEdgeButtons(g);
        resetTransform(g);
        paintMapGauge(g);
        // Open question: the timed marks (a mark counter of the own character and of the
        // visible others, counted per frame up to 99) name no field of the character; none
        // is counted.
        resetTransform(g);
        paintHudLayer(g);
        resetTransform(g);
        if (GameCanvas::widthAtLeast240) {
            paintTouchMenuButton(g);
            resetTransform(g);
        }
        paintNoticeBar(g);
        if (!panelOpen) RewardListPanel::getInstance()->paintOpenButton(g);
        // Open question: the soft keys are also left out while the canvas shows a full-screen
        // message, and what marks that message is not known.
        if (!Character::npcDialog && !panelOpen && GameCanvas::currentScreen.get() == this) {
            // The letter challenge's row of buttons stands at the bottom's centre, where the
            // Menu button is: the button gives way to it (its key still opens the panel).
            paintSoftKeyBar(g, !letterChallengeMonster);
            if (Screen::focusedSoftKey == 1 && centreCommand && !letterChallengeMonster) {
                paintPointer(g, centreCommand->x + 7, centreCommand->y + 15, CENTRED);
            }
        }
        resetTransform(g);
        paintOffscreenClanMembers(g);
        if (ChatInputBox::instance) ChatInputBox::instance->paint(g);
        if (newsMarker && GameCanvas::tickCount % 4 == 0 && centreCommand) {
            paintPointer(g, centreCommand->x + 15, centreCommand->y + 30, 0);
        }
        advanceFlash();
        paintTimedIcons(g);
        paintInfoBox(g);
        paintClock(g);
        paintOverlayLines(g);
    }
    paintVersusBar(g, GameCanvas::screenWidth / 2, 0, std::min(GameCanvas::screenWidth / 2, 200));
    SpecialEffectLayer::paint(0, g);
    resetTransform(g);
}

std::vector<std::array<int32_t, 4>> GameScreen::hudButtonBoxes() {
    std::vector<std::array<int32_t, 4>> boxes;
    const auto sizeOf = [](const ImagePtr& image, int32_t fallback) {
        return std::array<int32_t, 2>{image ? CG::getImageWidth(image) : fallback,
                                      image ? CG::getImageHeight(image) : fallback};
    };
    // The potion button's frame in any of its variants, with the item button above it.
    boxes.push_back({potionButtonX, potionButtonY - 6, 40, 46});
    // The two assist buttons, centred left of the potion button.
    const auto round = sizeOf(imgWorldButton, 26);
    const int32_t ax = AssistController::anchorX(), ay = AssistController::anchorY() + CG::keyboardOffsetY + 17;
    for (const int32_t dx : {-60, -20}) boxes.push_back({ax + dx - round[0] / 2, ay - round[1] / 2, round[0], round[1]});
    if (const std::shared_ptr<GameScreen> screen = instance; screen && screen->centreCommand) {
        const Command& c = *screen->centreCommand;
        if (c.width > 0) boxes.push_back({c.x, c.y, c.width, c.height});
    }
    // The letter challenge's row of buttons at the bottom's centre, while the game runs.
    if (const std::shared_ptr<GameScreen> screen = instance; screen && screen->letterChallengeMonster) {
        const int32_t rowW = int32_t(Utf8::decode(screen->challengeLetters).size()) * letterCellWidth;
        boxes.push_back({(GameCanvas::screenWidth - rowW) / 2, GameCanvas::screenHeight - 45, rowW, 45});
    }
    if (skillBarShown) {
        for (size_t i = 0; i < skillSlotOffsetsX.size() && i < skillSlotOffsetsY.size(); ++i) {
            boxes.push_back({skillBarX + skillSlotOffsetsX[i] - 1, skillSlotOffsetsY[i] - 1, skillSlotSize, skillSlotSize});
        }
    }
    boxes.push_back({menuButtonX, menuButtonY + CG::keyboardOffsetY, 34, 34});
    return boxes;
}

bool GameScreen::windowOverWorld() { return ExtraFeatureWindow::shown || RewardListPanel::isShown(); }

void GameScreen::paintWindows(CanvasGraphics& g) {
    // The notice box is the canvas's: it shows over these windows and the side panels.
    resetTransform(g);
    ExtraFeatureWindow::paintFeatureWindow(g);
    RewardListPanel::getInstance()->paint(g);
}

// --- status panel ------------------------------------------------------------------------

void GameScreen::paintStatusPanel(CanvasGraphics& g) {
    const int32_t W = GameCanvas::screenWidth;
    const std::shared_ptr<Character> own = Character::myCharacter();
    std::shared_ptr<Character> first = firstFighter(), second = secondFighter();
    const bool arena = TileMap::mapId == 130 && first && second;
    const bool duel = !arena && own->focusCharacter && isDuelView();
    if (duel) {
        first = own->focusCharacter;
        second = own;
    }
    if (arena || duel) {
        // The two fighters' panels side by side in the middle.
        g.translate(W / 2 - 62, 0);
        paintHpPanel(g, first);
        g.translate(-(W / 2 - 65), 0);
        paintOpponentBars(g, second);
        translateBack(g);
        first->drawHeadAt(g, 15, 20, CG::TRANS_NONE);
        second->drawHeadAt(g, W - 15, 20, CG::TRANS_MIRROR);
    } else if (isVersusBarShown() && isNarrowScreen()) {
        // The versus bar needs the top band: the own panel shrinks to the compact box.
        paintCompactInfo(g, 1, 1, own);
    } else {
        // The assist's detailed panel would stand here; its switch is the assist's HUD variant
        // (`AssistController::hudVariant`), off for good, so the plain panel is the one.
        paintHpPanel(g, own);
        const GameFontPtr& font = GameFont::font12;
        const int32_t cx = hudPanelWidth / 2, top = CG::keyboardOffsetY;
        if (font) {
            // Both lines stay inside the panel's frame whatever the font's height.
            const int32_t lineHeight = font->getHeight();
            const int32_t secondY = std::min(top + 22, top + CG::getImageHeight(hpPanelImage) - lineHeight);
            const int32_t firstY = std::min(top + 9, secondY - lineHeight + 2);
            if (standsInWaypoint(*own)) {
                font->drawString(g, UiText::waypointHereText, cx, top + 8, GameFont::ALIGN_CENTER);
            } else if (own->focusMonster) {
                const MonsterPtr& m = own->focusMonster;
                const std::shared_ptr<MonsterTemplate> t = m->templ();
                if (t) font->drawString(g, t->name, cx, firstY, GameFont::ALIGN_CENTER);
                // A monster killed (and perhaps already refilled for its return) shows as dead.
                font->drawString(g, FormatUtil::formatThousands(m->shownHp()), cx, secondY, GameFont::ALIGN_CENTER);
            } else if (own->focusNpc) {
                const std::shared_ptr<NpcTemplate> t = own->focusNpc->npcTemplate;
                if (t) font->drawString(g, t->name.value_or(""), cx, firstY, GameFont::ALIGN_CENTER);
                if (t && t->templateId == MapEntry::HARVEST_TEMPLATE && harvestNpc) {
                    font->drawString(g,
                                     std::to_string(harvestNpc->pieceCount) + HARVEST_COUNT_SEPARATOR +
                                         std::to_string(harvestNpc->pieceMax),
                                     cx, secondY, GameFont::ALIGN_CENTER);
                }
            } else {
                const std::shared_ptr<Character> c = own->focusCharacter;
                font->drawString(g, c ? c->name : own->name, cx, firstY, GameFont::ALIGN_CENTER);
                font->drawString(g, FormatUtil::formatThousands(c ? c->hp : own->experience), cx, secondY,
                                 GameFont::ALIGN_CENTER);
            }
        }
    }
    translateBack(g);
    if (duelSeconds > 0 && isDuelView()) {
        if (SystemUtil::currentTimeMillis() - duelCountdownMark > 999) {
            duelSeconds -= 1;
            duelCountdownMark = SystemUtil::currentTimeMillis();
        }
        if (GameFont::font03) {
            GameFont::font03->drawStringEffect(g, std::to_string(duelSeconds), W / 2, 13, GameFont::ALIGN_CENTER,
                                               GameFont::font05);
        }
    }
    if (pointerBlink) {
        paintPointer(g, 40, 35, 0);
        pointerBlinkTicks -= 1;
        if (pointerBlinkTicks < 0) pointerBlink = false;
    }
}

// --- potion button and skill bar -----------------------------------------------------------

void GameScreen::paintHudLayer(CanvasGraphics& g) {
    if (letterChallengeMonster) {
        paintMascotAndLetters(g);
        return;
    }
    // Open question: nothing is drawn either while the canvas shows a full-screen message,
    // under the HUD hide condition or with the own character's HUD option off; what marks
    // each of the three is not known.
    if (Character::npcDialog || SidePanel::mainPanel()->isShown) return;
    if (GameCanvas::menu && GameCanvas::menu->isOpen) return;
    if (ChatInputBox::isShown()) return;
    if (Character::myCharacter()->actionState != Character::STATE_DEAD) paintPotionButtons(g);
    if (skillBarShown) {
        paintSkillBar(g);
        paintTouchControls(g);
    }
}

void GameScreen::paintPotionButtons(CanvasGraphics& g) {
    const int32_t qx = potionButtonX, qy = potionButtonY;
    const int32_t px = skillBarX + potionButtonX, py = potionButtonY;
    const int64_t e = SystemUtil::currentTimeMillis() - lastPotionTime;
    const bool cooling = e <= POTION_COOLDOWN_MS - 1;
    const int32_t h = cooling ? int32_t(e * 20 / POTION_COOLDOWN_MS) : 0;
    const bool small = GameCanvas::screenWidth < 300 ||
                       (joystick && joystick->mode == VirtualJoystick::Mode::Small);
    const bool phone = mobileFlag == 1;
    const bool potionDown = keyHeld(10);
    const GameFontPtr& font = GameFont::font03;
    const std::string count = std::to_string(potionCount);
    // The grey back, then the white part that grows back as the cooldown runs out.
    const auto cooldownBoxes = [&](int32_t x, int32_t y, int32_t w, int32_t fullH) {
        g.setColor(BAR_BACK_COLOUR);
        g.fillRect(x, y, w, fullH);
        g.setColor(0xFFFFFF);
        if (h > 0) {
            g.fillRect(x, y + fullH - h, w, h);
        } else {
            g.fillRect(x, y, w, fullH);
        }
    };
    int32_t itemFrameX = qx + 25, itemFrameY = qy - 16, itemIconX = qx + 18, itemIconY = qy - 23;
    int32_t itemAnchor = CENTRED;
    bool swapItemFrames = false;
    if (small && phone) {
        g.drawImage(potionDown ? imgSlotSelected : imgSlot, px - 1, py + 9, 0);
        SmallImageStore::drawSmallImage(g, SMALL_IMAGE_POTION, px + 3, py + 13, 0, 0);
        if (font) font->drawString(g, count, px + 22, py + 23, GameFont::ALIGN_RIGHT);
        if (cooling) {
            g.setColor(POTION_COOLDOWN_COLOUR);
            g.fillRect(px + 3, py + 13 + h, 20, 20 - h);
        }
    } else if (small) {
        cooldownBoxes(qx + 9, qy + 20, 22, 20);
        g.drawImage(potionDown ? imgFrame2Pressed : imgFrame2, qx, qy + 10, 0);
        if (font) font->drawString(g, count, qx + 20, qy + 25, GameFont::ALIGN_CENTER);
        itemFrameX = qx + 5;
        itemFrameY = qy - 36;
        itemIconX = qx - 2;
        itemIconY = qy - 43;
        itemAnchor = 0;
        swapItemFrames = true;
    } else if (phone) {
        cooldownBoxes(qx + 10, qy + 14, 20, 18);
        g.drawImage(potionDown ? imgFrame3Pressed : imgFrame3, qx + 20, qy + 24, CENTRED);
        if (font) font->drawString(g, count, qx + 20, qy + 19, GameFont::ALIGN_CENTER);
    } else {
        cooldownBoxes(qx + 9, qy + 4, 22, 20);
        g.drawImage(potionDown ? imgFrame2Pressed : imgFrame2, qx, qy - 6, 0);
        if (font) font->drawString(g, count, qx + 20, qy + 9, GameFont::ALIGN_CENTER);
        itemFrameX = qx + 20;
        itemFrameY = qy - 26;
        itemIconX = qx + 13;
        itemIconY = qy - 33;
    }
    if (!ownsItem194 && !ownsItem193) return;
    const bool itemDown = keyHeld(14);
    // On a computer with the small stick the two frames trade places.
    const bool pressedLook = swapItemFrames ? !itemDown : itemDown;
    g.drawImage(pressedLook ? imgPopupButtonPressed : imgPopupButton, itemFrameX, itemFrameY, itemAnchor);
    SmallImageStore::drawSmallImage(g, ownsItem194 ? SMALL_IMAGE_ITEM_194 : SMALL_IMAGE_ITEM_193, itemIconX,
                                    itemIconY, 0, 0);
}

void GameScreen::paintSkillBar(CanvasGraphics& g) {
    const bool pc = mobileFlag != 1;
    const std::vector<std::shared_ptr<Skill>>& bar = pc ? skillBar2 : skillBar1;
    const int32_t slots = std::min<int32_t>(pc ? SKILL_BAR_LENGTH : visibleSlots,
                                            int32_t(std::min(skillSlotOffsetsX.size(), bar.size())));
    const std::shared_ptr<Character> own = Character::myCharacter();
    for (int32_t i = 0; i < slots; ++i) {
        const int32_t sx = skillBarX + skillSlotOffsetsX[size_t(i)], sy = skillSlotOffsetsY[size_t(i)];
        const std::shared_ptr<Skill>& skill = bar[size_t(i)];
        if (pc && GameFont::font03 && GameFont::font05) {
            const int32_t t = slots > 5 && i < 5 ? 27 : -13;
            const std::string caption = SLOT_KEY_CAPTIONS[size_t(i)];
            GameFont::font05->drawString(g, caption, sx + 14, sy + t, GameFont::ALIGN_CENTER);
            GameFont::font03->drawString(g, caption, sx + 14, sy + t + 1, GameFont::ALIGN_CENTER);
        }
        const bool current = skill && skill == own->currentSkill;
        if (!current) g.drawImage(imgSlot, sx - 1, sy - 1, 0);
        if (!skill) continue;
        if (current) {
            g.drawImage(imgSlotSelected, sx - 1, sy - 1, 0);
            if (!pc) {
                const ImagePtr& marker = Monster::loadArrowImage();
                if (marker) g.drawRegion(marker, 0, 0, 9, 6, CG::TRANS_NONE, sx + 8, sy - 7, 0);
            }
        }
        skill->paintIcon(sx + 13, sy + 13, g);
        // The chosen slot blinks only while no full-screen overlay is open.
        if (i == markedSlot || (i == chosenBarSlot && !isOverlayOpen() && GameCanvas::tickCount % 10 > 5)) {
            paintPointer(g, sx + 13, sy + 14, 0);
        }
    }
}

void GameScreen::paintTouchMenuButton(CanvasGraphics& g) {
    if (isWorldInputBlocked()) return;
    // Open question: the button is also left out on the maps that forbid it and during a
    // duel, and which maps those are, and what marks a duel here, is not known.
    const bool pressed = keyHeld(15);
    const ImagePtr& image = mobileFlag == 1 ? (pressed ? imgTouchMenuPressed : imgTouchMenu)
                                            : (pressed ? imgWorldButtonPressed : imgWorldButton);
    g.drawImage(image, menuButtonX + 17, menuButtonY + CG::keyboardOffsetY + 17, CENTRED);
}

// --- clan members, timed icons, info box -------------------------------------------------

void GameScreen::paintOffscreenClanMembers(CanvasGraphics& g) {
    const std::shared_ptr<Character> own = Character::myCharacter();
    if (!own->clan || !GameFont::font12) return;
    const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
    const bool hasIcons = Character::timedIcons.size() > 0;
    const int32_t top = hasIcons ? 12 * timedTexts.size() : 0;
    const int32_t lastRow = (H - 160) / 12 - (hasIcons ? timedTexts.size() : 0);
    int32_t leftRow = 0, rightRow = 0;
    for (int32_t i = 0; i < characters.size(); ++i) {
        const std::shared_ptr<Character> c = characters.elementAt(i);
        if (!c || c->clanId != own->clan->id) continue;
        if (c->x >= cameraX && c->x <= cameraX + W) continue;
        const bool left = c->x < own->x;
        int32_t& row = left ? leftRow : rightRow;
        if (row > lastRow) continue;
        const int32_t nameY = top + 12 * row + 88, headY = top + 12 * row + 95;
        row += 1;
        // A mate whose head part is not known yet loses its head, not the rest of the HUD.
        try {
            if (left) {
                GameFont::font12->drawString(g, c->name, 20, nameY, GameFont::ALIGN_LEFT);
                c->drawHeadIcon(g, 10, headY, false);
            } else {
                GameFont::font12->drawString(g, c->name, W - 25, nameY, GameFont::ALIGN_RIGHT);
                c->drawHeadIcon(g, W - 15, headY, true);
            }
        } catch (const Fault& fault) {
            Log::error(std::string("clan mate head: ") + fault.what());
        }
    }
}

void GameScreen::paintTimedIcons(CanvasGraphics& g) {
    const int32_t baseX = centreCommand ? centreCommand->x : 0;
    const bool hasIcons = Character::timedIcons.size() > 0;
    for (int32_t k = 0; k < Character::timedIcons.size(); ++k) {
        const std::shared_ptr<TimedEffectIcon> icon = Character::timedIcons.elementAt(k);
        if (icon) icon->paintIcon(g, baseX + 32 + 24 * k, 55);
    }
    for (int32_t k = 0; k < timedTexts.size(); ++k) {
        const std::shared_ptr<TimedEffectIcon> line = timedTexts.elementAt(k);
        if (line) line->paintTextLine(g, baseX + 5 + (hasIcons ? 0 : 20), 90 + 12 * k - (hasIcons ? 0 : 45));
    }
}

int32_t GameScreen::clockX() {
    // A computer's bar of more than five slots has a second row, over which the clock's place
    // at the left edge falls: then the clock stands right of the bar, on its line.
    const bool pc = mobileFlag != 1;
    const size_t slots = std::min<size_t>({size_t(SKILL_BAR_LENGTH), skillSlotOffsetsX.size(), skillBar2.size()});
    // A bar of one skill on the touch layout stands off the screen.
    if (!skillBarShown || !pc || skillBarX < 0 || slots <= size_t(SLOTS_PER_ROW)) return CLOCK_X;
    return skillBarX + SLOTS_PER_ROW * skillSlotSize + CLOCK_GAP;
}

void GameScreen::paintClock(CanvasGraphics& g) {
    if (UiText::clockSetting != CLOCK_SHOWN || !GameFont::font03) return;
    const std::string time = FormatUtil::formatClockTime(SystemUtil::currentTimeMillis() + clockOffset);
    GameFont::font03->drawStringEffect(g, time, clockX(), GameCanvas::screenHeight - 65, GameFont::ALIGN_LEFT,
                                       GameFont::font05);
}

void GameScreen::paintInfoBox(CanvasGraphics& g) {
    if (!infoBoxShown) return;
    g.setColor(0xFFFFFF);
    g.fillRoundRect(20, 45, 95, 35, 6);
    const GameFontPtr& font = GameFont::font12;
    if (!font) return;
    font->drawString(g, INFO_BOX_TITLE, 68, 50, GameFont::ALIGN_CENTER);
    std::string values;
    for (int32_t v : infoBoxValues) values += std::to_string(v) + VALUE_SEPARATOR;
    font->drawString(g, values, 68, 65, GameFont::ALIGN_CENTER);
}

}  // namespace rpg
