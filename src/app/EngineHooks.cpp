#include "app/EngineHooks.h"

#include <string>

#include "app/EngineHooksUi.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "assist/AssistController.h"
#include "core/StaticReset.h"
#include "dispatch/MessageHandler.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/Session.h"
#include "store/LocalStore.h"
#include "store/SystemUtil.h"
#include "text/UiText.h"

namespace rpg {

namespace {
StaticReset engineHooksReset(StartupRank::EngineHooks, &installEngineHooks);

std::string storeNoticeText(StoreNotice notice) {
    switch (notice) {
        case StoreNotice::TextKeptAside: return UiText::storedTextKeptAsideText;
        case StoreNotice::TextUnreadable: return UiText::storedTextUnreadableText;
        case StoreNotice::SecretKeyUnreadable: return UiText::secretKeyUnreadableText;
        case StoreNotice::SecretKeyReplaced: return UiText::secretKeyReplacedText;
    }
    return {};
}
}  // namespace

void installEngineHooks() {
    // The debug log follows the client's test mode.
    Log::debugEnabled = [] { return SystemUtil::testMode; };
    // The field widths follow the server generation the assist has recognised.
    Message::fieldWidths = [] {
        return Message::FieldWidths{AssistController::intLongFields, AssistController::intSmallFields};
    };
    // The sessions hand messages over on the shell's main thread, unless the dispatcher
    // holds them, and keep the second server's address for the connection to it.
    Session::onMainThread = [] { return Main::onMainThread(); };
    Session::messagesHeld = [] { return MessageHandler::messagesHeld; };
    Session::keepSecondServer = [](const KeyExchangeInfo& info) {
        if (info.secondHost) Midlet::secondHost = info.secondHost;
        if (info.secondPort) Midlet::secondPort = *info.secondPort;
        if (info.secondEnabled) Midlet::secondSessionFlag = *info.secondEnabled;
    };
    // The stores' notices are shown in the player's language; written files are reported.
    LocalStore::noticeText = &storeNoticeText;
    LocalStore::fileWritten = [](const std::string& path) { Main::onFileWritten(path); };
    // A connection event raised without a session stands for the game session.
    SystemUtil::raiseGameSessionEvents = [](bool connected, bool connectFailed, bool disconnected) {
        MessageHandler::raiseConnectionEvents(true, {connected, connectFailed, disconnected});
    };
    // Drawing, the texts and the toolkit.
    installUiHooks();
}

}  // namespace rpg
