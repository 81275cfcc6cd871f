// The roads before the world in a real window, as a new player meets them: the first start
// and a later one on the same folder, guest play and the character list's keys, the saved
// accounts, the start menu's display menu and sound icon, and a start without a server.
// What a step did is read in the requests that reached the server, or, where a step only
// changes the screen, in the window's pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "RealWindow.h"
#include "platform/Files.h"
#include "platform/Png.h"

namespace rpg {
namespace {

using test::ProtocolPeer;
using platform::PixelBuffer;

// A box of the frame (the 1024 x 600 layout), in its pixels.
struct Box {
    int x, y, w, h;
};

class StartRoadsWindowTest : public test::RealWindowRoads {
protected:
    // The client as ./run starts it: without --window its window opens at the size the
    // player gave it last (1024 x 600 the first time), the layout still 1024 x 600; with
    // `port` another server's address.
    void launchAsRun(std::optional<int> port = std::nullopt, bool fixedWindow = false) {
        const std::string log = (data->path() / "client.log").string();
        const std::string command =
            "exec env DISPLAY=" + display +
            " SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software ASAN_OPTIONS=detect_leaks=0 '" + clientBinary() +
            "' --server 127.0.0.1:" + std::to_string(port ? *port : int(peer->port())) + " --data-dir '" +
            (data->path() / "data").string() + "'" +
            (fixedWindow ? " --window " + std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) : std::string()) +
            " >>'" + log + "' 2>&1";
        client = std::make_unique<test::BackgroundProcess>(std::vector<std::string>{"sh", "-c", command});
        for (int i = 0; i < 60 * test::LOAD_FACTOR && window.empty(); ++i) {
            pause(250);
            const test::ProcessResult found = xdo({"search", "--onlyvisible", "--name", "Realm Client"});
            if (found.exitCode == 0 && !found.output.empty()) window = found.output.substr(0, found.output.find('\n'));
        }
        ASSERT_FALSE(window.empty()) << "no client window";
        ASSERT_TRUE(client->running());
        xdo({"windowmove", window, "0", "0"});
        xdo({"windowfocus", "--sync", window});
        pause(500);
        followWindow();
    }

