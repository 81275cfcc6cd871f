// The catch game's auto-play: one routine that taps the seven keyed targets in turn, pulls,
// and starts the next turn, until it is switched off or the screen goes. It lives apart from
// the screen because the fuzz build's coverage cannot be laid over this coroutine by the
// compiler it uses (CMakeLists.txt builds this file without it).

#include "app/Routine.h"
#include "screens/CatchGameScreen.h"

namespace rpg {

Routine CatchGameScreen::autoPlayLoop() {
    const std::shared_ptr<CatchGameScreen> self = instance;
    if (!self) co_return;
    int32_t start = 0;
    bool pulledOnce = false;
    // The run ends with the screen: left, or replaced when the connection goes.
    const auto gone = [] { return !isCurrent(); };
    while (autoPlay && !gone()) {
        self->pressedButton = BUTTON_AUTO;
        bool waited = false;
        bool resultSeen = false;
        for (int32_t i = start; i < KEYED_TARGETS; ++i) {
            if (self->state == RESULT) {
                start = i;
                resultSeen = true;
                break;
            }
            self->tapTarget(i);
            co_await waitMs(AUTO_TAP_PAUSE_MS);
            waited = true;
            if (gone()) break;
        }
        if (gone()) break;
        if (!resultSeen) {
            co_await waitMs(AUTO_PULL_DELAY_MS);
            if (gone()) break;
            self->autoPull();
            co_await waitMs(AUTO_AFTER_PULL_MS);
            if (gone()) break;
            if (stopRequested) {
                autoPlay = false;
                stopRequested = false;
                self->pressedButton = -1;
                autoPlayId = 0;
                co_return;
            }
            if (self->state == RESULT) {
                self->autoPull();
                start = 0;
            } else {
                start = KEYED_TARGETS;
            }
            co_await waitMs(AUTO_PASS_PAUSE_MS);
            waited = true;
            if (gone()) break;
        }
        if (start == 0 && self->state == RESULT && !pulledOnce) {
            self->autoPull();
            pulledOnce = true;
        }
        // A pass that waited for nothing gives the world a tick before the next.
        if (!waited) co_await nextTick();
    }
    if (gone()) {
        autoPlay = false;
        stopRequested = false;
        self->pressedButton = -1;
    }
    autoPlayId = 0;
}

}  // namespace rpg
