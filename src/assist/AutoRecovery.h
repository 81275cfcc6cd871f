#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "assist/FeatureDialog.h"
#include "ui/ActionListener.h"
#include "ui/ChatListener.h"

namespace rpg {

// Four potion automations, each with its own switch: a potion when HP or MP runs low, a board
// request every five minutes, answers to other players' board requests, and a potion stock
// in the box on the home maps. The save switch keeps the settings in the local store.
class AutoRecovery : public ActionListener, public ChatListener, public std::enable_shared_from_this<AutoRecovery> {
public:
    static constexpr int32_t POTION_TYPE = 6;
    static constexpr int32_t HOME_STOCK = 20;
    static constexpr int64_t BOARD_REQUEST_MS = 300999;
    static constexpr FeatureDialog::Texts hpPercentDialog{"HP percent", "1 to 99"};
    static constexpr FeatureDialog::Texts mpPercentDialog{"MP percent", "1 to 99"};
    static constexpr FeatureDialog::Texts hpBelowDialog{"HP points", "Drink below these HP"};
    static constexpr FeatureDialog::Texts mpBelowDialog{"MP points", "Drink below these MP"};
    static constexpr FeatureDialog::Texts intervalDialog{"Check interval", "Seconds between checks"};

    static bool boardRequestOn, boardAnswerOn, homeStockOn;
    static int32_t hpPercent, mpPercent, hpBelow, mpBelow;
    static int32_t checkIntervalSeconds;
    static bool saveSettings;
    static int64_t lastBoardRequest, lastCheck;

    static std::shared_ptr<AutoRecovery> getInstance();
    static void Update();
    static void showMenu();
    static void loadSettings();
    static void resetStatics();

    void perform(int32_t actionId, const ObjectPtr& param) override;
    void onChatInput(const std::string& text, const std::string& title) override;
    void onChatCancel() override {}

private:
    static std::shared_ptr<AutoRecovery> instance;
    static void boardAnswerStep();
    static void homeStockStep();
    static void recoveryCheck();
    static void writeFlag(const char* key, bool value);
    static void writeAll();
};

}  // namespace rpg
