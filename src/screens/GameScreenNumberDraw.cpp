// The number draw: a row of digits that spin and stop one after another on the digits the
// server chose, then a message.
#include "store/SystemUtil.h"
#include "fx/InfoPanel.h"
#include "app/GameCanvas.h"
#include "gfx/GameFont.h"
#include "core/GameMath.h"
#include "screens/GameScreen.h"

namespace rpg {

int64_t GameScreen::numberDrawSecondMark = 0, GameScreen::numberDrawNow = 0;
// Counted up while a draw runs and set back to 0 when its message is shown.
int32_t GameScreen::numberDrawSeconds = 0;

// All five lists get one entry per character, so one index serves them all. A character that is no
// digit ends the reading and leaves 0 from there on: "12x4" gives the targets 1, 2, 0, 0.
void GameScreen::startNumberDraw(const std::string& digits, const std::string& message) {
    const size_t n = digits.size();
    for (std::vector<int32_t>* list :
         {&numberDrawTargets, &numberDrawDigits, &numberDrawDelay, &numberDrawCounters, &numberDrawExtraDelay}) {
        list->assign(n, 0);
    }
    for (size_t i = 0; i < n; ++i) {
        const char c = digits[i];
        if (c < '0' || c > '9') break;
        numberDrawTargets[i] = c - '0';
        // A shown digit is always one of 0 to 9, so it can come round to every target.
        numberDrawDigits[i] = GameMath::random.nextInt(10);
        numberDrawDelay[i] = 1;
        numberDrawExtraDelay[i] = 0;
    }
    // Non-zero means a draw is running. It counts down only once the digits have stopped or time
    // has run out, so the result stands for 100 updates before the message.
    numberDrawTicks = 100;
    numberDrawIndex = 0;
    numberDrawMessage = message;
    numberDrawNow = numberDrawSecondMark = SystemUtil::currentTimeMillis();
}

void GameScreen::setBannerText(const std::string& text) {
    bannerText = text;
    bannerLines = GameFont::font10 ? GameFont::font10->wrapToArray(text, 500) : std::vector<std::string>{};
}

void GameScreen::updateNumberDraw() {
    if (numberDrawTicks == 0) return;
    const int64_t now = SystemUtil::currentTimeMillis();
    numberDrawNow = now;
    // Adds at most one per call, so a pause of five seconds counts as one.
    if (now - numberDrawSecondMark > 1000) {
        numberDrawSecondMark = now;
        numberDrawSeconds += 1;
    }
    const int32_t n = int32_t(numberDrawTargets.size());
    const auto countDownToEnd = [this] {
        numberDrawTicks -= 1;
        if (numberDrawTicks != 0) return;
        bannerText.clear();
        InfoPanel::getInstance()->showMessage(numberDrawMessage, 0);
        numberDrawSeconds = 0;
    };
    if (numberDrawSeconds > 20) {
        // Past 20 counted seconds the targets are shown at once, whatever is still spinning.
        numberDrawDigits = numberDrawTargets;
        countDownToEnd();
        return;
    }
    if (numberDrawIndex >= n) {
        countDownToEnd();
        return;
    }
    const size_t p = size_t(numberDrawIndex);
    // Only the digit at numberDrawIndex slows down, from 1 to 15 in steps taken when tickCount is
    // a multiple of 5; those after it keep spinning fast. The stop is tested before the spin loop,
    // so a digit that reached its target cannot move on.
    if (numberDrawDelay[p] == 15) {
        // One digit before the target the spin slows once more.
        if (numberDrawTargets[p] == numberDrawDigits[p] + 1) numberDrawExtraDelay[p] = 10;
        if (numberDrawDigits[p] == numberDrawTargets[p]) {
            numberDrawDelay[p] = -1;
            numberDrawIndex += 1;
        }
    } else if (GameCanvas::tickCount % 5 == 0) {
        numberDrawDelay[p] += 1;
    }
    for (size_t i = 0; i < size_t(n); ++i) {
        if (numberDrawDelay[i] == -1) continue;
        numberDrawCounters[i] += 1;
        // With delay 1 a digit changes every 2 updates, with 15 every 16, and with the extra 10
        // every 26.
        if (numberDrawDelay[i] + numberDrawExtraDelay[i] < numberDrawCounters[i]) {
            numberDrawCounters[i] = 0;
            numberDrawDigits[i] = (numberDrawDigits[i] + 1) % 10;
        }
    }
}

}  // namespace rpg
