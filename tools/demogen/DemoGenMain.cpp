// rpg-demogen [FILE]: writes the demo world script of the protocol peer to FILE (or to the
// standard output). The committed tools/peer/demo.peer is its output:
//   build/release/tools/demogen/rpg-demogen tools/peer/demo.peer
#include <cstdio>
#include <fstream>
#include <iostream>

#include "DemoScript.h"

int main(int argc, char** argv) {
    const std::string text = rpg::test::DemoScript::text();
    if (argc < 2) {
        std::cout << text;
        return 0;
    }
    if (argc > 2) {
        std::fprintf(stderr, "usage: rpg-demogen [FILE]\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << text;
    if (!out) {
        std::fprintf(stderr, "rpg-demogen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
