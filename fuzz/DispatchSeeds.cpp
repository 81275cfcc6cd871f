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

// Runs the callback on a fresh writer, then saves one command byte followed by the bytes it wrote,
// which is how LLVMFuzzerTestOneInput splits an input: data[0] is the command, the rest the body.
// The order and width of the write calls are therefore the layout of the seed. The folder must
// exist already, since opening a stream creates no directories, and a name used twice replaces the
// earlier file, because the stream truncates on opening.
void writeSeed(const fs::path& folder, const std::string& name, int command,
               const std::function<void(rpg::MessageWriter&)>& body) {
    rpg::MessageWriter w;
    // Passing nullptr as the callback makes an empty std::function, and calling one throws, so the
    // test lets a seed go without a body.
    if (body) body(w);
    std::ofstream out(folder / name, std::ios::binary);
    // Commands are signed bytes, so -5 is stored as 0xFB and the fuzzer's int8_t cast turns it
    // back into -5. A number outside -128 to 127 would wrap to a different command: 200 would
    // arrive as -56.
    out.put(char(int8_t(command)));
    // If the writer yields no array, the empty fallback leaves a file of just the command byte.
    for (int8_t b : w.toByteArray().value_or(rpg::ByteArray{})) out.put(char(b));
}

// Appends one record of the character-list seed and writes no count itself, so the caller has to
// write the number of records first. The shorts 1, 2 and 3 differ, which lets a reader that swaps
// two of them be noticed.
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

