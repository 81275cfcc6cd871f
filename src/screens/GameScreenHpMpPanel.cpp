// The HP and MP panels of the HUD: the own character's panel, the mirrored bars of the duel
// view, the compact box of narrow screens and the three-piece bar, and the easing of the
// values the bars lag behind with.
#include <algorithm>
#include <optional>
#include <string>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "assist/AssistController.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/GfxAssets.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

// One easing step: half the gap while it is above 3, then 1; a rise is taken at once.
void easeToward(int64_t& shown, int64_t real) {
    if (shown > real) {
        const int64_t gap = shown - real;
        shown -= gap > 3 ? gap / 2 : 1;
    } else {
        shown = real;
    }
}

void easeWithFlash(bool& flash, int64_t& flashTicks, int64_t& shown, int64_t real) {
    if (flash) {
        flashTicks += 1;
        if (flashTicks >= 20) {
            flashTicks = 0;
            flash = false;
        }
        return;
    }
    easeToward(shown, real);
}

// One bar layer: the full image under a clip as wide as the layer, then the clip found.
void paintLayer(CanvasGraphics& g, const ImagePtr& image, int32_t x, int32_t y, int64_t width, int32_t height) {
    const CanvasGraphics::ClipState found = g.saveClip();
    g.setClip(x, y, int32_t(width), height);
    g.drawImage(image, x, y, 0);
    g.restoreClip(found);
}

// A bar's number, outlined. The number is styled engine text at every zoom, zoom 1 included
// (whose bitmap fonts have no engine face to fall back on): the small number font, centred on
// the bar, so that it fits inside even the thin MP bar; `y` serves a missing font.
void paintNumber(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, const GameFontPtr& font,
                 int32_t barY, int32_t barHeight) {
    platform::TextStyle style;
    if (platform::Renderer* renderer = CanvasGraphics::renderer(); renderer != nullptr) {
        style.font = renderer->openFont(GfxAssets::ENGINE_FONT_PREFIX + std::to_string(CanvasGraphics::zoom) +
                                        GfxAssets::PATH_SEPARATOR + GfxAssets::BAR_NUMBER_FONT_NAME);
        const std::optional<platform::PointF> size = style.font != 0 ? renderer->measureText(text, style) : std::nullopt;
        if (size) {
            y = barY + (barHeight - int32_t(size->y) / CanvasGraphics::zoom) / 2;
        } else {
            style.font = 0;
        }
    }
    if (style.font == 0) style.font = font ? font->engineFont() : 0;
    style.colour = CanvasGraphics::rgbToColor(0x000000);
    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        g.drawStringStyled(text, x + dx, y + dy, style);
    }
    style.colour = CanvasGraphics::rgbToColor(0xFFFFFF);
    g.drawStringStyled(text, x, y, style);
}

}  // namespace

int64_t GameScreen::barLength(int64_t value, int64_t width, int64_t maximum) {
    // A maximum of 0 is a bar with nothing to show, not a division.
    if (maximum <= 0) return 0;
    return value * width / maximum;
}

void GameScreen::updateHpMpEasing() {
    const std::shared_ptr<Character> own = Character::myCharacter();
    easeWithFlash(hpFlash, hpFlashTicks, shownHp, own->hp);
    easeWithFlash(mpFlash, mpFlashTicks, shownMp, own->mp);
}

void GameScreen::paintHpPanel(CanvasGraphics& g, const std::shared_ptr<Character>& character) {
    if (!character) return;
    const std::shared_ptr<Character> own = Character::myCharacter();
    const bool isOwn = character == own;
    int64_t hpShown = 0, hpNow = 0, mpShown = 0, mpNow = 0;
    if (isOwn) {
        hpShown = barLength(shownHp, hpBarWidth, own->maxHp);
        hpNow = barLength(own->hp, hpBarWidth, own->maxHp);
        mpShown = barLength(shownMp, mpBarWidth, own->maxMp);
        mpNow = barLength(own->mp, mpBarWidth, own->maxMp);
        if (!AssistController::intLongFields) {
            // An empty bar still shows one pixel.
            const auto limit = [](int64_t& v, int64_t full) { v = std::min(v < 2 ? int64_t(1) : v, full); };
            limit(hpShown, hpBarWidth);
            limit(hpNow, hpBarWidth);
            limit(mpShown, mpBarWidth);
            limit(mpNow, mpBarWidth);
        }
    } else {
        hpShown = barLength(character->shownHp, hpBarWidth, character->maxHp);
        hpNow = barLength(character->hp, hpBarWidth, character->maxHp);
        mpShown = mpNow = int64_t(mpBarWidth) * character->mpPercent / 100;
    }

    // The third bar is always the own character's: its timed label.
    if (own->timedLabelSeconds > 0) {
        g.drawImage(imgExtraBarBack, 58, 29, 0);
        paintLayer(g, imgExtraBar, 83, 31, barLength(own->timedLabelValue, extraBarWidth, own->timedLabelMax), 10);
        if (GameFont::font18) {
            GameFont::font18->drawString(g,
                                         own->timedLabelText.value_or("") + EXTRA_BAR_JOINER +
                                             std::to_string(own->timedLabelValue) + VALUE_SEPARATOR +
                                             std::to_string(own->timedLabelMax),
                                         115, 29, GameFont::ALIGN_CENTER);
        }
    }
    const CanvasGraphics::ClipState found = g.saveClip();
    // Another character's panel shows only the frame's right 95 pixels.
    if (!isOwn) g.setClip(CanvasGraphics::getImageWidth(hpPanelImage) - 95, 0, 95, 100);
    g.drawImage(hpPanelImage, 0, 0, 0);
    g.restoreClip(found);
    paintLayer(g, imgHpShown, 83, 5, hpShown, 10);
    paintLayer(g, imgHpReal, 83, 5, hpNow, 10);
    paintLayer(g, imgMpShown, 83, 20, mpShown, 6);
    paintLayer(g, imgMpReal, 83, 20, mpNow, 6);
    if (own->mp == 0 && GameCanvas::tickCount % 10 > 5) paintLayer(g, imgMpShown, 83, 20, 2, 6);
    paintNumber(g, FormatUtil::formatThousands(character->hp), 85, 4, GameFont::font09, 5, 10);
    paintNumber(g, FormatUtil::formatThousands(character->mp), 85, 19, GameFont::font05, 20, 6);
}