    // The window's size as the X server has it.
    std::pair<int, int> windowGeometry() const {
        const test::ProcessResult shape = xdo({"getwindowgeometry", "--shell", window});
        int width = 0, height = 0;
        std::istringstream lines(shape.output);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("WIDTH=", 0) == 0) width = std::atoi(line.c_str() + 6);
            if (line.rfind("HEIGHT=", 0) == 0) height = std::atoi(line.c_str() + 7);
        }
        return {width, height};
    }
    // Clicks and pixels follow the window's size (a chosen size changes it).
    void followWindow() {
        const auto [width, height] = windowGeometry();
        if (width > 0 && height > 0) {
            run.windowWidth = width;
            run.windowHeight = height;
        }
    }
    // Waits (in real time) until the window has this size.
    bool waitForWindowSize(int width, int height, int seconds = 5) {
        for (int i = 0; i < seconds * 10 * test::LOAD_FACTOR; ++i) {
            if (windowGeometry() == std::make_pair(width, height)) {
                followWindow();
                return true;
            }
            pause(100);
        }
        return false;
    }

    // Resizes the window to the road's size, as a player drags it, when that is not the
    // layout's.
    void resizeToTheRoads() {
        const test::WindowRun road = GetParam();
        if (road.windowWidth == WIDTH && road.windowHeight == HEIGHT) return;
        xdo({"windowsize", window, std::to_string(road.windowWidth), std::to_string(road.windowHeight)});
        ASSERT_TRUE(waitForWindowSize(road.windowWidth, road.windowHeight));
        pause(1000);
    }

    // Keeps a picture of the window under the road's name (the window's size may have
    // changed on the road).
    void keep(const std::string& name) {
        const test::WindowRun road = GetParam();
        const bool plain = !road.usedFolder && road.windowWidth == WIDTH && road.windowHeight == HEIGHT;
        const auto path = data->path() / (name + (plain ? "" : "-" + road.name()) + ".png");
        test::runProcess({"import", "-window", window, path.string()}, {"DISPLAY=" + display}, 30);
        test::keepScreenshot(path);
    }

    // Keeps the last picture grab() took (the one a waitForPicture that held saw) under the
    // road's name: for a step that passes sooner than another picture could be taken.
    void keepLastGrab(const std::string& name) {
        const test::WindowRun road = GetParam();
        const bool plain = !road.usedFolder && road.windowWidth == WIDTH && road.windowHeight == HEIGHT;
        const auto path = data->path() / (name + (plain ? "" : "-" + road.name()) + ".png");
        std::error_code error;
        std::filesystem::copy_file(data->path() / "grab.png", path, std::filesystem::copy_options::overwrite_existing,
                                   error);
        if (!error) test::keepScreenshot(path);
    }

    // What the X server shows of the window now.
    PixelBuffer grab() {
        const auto path = data->path() / "grab.png";
        test::runProcess({"import", "-window", window, path.string()}, {"DISPLAY=" + display}, 30);
        const auto bytes = platform::Files::readFile(path.string());
        if (!bytes) return {};
        return platform::decodeImage(bytes->data(), bytes->size(), 100'000'000).value_or(PixelBuffer{});
    }
    // The colour (0xRRGGBB) the window shows at a point of the frame.
    uint32_t colourAt(const PixelBuffer& picture, int x, int y) const {
        const auto [wx, wy] = inWindow(x, y);
        if (wx < 0 || wy < 0 || wx >= picture.width || wy >= picture.height) return 0;
        return picture.at(wx, wy) >> 8;
    }
    static bool near(uint32_t a, uint32_t b, int tolerance = 24) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
        }
        return true;
    }
    // The share of a frame box's pixels that differ between two pictures of the window.
    double changedShare(const PixelBuffer& a, const PixelBuffer& b, Box box) const {
        int changed = 0, total = 0;
        for (int y = box.y; y < box.y + box.h; y += 2) {
            for (int x = box.x; x < box.x + box.w; x += 2) {
                ++total;
                changed += !near(colourAt(a, x, y), colourAt(b, x, y), 40);
            }
        }
        return total == 0 ? 1.0 : double(changed) / total;
    }
    // The share of a frame box's pixels near a colour.
    double shareOf(const PixelBuffer& picture, Box box, uint32_t colour, int tolerance = 24) const {
        int hits = 0, total = 0;
        for (int y = box.y; y < box.y + box.h; y += 2) {
            for (int x = box.x; x < box.x + box.w; x += 2) {
                ++total;
                hits += near(colourAt(picture, x, y), colour, tolerance);
            }
        }
        return total == 0 ? 0.0 : double(hits) / total;
    }
    // Waits (in real time) for the window to show what `shows` looks for.
    bool waitForPicture(const std::function<bool(const PixelBuffer&)>& shows, int seconds = 10) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds * test::LOAD_FACTOR);
        while (std::chrono::steady_clock::now() < limit) {
            const PixelBuffer picture = grab();
            if (!picture.empty() && shows(picture)) return true;
            pause(150);
        }
        return false;
    }

    // The panels' cream and the chosen entry's gold.
    static constexpr uint32_t CREAM = 0xFEE4C6;
    static constexpr uint32_t GOLD = 0xF4BD57;
    // The start menu's panel (beside its entries) and its entries (C of them).
    static constexpr Box MENU_PANEL{300, 160, 40, 300};
    static Box entryBox(int entry, int count) {
        const int top = 2 * (300 / 2 - count * 15 + 28 + 30 * entry);
        return {370, top + 10, 80, 24};
    }
    // Beside the middle panels (the start menu's, the login's, the account editor's), inside
    // the wide ones (the character list's, the account list's).
    static constexpr Box WIDE_PANEL{210, 280, 40, 80};
    // The start menu's "Accounts" button at the bottom left.
    static constexpr Box ACCOUNTS_BUTTON{24, 552, 20, 8};
    static constexpr uint32_t BUTTON = 0xE7D1A6;
    bool startMenuShows(const PixelBuffer& picture) const {
        return shareOf(picture, MENU_PANEL, CREAM) > 0.9 && shareOf(picture, WIDE_PANEL, CREAM) < 0.2 &&
               shareOf(picture, ACCOUNTS_BUTTON, BUTTON, 40) > 0.8;
    }
    bool widePanelShows(const PixelBuffer& picture) const {
        return shareOf(picture, {300, 300, 40, 120}, CREAM) > 0.9 && shareOf(picture, WIDE_PANEL, CREAM) > 0.9;
    }
    // The login form's panel left of its fields, or the account editor's.
    bool formShows(const PixelBuffer& picture) const {
        return shareOf(picture, {336, 290, 6, 50}, CREAM) > 0.9 && shareOf(picture, WIDE_PANEL, CREAM) < 0.2 &&
               shareOf(picture, ACCOUNTS_BUTTON, BUTTON, 40) < 0.2;
    }
    bool entryChosen(const PixelBuffer& picture, int entry, int count) const {
        return shareOf(picture, entryBox(entry, count), GOLD, 48) > 0.6;
    }
    // A box in the middle of the screen, left of the start menu's panel: the box that tells
    // what went wrong (or asks) covers it.
    static constexpr Box MESSAGE_BOX{180, 480, 60, 20};
    static constexpr uint32_t MESSAGE_CREAM = 0xEFE5C2;
    bool messageShows(const PixelBuffer& picture) const { return shareOf(picture, MESSAGE_BOX, MESSAGE_CREAM) > 0.9; }

    // The display menu: a bar of eight boxes, the chosen one gold. It stands along the
    // bottom, or higher where it would cover the start menu's "Settings".
    static Box displayEntryBox(int entry, int y) { return {38 + 120 * entry, y, 8, 40}; }  // left of its caption
    // The top of a band where the bar shows (its boxes beside the start menu's panel are
    // light where the meadow is green; the middle ones cover the panel, cream on cream), or
    // none.
    std::optional<int> displayBarAt(const PixelBuffer& picture) const {
        for (int y = 300; y <= 550; y += 10) {
            bool all = true;
            for (int entry : {0, 1, 6, 7}) {
                const Box box = displayEntryBox(entry, y);
                int light = 0, total = 0;
                for (int py = box.y; py < box.y + box.h; py += 2) {
                    for (int px = box.x; px < box.x + box.w; px += 2) {
                        const uint32_t c = colourAt(picture, px, py);
                        ++total;
                        light += (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) > 0xA0;
                    }
                }
                all = all && light >= total * 9 / 10;
            }
            if (all) return y;
        }
        return std::nullopt;
    }
    bool displayMenuShows(const PixelBuffer& picture) const { return displayBarAt(picture).has_value(); }
    int chosenDisplayEntry(const PixelBuffer& picture) const {
        const std::optional<int> y = displayBarAt(picture);
        if (!y) return -1;
        // Gold, where the others are pale.
        for (int entry = 0; entry < 8; ++entry) {
            const Box box = displayEntryBox(entry, *y);
            int gold = 0, total = 0;
            for (int py = box.y; py < box.y + box.h; py += 2) {
                for (int px = box.x; px < box.x + box.w; px += 2) {
                    const uint32_t c = colourAt(picture, px, py);
                    ++total;
                    gold += (c >> 16) > 0xE0 && int(c >> 16) - int(c & 0xFF) > 80;
                }
            }
            if (gold > total * 6 / 10) return entry;
        }
        return -1;
    }
    // The display menu by the start menu's "Settings" (the selected entry) and Return; at a
    // zoom other than the layout's it is drawn elsewhere and is not looked for.
    void openDisplayMenu(bool look = true) {
        key("Return", 1200);
        if (!look) return;
        const bool shown = waitForPicture([this](const PixelBuffer& p) { return displayMenuShows(p); }, 5);
        if (!shown) keep("start-display-menu-missing");
        ASSERT_TRUE(shown) << "no display menu";
    }
    // From the display menu's chosen entry (`from`, or the one the picture shows) to `entry`
    // by the arrows, then Return.
    void chooseDisplayEntry(int entry, std::optional<int> from = std::nullopt) {
        const int start = from ? *from : chosenDisplayEntry(grab());
        ASSERT_GE(start, 0) << "no display menu entry is chosen";
        for (int i = start; i < entry; ++i) key("Right", 250);
        for (int i = start; i > entry; --i) key("Left", 250);
        if (!from) {
            ASSERT_TRUE(waitForPicture([this, entry](const PixelBuffer& p) { return chosenDisplayEntry(p) == entry; }, 3))
                << "the arrows did not reach entry " << entry;
        }
        key("Return", 1500);
    }
    static std::pair<int, int> displayEntrySize(int entry) {
        return entry == 0 ? std::pair{1024, 600} : entry == 1 ? std::pair{1280, 720} : std::pair{1920, 1080};
    }
    // The sound icon, third of the icons at the top right.
    static constexpr Box SOUND_ICON{832, 22, 42, 42};

    static bool listAsked(const ProtocolPeer::Frame& f) { return f.command == -38 && f.body.empty(); }
    static bool characterChosen(const ProtocolPeer::Frame& f) { return f.command == -38 && f.body.size() == 4; }

    // The first start: the splash, the "Download" offer, the download by its button, the
    // start menu.
    void firstStartByTheOffer() {
        // The splash picture on its white shows for 30 ticks (0.6 s): the picture kept is the
        // one that showed it, as one taken after it would show the spinner that follows. A
        // loaded machine's screenshots can miss so short a screen (the splash's own drawing
        // is checked headless): then the road keeps what shows and goes on.
        if (waitForPicture([this](const PixelBuffer& p) { return near(colourAt(p, 40, 40), 0xFFFFFF, 8); }, 10)) {
            keepLastGrab("start-splash");
        } else {
            std::printf("the white splash was not caught on screen\n");
            shoot("start-splash");
        }
        ASSERT_NO_FATAL_FAILURE(resizeToTheRoads());
        ASSERT_TRUE(waitForCommand(-29)) << describe();
        ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) {
            return shareOf(p, {484, 404, 10, 8}, 0xE2CA9C, 32) > 0.8 && !startMenuShows(p);
        })) << "no Download offer";
        keep("start-download-offer");
        for (int attempt = 0; attempt < 3; ++attempt) {
            click(512, 416, 1500);
            if (waitForRequest(downloadAsked, 5)) break;
        }
        ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); }, 20)) << describe();
        pause(1000);
        keep("start-menu-first");
    }

    // Play as a guest (or on as the stored one) into the meadow.
    void playIntoTheWorld(const std::string& shot) {
        size_t before = frameCount();
        key("Return", 1500);
        ASSERT_TRUE(waitForRequest(listAsked, 20, before)) << describe();
        pause(1500);
        before = frameCount();
        key("Return", 1500);
        ASSERT_TRUE(waitForRequest(characterChosen, 20, before)) << describe();
        pause(6000);  // the map, then Bo coming down by capsule
        keep(shot);
    }
};

