#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "gfx/Fwd.h"
#include "model/Npc.h"

namespace rpg {

class MapPopup;

// A plant whose pieces the player harvests: it shows the pieces, their count and a regrow
// countdown in a bubble whose command asks for the harvest, and it asks the server for its
// state whenever the countdown runs out.
class HarvestNpc : public Npc, public ActionListener {
public:
    static constexpr int32_t ACTION_HARVEST = 1;
    // The harvest request's kinds: harvest now, and send the plant's state.
    static constexpr int32_t REQUEST_HARVEST = 1;
    static constexpr int32_t REQUEST_STATE = 2;
    // Ticks between a countdown running out and the state request.
    static constexpr int32_t REFRESH_TICKS = 20;
    static constexpr int32_t PIECE_EFFECT = 98;
    static constexpr const char* COUNT_SEPARATOR = " / ";

    // The NPC with its bubble, which joins the map's popups.
    static std::shared_ptr<HarvestNpc> create(int32_t index, int32_t actionState, int32_t x, int32_t y,
                                              int32_t templateId, int32_t portraitId);
    HarvestNpc(int32_t index, int32_t actionState, int32_t x, int32_t y, int32_t templateId, int32_t portraitId);

    void update() override { updateHarvest(); }
    void paint(CanvasGraphics& g) override { paintHarvest(g); }
    void perform(int32_t actionId, const ObjectPtr& param) override { performHarvest(actionId, param); }

    void updateHarvest();
    void paintHarvest(CanvasGraphics& g);
    void performHarvest(int32_t action, const ObjectPtr& param);

    // The server's whole state of the plant, and the result of a harvest.
    void setState(int32_t plantImage, const std::string& plantLabel, int32_t count, int32_t max, int32_t seconds,
                  std::vector<int32_t> offsetsX, std::vector<int32_t> offsetsY, bool isRegrowing);
    void setHarvestResult(int32_t target, int32_t seconds);

    int32_t plantImageId = 0;
    std::string label;
    int32_t pieceCount = 0;
    int32_t pieceTarget = 0;
    int32_t pieceMax = 0;
    std::vector<int32_t> pieceOffsetX, pieceOffsetY;
    bool regrowing = false;
    int32_t secondsLeft = 0;
    int64_t lastSecondTime = 0;
    bool harvesting = false;
    bool popupDirty = false;
    bool refreshPending = false;
    int32_t refreshDelay = 0;
    // Kept alive by the map's popup list; its command points back at this NPC.
    std::weak_ptr<MapPopup> harvestPopup;

    static ImagePtr pieceImage;
    static bool harvestPopupVisible;

    static void resetStatics();

private:
    void rebuildPopup();
    bool isCountingDown() const;
    std::string countText() const;
    // Piece i's top-left corner, or false when the offsets do not reach it.
    bool piecePoint(int32_t i, int32_t& px, int32_t& py) const;
};

}  // namespace rpg
