#pragma once

#include <filesystem>

namespace rpg::test {

// Screenshots a test takes are kept as test output for a person to look at: copied into
// <build>/test-output/screenshots (or $RPG_TEST_OUTPUT/screenshots), under the file's own
// name. A copy that fails is no test failure; the test checks the picture itself.
void keepScreenshot(const std::filesystem::path& file);

// The folder keepScreenshot copies into.
std::filesystem::path screenshotFolder();

}  // namespace rpg::test
