/*
 * Reduces a trip to one number, the vehicle's offset, which update grows and paint adds to an
 * eased base position. open records the trip and calls switchToMe, which resets the per-trip flags
 * and decides whether the hurry command is offered. perform handles that command and its dialog,
 * and the outcome is a flag that update reads. Once the offset passes its limit, update sends the
 * arrival.
 */
#include "screens/TravelScreen.h"

#include "ui/Command.h"
#include "ui/Dialog.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "dispatch/MessageHandler.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"

namespace rpg {

std::shared_ptr<TravelScreen> TravelScreen::instance;
ImagePtr TravelScreen::vehicleImage0, TravelScreen::vehicleImage1;

namespace {
StaticReset travelScreenReset(StartupRank::Screens, &TravelScreen::resetStatics);
}

void TravelScreen::resetStatics() {
    instance.reset();
    vehicleImage0.reset();
    vehicleImage1.reset();
}

std::shared_ptr<TravelScreen> TravelScreen::getInstance() {
    if (!instance) instance = std::make_shared<TravelScreen>();
    return instance;
}

TravelScreen::TravelScreen() {
    const int32_t w = GameCanvas::screenWidth, h = GameCanvas::screenHeight;
    for (auto* list : {&backX, &backY, &frontX, &frontY}) list->assign(size_t(streakCount), 0);
    for (int32_t i = 0; i < streakCount; ++i) {
        backX[size_t(i)] = GameMath::random.nextInt(w + 1);
        frontX[size_t(i)] = GameMath::random.nextInt(w + 1);
        // Both layers share the same rows: at a height of 240 they lie 12 pixels apart, from 0 to
        // 228.
        backY[size_t(i)] = frontY[size_t(i)] = (h / 20) * i;
    }
}

// The kind must be stored before switchToMe runs, because the offer of the hurry command depends
// on it.
void TravelScreen::open(int8_t tripKind, int16_t seconds) {
    elapsedSeconds = 0;
    totalSeconds = seconds;
    lastSecondTime = now = SystemUtil::currentTimeMillis();
    kind = tripKind;
    switchToMe();
}

void TravelScreen::switchToMe() {
    if (!vehicleImage0) vehicleImage0 = GameCanvas::loadImage(VEHICLE_IMAGE_0);
    if (!vehicleImage1) vehicleImage1 = GameCanvas::loadImage(VEHICLE_IMAGE_1);
    hurry = false;
    arrivalSent = false;
    centreCommand.reset();
    if (Character::myCharacter()->secondCurrency >= 1 && kind == 0) {
        const std::shared_ptr<TravelScreen> me = std::static_pointer_cast<TravelScreen>(shared_from_this());
        centreCommand = std::make_shared<Command>(HURRY_CAPTION, me, ACTION_HURRY, nullptr);
    }
    vehicleOffset = 0;
    Screen::switchToMe();
}

void TravelScreen::perform(int32_t actionId, const ObjectPtr&) {
    const std::shared_ptr<GameCanvas> canvas = GameCanvas::instance;
    switch (actionId) {
        case ACTION_HURRY: {
            if (!canvas) return;
            canvas->showYesNoDialog(HURRY_QUESTION, ACTION_HURRY_YES, nullptr, ACTION_HURRY_NO, nullptr);
            // The box's commands come back to this screen.
            const std::shared_ptr<TravelScreen> me = std::static_pointer_cast<TravelScreen>(shared_from_this());
            if (const DialogPtr dialog = GameCanvas::currentDialog) {
                for (const CommandPtr& c : {dialog->leftCommand, dialog->centreCommand, dialog->rightCommand}) {
                    if (c && (c->actionId == ACTION_HURRY_YES || c->actionId == ACTION_HURRY_NO)) c->listener = me;
                }
            }
            return;
        }
        case ACTION_HURRY_YES:
            // The balance is tested again because it can change while the box is open; with
            // nothing left, the box stays up and the trip goes on as before.
            if (Character::myCharacter()->secondCurrency > 0) {
                hurry = true;
                GameCanvas::closeDialog();
                centreCommand.reset();
            }
            return;
        case ACTION_HURRY_NO:
            GameCanvas::closeDialog();
            return;
        default:
            return;
    }
}

void TravelScreen::update() {
    const int32_t w = GameCanvas::screenWidth;
    if (kind == 1) {
        vehicleOffset += 2;
    } else if (!hurry) {
        // The share of the trip done is mapped onto half the width: 5 of 10 seconds at 320 pixels
        // gives 5 * 160 / 10 = 80. The test for 0 avoids a division by zero.
        vehicleOffset = totalSeconds == 0 ? 0 : int32_t(int64_t(elapsedSeconds) * (w / 2) / totalSeconds);
    }
    MessageHandler::messagesHeld = false;
    if (kind == 1) {
        vehicleEase = 0;
    } else {
        const int32_t e = vehicleEase;
        // This is about 7/8 of e plus w / 16, so the value eases towards half the width: at 320
        // pixels it goes 0, 20, 37 and, through rounding down, settles at 153.
        vehicleEase = (e + (e + (e + w / 2) / 2) / 2) / 2;
    }
    for (int32_t i = 0; i < streakCount; ++i) {
        int32_t& bx = backX[size_t(i)];
        int32_t& fx = frontX[size_t(i)];
        bx -= streakSpeed / 2;
        fx -= streakSpeed;
        // At -21 both the 10-pixel back streaks and the 18-pixel front streaks are fully off the
        // left edge, so the jump to the right is not seen.
        if (bx <= -21) bx = w;
        if (fx <= -21) fx = w;
    }
    if (GameCanvas::tickCount % 3 == 0) {
        streakSpeed += hurry ? 2 : 1;
        const int32_t cap = hurry ? 80 : 25;
        if (streakSpeed > cap) streakSpeed = cap;
    }
    now = SystemUtil::currentTimeMillis();
    // At most one second is counted per tick, so a long pause adds just one, and surplus
    // milliseconds are dropped.
    if (now - lastSecondTime >= 1000) {
        lastSecondTime = now;
        elapsedSeconds = int16_t(elapsedSeconds + 1);
    }
    if (hurry) vehicleOffset += 3;
    // The limit lies 30 pixels beyond the offset a timed trip has at totalSeconds: with 10 seconds
    // at 320 pixels, the arrival goes out at second 12, when the offset is 192 against a limit of
    // 190.
    if (vehicleOffset >= w / 2 + 30 && !arrivalSent) {
        arrivalSent = true;
        RequestService::getInstance().sendTravelScreenDone();
    }
    Screen::update();
}

void TravelScreen::paint(CanvasGraphics& g) {
    const int32_t w = GameCanvas::screenWidth, h = GameCanvas::screenHeight;
    g.setColor(kind == 1 ? 0x2EA4FF : 0x000000);
    g.fillRect(0, 0, w, h);
    g.setColor(kind == 1 ? 0xA9FEFF : 0xE1DEDE);
    for (int32_t i = 0; i < streakCount; ++i) g.fillRect(backX[size_t(i)], backY[size_t(i)], 10, 2);
    const int32_t anchor = CanvasGraphics::HCENTER | CanvasGraphics::VCENTER;
    if (kind == 0 && vehicleImage0) {
        g.drawRegion(vehicleImage0, 0, 0, 72, 95, 7, vehicleEase + vehicleOffset, h / 2, anchor);
    } else if (kind == 1 && vehicleImage1) {
        g.drawRegion(vehicleImage1, 0, 0, 144, 79, 2, vehicleEase + vehicleOffset, h / 2, anchor);
    }
    g.setColor(kind == 1 ? 0x72FDFF : 0xE3E3E3);
    for (int32_t i = 0; i < streakCount; ++i) g.fillRect(frontX[size_t(i)], frontY[size_t(i)], 18, 3);
    Screen::paint(g);
}

}  // namespace rpg