// Where the figures stand as the meadow opens: the warden, Ann (where she arrives) and Bo.
constexpr Box WARDEN_BOX{172, 392, 40, 60};
constexpr Box ANN_BOX{332, 416, 40, 60};
constexpr Box BO_BOX{512, 416, 40, 60};

// The first start goes by the splash and the download offer to the start menu, whose globe
// says in a box that no browser could be started; the guest plays into the meadow. A later
// start on the same folder goes to the start menu without a download, and its meadow shows
// the same figures as the first start's.
TEST_P(StartRoadsWindowTest, TheFirstStartAndALaterOneShowTheSameWorld) {
    ASSERT_NO_FATAL_FAILURE(launchAsRun(std::nullopt, true));
    ASSERT_NO_FATAL_FAILURE(firstStartByTheOffer());

    // The globe: no browser under Xvfb, so the box with the address.
    PixelBuffer before = grab();
    EXPECT_FALSE(messageShows(before));
    click(784, 42, 1500);
    EXPECT_TRUE(waitForPicture([this](const PixelBuffer& p) { return messageShows(p); }, 5)) << "no box for the web link";
    keep("start-globe-box");
    click(512, 524, 1500);  // its OK
    EXPECT_TRUE(waitForPicture([this](const PixelBuffer& p) { return !messageShows(p) && startMenuShows(p); }, 5));

    ASSERT_NO_FATAL_FAILURE(playIntoTheWorld("start-world-first"));
    const PixelBuffer firstWorld = grab();

    quit();
    const size_t before2 = frameCount();
    ASSERT_NO_FATAL_FAILURE(launchAsRun(std::nullopt, true));
    // The splash is white for its first 30 ticks, then black behind a spinner until the server
    // answers: a slow start's first picture may already be the black one.
    ASSERT_TRUE(waitForPicture(
        [this](const PixelBuffer& p) {
            return near(colourAt(p, 40, 40), 0xFFFFFF, 8) || near(colourAt(p, 40, 40), 0x000000, 8);
        },
        10))
        << "no splash on the later start";
    ASSERT_NO_FATAL_FAILURE(resizeToTheRoads());
    ASSERT_TRUE(waitForCommand(-29, 20, before2)) << describe();
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); }, 15)) << "no start menu";
    EXPECT_FALSE(waitForRequest(downloadAsked, 1, before2)) << "the later start downloaded the data pack again";
    keep("start-menu-later");
    ASSERT_NO_FATAL_FAILURE(playIntoTheWorld("start-world-later"));
    const PixelBuffer laterWorld = grab();

    // The figures move a little as they stand; a figure not drawn leaves its box to the
    // meadow behind it.
    for (const auto& [name, box] : {std::pair{"the warden", WARDEN_BOX}, {"Ann", ANN_BOX}, {"Bo", BO_BOX}}) {
        EXPECT_LT(changedShare(firstWorld, laterWorld, box), 0.3) << name << " is not drawn as on the first start";
    }
}

