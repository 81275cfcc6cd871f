#include "support/VirtualDisplay.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace rpg::test {

VirtualDisplay::VirtualDisplay(int width, int height) {
    const std::string told = (folder_.path() / "display").string();
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The number goes to descriptor 3, a file of this display's own; the server's own
    // messages go to its log beside it.
    server_ = std::make_unique<BackgroundProcess>(
        std::vector<std::string>{"sh", "-c",
                                 "exec Xvfb -displayfd 3 -screen 0 " + screen + " -nolisten tcp 3>'" + told + "'"},
        std::vector<std::string>{}, (folder_.path() / "xvfb.log").string());
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10 * LOAD_FACTOR);
    while (std::chrono::steady_clock::now() < limit && server_->running()) {
        std::ifstream in(told);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Written whole with its newline once the server listens.
        if (!text.empty() && text.back() == '\n') {
            int number = -1;
            std::istringstream(text) >> number;
            if (number >= 0) name_ = ":" + std::to_string(number);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace rpg::test
