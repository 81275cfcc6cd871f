#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/Fwd.h"

namespace rpg {

// The three stages every server message passes, in this order.
enum class Stage : uint8_t { Pre = 0, Main = 1, Post = 2 };

const char* stageName(Stage stage);

// Reads one message's body and applies it. A Fault (or any exception) thrown here drops
// the message; what the handler changed before it stays.
using CommandHandler = void (*)(Message& message);

// One row of the dispatch table.
struct MessageRow {
    int32_t command;
    Stage stage;
    CommandHandler handler;
    const char* name;
};

// The rows of one message family. Each family keeps its rows in its own file
// (src/dispatch/<Family>Messages.cpp), so that two families never edit one table file; the
// table is built from all of them on first use.
struct MessageRowSpan {
    const MessageRow* rows;
    size_t count;
};

// The dispatch table: every command the client handles, with its stage, handler and name.
class MessageTable {
public:
    // The main switch covers these commands only; anything else skips it.
    static constexpr int32_t MAIN_FIRST = -112;
    static constexpr int32_t MAIN_LAST = 112;

    // The row of the command at the stage, or null when that stage does not handle it.
    static const MessageRow* find(Stage stage, int8_t command);
    // Every registered row, ordered by stage and command.
    static std::vector<MessageRow> rows();
    // What is wrong with the registered rows (two rows for one command and stage, a command
    // that does not fit in a byte, a main row outside the main switch); empty when sound.
    static std::vector<std::string> problems();

    // The handler of commands whose family is not built yet: it logs and changes nothing.
    static void notHandled(Message& message);
};

}  // namespace rpg