// Expects the output folder as its single argument and exits with 2 when the argument count is
// wrong. The table loop comes first and gives even commands without a handwritten body a seed; the
// handwritten ones follow under names of their own, so neither set overwrites the other.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    // A folder that already exists is fine, and files in it under other names stay, so a seed
    // renamed here leaves its old file behind. Failure to create the folder throws, which ends the
    // program before anything is written.
    fs::create_directories(folder);
    // Every command of the table with an empty body.
    for (const rpg::MessageRow& row : rpg::MessageTable::rows()) {
        // The stage is part of the name so that a command number listed under two stages would
        // give two files instead of one overwriting the other. A negative command shows a double
        // dash, as in "--5" at the end.
        writeSeed(folder, "empty-" + std::string(rpg::stageName(row.stage)) + "-" + std::to_string(row.command),
                  row.command, nullptr);
    }
    // A valid body for each command with a built handler.
    // The character families: entering, the own record, a hit, a task, stored blocks.
    writeSeed(folder, "char-enters", -5, [](auto& w) {
        // The leading int 20 comes back in char-update-parts, status-mark, boss-move, boss-hold,
        // character-mark and action-kind. Client state carries over between fuzz inputs, so change
        // the number in all of them together or these seeds no longer speak of the same one.
        w.writeInt(20); w.writeInt(0);
        w.writeByte(5); w.writeByte(0); w.writeByte(0); w.writeByte(0); w.writeByte(0); w.writeShort(1);
        w.writeUTF("a"); w.writeInt(5); w.writeInt(9); w.writeShort(-1); w.writeShort(-1); w.writeByte(0);
        w.writeByte(0); w.writeShort(3); w.writeShort(4); w.writeShort(0); w.writeShort(0); w.writeByte(0);
        w.writeByte(2); w.writeByte(0); w.writeShort(30000); w.writeByte(1); w.writeShort(0); w.writeByte(0);
        w.writeShort(0);
    });
    // This seed and the next share command -30 and differ in their first byte, 5 or 11. The same
    // pattern recurs below wherever several seeds have one command: the leading byte selects the
    // layout of what follows.
    writeSeed(folder, "char-update-hp", -30, [](auto& w) { w.writeByte(5); w.writeInt(40); });
    writeSeed(folder, "char-update-parts", -30, [](auto& w) { w.writeByte(11); w.writeInt(20); });
    writeSeed(folder, "monster-hit", -9, [](auto& w) { w.writeByte(0); w.writeInt(3); w.writeInt(0); w.writeByte(0); w.writeByte(-1); });
    writeSeed(folder, "monster-drop", -12, [](auto& w) {
        w.writeByte(0); w.writeInt(3); w.writeByte(1); w.writeByte(1);
        // Writes the shorts 0, 1, 2 and 3, four different values in a row.
        for (int i = 0; i < 4; ++i) w.writeShort(i);
        w.writeInt(7);
    });
    writeSeed(folder, "task-new", 40, [](auto& w) {
        w.writeShort(1); w.writeByte(0); w.writeUTF("t"); w.writeUTF("x"); w.writeByte(1);
        w.writeUTF("s"); w.writeByte(1); w.writeShort(2); w.writeUTF("h"); w.writeShort(0); w.writeShort(3);
    });
    writeSeed(folder, "stored-block", -110, [](auto& w) { w.writeByte(0); w.writeInt(1); w.writeShort(1); w.writeByte(9); });
    writeSeed(folder, "status-mark", -124, [](auto& w) { w.writeByte(1); w.writeByte(0); w.writeByte(32); w.writeInt(20); w.writeInt(21); });
    writeSeed(folder, "catch-turn", -127, [](auto& w) {
        // The 2 matches the two shorts after it, 11 and 12. Adding a short without raising it
        // would make the fields behind it be read out of place.
        w.writeByte(0); w.writeByte(2); w.writeShort(11); w.writeShort(12); w.writeByte(1); w.writeInt(50); w.writeShort(9);
    });
    writeSeed(folder, "catch-result", -127, [](auto& w) { w.writeByte(1); w.writeByte(1); w.writeShort(40); });
    writeSeed(folder, "number-roll", -126, [](auto& w) { w.writeByte(1); w.writeByte(0); w.writeUTF("123"); w.writeUTF("won"); });
    writeSeed(folder, "overlay-text", -126, [](auto& w) { w.writeByte(0); w.writeUTF("over"); });
    writeSeed(folder, "input-form", -125, [](auto& w) {
        // The 2 matches the two pairs of text and byte that follow, "a" with 0 and "b" with 2.
        w.writeUTF("Form"); w.writeByte(2); w.writeUTF("a"); w.writeByte(0); w.writeUTF("b"); w.writeByte(2);
    });
    writeSeed(folder, "npc-values", -122, [](auto& w) {
        w.writeShort(5); w.writeByte(2); w.writeShort(1); w.writeShort(2); w.writeByte(3); w.writeInt(4);
    });
    // A callback that writes nothing gives the same result as nullptr: a file of one byte, here
    // 0x87 for -121.
    writeSeed(folder, "probe-second", -121, [](auto&) {});
    writeSeed(folder, "probe-first", -120, [](auto&) {});
    writeSeed(folder, "screen-state", -117, [](auto& w) { w.writeByte(100); });
    writeSeed(folder, "auto-fight", -116, [](auto& w) { w.writeByte(1); });
    writeSeed(folder, "own-note", -115, [](auto& w) { w.writeUTF("note"); w.writeShort(1); w.writeShort(2); w.writeShort(3); });
    writeSeed(folder, "skill-bar-layout", -113, [](auto& w) {
        // Ten bytes in all: 1 in the first place, then nine times -1, which is stored as 0xFF.
        for (int i = 0; i < 10; ++i) w.writeByte(i == 0 ? 1 : -1);
    });
    writeSeed(folder, "image-sources", -111, [](auto& w) { w.writeShort(1); w.writeUTF("set"); w.writeByte(3); });
    writeSeed(folder, "travel", -105, [](auto& w) { w.writeShort(30); w.writeByte(1); });
    writeSeed(folder, "server-slot", 48, [](auto& w) { w.writeByte(1); });
    writeSeed(folder, "boss-move", 51, [](auto& w) {
        w.writeInt(30); w.writeByte(0); w.writeShort(50); w.writeShort(60); w.writeByte(1); w.writeInt(20); w.writeInt(99);
    });
    writeSeed(folder, "boss-hold", 52, [](auto& w) { w.writeByte(1); w.writeInt(20); w.writeShort(70); w.writeShort(80); });
    writeSeed(folder, "boss-capture", 52, [](auto& w) { w.writeByte(2); w.writeInt(30); w.writeInt(20); });
    writeSeed(folder, "screen-text", 93, [](auto& w) { w.writeUTF("text"); });
    writeSeed(folder, "character-mark", 123, [](auto& w) { w.writeInt(20); w.writeShort(5); w.writeShort(6); w.writeByte(1); });
    writeSeed(folder, "npc-chat", 124, [](auto& w) { w.writeShort(5); w.writeUTF("hello"); });
    writeSeed(folder, "action-kind", 125, [](auto& w) { w.writeByte(4); w.writeInt(20); });
    writeSeed(folder, "companion", -107, [](auto& w) { w.writeByte(2); w.writeShort(1); w.writeByte(0); });
    writeSeed(folder, "cooldowns", -94, [](auto& w) { w.writeShort(1); w.writeInt(100); });
    writeSeed(folder, "client-type", -92, [](auto& w) { w.writeByte(4); });
    // The four layouts of command -74 start with 0, 1, 2 and 3. The version seed and the finishing
    // seed carry the same int, 7, so keep the two equal when changing either.
    writeSeed(folder, "pack-version", -74, [](auto& w) { w.writeByte(0); w.writeInt(7); });
    writeSeed(folder, "pack-announce", -74, [](auto& w) { w.writeByte(1); w.writeShort(2); });
    writeSeed(folder, "pack-chunk", -74, [](auto& w) {
        w.writeByte(2);
        w.writeUTF("data/items.bin");
        // The length of the data behind it: 3 for the bytes 1, 2 and 3. It has to change along
        // with them.
        w.writeInt(3);
        w.writeByte(1);
        w.writeByte(2);
        w.writeByte(3);
    });
    writeSeed(folder, "pack-finished", -74, [](auto& w) { w.writeByte(3); w.writeInt(7); });
    writeSeed(folder, "login-refused", -26, [](auto& w) { w.writeUTF("refused"); });
    writeSeed(folder, "character-list", 0, [](auto& w) {
        // Must equal the number of characterRecord calls below, as the records carry no end mark
        // of their own.
        w.writeByte(2);
        characterRecord(w, 11, "Ann");
        characterRecord(w, 12, "Bo");
    });
    // The boolean decides the rest of the body: true stands alone, while the false of the next
    // seed is followed by a text.
    writeSeed(folder, "login-accepted", 1, [](auto& w) { w.writeBoolean(true); });
    writeSeed(folder, "login-answer-refused", 1, [](auto& w) { w.writeBoolean(false); w.writeUTF("no"); });
    writeSeed(folder, "no-character", 2, nullptr);
    // Game data: the version check, one block of each kind, the small sub-codes.
    writeSeed(folder, "data-version-check", -28, [](auto& w) {
        w.writeByte(4);
        // The list is walked in written order, giving the bytes 1, 2, 3, 4, 0. The write call sets
        // the width and not the list, so fields of another width need a call of their own, as the
        // ints below do.
        for (int v : {1, 2, 3, 4, 0}) w.writeByte(v);
        w.writeByte(2);
        w.writeInt(0);
        w.writeInt(0);
        w.writeInt(0);
        w.writeInt(100);
    });
    writeSeed(folder, "data-templates", -28, [](auto& w) {
        // Names and values follow in nested groups, with a 1 ahead of the single entry in a group.
        // Nothing marks where a group ends, so a second entry needs its count raised too.
        w.writeByte(6);
        w.writeByte(2);
        w.writeByte(1);
        w.writeUTF("Town");
        w.writeByte(1);
        w.writeUTF("Keeper");
        for (int v : {1, 2, 3}) w.writeShort(v);
        w.writeByte(1);
        w.writeByte(1);
        w.writeUTF("Talk");
        w.writeByte(1);
        w.writeByte(1);
        w.writeUTF("Slime");
        w.writeInt(100);
        for (int v : {30, 2, 0}) w.writeByte(v);
    });
    writeSeed(folder, "data-skills", -28, [](auto& w) {
        w.writeByte(7);
        w.writeByte(3);
        w.writeByte(1);
        w.writeUTF("Power");
        w.writeByte(1);
        w.writeUTF("Fighter");
        w.writeByte(1);
        w.writeByte(0);
        w.writeUTF("Strike");
        for (int v : {3, 0, 1}) w.writeByte(v);
        w.writeShort(7);
        w.writeUTF("Hits");
        w.writeUTF("Hits hard.");
        w.writeByte(1);
        w.writeShort(5);
        w.writeByte(1);
        w.writeInt(0);
        w.writeInt(1000);
        w.writeShort(10);
        w.writeInt(800);
        for (int v : {60, 30}) w.writeShort(v);
        w.writeByte(1);
        for (int v : {15, 3}) w.writeShort(v);
        w.writeUTF("lvl");
    });
    writeSeed(folder, "data-item-range", -28, [](auto& w) {
        w.writeByte(8);
        w.writeByte(4);
        // Both this seed and data-animated-parts begin with 8 and 4; the third byte, 2 here and
        // 100 there, tells the two layouts apart.
        w.writeByte(2);
        w.writeShort(0);
        w.writeShort(1);
        w.writeByte(3);
        w.writeByte(0);
        w.writeUTF("Sword");
        w.writeUTF("desc");
        w.writeByte(1);
        w.writeInt(5);
        w.writeShort(40);
        w.writeShort(-1);
        w.writeByte(1);
    });
    writeSeed(folder, "data-animated-parts", -28, [](auto& w) {
        w.writeByte(8);
        w.writeByte(4);
        w.writeByte(100);
        w.writeShort(1);
        // Matches the two shorts that follow, 542 and 543.
        w.writeByte(2);
        w.writeShort(542);
        w.writeShort(543);
    });
    // One seed for each of six sub-codes, with at most one field after the sub-code: 16 and 17
    // have none, 18 an int, 20 and 36 a byte, 35 a text. For 20 the file data-sub-20 holds 0xE4,
    // 0x14, 0x09: command -28, the sub-code, then 9.
    for (int subCode : {16, 17, 18, 20, 35, 36}) {
        writeSeed(folder, "data-sub-" + std::to_string(subCode), -28, [subCode](auto& w) {
            w.writeByte(subCode);
            if (subCode == 18) w.writeInt(77);
            if (subCode == 20 || subCode == 36) w.writeByte(9);
            if (subCode == 35) w.writeUTF("notice");
        });
    }
    writeSeed(folder, "data-packs", -87, [](auto& w) {
        w.writeByte(1);
        // darts, projectile sets, image effects, regions, body parts, skill paints
        w.writeInt(2);
        w.writeShort(0);
        // A size in bytes, not a number of entries: the five shorts below take 5 * 2 = 10.
        w.writeInt(10);
        for (int v : {1, 4, 100, 101, 102}) w.writeShort(v);
        w.writeInt(7);
        w.writeShort(1);
        w.writeShort(1);
        w.writeByte(1);
        w.writeShort(300);
        w.writeByte(0);
        w.writeByte(0);
        w.writeInt(0);
        // Also a size in bytes: a short and a byte make 3, and three turns of the loop at 2 + 1 +
        // 1 bytes add 12, so 15. A fourth turn would need 19 here and a changed count.
        w.writeInt(15);
        w.writeShort(1);
        w.writeByte(0);
        for (int i = 0; i < 3; ++i) {
            // Gives 100, 101 and 102, the same numbers that end the list of five shorts above.
            w.writeShort(100 + i);
            w.writeByte(0);
            w.writeByte(0);
        }
        w.writeInt(2);
        w.writeShort(0);
    });
    // The boss messages: a target list, a point, a large-sprite order.
    writeSeed(folder, "boss70-throw", 101, [](auto& w) {
        w.writeByte(0);
        // Two targets follow as pairs of ints, (11, 40) and (12, 50). The numbers 11 and 12 are
        // also the ones in the character-list seed.
        w.writeByte(2);
        w.writeInt(11);
        w.writeInt(40);
        w.writeInt(12);
        w.writeInt(50);
    });
    writeSeed(folder, "boss70-fly-off", 101, [](auto& w) { w.writeByte(3); w.writeShort(300); w.writeShort(200); });
    // Command 102 serves several kinds of boss, and the leading byte separates them: 2 here, 5 for
    // boss71-move and 13 for large-attack.
    writeSeed(folder, "boss72-slam", 102, [](auto& w) { w.writeByte(2); w.writeByte(1); w.writeInt(11); w.writeInt(9); });
    writeSeed(folder, "boss71-move", 102, [](auto& w) { w.writeByte(5); w.writeShort(250); });
    writeSeed(folder, "large-attack", 102, [](auto& w) {
        w.writeByte(13);
        // Index 0 is where placeBosses in the fuzzer puts the large-sprite monster, at the start
        // and again after each reset; the other bosses follow it.
        w.writeByte(0);
        w.writeByte(1);
        w.writeInt(11);
        w.writeInt(9);
        w.writeByte(-1);
    });
    // Map entity, combat, map data and item messages.
    writeSeed(folder, "skill-on-targets", -4, [](auto& w) {
        w.writeInt(50); w.writeByte(3); w.writeByte(1); w.writeByte(0); w.writeInt(60); w.writeInt(61);
    });
    writeSeed(folder, "skill-on-monsters", 54, [](auto& w) { w.writeInt(50); w.writeByte(3); w.writeByte(0); w.writeByte(1); });
    writeSeed(folder, "monster-look", -112, [](auto& w) { w.writeByte(1); w.writeByte(0); w.writeShort(12); });
    writeSeed(folder, "monster-max-hp", -84, [](auto& w) { w.writeByte(0); w.writeInt(500); });
    // The short 9 is shared by this seed, own-drop, both pick-ups and map-item-removed. As state
    // lasts from one input to the next, a drop and a later pick-up can then refer to the same
    // number.
    writeSeed(folder, "other-drop", -14, [](auto& w) {
        w.writeInt(50); w.writeShort(9); w.writeShort(1); w.writeShort(100); w.writeShort(120);
    });
    writeSeed(folder, "own-drop", -18, [](auto& w) { w.writeByte(0); w.writeShort(9); w.writeShort(100); w.writeShort(120); });
    writeSeed(folder, "other-pick-up", -19, [](auto& w) { w.writeShort(9); w.writeInt(50); });
    writeSeed(folder, "own-pick-up", -20, [](auto& w) { w.writeShort(9); w.writeUTF(""); w.writeShort(5); w.writeShort(7); });
    writeSeed(folder, "map-item-removed", -21, [](auto& w) { w.writeShort(9); });
    writeSeed(folder, "targeting-reset", -22, nullptr);
    writeSeed(folder, "character-hit", 56, [](auto& w) {
        w.writeInt(50); w.writeInt(80); w.writeInt(20); w.writeBoolean(true); w.writeByte(-1);
    });
    writeSeed(folder, "pet-came", -95, [](auto& w) { w.writeByte(0); w.writeInt(50); w.writeShort(5); w.writeInt(300); });
    writeSeed(folder, "monster-hits", -95, [](auto& w) {
        w.writeByte(2); w.writeInt(3); w.writeInt(50); w.writeInt(20); w.writeInt(80);
    });
    // The 3 and the 50 stand in the opposite order to monster-hits, where 3 comes first.
    writeSeed(folder, "pet-hits", -95, [](auto& w) {
        w.writeByte(3); w.writeInt(50); w.writeInt(3); w.writeInt(80); w.writeInt(0);
    });
    writeSeed(folder, "skill-hits", -95, [](auto& w) {
        w.writeByte(5); w.writeInt(50); w.writeByte(2); w.writeInt(3); w.writeInt(20); w.writeInt(80);
    });
    writeSeed(folder, "pet-leaves", -95, [](auto& w) { w.writeByte(7); w.writeInt(50); });
    writeSeed(folder, "pet-attack", 83, [](auto& w) { w.writeInt(50); w.writeByte(0); });
    // The four seeds of command -45 lead with 0, 20, 21 and 4, and in each the int 50 comes next;
    // from there on the layouts differ.
    writeSeed(folder, "held-skill", -45, [](auto& w) {
        w.writeByte(0); w.writeInt(50); w.writeShort(42); w.writeByte(1); w.writeByte(0); w.writeByte(9);
        w.writeByte(1); w.writeInt(50); w.writeByte(7);
    });
    writeSeed(folder, "special-move", -45, [](auto& w) {
        w.writeByte(20); w.writeInt(50); w.writeShort(24); w.writeByte(9); w.writeByte(1); w.writeShort(500);
        w.writeByte(1); w.writeByte(3); w.writeByte(4);
    });
    writeSeed(folder, "particle-skill", -45, [](auto& w) {
        w.writeByte(21); w.writeInt(50); w.writeShort(3); w.writeShort(1); w.writeShort(2); w.writeShort(3);
        w.writeShort(4); w.writeByte(5); w.writeByte(2); w.writeByte(0); w.writeByte(7); w.writeByte(1); w.writeInt(9);
    });
    writeSeed(folder, "charge", -45, [](auto& w) { w.writeByte(4); w.writeInt(50); w.writeShort(3); w.writeShort(2000); });
    writeSeed(folder, "worn-items", -37, [](auto& w) {
        w.writeByte(0); w.writeShort(30); w.writeByte(1); w.writeShort(1); w.writeInt(1); w.writeUTF("a"); w.writeUTF("b");
        w.writeByte(1); w.writeInt(0); w.writeInt(5);
    });
    writeSeed(folder, "bag", -36, [](auto& w) {
        // Two slots are announced. The first has its full set of fields, the second is just the
        // short -1 below with nothing after it, so the body covers a filled and an empty slot.
        w.writeByte(0); w.writeByte(2); w.writeShort(1); w.writeInt(3); w.writeUTF(""); w.writeUTF(""); w.writeByte(0);
        w.writeShort(-1);
    });
    writeSeed(folder, "bag-slot", -36, [](auto& w) { w.writeByte(2); w.writeByte(0); w.writeInt(1); });
    writeSeed(folder, "box-open", -35, [](auto& w) { w.writeByte(1); w.writeByte(1); });
    writeSeed(folder, "shop", -44, [](auto& w) {
        w.writeByte(2); w.writeByte(1); w.writeUTF("A\nB"); w.writeByte(3); w.writeByte(1); w.writeShort(1);
        w.writeShort(40); w.writeInt(100); w.writeInt(0); w.writeByte(1); w.writeInt(3); w.writeByte(0); w.writeByte(0);
        w.writeByte(0); w.writeByte(1); w.writeShort(1); w.writeShort(2); w.writeShort(3); w.writeShort(4);
    });
    writeSeed(folder, "shop-tab", -100, [](auto& w) {
        w.writeByte(0); w.writeByte(5); w.writeByte(6); w.writeByte(1); w.writeShort(1); w.writeShort(8); w.writeInt(1);
        w.writeInt(2); w.writeByte(0); w.writeInt(4); w.writeByte(0); w.writeByte(1); w.writeByte(3); w.writeShort(9);
        w.writeByte(0);
    });
    writeSeed(folder, "monster-sprite", 11, [](auto& w) {
        w.writeByte(1); w.writeByte(0); w.writeInt(4); w.writeInt(0); w.writeInt(2); w.writeByte(0); w.writeByte(0);
        w.writeByte(1); w.writeByte(1); w.writeByte(2); w.writeByte(0); w.writeByte(1);
    });
    writeSeed(folder, "effect-sprite", -66, [](auto& w) { w.writeShort(3); w.writeInt(0); w.writeByte(1); w.writeInt(0); });
    // The int 2 is the length of the two bytes at the end; keyed-image at the end of main uses the
    // same form.
    writeSeed(folder, "background-image", -32, [](auto& w) { w.writeShort(40); w.writeInt(2); w.writeByte(1); w.writeByte(2); });
    writeSeed(folder, "background-objects", -31, [](auto& w) {
        w.writeShort(1); w.writeShort(7); w.writeByte(3); w.writeShort(10); w.writeShort(20); w.writeByte(1);
        w.writeByte(4); w.writeByte(5);
    });
    writeSeed(folder, "background-bytes", -93, [](auto& w) { w.writeShort(2); w.writeByte(1); w.writeByte(2); });
    writeSeed(folder, "small-image-kinds", -77, [](auto& w) { w.writeShort(2); w.writeByte(1); w.writeByte(2); });
    writeSeed(folder, "tile-rules", -82, [](auto& w) {
        w.writeByte(1); w.writeByte(1); w.writeInt(16); w.writeByte(2); w.writeByte(3); w.writeByte(9);
    });
    writeSeed(folder, "map-item", 68, [](auto& w) {
        w.writeShort(5); w.writeShort(1); w.writeShort(10); w.writeShort(20); w.writeInt(-2); w.writeShort(3);
    });
    // These five commands share one body, so the callback captures nothing. 83 is left out of the
    // run because pet-attack above gives it a different layout.
    for (int command : {81, 82, 85, 86, 87}) {
        writeSeed(folder, "monster-flag-" + std::to_string(command), command, [](auto& w) {
            w.writeByte(0);
            w.writeBoolean(false);
        });
    }
    writeSeed(folder, "keyed-image", 66, [](auto& w) { w.writeUTF("key"); w.writeByte(1); w.writeInt(2); w.writeByte(1); w.writeByte(2); });
    return 0;
}
