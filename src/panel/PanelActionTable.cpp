/*
 * Gathers the action rows of the panel families into one map, built on the first lookup and kept
 * from then on. find answers from that map, and problems returns what the same build noted, so
 * neither walks the families again.
 */
#include "panel/PanelActionTable.h"

#include <map>

namespace rpg {

namespace {

// Built once from the registered rows, which are constant: nothing here is state to reset.
struct Lookup {
    // Points into the families' own row arrays, which must therefore outlive the table; the span
    // list used while building is only a temporary.
    std::map<int32_t, const PanelActionRow*> rows;
    std::vector<std::string> problems;
};

const Lookup& lookup() {
    static const Lookup built = [] {
        Lookup table;
        for (const PanelActionRowSpan& block : allPanelActions()) {
            for (size_t i = 0; i < block.count; ++i) {
                const PanelActionRow& row = block.rows[i];
                const std::string label = std::to_string(row.actionId) + " (" + (row.name ? row.name : "") + ")";
                // A row without an action stays out of the map, so find returns null for its id
                // unless another row supplies it.
                if (!row.action) {
                    table.problems.push_back(label + ": no action");
                    continue;
                }
                // emplace keeps the row already there, so for a repeated id the family listed
                // earlier in allPanelActions wins.
                if (!table.rows.emplace(row.actionId, &row).second) table.problems.push_back(label + ": registered twice");
            }
        }
        return table;
    }();
    return built;
}

}  // namespace

const PanelActionRow* PanelActionTable::find(int32_t actionId) {
    const auto& rows = lookup().rows;
    const auto it = rows.find(actionId);
    return it != rows.end() ? it->second : nullptr;
}

std::vector<std::string> PanelActionTable::problems() { return lookup().problems; }

std::vector<PanelActionRowSpan> allPanelActions() {
    return {
        framePanelActions(),
        confirmPanelActions(),
        inventoryPanelActions(),
        optionsPanelActions(),
        // The server-filled lists.
        playerListPanelActions(),
        rankingPanelActions(),
        topicPanelActions(),
        clanPanelActions(),
        shopPanelActions(),
        boxPanelActions(),
        combinePanelActions(),
        skillsPanelActions(),
        tradePanelActions(),
        companionPanelActions(),
    };
}

}  // namespace rpg
