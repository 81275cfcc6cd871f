/*
 * Works out from the client's screens and flags which server answer is awaited, and reports a wait
 * that outlasts its limit. On each update, observe() picks the kind, progressOf() condenses how
 * far its answer has come into one number, and both are compared with the values kept from the
 * previous update. The clock therefore runs between updates, on the caller's time, and nothing
 * here ends the wait itself: the caller acts on the returned kind.
 */
#include "app/AnswerWait.h"

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "dispatch/MessageHandler.h"
#include "model/Character.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "screens/StartMenuScreen.h"

namespace rpg {

AnswerWait::Kind AnswerWait::kind_ = AnswerWait::Kind::None;
int64_t AnswerWait::since_ = 0;
int64_t AnswerWait::progress_ = 0;
bool AnswerWait::expired_ = false;
bool AnswerWait::listAwaited_ = false;

namespace {
StaticReset answerWaitReset(StartupRank::Application, &AnswerWait::resetStatics);

// Without the null test, a screen not yet created would match an empty current screen.
bool showing(const ScreenPtr& screen) { return screen && GameCanvas::currentScreen == screen; }
}  // namespace

void AnswerWait::resetStatics() {
    kind_ = Kind::None;
    since_ = 0;
    progress_ = 0;
    expired_ = false;
    listAwaited_ = false;
}

int64_t AnswerWait::limitOf(Kind kind) {
    switch (kind) {
        case Kind::Login: return LOGIN_WAIT_MS;
        case Kind::CharacterList: return CHARACTER_LIST_WAIT_MS;
        case Kind::MapEntry: return MAP_ENTRY_WAIT_MS;
        case Kind::DataPack: return DATA_PACK_WAIT_MS;
        case Kind::None: break;
    }
    return 0;
}

const char* AnswerWait::nameOf(Kind kind) {
    switch (kind) {
        case Kind::Login: return "login";
        case Kind::CharacterList: return "character list";
        case Kind::MapEntry: return "map entry";
        case Kind::DataPack: return "data pack";
        case Kind::None: break;
    }
    return "none";
}

AnswerWait::Kind AnswerWait::observe() {
    const ScreenPtr& menu = GameCanvas::startMenuScreen;
    if (showing(menu) && !StartMenuScreen::menuMode && StartMenuScreen::downloading && !StartMenuScreen::dataReady) {
        return Kind::DataPack;
    }
    // A countdown the server set is a wait of its own, which ends in a login.
    if (!(Character::waitingForMap || LoginScreen::loginPending) || LoginScreen::reloginCountdown > 0) return Kind::None;
    // In the world the wait flag is the world's (a map change, a capsule).
    if (!GameCanvas::currentScreen || GameScreen::isCurrent()) return Kind::None;
    // Tested before the list, because listAwaited_ can still be set when the selection screen
    // appears; update() clears it afterwards.
    if (showing(SelectCharacterScreen::instance) || showing(CreateCharacterScreen::instance)) return Kind::MapEntry;
    // The login's answer opens its game data; the list comes after it.
    if (listAwaited_ || LoginScreen::dataReadyAwaited) return Kind::CharacterList;
    return Kind::Login;
}

int64_t AnswerWait::progressOf(Kind kind) {
    switch (kind) {
        case Kind::CharacterList: {
            int64_t bits = LoginScreen::dataReadyAwaited ? 16 : 0;
            // With data awaited and flags 0 and 2 pending the value is 16 + 1 + 4 = 21; once flag
            // 0 clears it is 20, which counts as progress.
            for (size_t i = 0; i < LoginScreen::dataPending.size(); ++i) bits |= LoginScreen::dataPending[i] ? 1 << i : 0;
            return bits;
        }
        case Kind::MapEntry:
            // The map's info came (and waits for its tile grid), or the map is being loaded.
            return (MessageHandler::keptMapMessage ? 1 : 0) | (GameCanvas::mapLoading ? 2 : 0);
        case Kind::DataPack:
            // The unsigned cast keeps a negative count from overwriting the total in the upper
            // half.
            return int64_t(StartMenuScreen::downloadTotal) << 32 | uint32_t(StartMenuScreen::downloadDone);
        case Kind::Login:
        case Kind::None: break;
    }
    return 0;
}

AnswerWait::Kind AnswerWait::update(int64_t now) {
    const Kind kind = observe();
    if (kind == Kind::CharacterList) {
        // Latched so that the wait doesn't fall back to Login once dataReadyAwaited drops.
        listAwaited_ = true;
    } else if (kind != Kind::Login) {
        listAwaited_ = false;
    }
    const int64_t progress = progressOf(kind);
    if (kind != kind_) {
        kind_ = kind;
        since_ = now;
        progress_ = progress;
        expired_ = false;
        return Kind::None;
    }
    // After expiry even fresh progress is ignored; a change of kind alone rearms the clock.
    if (kind == Kind::None || expired_) return Kind::None;
    if (progress != progress_) {
        progress_ = progress;
        since_ = now;
        return Kind::None;
    }
    // A login wait begun at 1000 is still running at 15999 and expires at 16000.
    if (now - since_ < limitOf(kind)) return Kind::None;
    expired_ = true;
    return kind;
}

}  // namespace rpg
