#pragma once

#include <cstdint>
#include <string>

// Names of the entity model's packaged images, shared by the client and the art generator
// (tools/artgen) that makes them. All are drawn at zoom 4.
namespace rpg::ModelAssets {

// Closed eyes over the head: A for classes 0 and 2, B for class 1.
inline constexpr const char* BLINK_A = "/char/blink_a";
inline constexpr const char* BLINK_B = "/char/blink_b";
// The eyes of head 934: 14 x 10 frames.
inline constexpr const char* EYE_FRAMES = "/char/eyes";
inline constexpr int32_t EYE_FRAME_COUNT = 4;
inline std::string mountSheetName(int32_t sheet) { return "/char/mount" + std::to_string(sheet); }

// Decoration strips: a name part, the decoration's id, then the back or front suffix.
inline constexpr const char* AURA_BACK_NAME = "/char/aura_back";
inline constexpr const char* AURA_FRONT_NAME = "/char/aura_front";
inline constexpr const char* AURA_MOVE_INFIX = "_move";
inline constexpr const char* FOOT_AURA_NAME = "/char/foot";
inline constexpr const char* HALO_NAME = "/char/halo";
inline constexpr const char* MOUNT_IMAGE_NAME = "/char/ride";
inline constexpr const char* BACK_SUFFIX = "_b";
inline constexpr const char* FRONT_SUFFIX = "_f";
// The frames of a decoration strip.
inline constexpr int32_t DECORATION_FRAMES = 4;

// Placeholder body-part pictures: small images of these ids are packaged, so a character
// can be drawn before the server's data packs are in. Heads have 3 pictures, bodies 17 and
// legs 14, numbered from the base of each set; a set's parts follow one another.
inline constexpr int32_t PLACEHOLDER_HEAD_BASE = 20000;
inline constexpr int32_t PLACEHOLDER_BODY_BASE = 20100;
inline constexpr int32_t PLACEHOLDER_LEG_BASE = 20200;
inline constexpr int32_t PLACEHOLDER_SETS = 3;
// The stride between two sets of one kind.
inline constexpr int32_t PLACEHOLDER_SET_STRIDE = 30;
// Placeholder icons (16 x 16), packaged the same way for the demo world's items and skill:
// a tunic, trousers, a potion, a herb, a blade, a cap.
inline constexpr int32_t PLACEHOLDER_ICON_BASE = 20300;
enum PlaceholderIcon : int32_t {
    ICON_TUNIC,
    ICON_TROUSERS,
    ICON_POTION,
    ICON_HERB,
    ICON_BLADE,
    ICON_CAP,
    PLACEHOLDER_ICONS
};

// Monster sprites: the data resource SPRITE_PREFIX + template id + SPRITE_DATA_SUFFIX (the
// packed sheet, read under Main::res) and its image "/" + the same + SPRITE_IMAGE_SUFFIX.
inline constexpr const char* MONSTER_SPRITE_PREFIX = "monster/m";
inline constexpr const char* MONSTER_SPRITE_DATA_SUFFIX = ".sprite";
inline constexpr const char* MONSTER_SPRITE_IMAGE_SUFFIX = "";
inline std::string monsterSpriteName(int32_t templateId) {
    return MONSTER_SPRITE_PREFIX + std::to_string(templateId);
}
inline std::string monsterSpriteDataName(int32_t templateId) {
    return monsterSpriteName(templateId) + MONSTER_SPRITE_DATA_SUFFIX;
}
inline std::string monsterSpriteImageName(int32_t templateId) {
    return "/" + monsterSpriteName(templateId) + MONSTER_SPRITE_IMAGE_SUFFIX;
}
// The arrow strip (9 x 6 px pieces) the monster class holds for other screens.
inline constexpr const char* MONSTER_ARROW_IMAGE = "/monster/arrow";

// Map items: the glow under an item, the two blink frames of the marker of an orbiting
// item, and the spark that circles it.
inline constexpr const char* MAP_ITEM_GLOW = "/item/glow";
inline constexpr const char* MAP_ITEM_MARKER_A = "/item/marker_a";
inline constexpr const char* MAP_ITEM_MARKER_B = "/item/marker_b";
inline constexpr const char* MAP_ITEM_SPARK = "/item/spark";
// The frame a focused icon button draws over its icon, 16 x 16.
inline constexpr const char* MAP_ITEM_FOCUS_FRAME = "/item/focus_frame";
// The task flag: the world map's mark of the task's map and the guide arrow's ring, 12 x 14.
inline constexpr const char* MAP_ITEM_TASK_MARK = "/item/task_mark";
// One hanging piece of a harvestable plant.
inline constexpr const char* HARVEST_PIECE = "/npc/piece";
// The small image of a berry bush, a harvestable plant of the demo world.
inline constexpr int32_t PLACEHOLDER_BUSH = 20400;
// The ground shadow every boss monster draws under itself.
inline constexpr const char* BOSS_SHADOW_IMAGE = "/monster/boss_shadow";

}  // namespace rpg::ModelAssets
