#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Clock.h"

namespace rpg::test {

// A fresh temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Every test starts from the client's start-up statics, on a virtual clock, with its own
// data and preferences folders (never the real XDG ones), and leaves them reset.
class RpgTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::VirtualClock& clock() { return *clock_; }
    const std::filesystem::path& dataDir() const { return temp_->path(); }

private:
    std::unique_ptr<TempDir> temp_;
    std::unique_ptr<platform::VirtualClock> clock_;
};

// Where the build lays the packaged resources beside the client.
std::filesystem::path builtAssetsDir();

}  // namespace rpg::test