void GameScreen::paintOpponentBars(CanvasGraphics& g, const std::shared_ptr<Character>& character) {
    if (!character) return;
    const int32_t w = GameCanvas::screenWidth;
    const CanvasGraphics::ClipState found = g.saveClip();
    g.setClip(w / 2 - CanvasGraphics::getImageWidth(hpPanelImage) + 58, 0, 95, 100);
    g.drawRegion(hpPanelImage, 0, 0, CanvasGraphics::getImageWidth(hpPanelImage),
                 CanvasGraphics::getImageHeight(hpPanelImage), CanvasGraphics::TRANS_MIRROR, w / 2 + 60, 0,
                 CanvasGraphics::RIGHT | CanvasGraphics::TOP);
    const auto layer = [&](const ImagePtr& image, int32_t clipX, int32_t y, int64_t width, int32_t height) {
        g.setClip(clipX, y, int32_t(width), height);
        g.drawImage(image, w / 2 - 23, y, CanvasGraphics::RIGHT | CanvasGraphics::TOP);
    };
    const int64_t hpShown = barLength(shownHp, hpBarWidth, character->maxHp);
    layer(imgHpShown, int32_t(w / 2 - hpShown - 23), 5, hpShown, 10);
    const int64_t hpNow = barLength(character->hp, hpBarWidth, character->maxHp);
    layer(imgHpReal, int32_t(w / 2 - hpNow - 23), 5, hpNow, 10);
    // The MP clips end 7 pixels right of the MP images, as the frame has it.
    const int64_t mpShown = barLength(shownMp, mpBarWidth, character->maxMp);
    layer(imgMpShown, int32_t(66 + w / 2 - 59 - mpShown - 23), 20, mpShown, 6);
    const int64_t mpNow = barLength(character->mp, mpBarWidth, character->maxMp);
    layer(imgMpReal, int32_t(66 + w / 2 - 59 - mpNow - 23), 20, mpNow, 6);
    g.restoreClip(found);
}

void GameScreen::paintCompactInfo(CanvasGraphics& g, int32_t x, int32_t y, const std::shared_ptr<Character>& character) {
    if (!character) return;
    g.drawImage(compactFrameImage, x, y, 0);
    const int32_t bw = CanvasGraphics::getImageWidth(compactBarsImage);
    const int32_t bh = CanvasGraphics::getImageHeight(compactBarsImage);
    const auto strip = [bw](int64_t value, int64_t maximum) {
        return int32_t(std::clamp<int64_t>(barLength(value, bw, maximum), 1, std::max(bw, 1)));
    };
    g.drawRegion(compactBarsImage, 0, bh / 2, strip(character->hp, character->maxHp), bh / 2,
                 CanvasGraphics::TRANS_NONE, x + 3, y + 19, 0);
    g.drawRegion(compactBarsImage, 0, 0, strip(character->mp, character->maxMp), bh / 2, CanvasGraphics::TRANS_NONE,
                 x + 3, y + 25, 0);
    const int32_t cx = x + CanvasGraphics::getImageWidth(compactFrameImage) / 2 + 1;
    const GameFontPtr& font = GameFont::font12;
    if (!font) return;
    font->drawString(g, character->name, cx, y + 4, GameFont::ALIGN_CENTER);
    std::string second;
    bool hasSecond = false;
    if (character->focusMonster) {
        const std::shared_ptr<MonsterTemplate> t = character->focusMonster->templ();
        if (t) {
            second = t->name;
            hasSecond = true;
        }
    } else if (character->focusNpc) {
        const std::shared_ptr<NpcTemplate> t = character->focusNpc->npcTemplate;
        if (t) {
            second = t->name.value_or(std::string());
            hasSecond = true;
        }
    } else if (character->focusCharacter) {
        second = character->focusCharacter->name;
        hasSecond = true;
    }
    if (hasSecond) font->drawString(g, second, cx, y + 32, GameFont::ALIGN_CENTER);
}

void GameScreen::paintSlicedBar(const ImagePtr& leftImage, const ImagePtr& middleImage, const ImagePtr& rightImage,
                                float x, float y, int32_t width, float clipWidth, CanvasGraphics& g) {
    const CanvasGraphics::ClipState found = g.saveClip();
    g.setClip(int32_t(x), int32_t(y), int32_t(clipWidth), 13);
    if (width > 44) {
        for (int32_t k = 1; k <= width / 15 - 2; ++k) g.drawImage(middleImage, x + float(15 * k), y, 0);
    }
    g.drawImage(leftImage, x, y, 0);
    g.drawImage(middleImage, x + float(width - 30), y, 0);
    g.drawImage(rightImage, x + float(width - 15), y, 0);
    // Put back what the caller had, rather than a clip of the world view that a bar on an
    // entry screen has nothing to do with.
    g.restoreClip(found);
}

}  // namespace rpg
