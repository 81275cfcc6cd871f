// Writes the dispatcher fuzzer's seeds into a folder: one file an input, the command byte
// followed by the body.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "dispatch/MessageTable.h"
#include "net/MessageWriter.h"

namespace {

namespace fs = std::filesystem;

void writeSeed(const fs::path& folder, const std::string& name, int command,
               const std::function<void(rpg::MessageWriter&)>& body) {
    rpg::MessageWriter w;
    if (body) body(w);
    std::ofstream out(folder / name, std::ios::binary);
    out.put(char(int8_t(command)));
    for (int8_t b : w.toByteArray().value_or(rpg::ByteArray{})) out.put(char(b));
}

void characterRecord(rpg::MessageWriter& w, int id, const char* name) {
    w.writeInt(id);
    w.writeUTF(name);
    w.writeShort(1);
    w.writeShort(2);
    w.writeShort(3);
    w.writeInt(0);
    w.writeInt(1234);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    // Every command of the table with an empty body.
    for (const rpg::MessageRow& row : rpg::MessageTable::rows()) {
        writeSeed(folder, "empty-" + std::string(rpg::stageName(row.stage)) + "-" + std::to_string(row.command),
                  row.command, nullptr);
    }
    // A valid body for each command with a built handler.
    writeSeed(folder, "client-type", -92, [](auto& w) { w.writeByte(4); });
    writeSeed(folder, "pack-version", -74, [](auto& w) { w.writeByte(0); w.writeInt(7); });
    writeSeed(folder, "pack-announce", -74, [](auto& w) { w.writeByte(1); w.writeShort(2); });
    writeSeed(folder, "pack-chunk", -74, [](auto& w) {
        w.writeByte(2);
        w.writeUTF("data/items.bin");
        w.writeInt(3);
        w.writeByte(1);
        w.writeByte(2);
        w.writeByte(3);
    });
    writeSeed(folder, "pack-finished", -74, [](auto& w) { w.writeByte(3); w.writeInt(7); });
    writeSeed(folder, "login-refused", -26, [](auto& w) { w.writeUTF("refused"); });
    writeSeed(folder, "character-list", 0, [](auto& w) {
        w.writeByte(2);
        characterRecord(w, 11, "Ann");
        characterRecord(w, 12, "Bo");
    });
    writeSeed(folder, "login-accepted", 1, [](auto& w) { w.writeBoolean(true); });
    writeSeed(folder, "login-answer-refused", 1, [](auto& w) { w.writeBoolean(false); w.writeUTF("no"); });
    writeSeed(folder, "no-character", 2, nullptr);
    // The boss messages: a target list, a point, a large-sprite order.
    writeSeed(folder, "boss70-throw", 101, [](auto& w) {
        w.writeByte(0);
        w.writeByte(2);
        w.writeInt(11);
        w.writeInt(40);
        w.writeInt(12);
        w.writeInt(50);
    });
    writeSeed(folder, "boss70-fly-off", 101, [](auto& w) { w.writeByte(3); w.writeShort(300); w.writeShort(200); });
    writeSeed(folder, "boss72-slam", 102, [](auto& w) { w.writeByte(2); w.writeByte(1); w.writeInt(11); w.writeInt(9); });
    writeSeed(folder, "boss71-move", 102, [](auto& w) { w.writeByte(5); w.writeShort(250); });
    writeSeed(folder, "large-attack", 102, [](auto& w) {
        w.writeByte(13);
        w.writeByte(0);
        w.writeByte(1);
        w.writeInt(11);
        w.writeInt(9);
        w.writeByte(-1);
    });
    return 0;
}
