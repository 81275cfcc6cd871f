// The letter challenge (its mascot, the typed letters and the letter row) and the versus
// score bar of a team event.
#include <algorithm>
#include <string>

#include <unicode/uchar.h>

#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "core/Utf8.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/GuideMascot.h"
#include "screens/NpcDialog.h"
#include "screens/VersusScoreBar.h"
#include "screens/Menu.h"

namespace rpg {

ImagePtr GameScreen::challengeImage, GameScreen::letterCellImage, GameScreen::letterCellPressedImage;
std::shared_ptr<VersusScoreBar> GameScreen::versusBar;
ImagePtr GameScreen::versusPipImage;

namespace {

using G = CanvasGraphics;

// Strip frames of the versus bar's arms: the end cap and the piece, empty and for each side.
constexpr int32_t STRIP_W = 6, STRIP_H = 15, CENTRE_W = 38;
constexpr int32_t CAP = 0, PIECE = 1;

}  // namespace

// --- the letter challenge ------------------------------------------------------------------

void GameScreen::pushTypedLetter(char32_t letter) {
    // Works on code points, so a letter of several bytes is dropped whole. The text is a sliding
    // window: the oldest letter leaves as the new one enters, and the length stays the same. "ABC"
    // followed by d becomes "BCD".
    std::u32string typed = Utf8::decode(typedLetters);
    if (!typed.empty()) typed.erase(0, 1);
    typed.push_back(letter);
    // One code point to one, whatever the locale.
    for (char32_t& c : typed) c = char32_t(u_toupper(UChar32(c)));
    typedLetters = Utf8::encode(typed);
}

// Replaces the whole state of the challenge, including letters typed for an earlier one.
void GameScreen::startLetterChallenge(const ImagePtr& picture, const std::string& letters) {
    challengeImage = picture;
    challengeLetters = letters;
    // One entry per code point, not per byte, because paintMascotAndLetters uses the same index
    // for both. The value -1 means the letter is shown plain.
    letterHighlight.assign(Utf8::decode(letters).size(), -1);
    typedLetters = TYPED_LETTERS_START;
    letterChallengeMonster = std::make_shared<Monster>();
}

void GameScreen::paintMascotAndLetters(CanvasGraphics& g) {
    const CharacterPtr own = Character::myCharacter();
    // The mascot is placed at world coordinates, so it has to be painted before the translation is
    // undone.
    GuideMascot::paint(g, own->x, own->y);
    // From here on coordinates are screen pixels, which keeps the letter row in place while the
    // camera moves.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    // Only the letters are held back by an open menu, panel or speech, or by a screen without
    // touch; the mascot is already painted.
    if ((GameCanvas::menu && GameCanvas::menu->isOpen) || SidePanel::mainPanel()->isShown || NpcDialog::openSpeech ||
        !GameCanvas::isTouch)
        return;
    const std::u32string letters = Utf8::decode(challengeLetters);
    const int32_t n = int32_t(letters.size()), s = letterCellWidth;
    const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
    for (int32_t i = 0; i < n; ++i) {
        // Centre of cell i in a row centred on the screen. With 5 letters, cells 30 wide and a
        // screen of 320, the row starts at 85 and the centres run from 100 to 220.
        const int32_t cx = s * i + s / 2 + (W - n * s) / 2;
        // An index past the end of the highlights counts as plain, so lists of different lengths
        // are never read out of bounds.
        const bool plain = i >= int32_t(letterHighlight.size()) || letterHighlight[size_t(i)] == -1;
        const ImagePtr& cell = plain ? letterCellImage : letterCellPressedImage;
        if (cell) g.drawImage(cell, cx, H - 25, G::HCENTER | G::VCENTER);
        const GameFontPtr font = GameFont::ofStyle(plain ? 5 : 6);
        if (font) {
            font->drawString(g, Utf8::encode(std::u32string(1, letters[size_t(i)])), cx, H - 30 - font->getHeight() / 2,
                             GameFont::ALIGN_CENTER);
        }
    }
}

// --- the versus score bar ------------------------------------------------------------------

bool GameScreen::isVersusBarShown() { return versusBar && TileMap::isVersusMap() && versusBar->barMode == 0; }

// Both rows start at the X nearest the middle and grow outwards, so the filled pips are the inner
// ones. With count 3 and leftFilled 2, the outermost pip on the left is empty.
void GameScreen::paintVersusPips(CanvasGraphics& g, int32_t count, int32_t leftFilled, int32_t leftX,
                                 int32_t rightFilled, int32_t rightX, int32_t y) {
    if (!versusPipImage) return;
    // The image holds two frames, one above the other: the upper half is the empty pip, the lower
    // half the filled one.
    const int32_t h = versusPipImage->getHeight() / 2, w = versusPipImage->getWidth();
    int32_t x = leftX;
    for (int32_t j = 0; j < count; ++j, x -= h + 1) {
        g.drawRegion(versusPipImage, 0, j < leftFilled ? h : 0, w, h, G::TRANS_NONE, x, y, G::HCENTER | G::VCENTER);
    }
    x = rightX;
    for (int32_t j = 0; j < count; ++j, x += h + 1) {
        g.drawRegion(versusPipImage, 0, j < rightFilled ? h : 0, w, h, G::TRANS_NONE, x, y, G::HCENTER | G::VCENTER);
    }
}

namespace {
// One test for both versusBarBottom and paintVersusBar, so space is kept for the bar exactly when
// it is painted. It also proves that versusBar is not null.
bool versusBarDrawn() {
    return GameScreen::versusBar && !GameScreen::hudHidden && GameScreen::statusPanelMode == 1 &&
           !GameScreen::overlayScreenShown && !SidePanel::mainPanel()->isShown && GameScreen::isVersusBarShown();
}
}  // namespace

// Height the bar takes up when painted at y 0, or 0 when it is not drawn. The offsets repeat those
// of paintVersusBar and have to change along with them.
int32_t GameScreen::versusBarBottom() {
    if (!versusBarDrawn()) return 0;
    const std::shared_ptr<VersusScoreBar> bar = versusBar;
    const int32_t sideH = imgVersusSide ? imgVersusSide->getHeight() : 0;
    const int32_t nameY = 3 + 21 + sideH / 2 + 7;
    // A pip is half the image high and is centred on its line, so a quarter of the image reaches
    // below it: an image 20 high adds 5, plus 1 to spare.
    int32_t bottom = 3 + 23 + (versusPipImage ? versusPipImage->getHeight() / 4 + 1 : 0);
    for (const int32_t style : {bar->leftStyle, bar->rightStyle}) {
        if (const GameFontPtr font = SidePanel::fontForColour(style, true)) bottom = std::max(bottom, nameY + font->getHeight());
    }
    return bottom + 1;
}

void GameScreen::paintVersusBar(CanvasGraphics& g, int32_t x, int32_t y, int32_t width) {
    const std::shared_ptr<VersusScoreBar> bar = versusBar;
    if (!versusBarDrawn()) return;
    const int32_t W = GameCanvas::screenWidth;
    // The minimum width is 38 + 4 * 6 = 62, which leaves each arm 12 pixels: room for one cap and
    // one piece.
    const int32_t half = std::max(width, CENTRE_W + 4 * STRIP_W) / 2;
    const int32_t sideW = imgVersusSide ? imgVersusSide->getWidth() : 0;
    const int32_t sideH = imgVersusSide ? imgVersusSide->getHeight() : 0;
    // From here b is the middle of the bar. It is first kept off the right edge, then off the
    // left; on a screen too narrow for both, the left limit wins.
    int32_t b = std::min(x, W - half);
    if (b < half + sideW + 10) b = half + sideW + 10;
    const int32_t arm = half - CENTRE_W / 2;
    const int32_t top = y + 3;
    // One arm: the cap at its outer end, pieces up to its inner end (the last one ends there).
    const auto paintArm = [&](bool left, int32_t capFrame, int32_t pieceFrame) {
        if (!imgVersusStrip) return;
        const int32_t outer = left ? b - half : b + half - STRIP_W;
        const int32_t from = left ? b - half + STRIP_W : b + CENTRE_W / 2;
        const int32_t to = left ? b - CENTRE_W / 2 : b + half - STRIP_W;
        for (int32_t px = from; px < to; px += STRIP_W) {
            // The last piece is pulled back to end at the inner edge. For a stretch of 14 the
            // pieces start at 0, 6 and 8, the last overlapping the one before.
            const int32_t at = std::min(px, to - STRIP_W);
            g.drawRegion(imgVersusStrip, 0, pieceFrame * STRIP_H, STRIP_W, STRIP_H, G::TRANS_NONE, at, top, 0);
        }
        g.drawRegion(imgVersusStrip, 0, capFrame * STRIP_H, STRIP_W, STRIP_H, left ? G::TRANS_MIRROR : G::TRANS_NONE,
                     outer, top, 0);
    };
    paintArm(true, CAP, PIECE);
    paintArm(false, CAP, PIECE);
    const G::ClipState clip = g.saveClip();
    // Paints the whole arm again in the filled frames, with a clip that grows outwards from the
    // centre piece. The saved clip is put back afterwards, so one side does not cut off the other.
    const auto fill = [&](bool left, int32_t score, int32_t style) {
        if (score <= 0) return;
        // The product is taken in 64 bits so a large score cannot overflow it, and a score above
        // the target stops at the full arm. With an arm of 100, 30 of 120 points fill 25 pixels.
        const int32_t length = std::clamp(int32_t(int64_t(arm) * score / bar->targetScore), 0, arm);
        g.setClip(left ? b - CENTRE_W / 2 - length : b + CENTRE_W / 2, top, length, STRIP_H);
        paintArm(left, style == 4 ? 4 : 2, style == 4 ? 5 : 3);
        g.restoreClip(clip);
    };
    fill(true, bar->leftScore, bar->leftStyle);
    fill(false, bar->rightScore, bar->rightStyle);
    // Painted after the arms and their fill, so it lies over them where they meet.
    if (imgVersusCentre) g.drawRegion(imgVersusCentre, 0, 0, CENTRE_W, 21, G::TRANS_NONE, b - CENTRE_W / 2, top, 0);
    if (const GameFontPtr& font = GameFont::font03) {
        const std::string left = SystemUtil::formatRemainingTime(bar->barStartTime, bar->barSeconds, false, true);
        font->drawStringEffect(g, left, b + 1, top + 10 - font->getHeight() / 2, GameFont::ALIGN_CENTER,
                               GameFont::font05);
    }
    // Same sum as in versusBarBottom, which measures the names from it.
    const int32_t nameY = top + 21 + sideH / 2 + 7;
    if (const GameFontPtr font = SidePanel::fontForColour(bar->leftStyle, true)) {
        font->drawString(g, bar->leftName, b - 5, nameY, GameFont::ALIGN_RIGHT);
    }
    if (const GameFontPtr font = SidePanel::fontForColour(bar->rightStyle, true)) {
        font->drawString(g, bar->rightName, b + 5, nameY, GameFont::ALIGN_LEFT);
    }
    if (bar->barMode != 0) {
        if (const GameFontPtr& font = GameFont::font03) {
            font->drawString(g, std::to_string(bar->leftScore), b - CENTRE_W / 2 - arm / 2, top + 8 - font->getHeight() / 2,
                             GameFont::ALIGN_CENTER);
            font->drawString(g, std::to_string(bar->rightScore), b + CENTRE_W / 2 + arm / 2,
                             top + 8 - font->getHeight() / 2, GameFont::ALIGN_CENTER);
        }
    }
    if (imgVersusMark) g.drawImage(imgVersusMark, b, top + 23, G::HCENTER | G::VCENTER);
    if (bar->barMode == 0) {
        paintVersusPips(g, bar->pipCount, bar->leftPips, b - 13, bar->rightPips, b + 13, top + 23);
    }
}

}  // namespace rpg
