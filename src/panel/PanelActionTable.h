#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Object.h"

namespace rpg {

class SidePanel;

using PanelAction = void (*)(SidePanel& panel, const ObjectPtr& param);

// One action id of the panel's perform and what it does.
struct PanelActionRow {
    int32_t actionId;
    PanelAction action;
    const char* name;
};

// The actions of one family of contents, kept in the family's own file, so that two
// contents never edit one table file; the table is built from all of them on first use.
struct PanelActionRowSpan {
    const PanelActionRow* rows;
    size_t count;
};

// The panel's perform: one dispatch by action id. Ids without a row do nothing.
class PanelActionTable {
public:
    static const PanelActionRow* find(int32_t actionId);
    // What is wrong with the registered rows (an id registered twice, a row without its
    // action); empty when sound.
    static std::vector<std::string> problems();
};

// The actions of each family, each defined in the family's own file.
PanelActionRowSpan framePanelActions();
PanelActionRowSpan confirmPanelActions();
PanelActionRowSpan inventoryPanelActions();
PanelActionRowSpan optionsPanelActions();
// The server-filled lists.
PanelActionRowSpan playerListPanelActions();
PanelActionRowSpan rankingPanelActions();
PanelActionRowSpan topicPanelActions();
PanelActionRowSpan clanPanelActions();
PanelActionRowSpan shopPanelActions();
PanelActionRowSpan boxPanelActions();
PanelActionRowSpan combinePanelActions();
PanelActionRowSpan skillsPanelActions();
PanelActionRowSpan tradePanelActions();
PanelActionRowSpan companionPanelActions();

// Every family: the table is built from these.
std::vector<PanelActionRowSpan> allPanelActions();

}  // namespace rpg
