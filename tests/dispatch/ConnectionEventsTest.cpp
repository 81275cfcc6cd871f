/*
 * Checks that connection events are kept apart for two sessions, where the argument true means the
 * game session and false the aux one. The handler callbacks raise events, takeConnectionEvents
 * hands them over and clears them, and pendingConnectionEvents looks without clearing. The public
 * static flags cover both sessions together: one stays true until neither session has that event
 * waiting.
 */
#include <gtest/gtest.h>

#include "store/SystemUtil.h"
#include "dispatch/MessageHandler.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class ConnectionEventsTest : public test::RpgTest {};

TEST_F(ConnectionEventsTest, TwoSessionsInOneTickKeepTheirOwnEvents) {
    auto handler = MessageHandler::getInstance();
    // The aux session fails and the game session is lost before the canvas looks: one
    // shared sessionIndex would hand both events to the game session.
    handler->onConnectionFail(false);
    handler->onDisconnected(true);
    // sessionIndex holds just the session of the latest event, 1 for game and 0 for aux, so the
    // earlier aux failure cannot be read from it.
    EXPECT_EQ(MessageHandler::sessionIndex, 1);

    ConnectionEvents game = MessageHandler::takeConnectionEvents(true);
    EXPECT_FALSE(game.connected);
    EXPECT_FALSE(game.failed);
    EXPECT_TRUE(game.lost);
    EXPECT_FALSE(MessageHandler::disconnectedFlag);
    EXPECT_TRUE(MessageHandler::connectFailedFlag);  // still pending for the aux session

    ConnectionEvents aux = MessageHandler::takeConnectionEvents(false);
    EXPECT_TRUE(aux.failed);
    EXPECT_FALSE(aux.lost);
    EXPECT_FALSE(MessageHandler::connectFailedFlag);
    // Taking an event uses it up, so a second take finds nothing for either session.
    EXPECT_FALSE(MessageHandler::takeConnectionEvents(true).any());
    EXPECT_FALSE(MessageHandler::takeConnectionEvents(false).any());
}

TEST_F(ConnectionEventsTest, SameKindFromBothSessionsIsSeenByEach) {
    auto handler = MessageHandler::getInstance();
    handler->onConnectOK(true);
    handler->onConnectOK(false);
    EXPECT_EQ(MessageHandler::sessionIndex, 0);
    EXPECT_TRUE(MessageHandler::takeConnectionEvents(false).connected);
    EXPECT_TRUE(MessageHandler::connectedFlag);  // the game session's is still waiting
    EXPECT_TRUE(MessageHandler::takeConnectionEvents(true).connected);
    EXPECT_FALSE(MessageHandler::connectedFlag);
}

TEST_F(ConnectionEventsTest, AnEventCanBeLeftForALaterTick) {
    auto handler = MessageHandler::getInstance();
    handler->onConnectOK(true);
    handler->onDisconnected(true);
    // The second argument picks the kinds to take. Its first field is connected, so false leaves
    // that event waiting while the loss is handed over.
    ConnectionEvents now = MessageHandler::takeConnectionEvents(true, {false, true, true});
    EXPECT_TRUE(now.lost);
    EXPECT_FALSE(now.connected);
    EXPECT_TRUE(MessageHandler::pendingConnectionEvents(true).connected);
    EXPECT_TRUE(MessageHandler::connectedFlag);
    EXPECT_TRUE(MessageHandler::takeConnectionEvents(true).connected);
}

TEST_F(ConnectionEventsTest, ARaiseWithNoSessionIsTheGameSessions) {
    SystemUtil::raiseDisconnectedFlag();
    SystemUtil::raiseConnectedFlag();
    SystemUtil::raiseConnectFailedFlag();
    EXPECT_FALSE(MessageHandler::pendingConnectionEvents(false).any());
    ConnectionEvents game = MessageHandler::takeConnectionEvents(true);
    EXPECT_TRUE(game.lost && game.connected && game.failed);
    EXPECT_FALSE(MessageHandler::disconnectedFlag || MessageHandler::connectedFlag ||
                 MessageHandler::connectFailedFlag);
}

}  // namespace
}  // namespace rpg
