/*
 * Copies a test's picture into the output folder, creates that folder on the way and drops any
 * file-system error.
 */
#include "Screenshots.h"

#include <cstdlib>
#include <system_error>

namespace rpg::test {

std::filesystem::path screenshotFolder() {
    const char* chosen = std::getenv("RPG_TEST_OUTPUT");
    // An empty variable counts as unset, so the folder does not turn into a relative
    // "screenshots".
    const std::filesystem::path root = chosen && *chosen ? std::filesystem::path(chosen)
                                                         : std::filesystem::path(RPG_TEST_OUTPUT_DIR);
    return root / "screenshots";
}

void keepScreenshot(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::filesystem::path folder = screenshotFolder();
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::copy_file(file, folder / file.filename(), std::filesystem::copy_options::overwrite_existing,
                               ignored);
}

}  // namespace rpg::test
