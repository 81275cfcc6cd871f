#pragma once

// Names of the side panel's packaged images (loaded through Image::loadImage, so drawn once
// at zoom 4 and scaled for the current zoom), shared by the client and the art generator.
#include <cstdint>

namespace rpg::PanelAssets {

// The close button, 16 x 16.
inline constexpr const char* CLOSE = "/panel/close";
// The marker of the world map, the hovered tab and the guide arrow, 12 x 12.
inline constexpr const char* MARKER = "/panel/marker";
// The three currency icons of the bottom band, 10 x 10 each.
inline constexpr const char* CURRENCY_PREFIX = "/panel/currency_";
// The level marks of the info bubble, 9 x 9.
inline constexpr const char* PLUS_MARK = "/panel/plus";
inline constexpr const char* MINUS_MARK = "/panel/minus";
// The info bubble's star row: an empty slot, a filled star, the filled star of the slots
// from the seventh on, and a marked slot; 9 x 9 each.
inline constexpr const char* STAR_EMPTY = "/panel/star_empty";
inline constexpr const char* STAR_FILLED = "/panel/star_filled";
inline constexpr const char* STAR_SECOND = "/panel/star_second";
inline constexpr const char* STAR_MARKED = "/panel/star_marked";
// The scroll arrow: a 9 x 6 region at the origin, pointing down.
inline constexpr const char* ARROW = "/panel/arrow";
// The panel's frame image (its width sets the scrolling notice's stop), 10 x 24.
inline constexpr const char* FRAME = "/panel/frame";
// The shop painter's image, 24 x 24.
inline constexpr const char* SHOP = "/panel/shop";
// The gauge of the character header: its background and its fill, 60 x 6 each.
inline constexpr const char* GAUGE_BACK = "/panel/gauge_back";
inline constexpr const char* GAUGE_FILL = "/panel/gauge_fill";
// The world-map picture of a region: prefix + region number + suffix, 250 x 220, drawn
// for each zoom (the map loads it through the zoom loader) and once at zoom 4.
inline constexpr const char* WORLD_MAP_PREFIX = "/panel/world_map_";
inline constexpr const char* WORLD_MAP_SUFFIX = "";
// The hand of the world map's cursor, 15 x 16, its fingertip at the top-right corner.
inline constexpr const char* POINTER = "/panel/pointer";
// The animated aura of an upgraded item's cell: 16 sets of 8 frames, named prefix + set +
// "_" + frame. Sets 0-7 are the outer glow of levels 1-8, 36 x 28, drawn 1 px up and left
// of the cell; sets 8-15 their inner rim, 34 x 26, over the cell.
inline constexpr const char* SLOT_FRAME_PREFIX = "/panel/slot_frame_";
inline constexpr int SLOT_FRAME_SETS = 16;
inline constexpr int SLOT_FRAMES = 8;
// The item cell's badges: the frame under a kind badge and the kind badges of options 34,
// 35 and 36 (prefix + option id), 12 x 12, at the cell's bottom-left corner; the count
// badge's star-slot mark, 9 x 9, right of its number.
inline constexpr const char* BADGE_FRAME = "/panel/badge_frame";
inline constexpr const char* KIND_BADGE_PREFIX = "/panel/badge_kind_";
inline constexpr const char* COUNT_BADGE = "/panel/badge_count";

// The message history's switch, on and off, 30 x 12; the topic list's unread mark, 10 x 10.
inline constexpr const char* SWITCH_ON = "/panel/switch_on";
inline constexpr const char* SWITCH_OFF = "/panel/switch_off";
inline constexpr const char* NEW_MARK = "/panel/new_mark";

// The skills tab's stat icons (small-image ids): health, mana, damage, armour, critical,
// 20 x 20 each. Their pictures are packaged, and the small-image store takes a packaged
// picture before asking a server for one.
inline constexpr int32_t STAT_ICON_COUNT = 5;
inline constexpr int32_t STAT_ICONS[STAT_ICON_COUNT] = {567, 569, 568, 721, 719};

// Clan emblems (small-image ids from the base on), 16 x 16 banners for the demo server's
// clan icon sets: a green leaf, a grey pick, a blue wave and a red flame.
// The mark beside a clan member's row value, at the row's right end.
inline constexpr int32_t CLAN_MEMBER_VALUE_ICON = 7223;
inline constexpr int32_t CLAN_EMBLEM_BASE = 20500;
inline constexpr int32_t CLAN_EMBLEMS = 4;

}  // namespace rpg::PanelAssets
