#include "e2e/MainRoadFixture.h"

#include <sstream>

#include "net/Log.h"
#include "requests/RequestService.h"

namespace rpg {
namespace {

// Every message the demo worlds send must be one the client reads: a road through the
// entry screens, the meadow, the quarry and back, with the worlds' timed messages ten times
// as often as they come in a demo run (so that each of them comes on each part of the
// road), logs no dropped message.
struct DemoWorld {
    std::string name;
    bool clan;
};

void PrintTo(const DemoWorld& world, std::ostream* out) { *out << world.name; }

class DemoSendsRoadTest : public MainRoadTest, public ::testing::WithParamInterface<DemoWorld> {
protected:
    static constexpr int SPEED_UP = 10;

    std::string script() const override {
        const std::string text = GetParam().clan ? DemoScript::text(true, true) : DemoScript::text();
        // "every P [from F] ...": both times shortened.
        std::string out;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("every ", 0) == 0) {
                std::istringstream words(line);
                std::vector<std::string> tokens;
                for (std::string word; words >> word;) tokens.push_back(word);
                tokens[1] = std::to_string(std::max(1, std::stoi(tokens[1]) / SPEED_UP));
                if (tokens.size() > 3 && tokens[2] == "from") tokens[3] = std::to_string(std::stoi(tokens[3]) / SPEED_UP);
                line.clear();
                for (const std::string& t : tokens) line += (line.empty() ? "" : " ") + t;
            }
            out += line + "\n";
        }
        return out;
    }

    // The longest period of the worlds' timers, shortened: standing this long lets each come.
    static int roundMs() { return 60000 / SPEED_UP + 500; }

    RoadStep stand(const std::string& where) {
        return {"stand " + where + " while the world's timed messages come",
                [this] {
                    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(roundMs());
                    runUntil([until] { return std::chrono::steady_clock::now() >= until; }, 2 * roundMs() / 1000 + 2);
                },
                [] { return true; }, "s-" + where};
    }

    // The lines of the messages the client could not read and dropped.
    static std::string droppedLines(const Log::Capture& log) {
        std::string dropped;
        for (const LogLine& line : log.lines()) {
            if (line.text.find("dropped") != std::string::npos) dropped += "\n  " + line.text;
        }
        return dropped;
    }

    // A step of the world road by its name.
    RoadStep worldStep(const std::string& name) {
        for (const RoadStep& step : worldRoad()) {
            if (step.name == name) return step;
        }
        ADD_FAILURE() << "no world step '" << name << "'";
        return {name, [] {}, [] { return false; }, "missing"};
    }
};

TEST_P(DemoSendsRoadTest, NoMessageOfTheDemoWorldIsDropped) {
    Log::Capture log;
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    road.push_back(stand("on-the-meadow"));
    // A player's line takes the notice box down, and here the lines come ten times as often:
    // the arrival's notice can be gone in the tick it came, so this walk waits for the map only.
    RoadStep walkOut = worldStep("walk right through the exit to the second map");
    walkOut.act = [this] {
        client->pressKey(Key::Right);
        runUntil([this] { return peerSaw(-23); }, 30);
        client->releaseKey(Key::Right);
        runUntil([] { return onMap(DemoScript::SECOND_MAP); });
    };
    road.push_back(walkOut);
    road.push_back(worldStep("the capsule that brought it down rises away; then it walks on"));
    road.push_back(stand("on-the-quarry"));
    road.push_back(worldStep("walk left through its exit back to the meadow"));
    road.push_back(stand("back-on-the-meadow"));
    EXPECT_EQ(walk(road), "");
    EXPECT_EQ(droppedLines(log), "") << describe();
}

// Bo's skills come on the meadow's timers, and a skill of a character the client does not
// know is a message it cannot read: after every way back to the meadow that sends its map
// again (a zone change, the reed bank's exit), Bo stands on it again and none of his skills
// is dropped.
TEST_P(DemoSendsRoadTest, BoStandsOnTheMeadowAgainAfterAZoneChangeAndTheBankSoNoneOfHisSkillsIsDropped) {
    Log::Capture log;
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    const auto boStands = [](const std::string& where) {
        return RoadStep{"Bo stands on the meadow " + where, [] {}, [] { return bo() != nullptr; }, "bo-" + where};
    };
    road.push_back({"a zone change: the server sends the meadow's map again",
                    [] { RequestService::getInstance().changeZone(1); },
                    [this] {
                        return peerSaw(21, ProtocolPeer::Bytes{1}) && onMap(DemoScript::FIRST_MAP) &&
                               !Character::waitingForMap;
                    },
                    "zone-changed"});
    road.push_back(boStands("in-the-second-zone"));
    road.push_back(stand("in-the-second-zone"));
    for (auto& step : fishingRoad()) road.push_back(step);
    road.push_back(boStands("back-from-the-bank"));
    road.push_back(stand("back-from-the-bank"));
    EXPECT_EQ(walk(road), "");
    EXPECT_EQ(droppedLines(log), "") << describe();
}

INSTANTIATE_TEST_SUITE_P(Worlds, DemoSendsRoadTest,
                         ::testing::Values(DemoWorld{"demo", false}, DemoWorld{"clan", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rpg
