/*
 * Gathers the row blocks of all listed content families into one map keyed by type and tab, and
 * answers the panel's lookups from it. The first call of either find or problems builds the map,
 * and later calls read the same one. Rows that fail a check stay out of the map and are reported
 * as text instead.
 */
#include "panel/PanelContentTable.h"

#include <array>
#include <map>
#include <utility>

#include "panel/SidePanel.h"

namespace rpg {

namespace {

// Built once from the registered rows, which are constant: nothing here is state to reset.
struct Lookup {
    // The map holds pointers into the families' arrays, so these must outlive it; static arrays
    // do.
    std::map<std::pair<int32_t, int32_t>, const PanelContentRow*> rows;
    std::vector<std::string> problems;
};

// A static local is initialised once, even when first calls come from several threads.
const Lookup& lookup() {
    static const Lookup built = [] {
        Lookup table;
        for (const PanelContentRowSpan& block : allPanelContents()) {
            for (size_t i = 0; i < block.count; ++i) {
                const PanelContentRow& row = block.rows[i];
                const std::string label = std::to_string(row.type) + "/" + std::to_string(row.tab) + " (" +
                                          (row.name ? row.name : "") + ")";
                if (row.type < 0 || row.type >= SidePanel::CONTENT_TYPES) {
                    table.problems.push_back(label + ": no such content type");
                    continue;
                }
                // ANY_TAB is -1, so -1 passes and -2 is refused; there is no upper limit on a tab.
                if (row.tab < PanelContentTable::ANY_TAB) {
                    table.problems.push_back(label + ": no such tab");
                    continue;
                }
                // emplace leaves an existing entry alone, so the first of two rows with the same
                // key wins and the family order in allPanelContents decides between them.
                const auto [at, fresh] = table.rows.emplace(std::make_pair(row.type, row.tab), &row);
                if (!fresh) table.problems.push_back(label + ": registered twice");
            }
        }
        return table;
    }();
    return built;
}

}  // namespace

const PanelContentRow* PanelContentTable::find(int32_t type, int32_t tab) {
    const auto& rows = lookup().rows;
    // Type 5 with tab 2, for example, has no row of its own among the frame's rows and falls back
    // to the key {5, -1}.
    auto it = rows.find({type, tab});
    if (it != rows.end()) return it->second;
    it = rows.find({type, ANY_TAB});
    return it != rows.end() ? it->second : nullptr;
}

std::vector<std::string> PanelContentTable::problems() { return lookup().problems; }

// A family left out of this list is never looked up, and problems does not report its absence.
std::vector<PanelContentRowSpan> allPanelContents() {
    return {
        framePanelContents(),
        commandListPanelContents(),
        tasksPanelContents(),
        worldMapPanelContents(),
        inventoryPanelContents(),
        optionsPanelContents(),
        // The server-filled lists.
        playerListPanelContents(),
        rankingPanelContents(),
        topicPanelContents(),
        clanPanelContents(),
        textPairPanelContents(),
        shopPanelContents(),
        boxPanelContents(),
        combinePanelContents(),
        skillsPanelContents(),
        achievementsPanelContents(),
        zonesPanelContents(),
        tradePanelContents(),
        companionPanelContents(),
        // The assist settings page.
        assistSettingsPanelContents(),
    };
}

}  // namespace rpg