// The start menu's arrows move the highlight; "Play" logs in as a guest and the character
// list shows Ann. On the list F2 goes back to the start menu, Escape leaves it too, and F1
// selects Ann into the meadow. (The login form's road, typed account and all, is walked by
// FieldFocusRoadTest.)
TEST_P(StartRoadsWindowTest, PlayAsAGuestAndTheCharacterListsKeys) {
    ASSERT_NO_FATAL_FAILURE(reachStartMenu());
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); })) << "no start menu";
    EXPECT_TRUE(entryChosen(grab(), 0, 4)) << "the start menu opens on Play";
    key("Down", 600);
    PixelBuffer picture = grab();
    EXPECT_TRUE(entryChosen(picture, 1, 4) && !entryChosen(picture, 0, 4)) << "Down moved the highlight to Login";
    keep("start-menu-down");
    key("Up", 600);
    EXPECT_TRUE(entryChosen(grab(), 0, 4)) << "Up moved it back to Play";

    size_t before = frameCount();
    key("Return", 1500);  // Play: a guest
    EXPECT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return f.command == -101; }, 20, before))
        << "a guest account asked for; " << describe();
    ASSERT_TRUE(waitForRequest(listAsked, 20, before)) << describe();
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return widePanelShows(p); })) << "no character list";
    pause(1000);
    keep("start-character-list");

    // F2 goes back; the start menu's first entry now continues as that guest.
    key("F2", 1500);
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); })) << "F2 did not go back";
    keep("start-menu-after-f2");
    before = frameCount();
    key("Return", 1500);
    ASSERT_TRUE(waitForRequest(listAsked, 20, before)) << describe();
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return widePanelShows(p); })) << "no character list";

    // Escape leaves it as well.
    key("Escape", 1500);
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); })) << "Escape did not leave";
    before = frameCount();
    key("Return", 1500);
    ASSERT_TRUE(waitForRequest(listAsked, 20, before)) << describe();
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return widePanelShows(p); })) << "no character list";
    pause(1000);

    // Down and Up keep the selection on Ann, the only character; F1 selects her.
    key("Down", 400);
    key("Up", 400);
    before = frameCount();
    key("F1", 1500);
    EXPECT_TRUE(waitForRequest(characterChosen, 20, before)) << "F1 selected Ann; " << describe();
    EXPECT_TRUE(waitForPicture([this](const PixelBuffer& p) { return !widePanelShows(p); }, 8))
        << "the character list stayed";
    pause(3000);
    keep("start-world-by-f1");
}

