#include "DemoScript.h"

#include <iterator>
#include <string>
#include <vector>

#include "assist/BossNoticeTexts.h"
#include "dispatch/WorldNoticeMessages.h"
#include "data/DataAssets.h"
#include "fx/FxAssets.h"
#include "model/ModelAssets.h"
#include "panel/PanelAssets.h"
#include "screens/ScreensAssets.h"

namespace rpg::test {

namespace {

// A message body as script fields: each value becomes one token of the script line.
class Fields {
public:
    Fields& b(int v) { return add("i8:" + std::to_string(v)); }
    Fields& flag(bool v) { return b(v ? 1 : 0); }
    Fields& s(int v) { return add("i16:" + std::to_string(v)); }
    Fields& i(int64_t v) { return add("i32:" + std::to_string(v)); }
    Fields& l(int64_t v) { return add("i64:" + std::to_string(v)); }
    // The peer's wall clock in seconds plus `offset`, as 32 bits, when it reads the script.
    Fields& now32(int64_t offset) { return add("now32:" + std::to_string(offset)); }
    // A text: a utf: token when it has no space or comment sign, else its length and bytes.
    Fields& utf(const std::string& text) {
        if (!text.empty() && text.find_first_of(" #\t") == std::string::npos) return add("utf:" + text);
        s(int(text.size()));
        return bytes(std::vector<uint8_t>(text.begin(), text.end()));
    }
    Fields& bytes(const std::vector<uint8_t>& raw) {
        static const char* digits = "0123456789abcdef";
        for (uint8_t c : raw) add(std::string{digits[c >> 4], digits[c & 15]});
        return *this;
    }
    // A rule's reply only, last: the request's own body follows the fields before it.
    Fields& echo() { return add("echo"); }
    // The bytes of a file of the peer's file folder, after their 4-byte length.
    Fields& file(const std::string& path) { return add("file:" + path); }
    Fields& with(const Fields& more) {
        for (const auto& t : more.tokens_) tokens_.push_back(t);
        return *this;
    }
    std::string str() const {
        if (tokens_.empty()) return "-";
        std::string out;
        for (const auto& t : tokens_) out += (out.empty() ? "" : " ") + t;
        return out;
    }

private:
    Fields& add(std::string token) {
        tokens_.push_back(std::move(token));
        return *this;
    }
    std::vector<std::string> tokens_;
};

class Script {
public:
    void comment(const std::string& text) { out_ += "\n# " + text + "\n"; }
    void line(const std::string& text) { out_ += text + "\n"; }
    void send(int command, const Fields& body) { line("send " + std::to_string(command) + " " + body.str()); }
    void sendLarge(int command, const Fields& body) { line("send-large " + std::to_string(command) + " " + body.str()); }
    // Answers every request of `request` whose body begins with `match` (is `match` when `whole`).
    void on(int request, const Fields& match, bool whole, int reply, const Fields& body, bool large = false) {
        line(onHead(request, match, whole) + (large ? " send-large " : " send ") + std::to_string(reply) + " " +
             body.str());
    }
    // A rule with conditions: only in the state `when` (when given), for the `turn`-th of
    // each `turns` such requests (when given), `laterMs` afterwards (0: at once); answering
    // puts the peer in the state `enter` (when given).
    struct Rule {
        bool whole = false;
        std::string when;
        int turn = 0, turns = 0, laterMs = 0;
        std::string enter;
    };
    // Answering may also count one on the counter `count`; a rule with `at` answers only
    // the request that brought counter `at` to `atValue`.
    struct Counting {
        std::string count;
        std::string at;
        int atValue = 0;
    };
    void on(int request, const Fields& match, const Rule& r, int reply, const Fields& body, const Counting& c) {
        line(ruleHead(request, match, r, c) + " send " + std::to_string(reply) + " " + body.str());
    }
    // Answers only while the connection's value is as `condition` ("K=V") says; `large`
    // sends the 3-byte length, which the client reads for its large commands alone (any
    // other command in that form would break every frame after it).
    void onIf(int request, const Fields& match, bool whole, const std::string& condition, int reply,
              const Fields& body, bool large = true) {
        line(onHead(request, match, whole) + " if " + condition + (large ? " send-large " : " send ") +
             std::to_string(reply) + " " + body.str());
    }
    void on(int request, const Fields& match, const Rule& r, int reply, const Fields& body) {
        on(request, match, r, reply, body, Counting());
    }
    // A rule that only counts: it answers nothing.
    void count(int request, const Fields& match, const Rule& r, const Counting& c) {
        line(ruleHead(request, match, r, c));
    }
    // A rule that only keeps byte `offset` of the bodies it matches as the value `name`.
    void keep(int request, const Fields& match, const std::string& name, int offset) {
        line(onHead(request, match, false) + " keep " + name + "@" + std::to_string(offset));
    }
    void every(int millis, int command, const Fields& body) {
        line("every " + std::to_string(millis) + " send " + std::to_string(command) + " " + body.str());
    }
    // The same, sending first `firstMs` after the script has run; with `when`, only while
    // the peer is in that state.
    void every(int millis, int firstMs, int command, const Fields& body, const std::string& when = "") {
        line("every " + std::to_string(millis) + " from " + std::to_string(firstMs) +
             (when.empty() ? "" : " when " + when) + " send " + std::to_string(command) + " " + body.str());
    }
    const std::string& text() const { return out_; }

private:
    static std::string ruleHead(int request, const Fields& match, const Rule& r, const Counting& c) {
        std::string head = onHead(request, match, r.whole);
        if (!r.when.empty()) head += " when " + r.when;
        if (r.turns > 0) head += " turn " + std::to_string(r.turn) + "/" + std::to_string(r.turns);
        if (r.laterMs > 0) head += " later " + std::to_string(r.laterMs);
        if (!r.enter.empty()) head += " enter " + r.enter;
        if (!c.count.empty()) head += " count " + c.count;
        if (!c.at.empty()) head += " at " + c.at + "=" + std::to_string(c.atValue);
        return head;
    }
    static std::string onHead(int request, const Fields& match, bool whole) {
        std::string head = "on " + std::to_string(request);
        const std::string m = match.str();
        if (m != "-") head += " " + m;
        if (whole) head += " $";
        return head;
    }
    std::string out_;
};

// The versions of the four game data blocks. A client keeps the blocks it was sent and asks
// again only for those whose version changed: raise a block's version whenever its content
// changes, or clients that played the demo before keep the old one.
constexpr int PACKS_VERSION = 4, TEMPLATES_VERSION = 5, SKILLS_VERSION = 9, ITEMS_VERSION = 8;
// The icons of the items and the skill: pictures the client packages.
constexpr int icon(ModelAssets::PlaceholderIcon kind) { return ModelAssets::PLACEHOLDER_ICON_BASE + kind; }
constexpr int NPC_TEMPLATE = 0;
constexpr int HARVEST_TEMPLATE = 4;
// The peer's states: where the character is.
const std::string MEADOW = "meadow", QUARRY = "quarry", POND = "pond", BANK = "bank";
constexpr int MONSTER_TEMPLATE = 0;
// Skills are numbered from 0: a skill's paint sits at its id in a table as long as the
// skill list. The character knows the first level of a skill of three levels; its strike
// plays one of the paints 0 to 2 at random, so all three are sent.
constexpr int SKILL_ID = 0;
constexpr int SKILL_LEVELS = 3;
constexpr int SKILL_TEMPLATE = 2;
constexpr int TASK_ID = 2;
// Item templates 0..4: a tunic and trousers (worn: they give the body and the legs of the
// first outfit), a potion, a herb and a cap (in the bag, to be worn). A worn item's slot is
// its item type.
constexpr int TUNIC = 0, TROUSERS = 1, POTION = 2, HERB = 3, CAP = 4;
constexpr int CAP_TYPE = 2;
constexpr int ITEM_TEMPLATES = 5;
// The bag's slots: the potions, the herbs, the cap and one empty slot.
constexpr int POTION_SLOT = 0, HERB_SLOT = 1, CAP_SLOT = 2, BAG_SLOTS = 4;
constexpr int ATTACK_OPTION = 0;

void itemTemplate(Fields& f, int type, const std::string& name, const std::string& text, int level, int icon,
                  int part = -1) {
    f.b(type).b(0).utf(name).utf(text).b(level).i(10).s(int16_t(icon)).s(part).flag(false);
}

// -28 sub-code 4: the four block versions, the ignored byte, the level thresholds.
Fields versionCheck() {
    Fields f;
    f.b(4).b(PACKS_VERSION).b(TEMPLATES_VERSION).b(SKILLS_VERSION).b(ITEMS_VERSION).b(0);
    const std::vector<int64_t> levels = {0, 100, 300, 700, 1500, 3000};
    f.b(int(levels.size()));
    for (int64_t level : levels) f.l(level);
    return f;
}

// -87: the version, then six length-prefixed packs (darts, projectile sets, image effects,
// small-image regions, body parts, skill paints), kept as small as they can be.
Fields packs() {
    Fields f;
    f.b(PACKS_VERSION);
    f.i(2).s(0);                          // darts: none
    f.i(2).s(0);                          // projectile sets: none
    f.i(2).s(0);                          // image effects: none
    // Regions: a table of no entries. The client reads this pack as its small-image region
    // table, which begins with its count: zero bytes are no table at all, and a client with
    // its atlas pictures loaded (every start on current data) then draws no small image in
    // the world, neither figures nor icons.
    f.i(2).s(0);
    // Body parts: three outfits of a head, a body and legs, drawn with the placeholder
    // pictures the client packages (small images from 20000, 20100 and 20200 on, 30 apart
    // between outfits), so that part ids 0 to 8 can be worn.
    Fields parts;
    parts.s(9);
    for (int set = 0; set < 3; ++set) {
        const int counts[] = {3, 17, 14};
        for (int kind = 0; kind < 3; ++kind) {
            parts.b(kind);
            for (int n = 0; n < counts[kind]; ++n) parts.s(20000 + 100 * kind + 30 * set + n).b(0).b(0);
        }
    }
    f.i(2 + 3 * (1 + 3 * 4 + 1 + 17 * 4 + 1 + 14 * 4)).with(parts);
    // Skill paints: one for each level of the skill, three steps standing and three in the
    // air, each step with no effect and no offsets.
    Fields paints;
    paints.s(SKILL_LEVELS);
    for (int id = SKILL_ID; id < SKILL_ID + SKILL_LEVELS; ++id) {
        paints.s(id).s(0).b(0);
        for (int variant = 0; variant < 2; ++variant) {
            paints.b(3);
            for (int step = 0; step < 3; ++step) {
                paints.b(0);
                for (int n = 0; n < 12; ++n) paints.s(0);
            }
        }
    }
    f.i(2 + SKILL_LEVELS * (2 + 2 + 1 + 2 * (1 + 3 * 25))).with(paints);
    return f;
}

// Block 2: map names (by map id), one NPC with a menu, one monster.
Fields templates() {
    Fields f;
    f.b(6).b(TEMPLATES_VERSION);  // sub-code, then the block from its version byte
    const std::vector<std::string> maps = {"Harbour", "Green Meadow", "Old Quarry", "Still Pond"};
    f.b(int(maps.size()));
    for (const auto& m : maps) f.utf(m);
    f.b(5).utf("Warden Ilse").s(0).s(1).s(2);
    f.b(1).b(2).utf("Talk").utf("Leave");
    // Templates 1 to 3 stand on no map of the demo; 4 is the harvest plant's, the quarry's
    // berry bush.
    for (const char* name : {"Ferryman", "Miller", "Signpost", "Berry Bush"}) f.utf(name).s(0).s(1).s(2).b(0);
    f.b(1);
    f.b(0).utf("Slime").i(150).b(40).b(3).b(1);
    return f;
}

// Block 3: one option; one class with one skill of three levels.
Fields skills() {
    Fields f;
    f.b(7).b(SKILLS_VERSION);
    f.b(1).utf("Power");
    f.b(1).utf("Fighter").b(1);
    f.b(SKILL_TEMPLATE).utf("Strike").b(3).b(0).b(1).s(icon(ModelAssets::ICON_BLADE)).utf("A quick blow.").utf("Hits the nearest monster.");
    f.b(SKILL_LEVELS);
    // The first level is Ann's; each one past it asks for more power than she has.
    const int64_t powerRequired[SKILL_LEVELS] = {0, 300, 900};
    for (int level = 0; level < SKILL_LEVELS; ++level) {
        f.s(SKILL_ID + level).b(level + 1).l(powerRequired[level]).s(2).i(800).s(60).s(30).b(2).s(15).s(3).utf("Level-" + std::to_string(level + 1));
    }
    return f;
}

Fields itemOptions() { return Fields().b(8).b(ITEMS_VERSION).b(0).i(1).utf("Attack+#").b(2); }
Fields itemTemplates() {
    Fields f;
    f.b(8).b(ITEMS_VERSION).b(1).s(ITEM_TEMPLATES);
    itemTemplate(f, 0, "Linen Tunic", "Plain and warm.", 1, icon(ModelAssets::ICON_TUNIC), 1);
    itemTemplate(f, 1, "Linen Trousers", "Patched at the knee.", 1, icon(ModelAssets::ICON_TROUSERS), 2);
    itemTemplate(f, 6, "Red Potion", "Restores some health.", 1, icon(ModelAssets::ICON_POTION));
    itemTemplate(f, 7, "Meadow Herb", "Smells of summer.", 1, icon(ModelAssets::ICON_HERB));
    itemTemplate(f, CAP_TYPE, DemoScript::CAP_NAME, "Stiff leather, light on the head.", 2, icon(ModelAssets::ICON_CAP));
    return f;
}
Fields animatedParts() { return Fields().b(8).b(ITEMS_VERSION).b(100).s(0); }
// The last part of block 4: an empty range, after which the block counts as arrived.
Fields itemRange() { return Fields().b(8).b(ITEMS_VERSION).b(2).s(ITEM_TEMPLATES).s(ITEM_TEMPLATES); }

// The item block of the own record and the item messages: template, quantity, two texts,
// no options.
void item(Fields& f, int templateId, int quantity) { f.s(templateId).i(quantity).utf("").utf("").b(0); }
// The cap's record: one option, attack + CAP_ATTACK (the id and the value as 32-bit
// numbers, the client's default width of these fields).
void cap(Fields& f) { f.s(CAP).i(1).utf("").utf("").b(1).i(ATTACK_OPTION).i(DemoScript::CAP_ATTACK); }
// The bag: the potions, the herbs, the cap unless it is worn, then empty slots; the last
// slot holds the spare tunic until it is worn.
void bagSlots(Fields& f, bool withCap, bool withSpareTunic = true, int herbs = 2) {
    f.b(BAG_SLOTS);
    item(f, POTION, DemoScript::POTIONS);
    item(f, HERB, herbs);
    if (withCap) cap(f);
    for (int slot = withCap ? CAP_SLOT + 1 : CAP_SLOT; slot < BAG_SLOTS; ++slot) {
        if (slot == DemoScript::SPARE_TUNIC_SLOT && withSpareTunic) {
            item(f, TUNIC, 1);
        } else {
            f.s(-1);
        }
    }
}

Fields characterList() {
    Fields f;
    // The power the record brings once she is chosen, so the list and the world agree.
    f.b(1).i(DemoScript::CHARACTER_ID).utf(DemoScript::CHARACTER_NAME).s(0).s(1).s(2).l(DemoScript::POWER);
    return f;
}

// -30 sub-code 0: the own character's whole record.
Fields ownRecord() {
    Fields f;
    f.b(0);
    f.i(DemoScript::CHARACTER_ID).b(0).b(0).s(0).utf(DemoScript::CHARACTER_NAME).b(0).b(0).l(DemoScript::POWER);
    f.s(2).s(1);  // regeneration
    f.b(0);       // class template
    f.b(1).s(SKILL_ID);
    f.l(DemoScript::MONEY).i(40).i(12);  // money, the third amount, the second
    f.b(2);                 // worn: the tunic and the trousers
    item(f, TUNIC, 1);
    item(f, TROUSERS, 1);
    bagSlots(f, true);      // bag: potions, herbs, the cap, an empty slot
    f.b(0);                 // box: none
    // Head icons: head part 0 (Ann's) shows the first outfit's head picture in the panel's
    // portrait and on the world map.
    f.s(1).s(0).s(ModelAssets::PLACEHOLDER_HEAD_BASE);
    // The class row: the info panel's mascot frames and the class's head.
    f.s(ModelAssets::PLACEHOLDER_HEAD_BASE + 60).s(ModelAssets::PLACEHOLDER_HEAD_BASE + 61).s(ModelAssets::PLACEHOLDER_HEAD_BASE);
    f.b(0).i(0).b(0);       // status flag, server time, server mode
    return f;
}

// -42: the own stats, hit points and mana among them, with the first stat and the points
// to spend.
Fields ownStats(int64_t firstStat = DemoScript::FIRST_STAT, int64_t points = DemoScript::STAT_POINTS) {
    Fields f;
    f.i(firstStat).i(8).i(5).i(300).i(120).i(300).i(120);
    f.b(5).b(1).b(1).b(1);
    f.i(20).i(3).b(1).l(points).s(1).s(0).b(0);
    return f;
}

// -37: the worn items, with the cap in its slot once it is worn.
Fields wornItems(bool withCap = false) {
    Fields f;
    f.b(0).s(0).b(withCap ? CAP_TYPE + 1 : 2);
    item(f, TUNIC, 1);
    item(f, TROUSERS, 1);
    if (withCap) cap(f);
    return f;
}

// -36: the whole bag.
Fields bag(bool withCap = true, bool withSpareTunic = true) {
    Fields f;
    f.b(0);
    bagSlots(f, withCap, withSpareTunic);
    return f;
}

// ---- the assist's wear list ----
// Wearing the spare tunic (-40 4 with its slot, as the assist's wear run sends it): the
// worn items, the tunic in its place, and the bag without it.
void wearListRules(Script& s) {
    const Fields wear = Fields().b(4).b(DemoScript::SPARE_TUNIC_SLOT);
    s.on(-40, wear, true, -37, wornItems(false));
    s.on(-40, wear, true, -36, bag(true, false));
}
// ---- end of the assist's wear list ----

// The bag's items: wearing the cap (-40 4) and taking it off (-40 5) answer with the worn
// items and the bag anew; a potion's use (-43 0) takes one potion; the herbs' second use
// (-43 1) asks whether to drop them, and the yes (-43 3) empties their slot.
void bagRules(Script& s) {
    s.on(-40, Fields().b(4).b(CAP_SLOT), true, -37, wornItems(true));
    s.on(-40, Fields().b(4).b(CAP_SLOT), true, -36, bag(false));
    s.on(-40, Fields().b(5).b(CAP_TYPE), true, -37, wornItems(false));
    s.on(-40, Fields().b(5).b(CAP_TYPE), true, -36, bag(true));
    s.on(-43, Fields().b(0).b(1).b(POTION_SLOT), true, -36, Fields().b(2).b(POTION_SLOT).i(DemoScript::POTIONS - 1));
    s.on(-43, Fields().b(1).b(1).b(HERB_SLOT), true, -43, Fields().b(0).b(1).b(HERB_SLOT).utf(DemoScript::DROP_QUESTION));
    s.on(-43, Fields().b(3).b(1).b(HERB_SLOT), true, -36, Fields().b(2).b(HERB_SLOT).i(0));
}

struct MapMonster {
    int16_t x;
    int64_t hp;
};

constexpr int ARRIVAL_HEIGHT = 48;

int16_t monsterX(int index) { return int16_t(420 + 180 * index); }

// Vehicles: the quarry is reached by the capsule (arrival byte 3) and the meadow again by the
// class's own small vehicle (byte 1), both from the top of the map.
constexpr int CAPSULE_ARRIVAL = 3, SMALL_VEHICLE_ARRIVAL = 1;
constexpr int16_t VEHICLE_START_Y = 8;
constexpr int QUARRY_PARTICLE_KIND = 3;

// -24: the map info of one map.
constexpr int MEADOW_BACKGROUND = 0, QUARRY_BACKGROUND = 9, QUARRY_ZONE = 1;

Fields mapInfo(int mapId, const std::string& name, int tileSet, int16_t x, int16_t y, bool withExit,
               const std::vector<MapMonster>& monsters, bool withNpc, bool withItems, int arrival,
               int16_t startY = -1, int zoneId = -1) {
    Fields f;
    // The quarry has a rocky backdrop of its own, grey pines and stone, not the meadow's hills.
    const int background = mapId == DemoScript::SECOND_MAP ? QUARRY_BACKGROUND : MEADOW_BACKGROUND;
    // The quarry is the first zone of its map, as a server with zones numbers them.
    // A move into a zone of the map (request 21) arrives in that zone.
    const int zone = zoneId >= 0 ? zoneId : mapId == DemoScript::SECOND_MAP ? QUARRY_ZONE : 0;
    f.b(mapId).b(0).b(tileSet).b(background).b(0).utf(name).b(zone);
    // The own character arrives two tiles above the ground and lands: arriving within the
    // map's lowest 100 pixels, it would rise into the map somewhere aside instead.
    // A vehicle's arrival starts at the top of the map (startY) and searches its ground.
    f.s(x).s(startY >= 0 ? startY : int16_t(y - ARRIVAL_HEIGHT));
    f.b(withExit ? 1 : 0);
    if (withExit && mapId == DemoScript::FIRST_MAP) {
        f.s(DemoScript::EXIT_LEFT).s(0).s(DemoScript::EXIT_RIGHT).s(y).flag(false).flag(false).utf("Old Quarry");
    } else if (withExit && mapId == DemoScript::FISHING_MAP) {
        // The reed bank's exit is at the far end of the bank, away from the water.
        f.s(DemoScript::FISHING_EXIT_LEFT).s(0).s(DemoScript::FISHING_EXIT_RIGHT).s(y).flag(false).flag(false)
            .utf("Green Meadow");
    } else if (withExit) {
        f.s(DemoScript::BACK_EXIT_LEFT).s(0).s(DemoScript::BACK_EXIT_RIGHT).s(y).flag(false).flag(false).utf("Green Meadow");
    }
    f.b(int(monsters.size()));
    for (const MapMonster& m : monsters) {
        f.flag(false).flag(false).flag(false).flag(false).flag(false).b(MONSTER_TEMPLATE).b(0);
        f.i(m.hp).b(0).i(150).s(m.x).s(y).b(2).b(0).flag(false);
    }
    f.b(0);
    const bool withBush = mapId == DemoScript::SECOND_MAP;
    f.b((withNpc ? 1 : 0) + (withBush ? 1 : 0));
    if (withNpc) f.b(0).s(DemoScript::WARDEN_X).s(y - 3).b(NPC_TEMPLATE).s(DemoScript::WARDEN_PORTRAIT);
    if (withBush) f.b(0).s(DemoScript::BUSH_X).s(y).b(HARVEST_TEMPLATE).s(0);
    f.b(withItems ? DemoScript::MAP_ITEMS : 0);
    if (withItems) {
        f.s(DemoScript::FIRST_MAP_ITEM_ID).s(HERB).s(x + 60).s(y).i(-1);
        f.s(DemoScript::FIRST_MAP_ITEM_ID + 1).s(POTION).s(x + 110).s(y).i(-1);
    }
    f.s(0);  // background objects
    // Effect entries: id, layer, x, y, passes, pause, play mode and mode 0's idle loop.
    if (mapId == DemoScript::FIRST_MAP) {
        f.s(2);
        f.utf("effect").utf(std::to_string(FxAssets::FLOWER_EFFECT) + ",2," + std::to_string(DemoScript::FLOWER_X) +
                            "," + std::to_string(y) + ",-1,40,0,0," + std::to_string(FxAssets::FLOWER_IDLE_FRAMES));
        f.utf("effect").utf(std::to_string(FxAssets::FLAG_EFFECT) + ",2," + std::to_string(DemoScript::FLAG_X) + "," +
                            std::to_string(y) + ",-1,50,2");
    } else if (mapId == DemoScript::SECOND_MAP) {
        // The quarry's background flashes now and then.
        f.s(1);
        f.utf("particle").utf(std::to_string(QUARRY_PARTICLE_KIND));
    } else {
        f.s(0);
    }
    f.b(0).b(arrival).b(0);
    return f;
}

// ---- Bo's special skills ----
// Bo, the second player on the meadow, arrives there by capsule: his -5 carries the arrival
// byte BO_ARRIVAL and the height BO_ARRIVAL_Y. Every 20 s he charges and releases a special
// skill at the first slime, in turn the beam (24), the volley (25) and the vortex (26) that
// lifts the slime and drops it.
constexpr int32_t BO_ID = DemoScript::BO_ID;
constexpr int BO_ARRIVAL = 3;
constexpr int16_t BO_ARRIVAL_Y = 8;
constexpr int SKILL_PERIOD_MS = 20000;
constexpr int SLIME_ID = 0;
// The world notice's fireworks marker (the game screen's) and how often the world sends one.
constexpr const char* FIREWORKS_MARKER = "[fireworks]";
constexpr int FIREWORKS_PERIOD_MS = 60000;

void bossNotices(Script& s) {
    s.comment("A boss on the quarry every 40 s, and 20 s later Bo's kill of it (world notices).");
    s.every(DemoScript::BOSS_PERIOD_MS, DemoScript::BOSS_FIRST_MS, WORLD_NOTICE_MESSAGE, Fields().utf(DemoScript::bossAppearanceText()));
    s.every(DemoScript::BOSS_PERIOD_MS, DemoScript::BOSS_FIRST_MS + DemoScript::BOSS_KILL_AFTER_MS, WORLD_NOTICE_MESSAGE,
            Fields().utf(DemoScript::bossKillText()));
}

void boSpecialSkills(Script& s) {
    s.comment("Bo's special skills: every 20 s a charge and its release at the first slime, in turn the "
              "beam, the volley and the vortex; only while the character is on the meadow with him.");
    struct Skill {
        int number, mode, durationMs, spread, variant;
    };
    const Skill skills[3] = {{24, 3, 1200, 0, 0}, {25, 1, 1500, 24, 0}, {26, 2, 3000, 0, 1}};
    for (int k = 0; k < 3; ++k) {
        const Skill& sk = skills[k];
        const int first = SKILL_PERIOD_MS * (k + 1);
        s.every(3 * SKILL_PERIOD_MS, first, -45,
                Fields().b(20).i(BO_ID).s(int16_t(sk.number)).b(sk.mode).b(1).s(int16_t(sk.durationMs)).b(0).b(1).b(0),
                MEADOW);
        Fields release;
        release.b(21).i(BO_ID).s(int16_t(sk.number)).s(monsterX(0)).s(DemoScript::START_Y);
        release.s(int16_t(sk.durationMs)).s(int16_t(sk.spread)).b(sk.variant).b(1).b(0).b(SLIME_ID);
        s.every(3 * SKILL_PERIOD_MS, first + 400, -45, release, MEADOW);
    }
}

// The special skills' own strips, which the client asks for by name (request 66) at the
// skill's level and draws at its zoom: the server keeps the zoom the client information
// told (its byte after the sub-code and the client type) and sends our art drawn for it,
// all of it once the character is chosen (so that Bo's first casts show it) and each strip
// again whenever the client asks.
constexpr const char* ZOOM_VALUE = "zoom";
constexpr int CLIENT_INFO = 2;
constexpr int CLIENT_INFO_ZOOM_AT = 2;

void keepClientZoom(Script& s) { s.keep(-29, Fields().b(CLIENT_INFO), ZOOM_VALUE, CLIENT_INFO_ZOOM_AT); }

void skillStripRules(Script& s, const Fields& chosen) {
    s.comment("The special skills' strips for Bo's level, drawn for the client's zoom: all of them when the "
              "character is chosen, and each when the client asks for it.");
    const int level = FxAssets::DEMO_SPECIAL_LEVEL;
    for (int g = 0; g < FxAssets::SPECIAL_GROUPS; ++g) {
        const int group = FxAssets::FIRST_SPECIAL_GROUP + g;
        for (int index = 0; index < FxAssets::SPECIAL_STRIP_COUNTS[g]; ++index) {
            const std::string name = FxAssets::specialStripName(group, level, index);
            const int frames = FxAssets::EFFECT_STRIP_SIZES[FxAssets::specialStripBuiltIn(group, index)].frames;
            for (int zoom = 1; zoom <= 4; ++zoom) {
                const std::string forZoom = std::string(ZOOM_VALUE) + "=" + std::to_string(zoom);
                const Fields image = Fields().utf(name).b(frames).file(FxAssets::servedImagePath(zoom, name));
                s.onIf(-38, chosen, true, forZoom, 66, image);
                s.onIf(66, Fields().utf(name), true, forZoom, 66, image);
            }
        }
    }
}

// A monster's kill: the damage, no critical, one drop (a herb at the monster's feet) owned
// by the own character.
Fields kill(int index, int16_t x, int16_t y, int16_t dropId) {
    Fields f;
    f.b(index).i(DemoScript::HIT).flag(false).b(1);
    f.s(dropId).s(HERB).s(x).s(y).i(DemoScript::CHARACTER_ID);
    return f;
}

// Attacks on a monster of a map (the peer's state while the character is there): hits until
// the last one kills it, then it comes back. The counts start again on each entry.
void monsterRules(Script& s, const std::string& map, int index, int16_t x, int16_t y, int16_t dropId) {
    const int hits = int(DemoScript::MONSTER_HP / DemoScript::HIT);
    const Fields match = Fields().b(index);
    for (int hit = 1; hit < hits; ++hit) {
        s.on(54, match, {false, map, hit, hits, 0, ""}, -9,
             Fields().b(index).i(DemoScript::MONSTER_HP - hit * DemoScript::HIT).i(DemoScript::HIT).flag(false).b(
                 FxAssets::HIT_EFFECT));
    }
    s.on(54, match, {false, map, hits, hits, 0, ""}, -12, kill(index, x, y, dropId));
    s.on(54, match, {false, map, hits, hits, DemoScript::RESPAWN_MS, ""}, -13,
         Fields().b(index).b(0).b(0).i(DemoScript::MONSTER_HP));
}

// ---- the patrol task: its two steps and the count of the slimes killed on the meadow ----

// Message 40: the task of two steps, the first counted (none driven off yet), the second
// on the quarry without a count.
Fields patrolTask(int taskId = TASK_ID) {
    Fields task;
    task.s(taskId).b(0).utf("Meadow Patrol").utf("The slimes are spoiling the meadow.").b(2);
    task.utf("Drive off three slimes").b(NPC_TEMPLATE).s(DemoScript::FIRST_MAP).utf("");
    task.utf(DemoScript::SECOND_STEP_TEXT).b(NPC_TEMPLATE).s(DemoScript::SECOND_MAP).utf("");
    task.s(0).s(DemoScript::PATROL_KILLS).s(-1);
    return task;
}

// Each slime that falls on the meadow (the last hit of its turn, as monsterRules kills it)
// counts; each count is told by message 43, and once the third has fallen the step is done
// (41). Later kills count on but tell nothing.
void patrolRules(Script& s) {
    const std::string counter = "slimes";
    const int hits = int(DemoScript::MONSTER_HP / DemoScript::HIT);
    Script::Rule onMeadow;
    onMeadow.when = MEADOW;
    Script::Rule lastHit = onMeadow;
    lastHit.turn = lastHit.turns = hits;
    Script::Counting kill;
    kill.count = counter;
    for (int m = 0; m < DemoScript::MONSTERS; ++m) s.count(54, Fields().b(m), lastHit, kill);
    Script::Counting reached;
    reached.at = counter;
    for (int n = 1; n <= DemoScript::PATROL_KILLS; ++n) {
        reached.atValue = n;
        s.on(54, Fields(), onMeadow, 43, Fields().s(n).s(0).s(0), reached);
    }
    Script::Rule later = onMeadow;
    later.laterMs = DemoScript::STEP_DONE_MS;
    s.on(54, Fields(), later, 41, Fields(), reached);
}

}  // namespace

// The warden: talking to her (33) opens her menu (32) of four choices, each answered with
// one kind of dialogue: a speech of three pages, a long text with a link, a yes/no question
// and a line of input; the last two are answered with an info line.
void wardenRules(Script& s) {
    const int warden = DemoScript::WARDEN_TEMPLATE;
    Fields menu;
    const std::vector<std::string> options = DemoScript::wardenMenu();
    menu.s(warden).utf(DemoScript::WARDEN_TITLE).b(int(options.size()));
    for (const std::string& option : options) menu.utf(option);
    menu.s(DemoScript::WARDEN_PORTRAIT);
    s.on(33, Fields().s(warden), true, 32, menu);
    s.on(32, Fields().s(warden).b(0), true, 38,
         Fields().s(warden).utf("Welcome to the meadow, traveller.<page>Slimes roam the grass; strike them before "
                                "they reach you.<page>Come back when your bag is full.")
             .s(DemoScript::WARDEN_PORTRAIT));
    // The rules' title takes face code -1, the bubble's black plain face: the lines after a
    // style line keep its face, so a pale one left the whole text hard to read on the white
    // bubble, and a bold one would overrun the lines, which are wrapped in the plain face.
    s.on(32, Fields().s(warden).b(1), true, -70,
         Fields().s(DemoScript::WARDEN_PORTRAIT)
             .utf("~-1~Rules of the meadow\n<hr>\nKeep to the paths at night. Share the herbs you find. Leave the old "
                  "quarry's stones where they lie. Anyone who harms the slimes' nests answers to the warden. The full "
                  "rules are posted on the notice board and on the web.")
             .b(1).utf(DemoScript::WARDEN_LINK).utf("Open"));
    s.on(32, Fields().s(warden).b(2), true, -57, Fields().utf("Will you help guard the meadow tonight?").i(7).i(1));
    s.on(32, Fields().s(warden).b(3), true, 88, Fields().utf("Write your name in the guest book:").s(5));
    s.on(-57, Fields().b(1), false, 94, Fields().utf("The warden thanks you for your help."));
    s.on(-57, Fields().b(2), false, 94, Fields().utf("The warden nods: another night, then."));
    s.on(88, Fields().s(5), false, 94, Fields().utf("The warden writes your name in her book."));
}

// The server's windows, from the warden's menu: "Name your slime" opens a form of two
// fields (-125: a name typed as text, an age as a number) whose answer (-125 with the two
// texts) gets an info line; "Activity" answers with an info line and the feature window's
// data (109 sub-code 0, 110), which the window also asks for each time z opens it (109 1,
// 110 0). Level claims (109 2), goal claims (110 1) and the activation (109 3) get info lines;
// a level claim also sends the data again with that level's first reward taken, and the
// window shows it taken when it asks afresh. `claimedLevel` is that level, -1 none (the
// first level's reward is taken from the start).
Fields activityData(int claimedLevel) {
    Fields f;
    f.b(0).s(DemoScript::ACTIVITY_LEVEL).i(40).flag(false).s(DemoScript::ACTIVITY_COLUMNS);
    const int items[] = {HERB, POTION, TUNIC, TROUSERS};
    for (int c = 0; c < DemoScript::ACTIVITY_COLUMNS; ++c) {
        const int level = c + 1;
        f.s(level).s(items[c % 4]).i(c % 2 == 0 ? 1 : 3).flag(c == 0 || level == claimedLevel);
        f.s(items[(c + 1) % 4]).i(2).flag(false);
    }
    return f;
}

Fields activityGoals() {
    struct Goal {
        const char* name;
        int goal, amount, progress;
        bool claimed;
    };
    const Goal goals[DemoScript::ACTIVITY_GOALS] = {{"Defeat 10 slimes", 10, 20, 10, false},
                                                    {"Pick up 5 herbs", 5, 10, 2, false},
                                                    {"Talk to the warden", 1, 5, 1, true},
                                                    {"Visit the old quarry", 1, 15, 0, false}};
    Fields f;
    f.b(DemoScript::ACTIVITY_GOALS);
    for (int k = 0; k < DemoScript::ACTIVITY_GOALS; ++k) {
        const Goal& g = goals[k];
        f.b(k + 1).utf(g.name).i(g.goal).i(g.amount).i(g.progress).flag(g.claimed);
    }
    return f;
}

void serverWindowRules(Script& s) {
    const int warden = DemoScript::WARDEN_TEMPLATE;
    s.on(32, Fields().s(warden).b(DemoScript::SLIME_NAME_OPTION), true, -125,
         Fields().utf(DemoScript::SLIME_FORM_TITLE).b(2).utf("Name").b(1).utf("Age").b(0));
    s.on(-125, Fields().b(2), false, 94, Fields().utf(DemoScript::SLIME_NAMED_ANSWER));
    s.on(32, Fields().s(warden).b(DemoScript::ACTIVITY_OPTION), true, 94, Fields().utf(DemoScript::ACTIVITY_HINT));
    s.on(32, Fields().s(warden).b(DemoScript::ACTIVITY_OPTION), true, 109, activityData(-1));
    s.on(32, Fields().s(warden).b(DemoScript::ACTIVITY_OPTION), true, 110, activityGoals());
    s.on(109, Fields().b(1), true, 109, activityData(-1));
    // Only first rewards can be claimed (the book is never activated here): the level's low
    // byte is remembered for the window's next request.
    for (int level = 1; level <= DemoScript::ACTIVITY_LEVEL; ++level) {
        s.onIf(109, Fields().b(1), true, "level=" + std::to_string(level), 109, activityData(level), false);
        s.on(109, Fields().b(2).s(level).b(0), true, 109, activityData(level));
    }
    s.keep(109, Fields().b(2), "level", 2);
    s.on(110, Fields().b(0), true, 110, activityGoals());
    s.on(109, Fields().b(2), false, 94, Fields().utf(DemoScript::LEVEL_REWARD_ANSWER));
    s.on(109, Fields().b(3), true, 94, Fields().utf(DemoScript::ACTIVATION_ANSWER));
    s.on(110, Fields().b(1), false, 94, Fields().utf(DemoScript::GOAL_REWARD_ANSWER));
}

// Bo on the meadow: he stands there on every entry (-5). The character menu asks for his
// value and title (-79) and for the actions the server offers on him (-30 sub-code 63): a
// wave and a bow, each answered (-30 sub-code 64) with an info line, the wait notice then
// taken away.
namespace {
// ---- the clan world ----

// Notice times are sent as seconds after 1,000,000,000, stamped by the peer's clock: a
// fixed time would make every notice months old in a window on the real clock. Bo's two
// notices were written an hour before the world started, Ann's as she writes it.
constexpr int64_t NOTICE_TIME_BASE = 1'000'000'000;
constexpr int64_t BO_NOTICE_AGE = 3600;
constexpr int64_t JOIN_DATE = 1'790'000'000;

Fields& listedClan(Fields& f, int32_t id, const std::string& name, const std::string& motto, int icon,
                   const std::string& leader, const std::string& home, int members) {
    return f.i(id).utf(name).utf(motto).b(icon).utf(leader).utf(home).b(members).b(30).i(JOIN_DATE - 86400 * 40);
}

// The head part a clan member's row shows: each member's own outfit (parts 3s to 3s + 2 are
// outfit s's), Ann's the first, Bo's the second and every other member's the third.
int memberHead(int32_t id) {
    if (id == DemoScript::CHARACTER_ID) return 0;
    return id == DemoScript::BO_ID ? 3 : 6;
}

// A member row; the own clan's (-53) carry the fourth figure.
Fields& clanMember(Fields& f, int32_t id, const std::string& name, int role, int level, bool fourth) {
    const int head = memberHead(id);
    f.i(id).s(head).s(-1).s(head + 1).s(head + 2).utf(name).b(role).utf(std::to_string(level * 410));
    f.i(level).i(level * 12).i(level * 30);
    if (fourth) f.i(level * 5);
    return f.i(JOIN_DATE);
}

Fields& noticeHead(Fields& f, int kind, int32_t id, int32_t sender, const std::string& name, int role,
                   int64_t age = 0) {
    return f.b(kind).i(id).i(sender).utf(name).b(role).now32(-NOTICE_TIME_BASE - age);
}

Fields ownClan() {
    Fields f;
    f.i(DemoScript::MEADOW_CLAN_ID).utf(DemoScript::MEADOW_CLAN_NAME).utf("We keep the meadow green").b(1);
    f.utf(DemoScript::BO_NAME).utf("Green Meadow").b(3).b(30).b(1).i(2480).b(4);
    clanMember(f, DemoScript::BO_ID, DemoScript::BO_NAME, 0, 9, true);
    clanMember(f, DemoScript::CHARACTER_ID, DemoScript::CHARACTER_NAME, 1, 5, true);
    clanMember(f, DemoScript::CID_ID, DemoScript::CID_NAME, 2, 3, true);
    f.b(2);
    noticeHead(f, 0, DemoScript::BO_MESSAGE_ID, DemoScript::BO_ID, DemoScript::BO_NAME, 0, BO_NOTICE_AGE)
        .utf(DemoScript::BO_CLAN_MESSAGE).b(0);
    noticeHead(f, 1, DemoScript::BO_REQUEST_ID, DemoScript::BO_ID, DemoScript::BO_NAME, 0, BO_NOTICE_AGE).b(1).b(3).b(0);
    return f;
}

void clanRules(Script& s) {
    Fields list;
    list.b(2);
    listedClan(list, DemoScript::MEADOW_CLAN_ID, DemoScript::MEADOW_CLAN_NAME, "We keep the meadow green", 1,
               DemoScript::BO_NAME, "Green Meadow", 2);
    listedClan(list, DemoScript::QUARRY_CLAN_ID, DemoScript::QUARRY_CLAN_NAME, "Stone by stone", 2, "Dee",
               "Old Quarry", 5);
    s.on(-47, Fields().s(0), true, -47, list);
    Fields meadow;
    meadow.b(2);
    clanMember(meadow, DemoScript::BO_ID, DemoScript::BO_NAME, 0, 9, false);
    clanMember(meadow, DemoScript::CID_ID, DemoScript::CID_NAME, 2, 3, false);
    s.on(-50, Fields().i(DemoScript::MEADOW_CLAN_ID), true, -50, meadow);
    Fields quarry;
    quarry.b(1);
    clanMember(quarry, 601, "Dee", 0, 11, false);
    s.on(-50, Fields().i(DemoScript::QUARRY_CLAN_ID), true, -50, quarry);
    s.on(-51, Fields().b(2).i(DemoScript::MEADOW_CLAN_ID), true, -53, ownClan());
    Fields written;
    noticeHead(written, 0, DemoScript::ANN_MESSAGE_ID, DemoScript::CHARACTER_ID, DemoScript::CHARACTER_NAME, 1)
        .utf(DemoScript::CLAN_MESSAGE).b(0);
    s.on(-51, Fields().b(0), false, -51, written);
    Fields deputy;
    deputy.b(2);
    clanMember(deputy, DemoScript::CID_ID, DemoScript::CID_NAME, 1, 3, false);
    s.on(-56, Fields().i(DemoScript::CID_ID).b(1), true, -52, deputy);
    s.on(-56, Fields().i(DemoScript::CID_ID).b(-1), true, -52, Fields().b(1).b(2));
    // The clans' icon sets (the meadow's 1, the quarry's 2): one frame each, the packaged
    // banners.
    for (int set = 1; set <= 2; ++set) {
        s.on(-63, Fields().b(set), true, -63, Fields().b(set).b(1).s(PanelAssets::CLAN_EMBLEM_BASE + set - 1));
    }
    // "Found" asks for the icons a new clan may take (-46 1): the four packaged banners, the
    // first free, each set's frame when the list asks for it (-62). The icon picker lists them.
    const char* banners[PanelAssets::CLAN_EMBLEMS] = {"Green flag", "Grey flag", "Blue flag", "Red flag"};
    Fields icons;
    icons.b(1).b(PanelAssets::CLAN_EMBLEMS);
    for (int i = 0; i < PanelAssets::CLAN_EMBLEMS; ++i) {
        icons.b(DemoScript::FIRST_ICON_SET + i).utf(banners[i]).i(i == 0 ? 0 : 500 * i).i(0);
        s.on(-62, Fields().b(DemoScript::FIRST_ICON_SET + i), true, -62,
             Fields().b(DemoScript::FIRST_ICON_SET + i).b(1).s(PanelAssets::CLAN_EMBLEM_BASE + i));
    }
    s.on(-46, Fields().b(1), true, -46, icons);
}

// The options tab's inputs: the system menu's code and the world chat text, each answered
// with an info line.
// The skills tab raises the first stat once; request 33 of the options tab brings the
// achievements, whose done entry can be claimed; request 29 the meadow's three zones, and
// the move into one (21) the meadow's map info.
void skillsAchievementsZonesRules(Script& s) {
    s.on(-30, Fields().b(16).b(0).s(1), true, -42,
         ownStats(DemoScript::FIRST_STAT + 1, DemoScript::STAT_POINTS - DemoScript::FIRST_STAT_COST));
    Fields list;
    list.b(0).b(DemoScript::ACHIEVEMENTS);
    const char* texts[] = {"Walk across the meadow.", "Defeat three slimes.", "Talk to the warden ten times."};
    for (int i = 0; i < DemoScript::ACHIEVEMENTS; ++i) {
        list.utf(DemoScript::ACHIEVEMENT_NAMES[i]).utf(texts[i]).s(10 * (i + 1)).flag(i == DemoScript::DONE_ACHIEVEMENT).flag(false);
    }
    s.on(33, Fields().s(DemoScript::OPTIONS_NPC_MENU_VALUE), true, -76, list);
    s.on(-76, Fields().b(DemoScript::DONE_ACHIEVEMENT), true, -76, Fields().b(1).b(DemoScript::DONE_ACHIEVEMENT));
    Fields zones;
    zones.b(DemoScript::MEADOW_ZONES);
    const int players[] = {4, 12, 19};
    for (int z = 0; z < DemoScript::MEADOW_ZONES; ++z) {
        zones.b(z).b(z).b(players[z]).b(20);
        if (z == 2) {
            zones.b(1).utf("Boss").i(1).utf("Event").i(2);
        } else {
            zones.b(0);
        }
    }
    s.on(29, Fields(), true, 29, zones);
    std::vector<MapMonster> meadowMonsters;
    for (int m = 0; m < DemoScript::MONSTERS; ++m) meadowMonsters.push_back({monsterX(m), DemoScript::MONSTER_HP});
    for (int z = 0; z < DemoScript::MEADOW_ZONES; ++z) {
        Fields info = mapInfo(DemoScript::FIRST_MAP, "Green Meadow", 1, DemoScript::START_X, DemoScript::START_Y, true,
                              meadowMonsters, true, true, 0, -1, z);
        s.on(21, Fields().b(z), true, -24, info);
    }
}

void optionsRules(Script& s) {
    s.on(-104, Fields().i(DemoScript::DEMO_CODE), true, -25, Fields().utf(DemoScript::CODE_ANSWER));
    s.on(-71, Fields(), false, -25, Fields().utf(DemoScript::WORLD_CHAT_ANSWER));
}

// The server's lists of the side panel: the system menu's friends (-80) and enemies (-99),
// the options tab's server items (-103), Bo's bow answered with a ranking (-96) and the
// skills note row (112) with the character text list of two tabs.
Fields friendRow(int32_t id, const std::string& name, bool online, const std::string& text) {
    return Fields().i(id).s(3).s(-1).s(4).s(5).b(0).utf(name).flag(online).utf(text);
}

Fields rankingRow(int32_t score, int32_t id, const std::string& name, const std::string& right) {
    return Fields().i(score).i(id).s(3).s(-1).s(5).s(4).utf(name).utf(right).utf("Bows given this week");
}

Fields topics() {
    return Fields().b(DemoScript::TOPICS).s(901).utf("Welcome to the meadow")
        .utf("The warden keeps the meadow safe. Talk to her for work, and mind the slimes' nests.")
        .s(902).utf("Bridge repairs").utf("The old bridge is closed at night until the repairs are done.");
}

Fields boPrivateLine() {
    return Fields().utf(DemoScript::BO_NAME).utf(DemoScript::BO_PRIVATE_LINE).i(DemoScript::BO_ID).s(3).s(-1).s(4).s(0)
        .s(5).b(0);
}

// A tab caption of two lines, as bytes: the line break cannot stand in a utf: token.
Fields twoLineCaption(const std::string& first, const std::string& second) {
    const std::string text = first + "\n" + second;
    return Fields().s(int(text.size())).bytes(std::vector<uint8_t>(text.begin(), text.end()));
}

void panelListRules(Script& s) {
    s.on(-80, Fields().b(0), true, -80,
         Fields().b(0).b(2)
             .with(friendRow(DemoScript::BO_ID, DemoScript::BO_NAME, true, "On the meadow"))
             .with(friendRow(DemoScript::CID_ID, DemoScript::CID_NAME, false, "Last seen at the quarry")));
    s.on(-99, Fields().b(0), true, -99,
         Fields().b(0).b(1).i(DemoScript::CID_ID).s(3).s(-1).s(4).s(5).s(0).utf(DemoScript::CID_NAME)
             .utf("Took your herbs").flag(false));
    s.on(-103, Fields().b(0), true, -103,
         Fields().b(0).b(DemoScript::SERVER_ITEMS).s(POTION).b(1).b(ATTACK_OPTION).s(3).s(HERB).b(-1));
    s.on(-30, Fields().b(64).i(DemoScript::BO_ID).s(DemoScript::BOW_ID), true, -96,
         Fields().b(0).utf(DemoScript::RANKING_KEY).b(DemoScript::RANKING_PLAYERS)
             .with(rankingRow(42, DemoScript::BO_ID, DemoScript::BO_NAME, "1st"))
             .with(rankingRow(30, DemoScript::CHARACTER_ID, DemoScript::CHARACTER_NAME, "2nd"))
             .with(rankingRow(12, DemoScript::CID_ID, DemoScript::CID_NAME, "3rd")));
    s.on(112, Fields(), false, 112,
         Fields().b(1).b(DemoScript::TEXT_TABS)
             .with(twoLineCaption("Skills", "notes")).b(2).s(icon(ModelAssets::ICON_POTION)).utf("Fire bolt: 10% more damage")
             .s(icon(ModelAssets::ICON_HERB)).utf("Herb lore: 25% more herbs")
             .utf("Pets").b(1).s(icon(ModelAssets::ICON_TUNIC)).utf("Slime keeper: 5% faster pets"));
}

// The reward list: every group lists all entries with their states; entries 0-2 carry the
// hunt's rows, 3-6 the daily ones. `claimed` is the entry stamped, -1 none.
Fields rewardList(int claimed) {
    struct Row {
        const char* caption;
        int threshold;
        int herbs, potions;
    };
    const Row hunt[DemoScript::REWARD_HUNT_ROWS] = {{"Defeat 5 slimes", 5, 2, 0}, {"Defeat 10 slimes", 10, 3, 1},
                                                    {"Defeat 20 slimes", 20, 5, 3}};
    const Row daily[DemoScript::REWARD_DAILY_ROWS] = {
        {"Day 1", 1, 1, 0}, {"Day 2", 2, 0, 1}, {"Day 3", 3, 2, 1}, {"Day 4", 4, 0, 2}};
    struct Group {
        const char* title;
        int32_t id;
        const char* description;
        int kind;
        const char* label;
        int32_t value;
        const Row* rows;
        int rowCount;
        int firstEntry;
    };
    const Group groups[] = {
        {DemoScript::REWARD_HUNT_TITLE, DemoScript::REWARD_HUNT_ID,
         "Slimes defeated on the meadow count toward the hunter's rewards. Claim each one once you reach its count.", 1,
         "slimes", DemoScript::REWARD_HUNT_VALUE, hunt, DemoScript::REWARD_HUNT_ROWS, 0},
        {DemoScript::REWARD_DAILY_TITLE, DemoScript::REWARD_DAILY_ID,
         "Come back every day: today's reward is the one of the day you are on.", 2, "days",
         DemoScript::REWARD_DAILY_VALUE, daily, DemoScript::REWARD_DAILY_ROWS, DemoScript::REWARD_HUNT_ROWS},
    };
    Fields f;
    f.b(0).b(int(std::size(groups)));
    for (const Group& g : groups) {
        f.utf(g.title).i(g.rowCount).i(g.id).utf(g.description).i(g.kind).utf(g.label).b(DemoScript::REWARD_ENTRIES);
        for (int e = 0; e < DemoScript::REWARD_ENTRIES; ++e) {
            const bool own = e >= g.firstEntry && e < g.firstEntry + g.rowCount;
            const int32_t key = own ? g.id : (g.id == DemoScript::REWARD_HUNT_ID ? DemoScript::REWARD_DAILY_ID
                                                                                 : DemoScript::REWARD_HUNT_ID);
            f.i(e == claimed ? 1 : 0).i(key);
            if (!own) continue;
            const Row& row = g.rows[e - g.firstEntry];
            f.i(0).i(e).utf(row.caption).i(row.threshold).b(0).i(g.value);
            const int slots = (row.herbs > 0 ? 1 : 0) + (row.potions > 0 ? 1 : 0);
            f.i(slots);
            // The herbs plain, the potions with one option.
            if (row.herbs > 0) f.s(HERB).i(row.herbs).utf("").utf("").b(0);
            if (row.potions > 0) f.s(POTION).i(row.potions).utf("").utf("").b(1).b(ATTACK_OPTION).i(2);
        }
    }
    return f;
}

void rewardListRules(Script& s) {
    s.on(103, Fields(), true, 103, rewardList(-1));
    for (int e = 0; e < DemoScript::REWARD_ENTRIES; ++e) {
        s.onIf(103, Fields(), true, "reward=" + std::to_string(e), 103, rewardList(e), false);
        s.on(105, Fields().i(e), true, 103, rewardList(e));
    }
    s.keep(105, Fields(), "reward", 3);
}

// ---- Trading with Bo, and Ann's companion ----
// Bo's trade command (-86 0) opens the trade at once (-86 1) and, two seconds later, Bo's
// offer: a herb and 50 gold, locked (-86 6). The own lock (-86 5) needs no answer; the
// accept (-86 7) ends the trade (-86 7) with what it gave: the bag with the herb added and
// everything else in it still there, and the money with Bo's gold.
constexpr int32_t BO_TRADE_GOLD = 50;
constexpr int32_t BO_OFFER_MS = 2000;

Fields bagAfterTrade() {
    Fields f;
    f.b(0);
    bagSlots(f, true, true, 3);
    return f;
}

// -107 2: the companion's record: a worn tunic, its vitals and points, mode 0, a gauge half
// full and one skill.
Fields companionRecord() {
    Fields f;
    f.b(2).s(0);
    f.b(1);
    item(f, TUNIC, 1);
    f.i(180).i(200).i(40).i(80).i(15);
    f.utf("Pip").utf("Loyal friend");
    f.l(3200).l(4);
    f.b(0).s(60).s(120).b(1).s(6);
    f.b(1).s(SKILL_ID);
    return f;
}

void tradeCompanionRules(Script& s, const Fields& chosen) {
    const Fields ask = Fields().b(0).i(DemoScript::BO_ID);
    s.on(-86, ask, true, -86, Fields().b(1).i(DemoScript::BO_ID));
    s.on(-86, ask, {true, "", 0, 0, BO_OFFER_MS, ""}, -86,
         Fields().b(6).i(BO_TRADE_GOLD).b(1).s(HERB).i(1).b(0));
    s.on(-86, Fields().b(7), true, -86, Fields().b(7));
    s.on(-86, Fields().b(7), true, -36, bagAfterTrade());
    s.on(-86, Fields().b(7), true, 6, Fields().l(DemoScript::MONEY + BO_TRADE_GOLD).i(12).i(40));
    // Ann has a companion: the options tab shows its row, which asks for the record.
    s.on(-38, chosen, true, -107, Fields().b(1));
    // The record hides the notice box, and the assist asks for the companion every 50
    // ticks: answered each time, it would take down every arrival notice soon after it
    // shows. The first request is answered (counted by one rule, answered by the next on the
    // frame that brought the count to 1); the client keeps the record.
    Script::Rule plain;
    plain.whole = true;
    s.count(-107, Fields(), plain, {"companion", "", 0});
    s.on(-107, Fields(), plain, -107, companionRecord(), {"", "companion", 1});
    s.on(-108, Fields(), false, -25, Fields().utf("Pip nods and does as told."));
}
// ---- end of trading and the companion ----

Fields boEnters() {
    Fields f;
    f.i(DemoScript::BO_ID).i(-1);
    // The second of the packaged outfits: head 3, body 4, legs 5.
    f.b(3).flag(false).b(0).b(0).b(0).s(3).utf(DemoScript::BO_NAME);  // level, flags, class, head, name
    f.i(200).i(200).s(4).s(5).b(0).b(0);                               // hit points, body, legs, aura
    // He comes down by capsule from high over his place (a capsule arrival starts at most
    // 10 px from the map's top).
    f.s(DemoScript::BO_X).s(BO_ARRIVAL_Y).s(0).s(0).b(0);               // place, regeneration, no effects
    f.b(BO_ARRIVAL).b(0).s(-1).b(0).s(-1).b(-1).s(-1);                  // arrival and looks
    return f;
}

// His team flag, which the nearby-player list shows beside his row.
Fields boFlag() { return Fields().b(1).i(DemoScript::BO_ID).b(DemoScript::BO_TEAM); }

// The ways back to the meadow by its exits: each answer's map (-24) clears the map's
// characters, and Bo comes after it. (His skills come on the meadow's timers: without him
// the client could read none of them.)
const std::string* const WAYS_BACK[] = {&QUARRY, &POND, &BANK};

void boRules(Script& s, const Fields& chosen) {
    s.on(-38, chosen, true, -5, boEnters());
    for (const std::string* away : WAYS_BACK) s.on(-23, Fields(), {false, *away, 0, 0, 0, ""}, -5, boEnters());
    s.on(-38, chosen, true, -103, boFlag());
    for (const std::string* away : WAYS_BACK) s.on(-23, Fields(), {false, *away, 0, 0, 0, ""}, -103, boFlag());
    s.on(-79, Fields().i(DemoScript::BO_ID), true, -79,
         Fields().i(DemoScript::BO_ID).l(DemoScript::BO_VALUE).utf(DemoScript::BO_TITLE));
    s.on(-30, Fields().b(63).i(DemoScript::BO_ID), true, -30,
         Fields().b(63).b(2)
             .utf(DemoScript::WAVE_CAPTION).utf("").s(DemoScript::WAVE_ID)
             .utf(DemoScript::BOW_CAPTION).utf(DemoScript::BOW_DESCRIPTION).s(DemoScript::BOW_ID));
    const Fields wave = Fields().b(64).i(DemoScript::BO_ID).s(DemoScript::WAVE_ID);
    const Fields bow = Fields().b(64).i(DemoScript::BO_ID).s(DemoScript::BOW_ID);
    s.on(-30, wave, true, -25, Fields().utf(DemoScript::WAVE_ANSWER));
    s.on(-30, bow, true, -25, Fields().utf(DemoScript::BOW_ANSWER));
    // -79 without a character in the panel only takes the wait notice away.
    s.on(-30, wave, true, -79, Fields().i(DemoScript::BO_ID));
    s.on(-30, bow, true, -79, Fields().i(DemoScript::BO_ID));
}

// A zone change sends the meadow's map again, and Bo stands in each of its zones: these
// rules come after the zones' own.
void boZoneRules(Script& s) {
    for (int z = 0; z < DemoScript::MEADOW_ZONES; ++z) {
        s.on(21, Fields().b(z), true, -5, boEnters());
        s.on(21, Fields().b(z), true, -103, boFlag());
    }
}
}  // namespace

// The reed bank's grid (the -28 10 answer): sky, then the bank from FISHING_BANK_COLUMN on
// (grass on earth, with flowers, a tuft and a bush), and to its left the water, three rows
// deep over an earth bed.
Fields fishingGrid() {
    const int w = DemoScript::FISHING_COLUMNS, h = DemoScript::FISHING_ROWS;
    const int ground = DemoScript::FISHING_GROUND_Y / 24, bank = DemoScript::FISHING_BANK_COLUMN;
    std::vector<int> cells(size_t(w * h), 0);
    auto set = [&](int x, int y, int id) { cells[size_t(x + y * w)] = id; };
    for (int x = 0; x < w; ++x) {
        for (int y = ground; y < h; ++y) {
            const bool water = x < bank && y < ground + 3;
            set(x, y, water ? DataAssets::tile::WATER : (x >= bank && y == ground) ? DataAssets::tile::GRASS
                                                                                    : DataAssets::tile::EARTH);
        }
    }
    for (int x = bank + 4; x < w - 2; x += 6) set(x, ground - 1, DataAssets::tile::FLOWER);
    set(bank + 7, ground - 1, DataAssets::tile::TUFT);
    set(w - 4, ground - 1, DataAssets::tile::BUSH);
    Fields f;
    f.b(10).b(w).b(h);
    for (int id : cells) f.b(id);
    return f;
}

// Fishing: the warden's "Go fishing" takes one to the reed bank; the client, which has no
// grid of its own for it, asks for it, and the turn (-127 0) follows once the character has
// landed. The pull (-127 2 n) catches a perch, a carp and a trout, whatever was hooked; the
// again button (-127 0) starts the next turn. The bank's exit leads back to the meadow.
void fishingRules(Script& s) {
    const std::string& bank = BANK;
    Fields turn;
    turn.b(0).b(DemoScript::FISHING_TARGETS);
    const ScreensAssets::CatchFish fish[] = {ScreensAssets::FISH_PERCH, ScreensAssets::FISH_TROUT,
                                             ScreensAssets::FISH_CARP, ScreensAssets::FISH_PIKE,
                                             ScreensAssets::FISH_PERCH};
    static_assert(std::size(fish) == DemoScript::FISHING_TARGETS);
    for (ScreensAssets::CatchFish kind : fish) turn.s(ScreensAssets::CATCH_FISH_ICON_BASE + kind);
    turn.b(0).i(DemoScript::FISHING_PRICE).s(HERB);
    s.on(32, Fields().s(DemoScript::WARDEN_TEMPLATE).b(DemoScript::FISHING_OPTION), {true, MEADOW, 0, 0, 0, bank}, -24,
         mapInfo(DemoScript::FISHING_MAP, DemoScript::FISHING_MAP_NAME, 3, DemoScript::FISHING_SPOT_X,
                 DemoScript::FISHING_GROUND_Y, true, {}, false, false, 0));
    const Fields gridAsked = Fields().b(10).b(DemoScript::FISHING_MAP);
    s.on(-28, gridAsked, true, -28, fishingGrid(), true);
    s.on(-28, gridAsked, {true, bank, 0, 0, DemoScript::FISHING_TURN_MS, ""}, -127, turn);
    s.on(-127, Fields().b(0), {false, bank, 0, 0, 0, ""}, -127, turn);
    const int caught[] = {ScreensAssets::FISH_PERCH, ScreensAssets::FISH_CARP, ScreensAssets::FISH_TROUT};
    Fields pulled;
    pulled.b(1).b(int(std::size(caught)));
    for (int kind : caught) pulled.s(ScreensAssets::CATCH_FISH_ICON_BASE + kind);
    s.on(-127, Fields().b(2), {false, bank, 0, 0, 0, ""}, -127, pulled);
    std::vector<MapMonster> meadowMonsters;
    for (int m = 0; m < DemoScript::MONSTERS; ++m) meadowMonsters.push_back({monsterX(m), DemoScript::MONSTER_HP});
    s.on(-23, Fields(), {false, bank, 0, 0, 0, MEADOW}, -24,
         mapInfo(DemoScript::FIRST_MAP, "Green Meadow", 1, DemoScript::START_X, DemoScript::START_Y, true,
                 meadowMonsters, true, false, 0));
}

// The quarry's berry bush: its state when asked (-34 2), its menu on a tap (-34 1), and
// "Pick" (22 4 0 0) drops three pieces with a new countdown.
void bushRules(Script& s) {
    Fields state;
    state.b(0).s(ModelAssets::PLACEHOLDER_BUSH).utf("Berry Bush").s(0).s(0).b(0);
    state.s(DemoScript::BUSH_PIECES).s(DemoScript::BUSH_PIECES).utf("").i(DemoScript::BUSH_SECONDS);
    state.b(DemoScript::BUSH_PIECES);
    const int offsets[][2] = {{8, 8}, {18, 4}, {28, 8}, {10, 18}, {22, 16}, {30, 22}};
    for (const auto& o : offsets) state.b(o[0]).b(o[1]);
    state.flag(false);
    s.on(-34, Fields().b(2), true, -34, state);
    Fields menu;
    menu.b(1);
    for (const char* option : DemoScript::BUSH_OPTIONS) menu.utf(option);
    s.on(-34, Fields().b(1), true, -34, menu);
    s.on(22, Fields().b(HARVEST_TEMPLATE).b(0).b(0), true, -34,
         Fields().b(2).s(DemoScript::BUSH_PIECES - DemoScript::BUSH_PICKED).i(DemoScript::BUSH_SECONDS));
}

// ---- the warden's services: the shop, the box and the combine ----

namespace {
// A kind-0 shop entry: the template, the two prices, the options, the new mark, no preview.
void shopEntry(Fields& f, int templateId, int price, bool withAttack, bool isNew) {
    f.s(templateId).i(price).i(0);
    if (withAttack) {
        f.b(1).i(ATTACK_OPTION).i(DemoScript::CAP_ATTACK);
    } else {
        f.b(0);
    }
    f.flag(isNew).b(0);
}

Fields shopBody() {
    Fields f;
    f.b(0).b(1).utf(DemoScript::SHOP_TAB).b(3);
    shopEntry(f, CAP, DemoScript::CAP_PRICE, true, false);
    shopEntry(f, POTION, DemoScript::POTION_PRICE, false, true);
    shopEntry(f, HERB, DemoScript::HERB_PRICE, false, false);
    return f;
}

// The bag with a second cap, the one just bought, in its last slot.
Fields bagWithBoughtCap() {
    Fields f;
    f.b(0).b(BAG_SLOTS);
    item(f, POTION, DemoScript::POTIONS);
    item(f, HERB, 2);
    cap(f);
    cap(f);
    return f;
}

// -35 sub-code 0: the box, with or without its potions, then empty slots.
Fields boxBody(bool withPotions, int potions) {
    Fields f;
    f.b(0).b(DemoScript::BOX_SLOTS);
    int used = 0;
    if (withPotions) {
        item(f, POTION, potions);
        ++used;
    }
    item(f, HERB, DemoScript::BOX_HERBS);
    ++used;
    for (int slot = used; slot < DemoScript::BOX_SLOTS; ++slot) f.s(-1);
    return f;
}

// The bag after a move: the potions counted anew (none: their slot is empty).
Fields bagWithPotions(int potions) {
    Fields f;
    f.b(0).b(BAG_SLOTS);
    if (potions > 0) {
        item(f, POTION, potions);
    } else {
        f.s(-1);
    }
    item(f, HERB, 2);
    cap(f);
    f.s(-1);
    return f;
}

// The three shorts that end every combine message: the warden and her place.
Fields& atWarden(Fields& f) { return f.s(DemoScript::WARDEN_TEMPLATE).s(DemoScript::WARDEN_X).s(DemoScript::START_Y - 3); }
}  // namespace

void serviceRules(Script& s) {
    const int warden = DemoScript::WARDEN_TEMPLATE;
    s.on(32, Fields().s(warden).b(DemoScript::SHOP_OPTION), true, -44, shopBody());
    s.on(6, Fields().b(0).s(CAP), true, -36, bagWithBoughtCap());
    s.on(6, Fields().b(0).s(CAP), true, 6, Fields().l(DemoScript::MONEY_AFTER_CAP).i(12).i(40));
    s.on(32, Fields().s(warden).b(DemoScript::BOX_OPTION), true, -35, boxBody(true, DemoScript::BOX_POTIONS));
    s.on(32, Fields().s(warden).b(DemoScript::BOX_OPTION), true, -35, Fields().b(1).b(1));
    // A potion taken out of the box (-40 0 0), or the bag's potions put in (-40 1 0).
    s.on(-40, Fields().b(0).b(0), true, -35, boxBody(false, 0));
    s.on(-40, Fields().b(0).b(0), true, -36, bagWithPotions(DemoScript::POTIONS + DemoScript::BOX_POTIONS));
    s.on(-40, Fields().b(1).b(POTION_SLOT), true, -35, boxBody(true, DemoScript::BOX_POTIONS + DemoScript::POTIONS));
    s.on(-40, Fields().b(1).b(POTION_SLOT), true, -36, bagWithPotions(0));
    Fields open;
    open.b(0).utf(DemoScript::COMBINE_HELP).utf(DemoScript::COMBINE_HEADER);
    s.on(32, Fields().s(warden).b(DemoScript::COMBINE_OPTION), true, -81, atWarden(open));
    // The herbs, then the potions: both are listed back, the result is a potion.
    Fields listed;
    listed.b(1).b(2).b(HERB_SLOT).b(POTION_SLOT);
    Fields result;
    result.b(4).s(icon(ModelAssets::ICON_POTION));
    const Fields request = Fields().b(1).b(2).b(HERB_SLOT).b(POTION_SLOT);
    s.on(-81, request, true, -81, atWarden(listed));
    s.on(-81, request, true, -81, atWarden(result));
    Fields brewed;
    brewed.b(0).b(BAG_SLOTS);
    item(brewed, POTION, DemoScript::POTIONS + 1);
    brewed.s(-1);
    cap(brewed);
    brewed.s(-1);
    s.on(-81, request, true, -36, brewed);
}

std::vector<std::string> DemoScript::wardenMenu() {
    std::vector<std::string> menu(std::begin(WARDEN_OPTIONS), std::end(WARDEN_OPTIONS));
    // The collection.
    menu.push_back(COLLECTION_CAPTION);
    // The server's windows: a form, and the activity data of the z window.
    static_assert(SLIME_NAME_OPTION == COLLECTION_OPTION + 1 && ACTIVITY_OPTION == COLLECTION_OPTION + 2);
    menu.push_back(SLIME_NAME_CAPTION);
    menu.push_back(ACTIVITY_CAPTION);
    // The letter game.
    static_assert(LETTER_GAME_OPTION == ACTIVITY_OPTION + 1);
    menu.push_back(LETTER_GAME_OPTION_TEXT);
    // The way to the still pond.
    static_assert(POND_OPTION == LETTER_GAME_OPTION + 1);
    menu.push_back(POND_OPTION_TEXT);
    // The warden's three services: the shop, the box and the combine.
    static_assert(SHOP_OPTION == POND_OPTION + 1 && BOX_OPTION == SHOP_OPTION + 1 && COMBINE_OPTION == BOX_OPTION + 1);
    menu.push_back(SHOP_CAPTION);
    menu.push_back(BOX_CAPTION);
    menu.push_back(COMBINE_CAPTION);
    return menu;
}

// ---- the collection: seven entries from the warden's menu, each claim answered ----

namespace {
// Every entry shows a figure in the preview: the meadow's slime, or a character in one of
// two of the packaged outfits (Bo's, or the first: the linen tunic and trousers).
enum class Preview { SLIME, BO, LINEN };
struct CollectionRow {
    const char* name;
    const char* description;
    ModelAssets::PlaceholderIcon icon;
    int kind, progress, progressMax, level, owned;
    Preview preview;
};
constexpr CollectionRow COLLECTION[DemoScript::COLLECTION_ENTRIES] = {
    {"Meadow Slime", "A slime of the meadow, tamed at last. It follows you and hums.", ModelAssets::ICON_HERB, 1, 3,
     3, 2, 1, Preview::SLIME},
    {"Runner's Outfit", "Bo's light clothes for the long runs across the meadow.", ModelAssets::ICON_TUNIC, 2, 1, 4, 1,
     1, Preview::BO},
    {"Red Potion", "Brewed from the meadow's red flowers.", ModelAssets::ICON_POTION, 0, 0, 5, 0, 0, Preview::LINEN},
    {"Meadow Herb", "Pick ten herbs to learn where they grow.", ModelAssets::ICON_HERB, 3, 2, 10, 0, 0, Preview::SLIME},
    {"Old Blade", "Found in the quarry's stones.", ModelAssets::ICON_BLADE, 4, 0, 1, 0, 0, Preview::BO},
    {"Patched Trousers", "Patched at the knee, twice.", ModelAssets::ICON_TROUSERS, 5, 0, 2, 0, 0, Preview::LINEN},
    {"Warden's Thanks", "Help the warden three nights.", ModelAssets::ICON_POTION, 6, 1, 3, 0, 0, Preview::BO},
};
}  // namespace

void collectionRules(Script& s) {
    Fields list;
    list.b(0).s(DemoScript::COLLECTION_ENTRIES);
    for (int i = 0; i < DemoScript::COLLECTION_ENTRIES; ++i) {
        const CollectionRow& row = COLLECTION[i];
        list.s(DemoScript::FIRST_COLLECTION_ID + i).s(icon(row.icon)).b(row.kind).b(row.progress).b(row.progressMax);
        if (row.preview == Preview::BO) {
            // Bo's outfit: head 3, body 4, legs 5, no aura.
            list.b(1).s(3).s(4).s(5).s(-1);
        } else if (row.preview == Preview::LINEN) {
            // The first outfit, the linen one: head 0, body 1, legs 2, no aura.
            list.b(1).s(0).s(1).s(2).s(-1);
        } else {
            list.b(0).s(MONSTER_TEMPLATE);
        }
        list.utf(row.name).utf(row.description).b(row.level).b(row.owned);
        // Three bonuses of the one option the demo's table knows, unlocked at levels 0, 1, 2.
        list.b(3);
        for (int l = 0; l < 3; ++l) list.b(0).s(5 * (l + 1)).b(l);
    }
    s.on(32, Fields().s(DemoScript::WARDEN_TEMPLATE).b(DemoScript::COLLECTION_OPTION), true, 127, list);
    s.on(127, Fields().b(0), true, 127, list);
    for (int i = 0; i < DemoScript::COLLECTION_ENTRIES; ++i) {
        const int16_t id = int16_t(DemoScript::FIRST_COLLECTION_ID + i);
        s.on(127, Fields().b(1).s(id), true, 127, Fields().b(2).s(id).b(DemoScript::claimedLevel(id)));
    }
}

// ---- the warden's letter game and the quarry's versus bar ----
namespace {

// The letter game's picture: a 16 x 16 slime, as PNG bytes.
const std::vector<uint8_t> SLIME_PICTURE = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0xF3, 0xFF,
    0x61, 0x00, 0x00, 0x00, 0x43, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x60, 0x18, 0x05, 0x58,
    0xC1, 0x8E, 0x0F, 0x1B, 0xFE, 0x83, 0xB0, 0xCF, 0x81, 0x28, 0x14, 0x4C, 0xB4, 0x46, 0x5C, 0x06,
    0xE0, 0x35, 0x08, 0x5D, 0x33, 0x3E, 0x03, 0x30, 0x0C, 0xC1, 0xA7, 0x90, 0x28, 0x43, 0xA8, 0x6E,
    0x80, 0x80, 0x80, 0xC0, 0x7F, 0x62, 0xC4, 0x28, 0xB2, 0x9D, 0x2A, 0x86, 0x0C, 0xA2, 0x40, 0x24,
    0xC7, 0x10, 0xAC, 0x89, 0x89, 0x1C, 0xCD, 0x00, 0xA3, 0xA0, 0x6F, 0x38, 0x46, 0x40, 0xAC, 0xB0,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// "Letter game" sends the picture and the word (-85 0); every letter typed or tapped (-85 0 c)
// is answered (-85 1), and every fifth ends the game (-85 2).
void letterGameRules(Script& s) {
    const std::string word = DemoScript::LETTER_GAME_WORD;
    Fields start;
    start.b(0).s(int(SLIME_PICTURE.size())).bytes(SLIME_PICTURE).utf(word);
    s.on(32, Fields().s(DemoScript::WARDEN_TEMPLATE).b(DemoScript::LETTER_GAME_OPTION), true, -85, start);
    Script::Counting typed;
    typed.count = "letters";
    s.count(-85, Fields().b(0), Script::Rule{}, typed);
    s.on(-85, Fields().b(0), false, -85, Fields().b(1));
    Script::Counting last;
    last.at = "letters";
    for (int game = 1; game <= 20; ++game) {
        last.atValue = game * int(word.size());
        s.on(-85, Fields().b(0), Script::Rule{}, -85, Fields().b(2), last);
    }
}

// Entering the quarry starts the race (20 0 0); each slime killed there fills a pip (20 0 4),
// and every third ends it won (20 0 2 1), a moment after its last pip.
void quarryVersusRules(Script& s) {
    Script::Rule enter;
    enter.when = MEADOW;
    s.on(-23, Fields(), enter, 20,
         Fields().b(0).b(0).s(DemoScript::SECOND_MAP).utf(DemoScript::VERSUS_LEFT).utf(DemoScript::VERSUS_RIGHT)
             .i(DemoScript::VERSUS_PIPS).s(DemoScript::VERSUS_SECONDS).b(DemoScript::VERSUS_PIPS));
    const int hits = int(DemoScript::MONSTER_HP / DemoScript::HIT);
    Script::Rule lastHit;
    lastHit.when = QUARRY;
    lastHit.turn = lastHit.turns = hits;
    Script::Counting kill;
    kill.count = "quarrySlimes";
    s.count(54, Fields().b(0), lastHit, kill);
    Script::Rule onQuarry;
    onQuarry.when = QUARRY;
    Script::Rule later = onQuarry;
    later.laterMs = 600;
    Script::Counting reached;
    reached.at = "quarrySlimes";
    for (int n = 1; n <= 10 * DemoScript::VERSUS_PIPS; ++n) {
        reached.atValue = n;
        const int pip = (n - 1) % DemoScript::VERSUS_PIPS + 1;
        s.on(54, Fields(), onQuarry, 20, Fields().b(0).b(4).b(pip).b(0), reached);
        if (pip == DemoScript::VERSUS_PIPS) s.on(54, Fields(), later, 20, Fields().b(0).b(2).b(1), reached);
    }
}

}  // namespace

std::vector<uint8_t> DemoScript::tileRulesBody() {
    std::vector<uint8_t> b;
    b.push_back(uint8_t(DataAssets::DEMO_TILE_SETS.size()));
    for (size_t set = 0; set < DataAssets::DEMO_TILE_SETS.size(); ++set) {
        b.push_back(uint8_t(DataAssets::DEMO_RULES.size()));
        for (const DataAssets::TileRule& rule : DataAssets::DEMO_RULES) {
            for (int shift = 24; shift >= 0; shift -= 8) b.push_back(uint8_t(uint32_t(rule.value) >> shift));
            const size_t count = b.size();
            b.push_back(0);
            for (int8_t id : rule.tiles) {
                if (id == 0) continue;
                b.push_back(uint8_t(id));
                ++b[count];
            }
        }
    }
    return b;
}

std::string DemoScript::text(bool steadyWorld, bool clanWorld) {
    Script s;
    s.line("# The demo world for rpg-peer, written by tools/demogen: do not edit by hand.");
    s.line("# Steps, one a line:");
    s.line("#   expect-key                       the plain key request E5 00 00");
    s.line("#   key <bytes> [host H] [port N] [second 0|1]   message -27 with that key (hex bytes)");
    s.line("#   expect <command> [* | fields]    one request; no fields or * matches any body");
    s.line("#   await <command> [* | fields]     reads requests until this one comes (others are no fault)");
    s.line("#   on <command> [fields] [$] [turn K/M] [later MS] send <cmd> [fields]");
    s.line("#                                    from here on, answers every such request whose body");
    s.line("#                                    begins with the fields ($: is exactly them) with that message;");
    s.line("#                                    turn K/M: only the K-th of each M of them; later: MS afterwards;");
    s.line("#                                    when S: only in state S; enter S: answering goes to state S");
    s.line("#                                    (which starts the turns again and drops later answers);");
    s.line("#                                    count C: answering adds one to counter C (then no send is");
    s.line("#                                    needed); at C=N: only the request that brought C to N");
    s.line("#   every <ms> [from F] [when S] send <cmd> [fields]");
    s.line("#                                    once the script has run, sends that message every ms");
    s.line("#                                    (the first F ms after it); when S: only in state S");
    s.line("#   wait <ms>                        pauses the script");
    s.line("#   send <command> [fields]          one message in the normal frame");
    s.line("#   send-large <command> [fields]    one message with the 3-byte length");
    s.line("#   raw <fields>                     bytes of the plain stream, enciphered as they go");
    s.line("#   close                            ends the connection");
    s.line("#                                    keep K@N: answering keeps byte N of the body as value K;");
    s.line("#                                    if K=V: only while value K is V (keep alone sends nothing)");
    s.line("#                                    echo (the last field of an on's reply): the request's body");
    s.line("#                                    follows the reply's fields");
    s.line("# Fields: a hex byte (00-ff), i8:N, i16:N, i32:N, i64:N, utf:TEXT (no spaces), file:PATH (a");
    s.line("# 4-byte length, then the bytes of that file of the peer's --files folder), or - for none.");

    s.comment("The connect: the key, the client information, the data-pack version.");
    s.line("expect-key");
    s.line("key 5a 13 77 c0 host 127.0.0.1 port 0 second 0");
    keepClientZoom(s);
    s.line("expect -29 *");
    s.sendLarge(-74, Fields().b(0).i(DATA_VERSION));

    s.comment("A client without this data pack asks for it (the start menu's download).");
    s.on(-74, Fields().b(1), true, -74, Fields().b(1).s(1), true);
    s.on(-74, Fields().b(2), true, -74, Fields().b(2).utf("pack/demo.bin").i(3).b(5).b(6).b(7), true);
    s.on(-74, Fields().b(2), true, -74, Fields().b(3).i(DATA_VERSION), true);

    s.comment("A guest gets its name; any typed account is let in.");
    s.on(-101, Fields(), false, -101, Fields().utf(GUEST_NAME));
    s.on(-29, Fields().b(0), false, -28, versionCheck(), true);

    s.comment("The game data blocks, each when the client asks for it.");
    s.on(-87, Fields(), false, -87, packs(), true);
    s.on(-28, Fields().b(6), true, -28, templates(), true);
    s.on(-28, Fields().b(7), true, -28, skills(), true);
    s.on(-28, Fields().b(8), true, -28, itemOptions(), true);
    s.on(-28, Fields().b(8), true, -28, itemTemplates(), true);
    s.on(-28, Fields().b(8), true, -28, animatedParts(), true);
    s.on(-28, Fields().b(8), true, -28, itemRange(), true);

    s.comment("The character list, then the chosen character enters the meadow.");
    s.on(-38, Fields(), true, 0, characterList());
    const Fields chosen = Fields().i(CHARACTER_ID);
    // Only the commands the client reads with the 3-byte length go large.
    s.on(-38, chosen, {true, "", 0, 0, 0, MEADOW}, -30, ownRecord());
    s.on(-38, chosen, true, -42, ownStats());
    s.on(-38, chosen, true, -37, wornItems());
    s.on(-38, chosen, true, -36, bag());
    // The skill bar: the one skill in the first slot (a skill's cooldown is shown, and its
    // repeat goes on, from its slot).
    Fields bar;
    bar.b(SKILL_TEMPLATE);
    for (int slot = 1; slot < 10; ++slot) bar.b(-1);
    s.on(-38, chosen, true, -113, bar);
    s.on(-38, chosen, true, -82, Fields().bytes(tileRulesBody()));
    // The current task: past the first two (the skill keys are for players beyond them).
    s.on(-38, chosen, true, 40, patrolTask(clanWorld ? CLAN_TASK_ID : TASK_ID));
    std::vector<MapMonster> meadowMonsters;
    for (int m = 0; m < MONSTERS; ++m) meadowMonsters.push_back({monsterX(m), MONSTER_HP});
    s.on(-38, chosen, true, -24,
         mapInfo(FIRST_MAP, "Green Meadow", 1, START_X, START_Y, true, meadowMonsters, true, true, 0));

    s.comment("A chat line comes back to its sender as the own character's speech.");
    s.on(44, Fields(), false, 44, Fields().i(CHARACTER_ID).echo());

    s.comment("Walking: the server repeats the own vitals.");
    s.on(-7, Fields(), false, -30, Fields().b(13).i(CHARACTER_ID).i(300).i(300).s(2).s(1));
    s.comment("Attacking a monster: hits of " + std::to_string(HIT) + "; the last one kills it and drops a herb, and "
              "it comes back " + std::to_string(RESPAWN_MS / 1000) + " s later while the character stays on its map.");
    for (int m = 0; m < MONSTERS; ++m) monsterRules(s, MEADOW, m, monsterX(m), START_Y, int16_t(FIRST_DROP_ID + m));
    monsterRules(s, QUARRY, 0, QUARRY_MONSTER_X, SECOND_GROUND_Y, QUARRY_DROP_ID);
    patrolRules(s);
    s.comment("Picking up the items on the meadow and the monsters' drops.");
    for (int n = 0; n < MAP_ITEMS; ++n) {
        s.on(-20, Fields().s(FIRST_MAP_ITEM_ID + n), true, -20, Fields().s(FIRST_MAP_ITEM_ID + n).utf("").s(1));
    }
    for (int id = FIRST_DROP_ID; id <= QUARRY_DROP_ID; ++id) {
        s.on(-20, Fields().s(id), true, -20, Fields().s(id).utf("").s(1));
    }
    s.comment("Talking to the warden.");
    wardenRules(s);
    s.comment("Fishing, from the warden's menu.");
    fishingRules(s);
    s.comment("The server's windows, from the warden's menu: a form, and the activity data of the z window.");
    serverWindowRules(s);
    s.comment("The quarry's berry bush.");
    bushRules(s);
    s.comment("The collection, from the warden's menu or the options tab; claims raise an entry's level.");
    collectionRules(s);
    s.comment("The warden's letter game, and the race that entering the quarry starts.");
    letterGameRules(s);
    quarryVersusRules(s);
    s.comment("The warden's services: the shop, the box and the combine.");
    serviceRules(s);
    s.comment("The meadow's exit leads to the old quarry, whose exit leads back (the items picked up stay gone).");
    s.on(-23, Fields(), {false, MEADOW, 0, 0, 0, QUARRY}, -24,
         mapInfo(SECOND_MAP, "Old Quarry", 2, SECOND_START_X, SECOND_GROUND_Y, true, {{QUARRY_MONSTER_X, MONSTER_HP}},
                 false, false, CAPSULE_ARRIVAL, VEHICLE_START_Y));
    s.on(-23, Fields(), {false, QUARRY, 0, 0, 0, MEADOW}, -24,
         mapInfo(FIRST_MAP, "Green Meadow", 1, RETURN_X, START_Y, true, meadowMonsters, true, false,
                 SMALL_VEHICLE_ARRIVAL, VEHICLE_START_Y));

    s.comment("The warden's last entry takes one from the meadow to the still pond, whose exit leads back.");
    s.on(32, Fields().s(DemoScript::WARDEN_TEMPLATE).b(DemoScript::POND_OPTION), {true, MEADOW, 0, 0, 0, POND}, -24,
         mapInfo(DemoScript::THIRD_MAP, DemoScript::POND_NAME, 3, DemoScript::POND_START_X, DemoScript::POND_GROUND_Y,
                 true, {}, false, false, 0));
    s.on(-23, Fields(), {false, POND, 0, 0, 0, MEADOW}, -24,
         mapInfo(FIRST_MAP, "Green Meadow", 1, START_X, START_Y, true, meadowMonsters, true, false, 0));

    s.comment("The bag: wearing the cap and taking it off, a potion's use, dropping the herbs.");
    bagRules(s);
    s.comment("Bo, a second player on the meadow, and his character menu.");
    boRules(s, chosen);
    skillStripRules(s, chosen);
    optionsRules(s);
    s.comment("The side panel's server lists: friends, enemies, server items, the ranking, the text list.");
    panelListRules(s);
    if (clanWorld) {
        s.comment("The clan: the search, the members of a listed clan, joining, messages and Cid's menu.");
        clanRules(s);
    }
    s.comment("The reward list from the HUD's gift button; a claim stamps its entry.");
    rewardListRules(s);

    s.comment("The skills tab's raise of the first stat, the achievements of the options tab and the meadow's zones.");
    skillsAchievementsZonesRules(s);
    boZoneRules(s);
    s.comment("Trading with Bo from his menu, and Ann's companion from the options tab.");
    tradeCompanionRules(s, chosen);
    s.comment("The assist's wear list: the spare tunic put on from the bag.");
    wearListRules(s);

    s.comment("The script waits for the chosen character; then the world goes on by itself.");
    s.line("await -38 " + chosen.str());
    s.comment("After entry: the topics, and now and then a private line from Bo.");
    s.send(50, topics());
    s.every(DemoScript::BO_LINE_PERIOD_MS, 92, boPrivateLine());
    if (steadyWorld) {
        s.every(WORLD_PERIOD_MS * 4, -30, Fields().b(13).i(CHARACTER_ID).i(300).i(300).s(2).s(1));
        s.every(WORLD_PERIOD_MS * 8, -84, Fields().b(1).i(150));
        s.every(WORLD_PERIOD_MS * 40, -25, Fields().utf("A warm wind crosses the meadow."));
        // The marker belongs to the world notice (the bar along the bottom); on an info
        // line it would be shown as it stands.
        s.every(FIREWORKS_PERIOD_MS, WORLD_NOTICE_MESSAGE,
                Fields().utf(std::string(FIREWORKS_MARKER) + "Fireworks over the meadow tonight!"));
        boSpecialSkills(s);
        bossNotices(s);
    }
    return s.text();
}

// ---- boss notices ----

std::string DemoScript::bossAppearanceText() {
    return std::string(BossNoticeTexts::PREFIX_2) + BOSS_NAME + BossNoticeTexts::SIGHT_PHRASE_1 + BOSS_MAP;
}

std::string DemoScript::bossKillText() {
    return std::string(BO_NAME) + BossNoticeTexts::KILL_PHRASE_1 + BOSS_NAME + BossNoticeTexts::KILL_PHRASE_2;
}

}  // namespace rpg::test
