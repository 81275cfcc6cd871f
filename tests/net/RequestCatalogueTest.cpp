/*
 * Checks the exact bytes of the messages RequestService produces. An observer installed in SetUp
 * copies the command and body of an outgoing message into the fixture's sent list, and the tests
 * compare that list with bodies written by hand through HandBody. Most requests are rows of a
 * table run by expectCases or expectNothingSent, while the position tests first lay out a tile
 * grid and the own character and then call sendPosition. Service, character, tile map and session
 * are reached through static or singleton access, so a test has to arrange what it depends on and
 * clear sent before it counts messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/SystemUtil.h"
#include "ui/TextField.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "support/HandBody.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using Body = test::HandBody;

// One observed message, kept as a plain copy so that it can be compared after the call has
// returned.
struct Sent {
    int8_t command;
    // Empty when the message carried no data, so a request without a body and one with an empty
    // body look the same here.
    ByteArray body;
};

using Send = std::function<void(RequestService&)>;

// One row of a request table: the call to make, and the single message it has to produce.
struct Case {
    const char* name;
    // Takes the service as a parameter, so a table can be built without the fixture; only rows
    // that need local variables capture anything.
    Send send;
    // Signed, like the command of the message, so commands run from -128 to 127 and many of the
    // expected ones are negative.
    int8_t command;
    ByteArray body;
};

// Builds a monster with just the two fields the attack bodies depend on. The pet flag changes the
// encoding: a plain monster goes out as one byte, a pet as the byte 255 followed by its id as a
// 32-bit int.
MonsterPtr monster(int32_t id, bool pet = false) {
    auto m = std::make_shared<Monster>();
    m->monsterId = id;
    m->isPet = pet;
    return m;
}

// A character other than the own one; the tests use it as an attack target and to show that its
// status counts are not reported.
CharacterPtr character(int32_t id) {
    auto c = std::make_shared<Character>();
    c->charId = id;
    return c;
}

// The bag index is what the item requests write for an entry, as a single byte.
ItemPtr item(int32_t slot) {
    auto i = std::make_shared<Item>();
    i->bagIndex = slot;
    return i;
}

TextFieldPtr field(const std::string& text) {
    TextFieldPtr f = TextField::create();
    f->setText(text);
    return f;
}

class RequestCatalogueTest : public test::RpgTest {
protected:
    // The base fixture is set up first and the observer is installed last, so nothing sent during
    // the base setup lands in sent.
    void SetUp() override {
        RpgTest::SetUp();
        // The lambda holds this and so writes into the current fixture object. GoogleTest creates
        // a new fixture for each test, which is why the observer is installed anew here and not
        // once for the whole suite.
        RequestService::setObserver([this](const Message& message, bool) {
            // A message without data becomes an empty array, which lets the tables write {} for a
            // request that has only a command.
            sent.push_back({message.command, message.getData().value_or(ByteArray{})});
        });
    }

    // Always the same instance, so state left in the service by one call is seen by the next one
    // in the same test.
    RequestService& requests() { return RequestService::getInstance(); }
    // The character whose position, direction, state and MP the requests read; changing it here is
    // how a test sets the input of a call that takes no arguments.
    CharacterPtr me() { return Character::myCharacter(); }

    // Each case sends exactly its request, with exactly its body, into the game session.
    void expectCases(const std::vector<Case>& cases) {
        // Taken before the first case, because the queue may already hold messages; only the
        // growth is compared at the end.
        const size_t queuedBefore = GameSession::getInstance()->sendQueueSize();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Without this the messages of earlier rows would add up and the count of one below
            // would fail from the second row on.
            sent.clear();
            c.send(requests());
            // An assertion and not an expectation, since the next lines read sent[0]. On failure
            // it leaves this helper, so the remaining rows are skipped, but the calling test goes
            // on.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].command, c.command);
            EXPECT_EQ(sent[0].body, c.body);
        }
        // The observer alone would not show that a message reached the session. One queued message
        // per row is expected, so a table of 16 rows must lengthen the queue by 16.
        EXPECT_EQ(GameSession::getInstance()->sendQueueSize(), queuedBefore + cases.size());
    }

    // Counterpart of expectCases for calls that must be dropped. It also demands that no exception
    // escapes, so a request that fails has to deal with the failure inside the service.
    void expectNothingSent(const std::vector<std::pair<const char*, Send>>& cases) {
        for (const auto& [name, send] : cases) {
            SCOPED_TRACE(name);
            sent.clear();
            EXPECT_NO_THROW(send(requests()));
            EXPECT_TRUE(sent.empty());
        }
    }

    // A grid of `width` x `height` cells of the given tile ids, row by row.
    static void loadGrid(int8_t tileSize, int32_t width, int32_t height, std::vector<int32_t> tiles) {
        // Set directly without any check, so tests can load a tile size of 0 or below to reach the
        // refusals in sendPosition.
        TileMap::tileSize = tileSize;
        TileMap::mapWidth = width;
        TileMap::mapHeight = height;
        TileMap::tiles = std::move(tiles);
        // Sized from TileMap::tiles because the parameter was moved from on the line before;
        // reading tiles.size() here would no longer give the grid's cell count. The types are all
        // 0, so only the tile ids tell cells apart.
        TileMap::tileTypes.assign(TileMap::tiles.size(), 0);
    }

    // A 10 x 10 grid of 24-pixel cells, solid except cell (1, 1) and the whole row 9.
    static void loadDemoGrid() {
        // Id 5 stands for any non-empty tile; an id of 0 is what makes a cell empty and turns the
        // first byte of a position body into 1.
        std::vector<int32_t> tiles(100, 5);
        // Cells are stored row by row, so a cell's index is column + row * width: cell (1, 1) is
        // index 11.
        tiles[1 + 1 * 10] = 0;
        // Indices 90 to 99. With 24-pixel cells this row covers y from 216 to 239, which is why
        // the tests use y = 220 to be over empty cells.
        for (int column = 0; column < 10; ++column) tiles[size_t(column + 9 * 10)] = 0;
        loadGrid(24, 10, 10, tiles);
    }

    // Sets the last reported position and the current one together. sendPosition acts on the
    // difference between the two, so equal pairs mean there is nothing to report, and an equal y
    // leaves y out of the body.
    void placeMe(int32_t sentX, int32_t sentY, int32_t x, int32_t y) {
        me()->sentX = sentX;
        me()->sentY = sentY;
        me()->x = x;
        me()->y = y;
    }

    // Filled by the observer in the order of sending; the table helpers empty it before each row.
    std::vector<Sent> sent;
};

// ---------------------------------------------------------------- the position request

TEST_F(RequestCatalogueTest, PositionBodiesAreThreeBytesForASideStepAndFiveWhenYChanges) {
    loadDemoGrid();
    // Start and end of one move with the body it must give; the start is the position last
    // reported, not a point the body contains.
    struct PositionCase {
        const char* name;
        int32_t sentX, sentY, x, y;
        ByteArray body;
    };
    // The first byte is 1 over an empty cell and 0 over a tile, then come x and, only if y differs
    // from the last report, y, as 16-bit values. The cell is found by dividing by the tile size:
    // (48, 47) gives column 2, row 1, index 12, which holds 5, so the byte is 0. One pixel to the
    // left, x = 47 gives column 1 and the empty index 11. (30, 220) gives index 91 in the empty
    // row, and with y unchanged the body is 3 bytes.
    const std::vector<PositionCase> cases = {
        {"horizontal move over a tile", 100, 200, 124, 200, Body().b(0).s16(124).bytes},
        {"vertical move over a tile", 100, 200, 100, 150, Body().b(0).s16(100).s16(150).bytes},
        {"diagonal move over a tile", 100, 200, 130, 190, Body().b(0).s16(130).s16(190).bytes},
        // (47, 24) is column 1, row 1: the one empty cell in the upper rows.
        {"over the empty cell (1, 1)", 47, 100, 47, 24, Body().b(1).s16(47).s16(24).bytes},
        {"the cell beside it is solid", 48, 24, 48, 47, Body().b(0).s16(48).s16(47).bytes},
        {"over the empty row, x only", 10, 220, 30, 220, Body().b(1).s16(30).bytes},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // Keeps MP out of this test. The rows that expect a 1 show that the empty-cell byte does
        // not depend on this flag.
        me()->canFly = false;
        placeMe(c.sentX, c.sentY, c.x, c.y);
        requests().sendPosition();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, -7);
        EXPECT_EQ(sent[0].body, c.body);
        // The reported position must follow the current one after sending, otherwise the same move
        // would be sent again on the next call.
        EXPECT_EQ(me()->sentX, c.x);
        EXPECT_EQ(me()->sentY, c.y);
    }
    // The counter is not reset between rows, so it has to equal the number of rows, one per
    // message sent.
    EXPECT_EQ(GameScreen::moveReportCount, int32_t(cases.size()));
}

TEST_F(RequestCatalogueTest, PositionRecordsDirectionAndStateAndSendsOncePerMove) {
    loadDemoGrid();
    placeMe(100, 200, 124, 200);
    me()->direction = -1;
    me()->actionState = Character::STATE_RUN;
    requests().sendPosition();
    // Nothing has moved since the call above, so this one must send nothing and leave the counter
    // at 1.
    requests().sendPosition();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(me()->sentDirection, -1);
    EXPECT_EQ(me()->sentState, Character::STATE_RUN);
    EXPECT_EQ(GameScreen::moveReportCount, 1);
    // Only x changes; that alone is enough to make the position new again.
    me()->x = 148;
    requests().sendPosition();
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(GameScreen::moveReportCount, 2);
}

TEST_F(RequestCatalogueTest, FlyingOverAnEmptyCellCostsMp) {
    loadDemoGrid();
    // The own character's fields before one move over an empty cell, and the MP and flash state
    // expected after it.
    struct CostCase {
        const char* name;
        bool canFly;
        bool mountWorn;
        int32_t form;
        int64_t baseStatB;
        int64_t mp;
        int64_t mpAfter;
        bool flashes;
    };
    // The cost is baseStatB / 100 in whole numbers, doubled when form is 1. The division comes
    // first: 250 / 100 is 2, doubled 4, so 10 MP become 6, whereas doubling first would give 500 /
    // 100 = 5 and leave 5. A stat of 99 costs 0, yet the flash still starts. Results below 0 are
    // raised to 0, and this also happens when a mount removes the cost, so -5 becomes 0. With
    // canFly false neither MP nor flash is touched.
    const std::vector<CostCase> cases = {
        {"disguised: twice 250 / 100", true, false, 1, 250, 10, 6, true},
        {"disguised with 3 MP: floored at 0", true, false, 1, 250, 3, 0, true},
        {"undisguised: 250 / 100 once", true, false, 0, 250, 10, 8, true},
        {"a cost below 100 rounds to nothing", true, false, 0, 99, 10, 10, true},
        {"another form costs once", true, false, 2, 250, 10, 8, true},
        {"a mount carries: no cost", true, true, 1, 250, 10, 10, true},
        {"a mount carries, still floored at 0", true, true, 1, 250, -5, 0, true},
        {"no flying cost at all", false, false, 1, 250, 10, 10, false},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        GameScreen::getInstance()->mpFlash = false;
        // An arbitrary non-zero start value, so that a reset to 0 can be told apart from ticks
        // that were never touched.
        GameScreen::getInstance()->mpFlashTicks = 7;
        me()->canFly = c.canFly;
        me()->mountWorn = c.mountWorn;
        me()->form = c.form;
        me()->baseStatB = c.baseStatB;
        me()->mp = c.mp;
        // The point (40, 220) is column 1, row 9, an empty cell. Setting the position again for
        // each row makes the move new each time, since the previous send has updated sentX and
        // sentY.
        placeMe(0, 24, 40, 220);
        requests().sendPosition();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, Body().b(1).s16(40).s16(220).bytes);
        EXPECT_EQ(me()->mp, c.mpAfter);
        EXPECT_EQ(GameScreen::getInstance()->mpFlash, c.flashes);
        // Starting the flash also restarts its ticks at 0; without a flash the 7 set above must
        // survive.
        EXPECT_EQ(GameScreen::getInstance()->mpFlashTicks, c.flashes ? 0 : 7);
    }
    // Over a tile nothing is taken.
    me()->canFly = true;
    // The last row left baseStatB at 250 and form at 1, so with no mount a wrongly taken cost
    // would show as 6 MP instead of 10.
    me()->mountWorn = false;
    me()->mp = 10;
    // x = 60, y = 24 is column 2, row 1, index 12, a solid cell. y equals the last reported one,
    // so the body has 3 bytes.
    placeMe(0, 24, 60, 24);
    requests().sendPosition();
    EXPECT_EQ(sent.back().body, Body().b(0).s16(60).bytes);
    EXPECT_EQ(me()->mp, 10);
}

TEST_F(RequestCatalogueTest, PositionIsHeldBackWhileAnythingStopsIt) {
    loadDemoGrid();
    // One reason not to send, as a step that changes a state which would otherwise send.
    struct HoldCase {
        const char* name;
        std::function<void()> arrange;
    };
    // Each row changes a single thing. The rows with y of 0 or below stand apart from the grid
    // check: y = 0 still lies in row 0 of the grid, yet the position must not be reported.
    const std::vector<HoldCase> cases = {
        {"unchanged position", [this] { placeMe(100, 200, 100, 200); }},
        {"map exit pending", [] { Character::positionReportsStopped = true; }},
        {"messages held", [] { MessageHandler::messagesHeld = true; }},
        {"carried by a transport", [this] { me()->inTransport = true; }},
        {"teleported by a skill", [this] { me()->skillTeleported = true; }},
        {"y of 0", [this] { placeMe(100, 200, 100, 0); }},
        {"y below 0", [this] { placeMe(100, 200, 100, -3); }},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // These lines undo what the previous row arranged and set up a move from x = 100 to 124
        // that would be sent. Without them a row could pass because of an earlier row's obstacle.
        Character::positionReportsStopped = false;
        MessageHandler::messagesHeld = false;
        me()->inTransport = false;
        me()->skillTeleported = false;
        placeMe(100, 200, 124, 200);
        c.arrange();
        // Read after arrange, because some rows place the character again and change sentX
        // themselves.
        const int32_t sentX = me()->sentX;
        requests().sendPosition();
        EXPECT_TRUE(sent.empty());
        // A held move must stay unreported; if sentX followed x here, the move would be lost once
        // the obstacle is gone.
        EXPECT_EQ(me()->sentX, sentX);
        // Nothing is sent in this whole test, so the counter stays at 0 across the rows.
        EXPECT_EQ(GameScreen::moveReportCount, 0);
    }
}

TEST_F(RequestCatalogueTest, PositionWithoutAMapOrOffTheGridSendsNothingAndLogsOnce) {
    // The tests here that read the log through a Capture set this flag before creating it.
    SystemUtil::testMode = true;
    // A grid and a position for which no cell can be looked up.
    struct GridCase {
        const char* name;
        std::function<void()> arrange;
        int32_t x, y;
    };
    // A tile size of 0 would mean a division by zero, and an empty map has no cell to read. y =
    // 245 gives 245 / 24 = 10, one past the last row, 9. x = -30 gives column -1, because integer
    // division cuts towards zero, and a tile size of -24 likewise turns x = 40 into column -1.
    const std::vector<GridCase> cases = {
        {"no map loaded yet", [] { loadGrid(24, 0, 0, {}); }, 40, 40},
        {"a tile size of 0", [] { loadGrid(0, 10, 10, std::vector<int32_t>(100, 5)); }, 40, 40},
        {"below the last row", [] { loadDemoGrid(); }, 40, 24 * 10 + 5},
        {"left of the first column", [] { loadDemoGrid(); }, -30, 10},
        {"a negative tile size", [] { loadGrid(-24, 10, 10, std::vector<int32_t>(100, 5)); }, 40, 40},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop so that the count below covers one row, not the sum of several.
        Log::Capture capture;
        sent.clear();
        c.arrange();
        // With these values a flight over an empty cell would cost MP, so the unchanged 10 below
        // shows that the refusal comes before any charge.
        me()->canFly = true;
        me()->baseStatB = 250;
        me()->mp = 10;
        // The last reported position (0, 1) differs from the target in every row, so the calls are
        // not skipped for lack of movement.
        placeMe(0, 1, c.x, c.y);
        EXPECT_NO_THROW(requests().sendPosition());
        // The second call for the same position must neither send nor log again, which keeps a
        // repeated call from filling the log.
        EXPECT_NO_THROW(requests().sendPosition());
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(capture.count("position request not sent"), 1u);
        EXPECT_EQ(me()->mp, 10);
        EXPECT_EQ(GameScreen::moveReportCount, 0);
    }
    // Once the map is there, the next move goes out as usual.
    loadDemoGrid();
    // (48, 48) is column 2, row 2, index 22, a solid cell. y differs from the last report, so both
    // coordinates are in the body.
    me()->x = 48;
    me()->y = 48;
    requests().sendPosition();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().b(0).s16(48).s16(48).bytes);
}

// A column off the grid would read a cell of the next row: the position is not sent.
TEST_F(RequestCatalogueTest, AColumnOutsideTheGridSendsNothing) {
    loadDemoGrid();
    // Leaves only the column check to decide; MP plays no part.
    me()->canFly = false;
    // Grid of 10 columns: 10 is past the right edge, -1 before the left one.
    for (const int32_t x : {24 * 10 + 3, -30}) {
        SCOPED_TRACE(x);
        // y = 30 is row 1. x = 243 gives column 10 and index 10 + 10 = 20, which exists but is
        // column 0 of row 2; x = -30 gives column -1 and index 9, the end of row 0. A check of the
        // index alone would accept both, so the column itself must be tested.
        placeMe(0, 1, x, 30);
        requests().sendPosition();
        EXPECT_TRUE(sent.empty());
    }
    // The last column still reports its own cell.
    placeMe(0, 1, 24 * 9 + 3, 30);
    // x = 219 gives column 9, index 19, the last one inside the grid, so the limit must not be
    // drawn one column too early.
    requests().sendPosition();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().b(0).s16(24 * 9 + 3).s16(30).bytes);
}

// ---------------------------------------------------------------- movement, map and travel

TEST_F(RequestCatalogueTest, MovementMapAndTravelRequests) {
    // The arguments are chosen to reveal the width of a field. 70000 does not fit in 16 bits, so
    // it comes back whole only from a 32-bit field, and 0x1E9 loses its high bits in the letter
    // request, leaving 0xE9. An empty body means the command alone is sent. The second argument of
    // changeZone must leave no trace in the message. Both harvest calls are expected to give the
    // same command and the same byte.
    expectCases({
        {"exit map special", [](RequestService& r) { r.exitMapSpecial(); }, -33, {}},
        {"exit map", [](RequestService& r) { r.exitMap(); }, -23, {}},
        {"map entered", [](RequestService& r) { r.sendMapEntered(); }, -39, {}},
        {"revive", [](RequestService& r) { r.requestRevive(); }, -15, {}},
        {"revive alternative", [](RequestService& r) { r.requestReviveAlternative(); }, -16, {}},
        {"change zone, the int not written", [](RequestService& r) { r.changeZone(3, 999); }, 21, Body().b(3).bytes},
        {"change zone -1", [](RequestService& r) { r.changeZone(-1); }, 21, Body().b(-1).bytes},
        {"zone list", [](RequestService& r) { r.requestZoneList(); }, 29, {}},
        {"travel target", [](RequestService& r) { r.chooseTravelTarget(4); }, -91, Body().b(4).bytes},
        {"travel screen done", [](RequestService& r) { r.sendTravelScreenDone(); }, -105, {}},
        {"harvest action", [](RequestService& r) { r.sendHarvestAction(2); }, -34, Body().b(2).bytes},
        {"harvest action second", [](RequestService& r) { r.sendHarvestActionSecond(2); }, -34, Body().b(2).bytes},
        {"elapsed seconds", [](RequestService& r) { r.sendElapsedSeconds(70000); }, -78, Body().i32(70000).bytes},
        {"letter: a zero byte, then the low 8 bits", [](RequestService& r) { r.sendLetter(0x1E9); }, -85,
         Body().b(0).b(0xE9).bytes},
        {"recovery items", [](RequestService& r) { r.requestRecoveryItems(); }, -114, {}},
        {"action kind", [](RequestService& r) { r.sendActionKind(5); }, 125, Body().b(5).bytes},
    });
}

TEST_F(RequestCatalogueTest, TheOwnCharacterReportsStatusCountsFourAndFive) {
    // Of these four kinds only 4 and 5 may lead to an action kind request; 1 and 6 lie on either
    // side of them as counter-examples. The next line starts kind 4 on another character, which
    // must not be reported at all.
    for (int kind : {1, 4, 5, 6}) me()->startStatusCount(kind);
    character(7)->startStatusCount(4);
    // The status effects' sheets are asked for too (-66); only the action kinds count here.
    std::vector<decltype(sent)::value_type> kinds;
    // Filters by command and keeps the order, so the first entry must be kind 4 and the second
    // kind 5.
    for (const auto& request : sent) {
        if (request.command == 125) kinds.push_back(request);
    }
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0].body, Body().b(4).bytes);
    EXPECT_EQ(kinds[1].body, Body().b(5).bytes);
}

// ---------------------------------------------------------------- NPC, menu and prompt

TEST_F(RequestCatalogueTest, NpcMenuAndPromptRequests) {
    // An id of 300 keeps its value in requestNpcMenu, which writes 16 bits, but becomes 300 - 256
    // = 44 in menu, which writes a byte. Form fields start with a count byte, while item slots
    // have no count and simply leave out empty entries, so a list of only empty entries gives an
    // empty body. For answerPrompt the kind decides which arguments are written: the character id
    // for 0, the two ints for 1 and 2, nothing more for 3. The four requests under -28 differ by
    // their first byte, and sendTextWithId writes the id before the text, the reverse of its
    // parameter order.
    expectCases({
        {"npc menu", [](RequestService& r) { r.requestNpcMenu(300); }, 33, Body().s16(300).bytes},
        {"npc menu 54", [](RequestService& r) { r.requestNpcMenu(54); }, 33, Body().s16(54).bytes},
        {"menu", [](RequestService& r) { r.menu(4, 2, 0); }, 22, Body().b(4).b(2).b(0).bytes},
        {"menu with a template id above 127: its low 8 bits", [](RequestService& r) { r.menu(300, 1, 0); }, 22,
         Body().b(44).b(1).b(0).bytes},
        {"npc option", [](RequestService& r) { r.chooseNpcOption(21, 3); }, 32, Body().s16(21).b(3).bytes},
        {"menu command", [](RequestService& r) { r.chooseMenuCommand(-2); }, 27, Body().s16(-2).bytes},
        {"input prompt", [](RequestService& r) { r.answerInputPrompt(9, "ab"); }, 88, Body().s16(9).utf("ab").bytes},
        {"input prompt, empty text", [](RequestService& r) { r.answerInputPrompt(300, ""); }, 88,
         Body().s16(300).utf("").bytes},
        {"form fields",
         [](RequestService& r) { r.sendFormFields({field("x"), field("yz")}); }, -125,
         Body().b(2).utf("x").utf("yz").bytes},
        {"no form fields: the single byte 0", [](RequestService& r) { r.sendFormFields({}); }, -125,
         Body().b(0).bytes},
        {"prompt kind 0: the character id", [](RequestService& r) { r.answerPrompt(0, 77, 1, 2); }, -57,
         Body().b(0).i32(77).bytes},
        {"prompt kind 1: the two ints", [](RequestService& r) { r.answerPrompt(1, 77, 1, 2); }, -57,
         Body().b(1).i32(1).i32(2).bytes},
        {"prompt kind 2: the two ints", [](RequestService& r) { r.answerPrompt(2, 77, 3, 4); }, -57,
         Body().b(2).i32(3).i32(4).bytes},
        {"prompt kind 3: the kind only", [](RequestService& r) { r.answerPrompt(3, 77, 3, 4); }, -57,
         Body().b(3).bytes},
        {"choice", [](RequestService& r) { r.answerChoice(1, 0, 70000); }, -59, Body().b(1).b(0).i32(70000).bytes},
        {"action 37", [](RequestService& r) { r.sendActionInt37(1); }, 37, Body().i32(1).bytes},
        {"action 77", [](RequestService& r) { r.sendActionInt77(2); }, 77, Body().i32(2).bytes},
        {"action 76", [](RequestService& r) { r.sendActionInt76(3); }, 76, Body().i32(3).bytes},
        {"action 53", [](RequestService& r) { r.sendActionText53("x"); }, 53, Body().utf("x").bytes},
        {"action 17", [](RequestService& r) { r.sendActionText17("y"); }, 17, Body().utf("y").bytes},
        {"action 50", [](RequestService& r) { r.sendAction50(); }, 50, {}},
        {"item slots, empty entries skipped",
         [](RequestService& r) { r.sendItemSlots({item(3), nullptr, item(200)}); }, 13, Body().b(3).b(200).bytes},
        {"item slots, all empty: no body", [](RequestService& r) { r.sendItemSlots({nullptr, nullptr}); }, 13, {}},
        {"text with id", [](RequestService& r) { r.sendTextWithId("z", 8); }, -28, Body().b(18).i32(8).utf("z").bytes},
        {"code 37", [](RequestService& r) { r.sendCode37(123456); }, -28, Body().b(37).i32(123456).bytes},
        {"number 39", [](RequestService& r) { r.sendNumber39(-5); }, -28, Body().b(39).i32(-5).bytes},
        {"code 41", [](RequestService& r) { r.sendCode41(7); }, -28, Body().b(41).i32(7).bytes},
    });
}

// ---------------------------------------------------------------- combat and skill

TEST_F(RequestCatalogueTest, AttackPicksItsCommandFromWhatWasHit) {
    // The direction is the last byte of an attack body, so it needs a known value before the
    // tables run.
    me()->direction = 1;
    // The lists that are filled select the command. With both, kind 1 gives -4 and kind 2 gives
    // 67, and the body is the monster count, a byte per monster id (300 becomes 44), a 32-bit id
    // per character and the direction; the number of characters is not written. An empty character
    // entry holds its place as -1. Monsters alone give 54 without a count, and kinds 1 and 5 make
    // no difference there. Characters alone give -60.
    expectCases({
        {"monsters and characters, kind 1",
         [](RequestService& r) { r.attack({monster(5), monster(300)}, {character(70000)}, 1); }, -4,
         Body().b(2).b(5).b(44).i32(70000).b(1).bytes},
        {"monsters and characters, kind 2",
         [](RequestService& r) { r.attack({monster(5)}, {character(1), character(2)}, 2); }, 67,
         Body().b(1).b(5).i32(1).i32(2).b(1).bytes},
        {"an empty character entry is -1",
         [](RequestService& r) { r.attack({monster(5)}, {nullptr, character(9)}, 1); }, -4,
         Body().b(1).b(5).i32(-1).i32(9).b(1).bytes},
        {"monsters only, with a monster id", [](RequestService& r) { r.attack({monster(7), monster(130)}, {}, 1); }, 54,
         Body().b(7).b(130).b(1).bytes},
        {"monsters only, a pet: 255 and its int id", [](RequestService& r) { r.attack({monster(300, true)}, {}, 1); },
         54, Body().b(0xFF).i32(300).b(1).bytes},
        {"monsters only, whatever the kind", [](RequestService& r) { r.attack({monster(7)}, {}, 5); }, 54,
         Body().b(7).b(1).bytes},
        {"characters only: an int id each", [](RequestService& r) { r.attack({}, {character(70000)}, 2); }, -60,
         Body().i32(70000).b(1).bytes},
    });
    // Same attack with the direction reversed, to show that the last byte is read from the
    // character and is not a constant 1.
    me()->direction = -1;
    expectCases({{"the own direction ends every form", [](RequestService& r) { r.attack({monster(7)}, {}, 1); }, 54,
                  Body().b(7).b(-1).bytes}});
}

TEST_F(RequestCatalogueTest, AttacksThatSendNothing) {
    SystemUtil::testMode = true;
    // Must exist before the calls, since the log lines checked at the end are written during them.
    Log::Capture capture;
    // Kind 0 sends nothing even for monsters alone, where kind 5 is accepted, and with both lists
    // filled kind 3 is refused too. An empty character entry is tolerated as -1 only next to
    // monsters; in a list of characters alone it drops the whole request, as an empty monster
    // entry does.
    expectNothingSent({
        {"kind 0", [](RequestService& r) { r.attack({monster(5)}, {character(1)}, 0); }},
        {"kind 0, monsters only", [](RequestService& r) { r.attack({monster(5)}, {}, 0); }},
        {"both lists, kind 3", [](RequestService& r) { r.attack({monster(5)}, {character(1)}, 3); }},
        {"empty lists", [](RequestService& r) { r.attack({}, {}, 1); }},
        {"characters only with an empty entry", [](RequestService& r) { r.attack({}, {character(1), nullptr}, 1); }},
        {"an empty monster entry", [](RequestService& r) { r.attack({nullptr}, {}, 1); }},
    });
    // The debug line with both counts comes first, whatever is sent.
    EXPECT_TRUE(capture.contains("attack 1 1"));
    // Comes from the row with two empty lists, so the debug line is written even when there is
    // nothing to attack.
    EXPECT_TRUE(capture.contains("attack 0 0"));
    // Shows that at least one of the rows above ends in a logged failure and not in a silent
    // return.
    EXPECT_TRUE(capture.contains("attack request failed"));
}

TEST_F(RequestCatalogueTest, SkillRequests) {
    // sendSkillAim takes no position argument; it reads these two values from the own character.
    me()->x = 300;
    me()->y = 120;
    // Ten slots, unset ones being -1. Only the first and the last get other values, so a missing
    // or shifted slot changes the bytes.
    ByteArray bar(10, -1);
    bar[0] = 6;
    bar[9] = 21;
    // The expected body is the ten slots in order, with no length in front.
    Body barBody;
    for (int8_t slot : bar) barBody.b(slot);
    // sendSkillState and sendSkillAim share command -45. The aim body starts with the byte 20 and
    // goes on with the skill, the own position, the direction and the target; without a focus the
    // target is sent as -1, -1 and not left out. The two character action requests share -30 in
    // the same way, with 63 and 64 as first byte.
    expectCases({
        {"skill state", [](RequestService& r) { r.sendSkillState(4); }, -45, Body().b(4).bytes},
        {"skill state 10", [](RequestService& r) { r.sendSkillState(10); }, -45, Body().b(10).bytes},
        {"skill aim at a target", [](RequestService& r) { r.sendSkillAim(3, -1, 500, 96); }, -45,
         Body().b(20).b(3).s16(300).s16(120).b(-1).s16(500).s16(96).bytes},
        {"skill aim without a focus", [](RequestService& r) { r.sendSkillAim(3, 1, -1, -1); }, -45,
         Body().b(20).b(3).s16(300).s16(120).b(1).s16(-1).s16(-1).bytes},
        {"select skill", [](RequestService& r) { r.selectSkill(300); }, 34, Body().s16(300).bytes},
        {"skill bar", [&](RequestService& r) { r.saveSkillBar(bar); }, -113, barBody.bytes},
        {"a longer list: the first ten", [&](RequestService& r) {
             ByteArray longer = bar;
             // An eleventh slot, which must be cut off: the expected body is still that of the
             // ten-slot bar.
             longer.push_back(99);
             r.saveSkillBar(longer);
         }, -113, barBody.bytes},
        {"character info", [](RequestService& r) { r.requestCharacterInfo(70000); }, -79, Body().i32(70000).bytes},
        {"character actions", [](RequestService& r) { r.requestCharacterActions(70000); }, -30,
         Body().b(63).i32(70000).bytes},
        {"character action", [](RequestService& r) { r.chooseCharacterAction(5, 300); }, -30,
         Body().b(64).i32(5).s16(300).bytes},
    });
    // Nine slots are one too few. The list is neither padded nor sent short; the call is dropped.
    expectNothingSent({{"a skill bar shorter than the first bar", [](RequestService& r) {
                            r.saveSkillBar(ByteArray(9, 1));
                        }}});
}

// ---------------------------------------------------------------- item, shop and trade

TEST_F(RequestCatalogueTest, ItemShopAndTradeRequests) {
    // Several bodies depend on their arguments. useItem adds the 16-bit template id only when the
    // slot is 255 or -1, both written as the byte 255. buyItem adds the count only from 2 upwards,
    // so 0, 1 and no count give the same body. sendPanelChoice103 leaves out a value of 255. Shop
    // exchange and trade steps write only the arguments their kind uses: exchange 4 drops the id
    // and cuts 260 to 260 - 256 = 4. combine writes a count before the slots, but action 0 ignores
    // the items and sends a single 0.
    expectCases({
        {"use item from a bag slot", [](RequestService& r) { r.useItem(0, 1, 12, -1); }, -43,
         Body().b(0).b(1).b(12).bytes},
        {"use item by template: slot 255", [](RequestService& r) { r.useItem(0, 1, 255, 300); }, -43,
         Body().b(0).b(1).b(255).s16(300).bytes},
        {"use item by template: slot -1", [](RequestService& r) { r.useItem(255, 255, -1, -1); }, -43,
         Body().b(255).b(255).b(255).s16(-1).bytes},
        {"item action", [](RequestService& r) { r.sendItemAction(4, 7); }, -40, Body().b(4).b(7).bytes},
        {"item action, slot above 127", [](RequestService& r) { r.sendItemAction(1, 200); }, -40,
         Body().b(1).b(200).bytes},
        {"sell step", [](RequestService& r) { r.sendSellStep(0, 1, 15); }, 7, Body().b(0).b(1).s16(15).bytes},
        {"sell step confirmed", [](RequestService& r) { r.sendSellStep(1, 1, 300); }, 7,
         Body().b(1).b(1).s16(300).bytes},
        {"buy one: no count", [](RequestService& r) { r.buyItem(0, 300, 1); }, 6, Body().b(0).s16(300).bytes},
        {"buy without a count", [](RequestService& r) { r.buyItem(2, 5); }, 6, Body().b(2).s16(5).bytes},
        {"buy a count of 0: no count", [](RequestService& r) { r.buyItem(1, 5, 0); }, 6, Body().b(1).s16(5).bytes},
        {"buy two: the count", [](RequestService& r) { r.buyItem(1, 5, 2); }, 6, Body().b(1).s16(5).s16(2).bytes},
        {"buy many", [](RequestService& r) { r.buyItem(0, 300, 999); }, 6, Body().b(0).s16(300).s16(999).bytes},
        {"shop exchange 0", [](RequestService& r) { r.sendShopExchange(0, 300, 1, 70000, 2); }, -100,
         Body().b(0).s16(300).b(1).i32(70000).i32(2).bytes},
        {"shop exchange 1", [](RequestService& r) { r.sendShopExchange(1, 300, 1, 2, 3); }, -100,
         Body().b(1).s16(300).bytes},
        {"shop exchange 2", [](RequestService& r) { r.sendShopExchange(2, 9, 1, 2, 3); }, -100,
         Body().b(2).s16(9).bytes},
        {"shop exchange 3", [](RequestService& r) { r.sendShopExchange(3, 9, 1, 500, 3); }, -100,
         Body().b(3).s16(9).b(1).i32(500).bytes},
        {"shop exchange 4: the tab and the low 8 bits of the value",
         [](RequestService& r) { r.sendShopExchange(4, 9, 2, 260, 3); }, -100, Body().b(4).b(2).b(4).bytes},
        {"shop exchange 5", [](RequestService& r) { r.sendShopExchange(5, 9, 1, 2, 3); }, -100,
         Body().b(5).s16(9).bytes},
        {"shop exchange 6: the kind only", [](RequestService& r) { r.sendShopExchange(6, 9, 1, 2, 3); }, -100,
         Body().b(6).bytes},
        {"panel choice without a value", [](RequestService& r) { r.sendPanelChoice103(0, 255); }, -103,
         Body().b(0).bytes},
        {"panel choice with a value", [](RequestService& r) { r.sendPanelChoice103(2, 7); }, -103,
         Body().b(2).b(7).bytes},
        {"trade invite", [](RequestService& r) { r.sendTradeStep(0, 70000, 1, 2); }, -86, Body().b(0).i32(70000).bytes},
        {"trade 1", [](RequestService& r) { r.sendTradeStep(1, 8, 1, 2); }, -86, Body().b(1).i32(8).bytes},
        {"trade offer", [](RequestService& r) { r.sendTradeStep(2, 8, 255, 100000); }, -86,
         Body().b(2).b(255).i32(100000).bytes},
        {"trade 3: one byte", [](RequestService& r) { r.sendTradeStep(3, 8, 1, 2); }, -86, Body().b(3).bytes},
        {"trade 4", [](RequestService& r) { r.sendTradeStep(4, 8, 6, 2); }, -86, Body().b(4).b(6).bytes},
        {"trade 7", [](RequestService& r) { r.sendTradeStep(7, 8, 6, 2); }, -86, Body().b(7).bytes},
        {"combine", [](RequestService& r) { r.combine(1, {item(2), item(9)}); }, -81, Body().b(1).b(2).b(2).b(9).bytes},
        {"combine nothing", [](RequestService& r) { r.combine(1, {}); }, -81, Body().b(1).b(0).bytes},
        {"combine action 0: the byte 0", [](RequestService& r) { r.combine(0, {item(2)}); }, -81, Body().b(0).bytes},
        {"pick up", [](RequestService& r) { r.pickUpItem(300); }, -20, Body().s16(300).bytes},
        {"raise stat", [](RequestService& r) { r.raiseStat(2, 100); }, -30, Body().b(16).b(2).s16(100).bytes},
        {"panel value", [](RequestService& r) { r.sendPanelValue118(-1); }, -118, Body().i32(-1).bytes},
        {"code 104", [](RequestService& r) { r.sendCode104(123456); }, -104, Body().i32(123456).bytes},
    });
}

TEST_F(RequestCatalogueTest, NoItemIsUsedWhileTheOwnCharacterIsDead) {
    // The state is read by useItem itself, so a caller does not have to check it.
    me()->actionState = Character::STATE_DEAD;
    // Covers both body forms, by slot and by template, since the check has to come before the
    // choice between them.
    expectNothingSent({
        {"by slot", [](RequestService& r) { r.useItem(0, 1, 12, -1); }},
        {"by template", [](RequestService& r) { r.useItem(0, 1, 255, 300); }},
    });
    // Dying is not dead yet.
    me()->actionState = Character::STATE_DYING;
    // The same call as in the refused slot row now gives its usual three bytes, so only the dead
    // state blocks it.
    expectCases({{"dying", [](RequestService& r) { r.useItem(0, 1, 12, -1); }, -43, Body().b(0).b(1).b(12).bytes}});
}

// ---------------------------------------------------------------- clan, player lists and chat

TEST_F(RequestCatalogueTest, ClanPlayerListAndChatRequests) {
    // The text length counts bytes, not characters: the two characters of the UTF-8 line take
    // three bytes, hence s16(3). An empty search or setting text still writes its zero length. A
    // clan setting carries value and text for kinds 2 and 4 only. The two player list requests
    // follow different rules: number 80 leaves out an id of -1 whatever the kind, while number 99
    // goes by the kind, so kind 2 writes even -1 and kind 3 drops 44.
    expectCases({
        {"chat", [](RequestService& r) { r.chat("hello"); }, 44, Body().utf("hello").bytes},
        {"chat in UTF-8 bytes", [](RequestService& r) { r.chat("h\xC3\xA9"); }, 44,
         Body().s16(3).b('h').b(0xC3).b(0xA9).bytes},
        {"private chat", [](RequestService& r) { r.sendPrivateChat("hi", 70000); }, -72,
         Body().i32(70000).utf("hi").bytes},
        {"chat text 71", [](RequestService& r) { r.sendChatText71("t"); }, -71, Body().utf("t").bytes},
        {"clan notice 0: the text", [](RequestService& r) { r.sendClanNotice(0, "news", 5); }, -51,
         Body().b(0).utf("news").bytes},
        {"clan notice 1: the single byte 1", [](RequestService& r) { r.sendClanNotice(1, "news", 5); }, -51,
         Body().b(1).bytes},
        {"clan notice 2: the id", [](RequestService& r) { r.sendClanNotice(2, "news", 70000); }, -51,
         Body().b(2).i32(70000).bytes},
        {"clan notice answer", [](RequestService& r) { r.answerClanNotice(12); }, -54, Body().i32(12).bytes},
        {"clan request answer", [](RequestService& r) { r.answerClanRequest(12, 1); }, -49,
         Body().i32(12).b(1).bytes},
        {"clan request 55", [](RequestService& r) { r.sendClanRequest55(); }, -55, {}},
        {"clan members", [](RequestService& r) { r.requestClanMembers(70000); }, -50, Body().i32(70000).bytes},
        {"clan member action", [](RequestService& r) { r.sendClanMemberAction(8, 0); }, -56, Body().i32(8).b(0).bytes},
        {"clan search", [](RequestService& r) { r.searchClans(""); }, -47, Body().utf("").bytes},
        {"clan setting 2", [](RequestService& r) { r.sendClanSetting(2, 9, "name"); }, -46,
         Body().b(2).b(9).utf("name").bytes},
        {"clan setting 4", [](RequestService& r) { r.sendClanSetting(4, 200, ""); }, -46,
         Body().b(4).b(200).utf("").bytes},
        {"clan setting 1: the kind only", [](RequestService& r) { r.sendClanSetting(1, 9, "x"); }, -46,
         Body().b(1).bytes},
        {"clan setting 3: the kind only", [](RequestService& r) { r.sendClanSetting(3, 9, "x"); }, -46,
         Body().b(3).bytes},
        {"ranking list", [](RequestService& r) { r.requestRankingList("Top", 2); }, -96, Body().utf("Top").b(2).bytes},
        {"player list 80 with an id", [](RequestService& r) { r.sendPlayerList80(1, 70000); }, -80,
         Body().b(1).i32(70000).bytes},
        {"player list 80, kind 1 and id -1: the kind only", [](RequestService& r) { r.sendPlayerList80(1, -1); },
         -80, Body().b(1).bytes},
        {"player list 80, kind 0 and id -1", [](RequestService& r) { r.sendPlayerList80(0, -1); }, -80,
         Body().b(0).bytes},
        {"player list 99, kind 0", [](RequestService& r) { r.sendPlayerList99(0, -1); }, -99, Body().b(0).bytes},
        {"player list 99, kind 1", [](RequestService& r) { r.sendPlayerList99(1, 44); }, -99,
         Body().b(1).i32(44).bytes},
        {"player list 99, kind 2", [](RequestService& r) { r.sendPlayerList99(2, -1); }, -99,
         Body().b(2).i32(-1).bytes},
        {"player list 99, kind 3", [](RequestService& r) { r.sendPlayerList99(3, 44); }, -99, Body().b(3).bytes},
        {"player action 18", [](RequestService& r) { r.sendPlayerAction18(70000); }, 18, Body().i32(70000).bytes},
    });
}

// The chat commands are asked in list order, and the first one that returns true ends the chain
// and keeps the line from being sent.
TEST_F(RequestCatalogueTest, AChatLineTakenByAChatCommandIsNotSent) {
    std::vector<std::string> asked;
    // Makes a chat command that notes its name and returns a fixed answer. The returned lambda
    // copies name and takes, because they are parameters that end with this call; asked is held by
    // reference and outlives the commands' use in the loop below.
    auto handler = [&](const std::string& name, bool takes) {
        return [&asked, name, takes](const std::string&) {
            asked.push_back(name);
            return takes;
        };
    };
    // The three flags are the answers of the commands; asked lists the ones that must have been
    // called, in order.
    struct ChainCase {
        const char* name;
        bool travel, assist, train;
        std::vector<std::string> asked;
        bool sends;
    };
    // In the map travel row the other two would take the line as well, so only stopping at the
    // first taker explains the short list. The rows where nobody takes the line and where the
    // training takes it ask the same three commands and differ only in whether the line is sent.
    const std::vector<ChainCase> cases = {
        {"no command takes it", false, false, false, {"travel", "assist", "train"}, true},
        {"map travel takes it: the assist never sees it", true, true, true, {"travel"}, false},
        {"the assist takes it", false, true, true, {"travel", "assist"}, false},
        {"the training takes it", false, false, true, {"travel", "assist", "train"}, false},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        sent.clear();
        // Replaces the whole static list, so no command set up elsewhere can take the line; the
        // order here is the order of asking.
        RequestService::chatCommands = {handler("travel", c.travel), handler("assist", c.assist),
                                        handler("train", c.train)};
        requests().chat("line");
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(sent.size(), c.sends ? 1u : 0u);
    }
}

// ---------------------------------------------------------------- task, reward, companion

TEST_F(RequestCatalogueTest, TaskRewardCompanionAndMiniGameRequests) {
    // Here too optional values are left out and not sent as 0 or -1: a mission id of -1 gives the
    // kind alone. sendCatchGameStep decides by the low 8 bits, so 256, whose low byte is 0, is
    // left out just like 0, while 17 is written. requestOwnText is different and writes its 0 as a
    // byte.
    expectCases({
        {"claim achievement", [](RequestService& r) { r.claimAchievement(3); }, -76, Body().b(3).bytes},
        {"mission action with id -1: the kind only", [](RequestService& r) { r.sendMissionAction(0, -1); }, 127,
         Body().b(0).bytes},
        {"mission action with an id", [](RequestService& r) { r.sendMissionAction(1, 300); }, 127,
         Body().b(1).s16(300).bytes},
        {"reward list", [](RequestService& r) { r.requestRewardList(); }, 103, {}},
        {"claim reward", [](RequestService& r) { r.claimReward(70000); }, 105, Body().i32(70000).bytes},
        {"catch game, value 0: the kind only", [](RequestService& r) { r.sendCatchGameStep(1, 0); }, -127,
         Body().b(1).bytes},
        {"catch game, a value of 256 has low bits 0", [](RequestService& r) { r.sendCatchGameStep(2, 256); }, -127,
         Body().b(2).bytes},
        {"catch game with a value", [](RequestService& r) { r.sendCatchGameStep(2, 17); }, -127,
         Body().b(2).b(17).bytes},
        {"own text", [](RequestService& r) { r.requestOwnText(0); }, 112, Body().b(0).bytes},
        {"companion", [](RequestService& r) { r.requestCompanion(); }, -107, {}},
        {"panel choice 108", [](RequestService& r) { r.sendPanelChoice108(5); }, -108, Body().b(5).bytes},
        {"system list choice", [](RequestService& r) { r.sendSystemListChoice69(); }, 69, {}},
    });
}

// ---------------------------------------------------------------- failures

TEST_F(RequestCatalogueTest, ARequestThatCannotBeSentIsLoggedAndDropped) {
    SystemUtil::testMode = true;
    Log::Capture capture;
    // Longer than any 16-bit length can express, since 65535 is the largest, so no valid length
    // field exists for it.
    const std::string tooLong(70000, 'a');
    // The form and the combine have a good entry before the empty one, so the failure may come
    // after part of the body is known; the request must still be dropped as a whole. The too-long
    // texts go through four different calls.
    expectNothingSent({
        {"a chat line too long for its length field", [&](RequestService& r) { r.chat(tooLong); }},
        {"a private line too long", [&](RequestService& r) { r.sendPrivateChat(tooLong, 1); }},
        {"a form with an empty field", [](RequestService& r) { r.sendFormFields({field("a"), nullptr}); }},
        {"a combine with an empty entry", [](RequestService& r) { r.combine(1, {item(1), nullptr}); }},
        {"a clan notice too long", [&](RequestService& r) { r.sendClanNotice(0, tooLong, 0); }},
        {"a ranking title too long", [&](RequestService& r) { r.requestRankingList(tooLong, 1); }},
    });
    // A failure may be logged with either phrase. The sum of 6 equals the number of rows, so one
    // line per dropped request is expected.
    EXPECT_EQ(capture.count("request not sent") + capture.count("request failed"), 6u);
    // The service is on the game session again and the next request goes out.
    EXPECT_EQ(requests().session, std::static_pointer_cast<Session>(GameSession::getInstance()));
    // An ordinary request after six failures. The exact body comparison below would also reveal
    // bytes left over from a dropped one.
    requests().chat("next");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().utf("next").bytes);
}

}  // namespace
}  // namespace rpg