// Saved accounts: "Accounts" lists them, "Add" opens the editor on the name, Tab moves to
// the password, the wide button picks the server from a grid ("Local server"), "Save" keeps
// it. "Log in" on the row logs in with it at one tap (the character list follows); a row
// chosen and "Edit" changes it, "Delete" removes it and "Back" returns to the start menu.
TEST_P(StartRoadsWindowTest, SavedAccountsAreAddedEditedLoggedInWithAndDeleted) {
    ASSERT_NO_FATAL_FAILURE(reachStartMenu());
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); })) << "no start menu";
    const Box row{78, 78, 10, 32};  // the first row's left end
    const auto rowShows = [this, row](const PixelBuffer& p) { return shareOf(p, row, CREAM, 10) < 0.2; };

    click(84, 564, 1500);  // Accounts
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return widePanelShows(p); })) << "no account list";
    EXPECT_FALSE(rowShows(grab())) << "a fresh folder has no saved account";
    keep("start-accounts-empty");
    click(125, 572, 1500);  // Add
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return formShows(p); })) << "no account editor";
    rush("bob\tpw12345");
    keep("start-account-typed");
    click(511, 398, 1500);  // the wide button: the server grid
    const Box firstServer{172, 284, 10, 8};
    ASSERT_TRUE(waitForPicture([this, firstServer](const PixelBuffer& p) {
        return shareOf(p, firstServer, 0xF9CE73, 40) > 0.8 && !formShows(p);
    })) << "no server grid";
    keep("start-account-server-grid");
    click(274, 294, 1500);  // "Local server"
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return formShows(p); })) << "the editor did not come back";
    click(426, 458, 1500);  // Save
    ASSERT_TRUE(waitForPicture([this, rowShows](const PixelBuffer& p) { return widePanelShows(p) && rowShows(p); }))
        << "no saved row";
    keep("start-accounts-saved");

    // Edit: the row chosen, its editor, a letter more on the name, saved.
    click(336, 94, 1000);
    EXPECT_GT(shareOf(grab(), row, 0xF7CA6C, 40), 0.6) << "the row is chosen";
    click(511, 572, 1500);  // Edit
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return formShows(p); })) << "no editor for the row";
    rush("x");
    keep("start-account-edited");
    click(426, 458, 1500);  // Save
    ASSERT_TRUE(waitForPicture([this, rowShows](const PixelBuffer& p) { return widePanelShows(p) && rowShows(p); }));

    // Log in: one tap, then the character list.
    size_t before = frameCount();
    click(886, 94, 1500);
    ASSERT_TRUE(waitForRequest(
        [](const ProtocolPeer::Frame& f) {
            if (f.command != -29 || f.body.empty() || f.body[0] != 0) return false;
            const auto texts = textsOf(f.body, 1);
            return texts.size() >= 2 && texts[0] == "bobx" && texts[1] == "pw12345";
        },
        20, before))
        << "the login with the saved account; " << describe();
    ASSERT_TRUE(waitForRequest(listAsked, 20, before)) << describe();
    pause(2000);
    keep("start-account-logged-in");

    // Back on the start menu, the row deleted, "Back".
    key("Escape", 1500);
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); })) << "no start menu";
    click(84, 564, 1500);
    ASSERT_TRUE(waitForPicture([this, rowShows](const PixelBuffer& p) { return widePanelShows(p) && rowShows(p); }))
        << "the saved row is kept";
    click(757, 94, 1500);  // Delete
    EXPECT_TRUE(waitForPicture([this, rowShows](const PixelBuffer& p) { return widePanelShows(p) && !rowShows(p); }, 5))
        << "the row was not deleted";
    keep("start-account-deleted");
    click(896, 572, 1500);  // Back
    EXPECT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); })) << "Back did not return";
}

