#pragma once

#include <string>
#include <vector>

#include "dispatch/DispatchTestSupport.h"

namespace rpg::test {

// Game-data blocks as the server sends them (each from its version byte on), small but
// with every field of their records.
struct GameDataBodies {
    // Block 2: the map names, one NPC with a two-entry menu, one monster.
    static Body templates(int version, const std::vector<std::string>& maps = {"Town", "Field"}) {
        Body b;
        b.byte(version).byte(int(maps.size()));
        for (const auto& m : maps) b.utf(m);
        b.byte(1).utf("Keeper").i16(10).i16(11).i16(12).byte(1).byte(2).utf("Talk").utf("Trade");
        b.byte(1).byte(2).utf("Slime").i32(150).byte(40).byte(3).byte(1);
        return b;
    }
    // Block 3: one option; one class with one skill of one level (skill id `skillId`).
    static Body skills(int version, int skillId = 5) {
        Body b;
        b.byte(version).byte(1).utf("Power");
        b.byte(1).utf("Fighter").byte(1);
        b.byte(2).utf("Strike").byte(3).byte(0).byte(1).i16(77).utf("Hits").utf("Hits hard.").byte(1);
        skillLevel(b, skillId, 1);
        return b;
    }
    static void skillLevel(Body& b, int id, int point) {
        b.i16(id).byte(point).i64(1000).i16(12).i32(800).i16(60).i16(30).byte(2).i16(15).i16(3).utf("lvl");
    }
    static void itemTemplate(Body& b, const std::string& name) {
        b.byte(3).byte(0).utf(name).utf("desc").byte(2).i32(9).i16(40).i16(-1).byte(1);
    }
    // Block 4 parts.
    static Body itemOptions(int version) { return Body().byte(version).byte(0).i32(1).utf("+#").byte(2); }
    static Body itemTemplates(int version) {
        Body b;
        b.byte(version).byte(1).i16(2);
        itemTemplate(b, "Sword");
        itemTemplate(b, "Shield");
        return b;
    }
    static Body itemRange(int version, int first, int end) {
        Body b;
        b.byte(version).byte(2).i16(first).i16(end);
        for (int id = first; id < end; ++id) itemTemplate(b, "Item" + std::to_string(id));
        return b;
    }
    static Body animatedParts(int version) { return Body().byte(version).byte(100).i16(1).byte(3).i16(7).i16(8).i16(9); }

    // Block 1: the version, then six packs (darts, projectile sets, image effects,
    // small-image regions, body parts, skill paints), each length-prefixed.
    static Body packs(int version) {
        Body b;
        b.byte(version);
        pack(b, Body().i16(0));                                          // darts
        pack(b, Body().i16(1).i16(4).i16(100).i16(101).i16(102));        // projectile sets
        pack(b, Body().i16(1).i16(1).byte(1).i16(300).byte(2).byte(-3)); // image effects
        pack(b, Body());                                                 // regions: none
        pack(b, Body().i16(0));                                          // body parts
        pack(b, Body().i16(0));                                          // skill paints
        return b;
    }
    static void pack(Body& b, const Body& content) {
        const ByteArray bytes = content.bytes();
        b.i32(int32_t(bytes.size()));
        for (int8_t x : bytes) b.byte(x);
    }

    // -28 with a sub-code in front of a block.
    static Body withSubCode(int subCode, const Body& block) {
        Body b;
        b.byte(subCode);
        for (int8_t x : block.bytes()) b.byte(x);
        return b;
    }
    // -28 sub-code 4: the four server versions, the ignored byte, the level thresholds.
    static Body versionCheck(int v1, int v2, int v3, int v4, const std::vector<int64_t>& levels = {0, 100, 300}) {
        Body b;
        b.byte(4).byte(v1).byte(v2).byte(v3).byte(v4).byte(0).byte(int(levels.size()));
        for (int64_t level : levels) b.i64(level);
        return b;
    }
};

}  // namespace rpg::test
