#pragma once

#include <atomic>
#include <string>

namespace rpg {

// The switches of the assist features that the network codec reads.
// TODO(assist): the assist controller itself (menus, chat commands, the loops).
class AssistController {
public:
    // While set, the 64-bit fields of the model arrive as 4-byte integers.
    static bool intLongFields;
    // While set, the fields read by readUShortOrInt and readUByteOrInt arrive as 4-byte
    // integers; never cleared.
    static bool intSmallFields;
    // While set, the game session receives message -28 in the large frame form. Read by the
    // receiver thread, toggled on the main thread.
    static std::atomic<bool> largeGameDataFrames;
    // While set, the client information sends the client kind as 4 bytes; nothing sets it.
    static bool intClientKind;
    // While set (the default), the item-option count of the game data arrives as 4 bytes,
    // else as one unsigned byte. TODO(assist): the assist menu entry that toggles it.
    static bool compactCounts;

    // The assist chat commands: true when the line was one of them and has been handled.
    // TODO(assist): the commands; until they exist no line is taken and every line is chat.
    static bool Chat(const std::string& text);

    static void resetStatics();
};

}  // namespace rpg