// The start menu's "Settings": the display menu opens on the entry of the window's size;
// the arrows move its choice and Return takes it: another window size resizes the window
// (and the next start opens at it), full screen and back, zoom 1 and the standard zoom; F2
// and Escape close it. The sound icon switches the sound off and on, kept for the next start.
TEST_P(StartRoadsWindowTest, TheDisplayMenuAndTheSoundIconAreKeptForTheNextStart) {
    const test::WindowRun road = GetParam();
    ASSERT_NO_FATAL_FAILURE(launchAsRun());
    ASSERT_NO_FATAL_FAILURE(firstStartByTheOffer());
    if (road.usedFolder) {
        quit();
        ASSERT_NO_FATAL_FAILURE(launchAsRun());
        EXPECT_EQ(windowGeometry(), std::make_pair(road.windowWidth, road.windowHeight))
            << "the window reopens at the size it was given last";
        ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); }, 15)) << "no start menu";
    }
    const int mark = road.windowWidth == 1280 ? 1 : 0;
    const int other = 1 - mark;

    for (int i = 0; i < 3; ++i) key("Down", 300);  // Settings
    ASSERT_NO_FATAL_FAILURE(openDisplayMenu());
    EXPECT_EQ(chosenDisplayEntry(grab()), mark) << "the menu opens on the window's size";
    keep("start-display-menu");
    key("Right", 500);
    EXPECT_EQ(chosenDisplayEntry(grab()), mark + 1) << "Right moves the choice";
    key("Left", 500);
    ASSERT_NO_FATAL_FAILURE(chooseDisplayEntry(other));
    const auto [width, height] = displayEntrySize(other);
    ASSERT_TRUE(waitForWindowSize(width, height)) << "the window did not take the chosen size";
    pause(1000);
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); })) << "no start menu";
    keep("start-window-chosen");

    // Full screen: the window covers the whole screen (1280 x 800; Xvfb has no window
    // manager, so the client itself gives the window the screen's size) and shows the whole
    // frame in it, scaled by 1.25 with bars above and below it.
    const auto windowPixel = [](const PixelBuffer& p, int x, int y) {
        return x < p.width && y < p.height ? p.at(x, y) >> 8 : 0xFFFFFFu;
    };
    ASSERT_NO_FATAL_FAILURE(openDisplayMenu());
    ASSERT_NO_FATAL_FAILURE(chooseDisplayEntry(3));
    EXPECT_TRUE(waitForWindowSize(1280, 800)) << "the window does not cover the screen";
    EXPECT_TRUE(waitForPicture([&](const PixelBuffer& p) {
        return p.width == 1280 && p.height == 800 && windowPixel(p, 640, 10) == 0 && windowPixel(p, 640, 790) == 0 &&
               startMenuShows(p);
    }, 5)) << "the whole frame is not shown in the screen";
    keep("start-full-screen");
    // Left by choosing the window's size again. The menu opens on its first entry (a full
    // screen is none of the window sizes).
    ASSERT_NO_FATAL_FAILURE(openDisplayMenu());
    EXPECT_EQ(chosenDisplayEntry(grab()), 0);
    ASSERT_NO_FATAL_FAILURE(chooseDisplayEntry(other, 0));
    ASSERT_TRUE(waitForWindowSize(width, height));
    EXPECT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p) && colourAt(p, 512, 4) != 0; }, 5))
        << "full screen was not left";

    // Zoom 1 draws the layout at half the size: the frame's lower half is left black.
    ASSERT_NO_FATAL_FAILURE(openDisplayMenu());
    ASSERT_NO_FATAL_FAILURE(chooseDisplayEntry(4));
    EXPECT_TRUE(waitForPicture([this](const PixelBuffer& p) { return colourAt(p, 512, 560) == 0; }, 5))
        << "zoom 1 did not draw smaller";
    keep("start-zoom-1");
    ASSERT_NO_FATAL_FAILURE(openDisplayMenu(false));
    ASSERT_NO_FATAL_FAILURE(chooseDisplayEntry(6, other));  // the standard zoom
    EXPECT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); }, 5))
        << "the standard zoom did not come back";

    // F2 and Escape close it.
    for (const char* closing : {"F2", "Escape"}) {
        ASSERT_NO_FATAL_FAILURE(openDisplayMenu());
        key(closing, 1000);
        EXPECT_TRUE(waitForPicture([this](const PixelBuffer& p) { return !displayMenuShows(p) && startMenuShows(p); }, 5))
            << closing << " did not close the display menu";
    }

    // The sound icon: off, then kept for the next start, and on again.
    const PixelBuffer soundOn = grab();
    click(853, 43, 1500);
    const PixelBuffer soundOff = grab();
    EXPECT_GT(changedShare(soundOn, soundOff, SOUND_ICON), 0.05) << "the sound icon did not change";
    keep("start-sound-off");
    quit();
    ASSERT_NO_FATAL_FAILURE(launchAsRun());
    EXPECT_EQ(windowGeometry(), std::make_pair(width, height)) << "the chosen window size is kept";
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); }, 15)) << "no start menu";
    pause(1000);
    const PixelBuffer later = grab();
    EXPECT_LT(changedShare(soundOff, later, SOUND_ICON), 0.1) << "the sound is not kept off";
    keep("start-sound-kept-off");
    click(853, 43, 1500);
    EXPECT_LT(changedShare(soundOn, grab(), SOUND_ICON), 0.1) << "the sound icon did not switch on";
}

