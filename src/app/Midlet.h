#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/Fwd.h"
#include "core/Fwd.h"
#include "core/Object.h"

namespace rpg {

// The application object: the server address of both sessions, the client version, the
// canvas and the quit path.
class Midlet : public Object {
public:
    static constexpr const char* DEFAULT_HOST = "127.0.0.1";
    static constexpr int32_t DEFAULT_PORT = 14445;

    static std::string host;
    static int32_t port;
    // The interface language of the chosen server's entry.
    static int8_t serverLanguage;
    static OptText secondHost;
    static int32_t secondPort;
    static bool secondSessionFlag;
    static std::string clientVersion;
    static std::shared_ptr<GameCanvas> canvas;
    static std::shared_ptr<Midlet> midletInstance;

    static std::shared_ptr<Midlet> create();

    void exitApplication();
    void openUrl(const std::string& url);
    void quit();

    static void resetStatics();

private:
    Midlet() = default;
    void initMidlet();
};

}  // namespace rpg
