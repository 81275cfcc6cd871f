/*
 * Runs an endless fireworks display driven wholly by painting: the show counts timed steps, then
 * replaces the old burst with a new one, which paints its sparks, and each moving spark steps
 * itself after being drawn. Nothing advances between paints. Spark coordinates count from the
 * bottom right corner, x to the left and y upwards, and are turned into screen coordinates only
 * when drawn.
 */
#include "fx/FireworksShow.h"

#include <cmath>

#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "core/GameMath.h"

namespace rpg {

RandomSource FireworksShow::random;
std::vector<std::unique_ptr<FireworkBurst>> FireworksShow::bursts;
int32_t FireworksShow::launchSteps = 0;
bool FireworksShow::launchPending = false;
int64_t FireworksShow::lastStepTime = 0;
int32_t FireworksShow::launchKind = 0;

const std::array<int32_t, 8> FireworkBurst::COLOURS{0xFF0000, 0xFFFF00, 0x00FF00, 0xFFFFFF,
                                                    0x0000FF, 0x00FFFF, 0xF0F0F0, 0xC0C0C0};

namespace {
StaticReset fireworksReset(StartupRank::Effects, &FireworksShow::resetStatics);
int64_t now() { return SystemUtil::currentTimeMillis(); }
}  // namespace

FireworkSpark::FireworkSpark(int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t colour)
    : screenWidth(GameCanvas::screenWidth), screenHeight(GameCanvas::screenHeight), speed(speed), startX(x),
      startY(y), x(x), y(y), angle(angle), colour(colour), lastStepTime(now()) {
    trailX = {x, x};
    trailY = {y, y};
}

void FireworkSpark::paint(CanvasGraphics& g) {
    g.setColor(colour);
    g.fillRect(screenWidth - x, screenHeight - y, 1, 2);
    g.fillRect(screenWidth - trailX[0], screenHeight - trailY[0], 1, 2);
    g.fillRect(screenWidth - trailX[1], screenHeight - trailY[1], 1, 2);
    if (moving) step();
}

void FireworkSpark::step() {
    const int64_t t = now();
    // At most one step is made per call, so after a long gap between paints the spark goes on from
    // where it was instead of jumping ahead.
    if (t - lastStepTime < STEP_PERIOD) return;
    steps += 1;
    lastStepTime = t;
    // The older trail point is overwritten first; the other order would put both on the same spot.
    trailX[1] = trailX[0];
    trailY[1] = trailY[0];
    trailX[0] = x;
    trailY[0] = y;
    const double cosine = GameMath::cos(angle) / 1024.0, sine = GameMath::sin(angle) / 1024.0;
    const double s = steps;
    // Worked out from the start point each time, so rounding does not add up. With speed 5, cosine
    // 1024 and sine 0, step 4 is 20 px along and gravity times 8 down.
    x = startX + int32_t(std::trunc(speed * s * cosine));
    y = startY + int32_t(std::trunc(speed * s * sine - double(gravity) * s * s / 2.0));
}

FireworkBurst::FireworkBurst(int32_t x, int32_t y, int32_t angleStep, int32_t sparkCount)
    : x(x), y(y), angleStep(angleStep), sparkCount(sparkCount) {
    sparks.reserve(size_t(std::max(0, sparkCount)));
    for (int32_t i = 0; i < sparkCount; ++i) {
        const int32_t speed = random.nextInt() % 8 + 3;
        const int32_t colour = COLOURS[size_t(random.nextInt() % 8)];
        sparks.emplace_back(x, y, speed, i * angleStep, colour);
    }
}

void FireworkBurst::paint(CanvasGraphics& g) {
    for (size_t i = 0; i < sparks.size();) {
        // With y counting upwards, this is more than 200 px below the bottom edge. It is judged
        // before paint() moves the spark, which is drawn once more before it goes.
        const bool fallen = sparks[i].y < -200;
        sparks[i].paint(g);
        if (fallen) {
            sparks.erase(sparks.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

void FireworksShow::paint(CanvasGraphics& g) {
    if (launchPending && now() - lastStepTime >= STEP_PERIOD) {
        launchSteps += 1;
        lastStepTime = now();
    }
    if (launchSteps > LAUNCH_STEPS && launchPending) {
        launchPending = false;
        bursts.clear();
        // A canvas too small for the ranges puts the burst on their lower bounds.
        const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
        // On a 240 by 320 canvas x is drawn from 50 to 190 and y from 220 to 320, which is the top
        // 100 px of the screen.
        bursts.push_back(std::make_unique<FireworkBurst>(GameMath::randomRange(50, W - 50),
                                                         GameMath::randomRange(H - 100, H), BURST_ANGLE_STEP,
                                                         BURST_SPARKS));
    }
    for (const std::unique_ptr<FireworkBurst>& b : bursts) b->paint(g);
    // Also true on the first paint after a reset. A launch above clears the flag, so the next
    // countdown begins in the same call.
    if (!launchPending) {
        launchKind = random.nextInt(3);
        launchSteps = 0;
        launchPending = true;
    }
}

void FireworksShow::resetStatics() {
    bursts.clear();
    launchSteps = 0;
    launchPending = false;
    lastStepTime = 0;
    launchKind = 0;
}

}  // namespace rpg
