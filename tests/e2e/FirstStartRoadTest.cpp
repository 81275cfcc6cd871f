#include "e2e/MainRoadFixture.h"

#include <unistd.h>

namespace rpg {
namespace {

// A first start by hand: no --server, so the client connects where its packaged server
// list's default points (here moved to the peer, which stands where the demo server
// would). It walks the same road as a start that names the server: the language chooser
// at once replaced by the download offer, then the start menu, the list and the world.
class FirstStartRoadTest : public MainRoadTest {
protected:
    void SetUp() override {
        MainRoadTest::SetUp();
        StartMenuScreen::serverOverride.reset();
        // A server list's port is 16 bits wide, signed: the peer moves below 32768.
        peer->stop();
        peer.reset();
        for (int attempt = 0; attempt < 50 && !peer; ++attempt) {
            auto candidate = std::make_unique<ProtocolPeer>(uint16_t(20000 + (::getpid() * 7 + attempt * 131) % 12000));
            if (candidate->listening()) peer = std::move(candidate);
        }
        ASSERT_TRUE(peer) << "no free port below 32768";
        std::vector<ProtocolPeer::Step> steps;
        std::string error;
        ASSERT_TRUE(ProtocolPeer::parseScript(script(), steps, error, test::builtAssetsDir().string())) << error;
        startPeer(std::move(steps));
        std::string list = StartMenuScreen::serverListText;
        const std::string demoAddress = "127.0.0.1,14445";
        const std::string peerAddress = "127.0.0.1," + std::to_string(peer->port());
        for (size_t at = list.find(demoAddress); at != std::string::npos; at = list.find(demoAddress, at)) {
            list.replace(at, demoAddress.size(), peerAddress);
            at += peerAddress.size();
        }
        ASSERT_NE(list, StartMenuScreen::serverListText) << "the packaged list names the demo server's address";
        StartMenuScreen::serverListText = list;
    }
};

TEST_F(FirstStartRoadTest, ByHandTheFirstStartWalksTheRoadOfRun) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    EXPECT_EQ(walk(road), "");
    EXPECT_FALSE(StartMenuScreen::serverOverride);
    EXPECT_EQ(Midlet::port, int32_t(peer->port()));
    EXPECT_TRUE(peer->errors().empty()) << describe();
}

}  // namespace
}  // namespace rpg
