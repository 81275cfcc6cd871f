// One tick of the assist driver plus one paint of the assist overlay on the recording
// renderer, every switch on, on a map of 100 other players (tagged, flagged, some fighting)
// and 100 monsters, against an empty tick (the same frame without the assist) measured in
// the same run. The goal: well under 5% of a 120 fps frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AutoAttack.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "requests/RequestService.h"
#include "platform/Clock.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"

namespace {

using namespace rpg;

constexpr int32_t PLAYERS = 100;
constexpr int32_t MONSTERS = 100;

// Most of what this sets up lives in static state (the clock, the screen's lists, the assist
// switches), so only one may exist at a time, and the destructor has to put all of it back.
struct Scene {
    platform::VirtualClock clock;
    platform::RecordingRenderer recording{800, 480};
    std::unique_ptr<CanvasGraphics> g;

    Scene() {
        // Installed before the rest of the setup, so that whatever reads the time from here on
        // gets the bench's own clock.
        platform::Clock::setCurrent(&clock);
        bench::useCanvas(recording, 800, 480);
        GameFont::createFonts();
        // The sink drops each message it is handed, so the requests the assist makes end here.
        RequestService::setSink([](const Message&) {});
        GameCanvas::currentScreen = GameScreen::getInstance();
        TileMap::mapId = 1;
        const CharacterPtr own = Character::myCharacter();
        own->x = 400;
        own->y = 300;
        own->hp = own->maxHp = 1000;
        own->classIndex = 2;
        own->hasCompanion = true;
        auto t = std::make_shared<SkillTemplate>();
        t->id = 2;
        auto skill = std::make_shared<Skill>();
        skill->skillTemplate = t;
        skill->cooldownMs = 500;
        skill->rangeX = 60;
        GameScreen::skillBar1[0] = skill;
        own->currentSkill = skill;
        for (int32_t i = 0; i < PLAYERS; ++i) {
            auto c = std::make_shared<Character>();
            c->charId = 1000 + i;
            // Every third name carries a tag: 3 gives "[T3]Player3", 21 gives "[T0]Player21" and 4
            // plain "Player4".
            c->name = (i % 3 == 0 ? "[T" + std::to_string(i % 7) + "]" : std::string()) + "Player" + std::to_string(i);
            c->team = int8_t(i % 9);
            c->classIndex = i % 3;
            c->x = 20 * i;
            c->y = 300;
            c->hp = c->maxHp = 5000 + i;
            c->form = i % 10 == 0 ? 1 : 0;
            // Players 0, 4, 8 and so on, 25 in all, have the own character as their focus.
            if (i % 4 == 0) c->focusCharacter = own;
            GameScreen::characters.addElement(c);
        }
        for (int32_t i = 0; i < MONSTERS; ++i) {
            auto m = std::make_shared<Monster>();
            m->monsterId = i;
            m->x = 15 * i;
            m->y = 300;
            m->monsterState = 2;
            GameScreen::monsters.addElement(m);
        }
        // Monster 3 stands at x = 45, 355 pixels from the own character at 400 and so well past
        // the skill's rangeX of 60.
        own->focusMonster = GameScreen::monsters.elementAt(3);
        using A = AssistController;
        using F = AssistFeatures;
        A::showOwnStats = A::showCompanionStats = A::showMarquee = A::showClock = true;
        A::marqueeText = "The assist bench types this line over and over";
        AutoAttack::autoAttackOn = true;
        F::companionGuardOn = F::autoRemoveOn = F::idleWalkOn = F::idleHopOn = F::zoneSearchOn = true;
        F::serverChatOn = F::autoChatOn = F::autoBuffOn = F::skillBarRefreshOn = F::silentZoneList = true;
        F::autoReviveOn = F::autoReloginOn = F::showNearbyList = F::comboLoopOn = true;
        // Comes before the texts set below, so that a stored text cannot replace the bench's own.
        F::loadStoredTexts();
        F::removalList = {{457}, {12}};
        F::zoneSearchName = "Nobody";
        F::serverChatText = "hello";
        F::autoChatText = "hi";
        g = std::make_unique<CanvasGraphics>();
    }
    // The clock is a member, so the global pointer to it must be cleared before it is destroyed;
    // that comes last, leaving the clock in place while resetAll runs.
    ~Scene() {
        g.reset();
        resetAll();
        platform::Clock::setCurrent(nullptr);
    }

    // Both kinds of tick share the clock step, the counter, the frame's start and the clear, so
    // their difference in time is the two assist calls. Clearing keeps the recorded draws from
    // piling up over the run.
    void tick(bool assist) {
        clock.advance(20);
        ++GameCanvas::tickCount;
        if (assist) AssistController::updateAssist();
        g->beginFrame();
        if (assist) AssistController::paintAssistOverlay(*g);
        recording.clear();
    }
};

// The 2000 empty ticks run first on this same scene, so the clock has moved on by 40 seconds
// before the first assist tick.
void BM_AssistTickAndOverlay100Players100MonstersRecording(benchmark::State& state) {
    Scene scene;
    // The share of a 120 fps frame added over the empty tick (goal: well below 0.05).
    bench::reportTickOverEmpty(state, scene);
}
BENCHMARK(BM_AssistTickAndOverlay100Players100MonstersRecording);

}  // namespace
