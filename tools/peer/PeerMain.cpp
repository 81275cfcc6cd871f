// rpg-peer --port P --script FILE [--files DIR]: a scripted game server on 127.0.0.1 that
// speaks the client's frames and cipher, for pointing clients at by hand. It serves several
// clients at once, each with its own run of the script. Every frame and step is printed,
// after the number of the client it belongs to. A port of at most 32767, which the client's stored server list can hold.
// The script's file: fields are read from DIR (the built assets folder for the demo).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "ProtocolPeer.h"

namespace {
int usage() {
    std::fprintf(stderr, "usage: rpg-peer --port P --script FILE [--files DIR]   (P from 1 to 32767)\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    long port = -1;
    std::string scriptPath;
    std::string filesDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0') return usage();
        } else if (arg == "--script" && i + 1 < argc) {
            scriptPath = argv[++i];
        } else if (arg == "--files" && i + 1 < argc) {
            filesDir = argv[++i];
        } else {
            return usage();
        }
    }
    if (port < 1 || port > 32767 || scriptPath.empty()) return usage();
    std::ifstream file(scriptPath);
    if (!file) {
        std::fprintf(stderr, "rpg-peer: cannot read %s\n", scriptPath.c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::vector<rpg::test::ProtocolPeer::Step> steps;
    std::string error;
    if (!rpg::test::ProtocolPeer::parseScript(text.str(), steps, error, filesDir)) {
        std::fprintf(stderr, "rpg-peer: %s: %s\n", scriptPath.c_str(), error.c_str());
        return 1;
    }
    rpg::test::ProtocolPeer peer{uint16_t(port)};
    if (!peer.listening()) {
        std::fprintf(stderr, "rpg-peer: cannot listen on 127.0.0.1:%ld\n", port);
        return 1;
    }
    peer.setScript(std::move(steps));
    std::printf("rpg-peer: listening on 127.0.0.1:%ld (up to %d clients at once)\n", port,
                int(rpg::test::ProtocolPeer::MAX_CLIENTS));
    std::fflush(stdout);
    size_t reported = 0;
    peer.serve([&](const std::string& line) {
        std::printf("%s\n", line.c_str());
        for (const auto& e = peer.errors(); reported < e.size(); ++reported) {
            // "client N: what", told as that client's line.
            const std::string& error = e[reported];
            const size_t named = error.find(": ");
            if (named == std::string::npos) {
                std::printf("MISMATCH: %s\n", error.c_str());
            } else {
                std::printf("%s: MISMATCH: %s\n", error.substr(0, named).c_str(), error.substr(named + 2).c_str());
            }
        }
        std::fflush(stdout);
    });
    return 0;
}