// Without a server at the chosen address (a closed port): a first start shows the login
// form, whose OK goes to the start menu, and that asks after its attempts whether to pick
// another server. A later start gives up on the server on its splash and says so over the
// login form; its OK, then the form's, lead to the same question.
TEST_P(StartRoadsWindowTest, WithoutAServerTheStartMenuAsksForAnotherServer) {
    const test::WindowRun road = GetParam();
    if (road.usedFolder) {
        ASSERT_NO_FATAL_FAILURE(launchAsRun(std::nullopt, true));
        ASSERT_NO_FATAL_FAILURE(firstStartByTheOffer());
        quit();
    }
    ASSERT_NO_FATAL_FAILURE(launchAsRun(1, true));  // nothing listens on port 1
    ASSERT_NO_FATAL_FAILURE(resizeToTheRoads());
    if (road.usedFolder) {
        // The box over the login screen's meadow (the box before it, over the splash's
        // black, quits on OK).
        ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return messageShows(p) && colourAt(p, 40, 100) != 0; }, 20))
            << "no box over the login screen";
        keep("start-no-server-later");
        click(512, 524, 1000);  // its OK
    }
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return formShows(p) && !messageShows(p); }, 15))
        << "no login form";
    keep("start-no-server-login");
    click(416, 484, 1000);  // its OK
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return messageShows(p); }, 20)) << "no question";
    keep("start-no-server-question");
    click(432, 519, 1500);  // Yes: the server list
    EXPECT_TRUE(waitForPicture([this](const PixelBuffer& p) { return !messageShows(p) && !startMenuShows(p); }, 5))
        << "Yes did not open the server list";
    keep("start-no-server-list");
}

INSTANTIATE_TEST_SUITE_P(Runs, StartRoadsWindowTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg
