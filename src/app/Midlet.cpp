/*
 * Sets up the application's shared objects and handles leaving it and opening links. create()
 * publishes the instance and then wires both sessions to the one message handler, makes the canvas
 * and puts the splash screen on it. The server address and the canvas are static, so other code
 * reads them without holding the instance. Quitting ends in Main::quitApplication, which decides
 * whether the platform allows it.
 */
#include "app/Midlet.h"

#include "ui/Display.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "dispatch/MessageHandler.h"
#include "net/AuxSession.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "platform/Browser.h"
#include "screens/SplashScreen.h"
#include "text/UiText.h"

namespace rpg {

std::string Midlet::host = DEFAULT_HOST;
int32_t Midlet::port = DEFAULT_PORT;
int8_t Midlet::serverLanguage = 0;
OptText Midlet::secondHost;
int32_t Midlet::secondPort = 0;
bool Midlet::secondSessionFlag = false;
std::string Midlet::clientVersion = "1.0.0";
std::shared_ptr<GameCanvas> Midlet::canvas;
std::shared_ptr<Midlet> Midlet::midletInstance;

namespace {
StaticReset midletReset(StartupRank::Application, &Midlet::resetStatics);
}

void Midlet::resetStatics() {
    host = DEFAULT_HOST;
    port = DEFAULT_PORT;
    serverLanguage = 0;
    secondHost.reset();
    secondPort = 0;
    secondSessionFlag = false;
    clientVersion = "1.0.0";
    // Drops this reference; the canvas itself goes once no other shared pointer holds it.
    canvas.reset();
    midletInstance.reset();
}

std::shared_ptr<Midlet> Midlet::create() {
    std::shared_ptr<Midlet> midlet(new Midlet());
    // Published before initMidlet(), so code that runs during the set-up can already find the
    // instance.
    midletInstance = midlet;
    midlet->initMidlet();
    return midlet;
}

void Midlet::initMidlet() {
    Display::display = std::make_shared<Display>();
    GameSession::getInstance()->setListener(MessageHandler::getInstance());
    AuxSession::getInstance()->setListener(MessageHandler::getInstance());
    // Both sessions share a listener; this flag marks the auxiliary one as not the main session.
    AuxSession::getInstance()->isMainSession = false;
    canvas = GameCanvas::create();
    SplashScreen::loadSplashImage();
    SplashScreen::resetSplashTicks();
    // Made current directly: there is no screen before it to leave.
    GameCanvas::currentScreen = SplashScreen::create();
}

void Midlet::exitApplication() {
    // This client type leaves through the exit hook and skips the memory release and the session
    // closing below.
    if (Main::typeClient == Main::WINDOWSPHONE) {
        SystemUtil::exitHook();
        return;
    }
    SystemUtil::freeMemory();
    quit();
}

void Midlet::openUrl(const std::string& url) {
    Log::info("open url " + url);
    // A link that does not open says so to the player as well: a tap with no answer reads
    // as a broken button. A failed launch shows the link, to be typed in by hand.
    switch (platform::Browser::open(url)) {
        case platform::Browser::OpenResult::Opened:
            return;
        case platform::Browser::OpenResult::NotWebLink:
            Log::reportError("refused to open a link that is not http(s)");
            // The dialog needs a canvas; before one exists the log line is the sole report.
            if (canvas) canvas->showOkDialog(UiText::linkRefusedText);
            return;
        case platform::Browser::OpenResult::LaunchFailed:
            Log::reportError("could not start the browser for " + url);
            if (canvas) canvas->showOkDialog(UiText::browserFailedText + url);
            return;
    }
}

void Midlet::quit() { Main::quitApplication(); }

}  // namespace rpg
