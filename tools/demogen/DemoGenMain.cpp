// rpg-demogen [FILE]: writes the demo world script of the protocol peer to FILE (or to the
// standard output), and the clan world's beside it as clan.peer. The committed
// tools/peer/demo.peer and tools/peer/clan.peer are its output:
//   build/release/tools/demogen/rpg-demogen tools/peer/demo.peer
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "DemoScript.h"

namespace {

bool write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (out) return true;
    std::fprintf(stderr, "rpg-demogen: cannot write %s\n", path.string().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string text = rpg::test::DemoScript::text();
    if (argc < 2) {
        std::cout << text;
        return 0;
    }
    // An option is no file name: "--help" once wrote a script of that name into the tree.
    if (argc > 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: rpg-demogen [FILE]\n");
        return 2;
    }
    const std::filesystem::path demo = argv[1];
    if (!write(demo, text)) return 1;
    if (!write(demo.parent_path() / "clan.peer", rpg::test::DemoScript::text(true, true))) return 1;
    return 0;
}
