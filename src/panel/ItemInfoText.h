#pragma once

// The fixed pieces of an item's info bubble. Lines after the first begin with a line break;
// a style line ("~font~text") sets the bubble's font for itself and the lines after it
// (the markup of NpcDialog).
namespace rpg::ItemInfoText {

// Before the name of the class an item is for, when it is not the own class.
inline constexpr const char* CLASS_PREFIX = "~7~Class: ";
// Before the name, by quality 1 to 4.
inline constexpr const char* QUALITY_PREFIXES[4] = {"\n~1~", "\n~5~", "\n~8~", "\n~7~"};
// An item without a quality shows its template id before its name: this prefix, the id
// and the upgrade suffix's closing.
inline constexpr const char* TEMPLATE_ID_PREFIX = "\n~0~[#";
// An option line; a switch option that is off.
inline constexpr const char* OPTION_PREFIX = "\n~2~";
inline constexpr const char* SWITCHED_OFF_PREFIX = "\n~-1~";
// The requirement line: met, and not met (then the own value follows on its own line).
inline constexpr const char* NORMAL_PREFIX = "\n~1~";
inline constexpr const char* WARNING_PREFIX = "\n~7~";
inline constexpr const char* REQUIREMENT_SEPARATOR = "";
// Before the description: an empty style line puts the plain font back, then the
// description's own lines follow, left-aligned.
inline constexpr const char* LINE_BREAK = "\n";
inline constexpr const char* DESCRIPTION_PREFIX = "~-1~\n";
inline constexpr const char* EXTRA_PREFIX = "~5~";
// Room under the text for the star rows.
inline constexpr const char* STAR_ROOM = "\n\n\n";
// The debug lines of option 228 and of a bubble that could not be built.
inline constexpr const char* MARK_LOG_OPENING = "item info: option ";
inline constexpr const char* MARK_LOG_MIDDLE = " marks the stars up to ";
inline constexpr const char* FAILURE_LOG = "item info not built: ";

}  // namespace rpg::ItemInfoText
