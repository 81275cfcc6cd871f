/*
 * Turns the families' rows into an array indexed by stage and command, built on the first lookup
 * and only read afterwards. Rows that cannot be used are left out and described in a list of
 * problems instead of stopping the build.
 */
#include "dispatch/MessageTable.h"

#include <algorithm>
#include <array>
#include <utility>

#include "dispatch/MessageFamilies.h"
#include "net/Log.h"
#include "net/Message.h"

namespace rpg {

namespace {

// Checked before any indexing, because it keeps command + 128 within the 256 slots: -128 lands in
// 0 and 127 in 255.
bool fitsByte(int32_t command) { return command >= -128 && command <= 127; }

// Built once from the registered rows, which are constant: nothing here is state to reset.
struct Lookup {
    std::array<std::array<const MessageRow*, 256>, 3> byStage{};
    std::vector<std::string> problems;
};

const Lookup& lookup() {
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const Lookup built = [] {
        Lookup table;
        for (const MessageRowSpan& block : allMessageFamilies()) {
            for (size_t i = 0; i < block.count; ++i) {
                const MessageRow& row = block.rows[i];
                const std::string label = std::string(stageName(row.stage)) + " " + std::to_string(row.command) +
                                          " (" + (row.name ? row.name : "") + ")";
                if (!fitsByte(row.command)) {
                    table.problems.push_back(label + ": not a command byte");
                    continue;
                }
                if (row.stage == Stage::Main &&
                    (row.command < MessageTable::MAIN_FIRST || row.command > MessageTable::MAIN_LAST)) {
                    table.problems.push_back(label + ": outside the main switch");
                    continue;
                }
                if (!row.handler) {
                    table.problems.push_back(label + ": no handler");
                    continue;
                }
                // A reference to the table's own pointer, so the assignment below fills the slot.
                // The first row to claim a slot keeps it.
                const MessageRow*& slot = table.byStage[size_t(row.stage)][size_t(row.command + 128)];
                if (slot) {
                    table.problems.push_back(label + ": registered twice");
                    continue;
                }
                slot = &row;
            }
        }
        return table;
    }();
    return built;
}

}  // namespace

const char* stageName(Stage stage) {
    switch (stage) {
        case Stage::Pre: return "pre";
        case Stage::Main: return "main";
        case Stage::Post: return "post";
    }
    return "?";
}

const MessageRow* MessageTable::find(Stage stage, int8_t command) {
    // The same shift as in the build: command -112 reads slot 16. An unclaimed slot is null.
    return lookup().byStage[size_t(stage)][size_t(int32_t(command) + 128)];
}

// Returns copies of the accepted rows only; rejected ones appear just in problems().
std::vector<MessageRow> MessageTable::rows() {
    std::vector<MessageRow> all;
    for (const auto& stage : lookup().byStage) {
        for (const MessageRow* row : stage) {
            if (row) all.push_back(*row);
        }
    }
    return all;
}

std::vector<std::string> MessageTable::problems() { return lookup().problems; }

void MessageTable::notHandled(Message& message) {
    Log::info("message " + std::to_string(message.command) + " not handled yet");
}

}  // namespace rpg
