#pragma once

#include <memory>
#include <string>

#include "support/Process.h"
#include "support/TestFixture.h"

namespace rpg::test {

// A virtual X server of its own for one test, gone with the object. The server chooses its
// display number itself and tells it (Xvfb's -displayfd): the window tests run side by side,
// and a number picked here from the free ones could be taken by another test's server
// between the look and the start, which put two tests' windows on one screen.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The server runs and said its number.
    bool ready() const { return !name_.empty() && server_ && server_->running(); }
    // ":N", empty when the server did not start.
    const std::string& name() const { return name_; }
    std::string env() const { return "DISPLAY=" + name_; }

private:
    TempDir folder_;
    std::unique_ptr<BackgroundProcess> server_;
    std::string name_;
};

}  // namespace rpg::test
