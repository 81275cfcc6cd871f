#pragma once

#include <filesystem>
#include <string>

#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "platform/Files.h"

namespace rpg::bench {

// A scratch data folder, and the assets the build lays beside the client (the bench lies in
// a folder of the build tree).
inline void configureFiles() {
    platform::FilesConfig files;
    files.dataDir = std::filesystem::temp_directory_path() / "rpg-bench-data";
    files.assetsDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    std::string error;
    platform::Files::configure(files, error);
}

// The canvas drawing at zoom 1 on the given renderer, the screen as large as it.
inline void useCanvas(platform::Renderer& renderer, int32_t width, int32_t height) {
    configureFiles();
    CanvasGraphics::setRenderer(&renderer);
    CanvasGraphics::zoom = 1;
    GameCanvas::screenWidth = width;
    GameCanvas::screenHeight = height;
}

}  // namespace rpg::bench
