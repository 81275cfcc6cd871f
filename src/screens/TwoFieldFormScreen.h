#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "core/Fwd.h"
#include "ui/Fwd.h"
#include "ui/Screen.h"

namespace rpg {

// A framed box over the game world that asks for two texts and sends them to the server.
// One instance, made on first use and dropped when the form closes.
class TwoFieldFormScreen : public Screen, public ActionListener {
public:
    static constexpr int32_t BACK_ACTION = 1;
    static constexpr int32_t SEND_ACTION = 2;

    static std::shared_ptr<TwoFieldFormScreen> getInstance();
    static void release();
    // The instance made so far, or null.
    static std::shared_ptr<TwoFieldFormScreen> current() { return instance; }

    TextFieldPtr firstField;
    TextFieldPtr secondField;
    int32_t boxX = 0;
    int32_t boxY = 0;
    int32_t boxWidth = 0;
    int32_t boxHeight = 0;
    std::vector<std::string> descriptionLines;
    // 0 the first field, 1 the second.
    int32_t focusIndex = 0;

    void switchToMe() override;
    void paint(CanvasGraphics& g) override;
    void updateKey() override;
    void keyPress(int32_t code) override;
    void update() override;
    void perform(int32_t actionId, const ObjectPtr& param) override;

    static void resetStatics();

private:
    TwoFieldFormScreen() = default;
    void layout();
    void applyFocus();
    void backToGame();

    static std::shared_ptr<TwoFieldFormScreen> instance;
};

}  // namespace rpg
