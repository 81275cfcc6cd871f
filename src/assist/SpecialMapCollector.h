#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assist/FeatureDialog.h"
#include "model/Fwd.h"
#include "ui/ActionListener.h"
#include "ui/ChatListener.h"

namespace rpg {

// Picks up map items on its own: the collectables near the character on the special maps,
// elsewhere one acceptable item in range at a time, walked or jumped to.
class SpecialMapCollector : public ActionListener,
                            public ChatListener,
                            public std::enable_shared_from_this<SpecialMapCollector> {
public:
    static constexpr int32_t SPECIAL_RANGE = 60;
    // Approached but never asked for.
    static constexpr int32_t APPROACH_ONLY = 673;
    static constexpr FeatureDialog::Texts rangeDialog{"Collect range", "Pixels around you"};
    static constexpr FeatureDialog::Texts addIdDialog{"Collect id", "An item template id"};

    static bool collectorOn;
    static bool anyItem;
    static bool jumpToItems;
    static int32_t listMode;
    static std::vector<int32_t> collectIds;
    static int32_t searchRange;
    static int64_t lastPick;

    static std::shared_ptr<SpecialMapCollector> getInstance();
    static void Update();
    static void showMenu();
    static bool isSpecialMap(int32_t mapId) { return mapId >= 85 && mapId <= 91; }
    static bool isCollectable(const MapItemPtr& item);
    static bool accepts(const MapItemPtr& item);
    static void chooseTarget();
    static void approachAndPick();
    static void resetStatics();

    void perform(int32_t actionId, const ObjectPtr& param) override;
    void onChatInput(const std::string& text, const std::string& title) override;
    void onChatCancel() override;

private:
    static std::shared_ptr<SpecialMapCollector> instance;
    static void specialMapPass();
};

}  // namespace rpg
