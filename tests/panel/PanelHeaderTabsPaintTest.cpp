#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Utf8.h"
#include "fx/SmallImageStore.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Clan.h"
#include "panel/ClanMember.h"
#include "panel/PanelPaintRecords.h"
#include "panel/PanelTabCaption.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using test::DrawnText;

// Fixed-pitch recording fonts, 10 pixels a code point at zoom 2: 5 logical pixels each.
constexpr int GLYPH_WIDTH = 5;

class PanelHeaderTabsPaintTest : public test::PanelPaintTest {
protected:
    void SetUp() override {
        PanelPaintTest::SetUp();
        renderer.setFontMetrics(float(GLYPH_WIDTH * CanvasGraphics::zoom), 24);
        GameFont::createFonts();
    }
    static int widthOf(const std::string& s) { return int(Utf8::decode(s).size()) * GLYPH_WIDTH; }
    // The texts in slot 13 itself, without the dark ring drawn round them.
    std::vector<DrawnText> cyanLines() const {
        std::vector<DrawnText> out;
        for (const DrawnText& t : test::drawnTexts(renderer, {13})) {
            if (t.slot == 13) out.push_back(t);
        }
        return out;
    }
};

TEST_F(PanelHeaderTabsPaintTest, TabCaptionsStayInsideTheirBoxesAndTheCurrentOneIsDark) {
    panel->contentType = SidePanel::CONTENT_MAIN;
    panel->tabNames = {SidePanel::tabCaption({"My", "tasks"}), SidePanel::tabCaption({"More", "options"}),
                       SidePanel::tabCaption({"Short hair"}), SidePanel::tabCaption({"Clan members"})};
    panel->tabWidth = 34;
    panel->tabBarX = 10;
    panel->tabIndex = 1;
    record([&](CanvasGraphics& g) { panel->paintTabBar(g); });
    const std::vector<DrawnText> texts = test::drawnTexts(renderer, {11, 12, 14});

    struct Want {
        std::string text;
        int tab, top, slot;
    };
    // A caption that fits is drawn as given; a one-line caption too wide takes two lines; a
    // word too wide for the box is cut and marked.
    const std::vector<Want> wanted = {
        {"My", 0, 53, 14},   {"tasks", 0, 64, 14}, {"More", 1, 53, 11}, {"optio.", 1, 64, 11},
        {"Short", 2, 53, 14}, {"hair", 2, 64, 14},  {"Clan", 3, 53, 14}, {"membe.", 3, 64, 14},
    };
    ASSERT_EQ(texts.size(), wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        const DrawnText& t = texts[i];
        const Want& w = wanted[i];
        SCOPED_TRACE(w.text);
        EXPECT_EQ(t.text, w.text);
        EXPECT_EQ(t.slot, w.slot);
        EXPECT_TRUE(test::onLine(t, w.top)) << t.y;
        // Inside the box's one-pixel rim.
        // A centred engine text is recorded on a label as wide as the screen whose middle
        // is the text's centre (one pixel left of the x asked for).
        const int centre = t.x + GameCanvas::screenWidth / 2 + 1;
        const int boxLeft = panel->tabBarX + w.tab * panel->tabWidth;
        EXPECT_NEAR(centre, boxLeft + panel->tabWidth / 2, 1);
        EXPECT_LE(widthOf(t.text), panel->tabWidth - PanelTabCaption::BOX_INSET);
    }
}

TEST_F(PanelHeaderTabsPaintTest, ACaptionFitsByRewrappingOrCuttingAndNeverGrowsPastTwoLines) {
    const GameFontPtr f = GameFont::slot(14);
    ASSERT_TRUE(f);
    struct Case {
        std::string first, second;
        int width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"Bag", "", 30, {"Bag"}},
        {"My", "bag", 30, {"My", "bag"}},
        {"Short hair", "", 30, {"Short", "hair"}},
        // Four words of which only one fits a line: the given line, cut.
        {"A B C D", "", 10, {"A."}},
        {"Wonderful", "", 30, {"Wonde."}},
        {"W", "", 2, {"W"}},
        {"\xC3\xA9t\xC3\xA9s", "", 15, {"\xC3\xA9t."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + "/" + c.second);
        EXPECT_EQ(PanelTabCaption::fit(*f, c.first, c.second, c.width), c.lines);
    }
}

TEST_F(PanelHeaderTabsPaintTest, TheOwnClansThirdLineAndTheMottoShareTheirLineWithoutCovering) {
    auto clan = std::make_shared<Clan>();
    clan->name = "Meadow Keepers";
    clan->valueA = 4;
    clan->slogan = "We keep the meadow green for every traveller who passes";
    Character::myCharacter()->clan = clan;
    SidePanel::setMainTabsForTask(12);
    panel->openMainPanel();
    ASSERT_GT(panel->contentWidth, 100);
    panel->showingMembers = false;
    record([&](CanvasGraphics& g) { panel->paintClanHeader(g); });
    const std::vector<DrawnText> texts = test::drawnTexts(renderer, {13});
    const std::string third = UiText::clanNumberLabel + "4";
    const DrawnText* level = nullptr;
    const DrawnText* motto = nullptr;
    for (const DrawnText& t : texts) {
        if (t.text == third && t.slot == 13) level = &t;
        if (t.text == clan->slogan) motto = &t;
    }
    ASSERT_TRUE(level);
    ASSERT_TRUE(motto);
    // The clan's lines are ringed in dark to read on the brown band.
    int ring = 0;
    for (const DrawnText& t : test::drawnTexts(renderer, {14})) ring += t.slot == 14 && t.text == third;
    EXPECT_EQ(ring, 8);
    EXPECT_TRUE(test::onLine(*level, 38));
    EXPECT_TRUE(test::onLine(*motto, 38));
    // The motto's box begins past the third line; the marquee clips the motto to it.
    const int levelEnd = level->x + widthOf(third);
    EXPECT_GE(motto->x, levelEnd + 1);
    // The clip in force when the motto is drawn.
    const auto mottoClip = [&]() -> std::optional<platform::RectI> {
        std::optional<platform::RectI> clip;
        for (const platform::RecordedCall& c : renderer.calls()) {
            if (c.op == platform::RecordedCall::Op::PushClip) clip = c.clip;
            if (c.op == platform::RecordedCall::Op::PopClip) clip.reset();
            if (c.op == platform::RecordedCall::Op::DrawText && c.text == clan->slogan) return clip;
        }
        return std::nullopt;
    };
    std::optional<platform::RectI> clip = mottoClip();
    ASSERT_TRUE(clip);
    EXPECT_GE(test::logical(float(clip->x)), levelEnd + 1);
    EXPECT_EQ(test::logical(float(clip->x + clip->w)), panel->panelX + panel->contentWidth - 10);

    // The member view has no third line: the motto keeps the whole box.
    panel->showingMembers = true;
    record([&](CanvasGraphics& g) { panel->paintClanHeader(g); });
    clip = mottoClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(test::logical(float(clip->x)), panel->panelX + 60);
}

TEST_F(PanelHeaderTabsPaintTest, TheClanButtonsKeepTheirCaptionsInsideTheButtons) {
    SidePanel::setMainTabsForTask(12);
    panel->openMainPanel();
    panel->showingNotices = panel->showingMembers = panel->showingClanList = false;
    panel->clanButtons = {{"Write"}, {"Ask"}, {"Clan", "members"}};
    panel->rowCount = 1;
    record([&](CanvasGraphics& g) { panel->paintClanTab(g); });
    std::vector<std::string> captions;
    for (const DrawnText& t : test::drawnTexts(renderer, {14})) {
        if (t.slot != 14) continue;
        captions.push_back(t.text);
        EXPECT_LE(widthOf(t.text), panel->tabWidth - PanelTabCaption::BOX_INSET) << t.text;
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Write", "Ask", "Clan", "membe."}));
}

// The header's lines start beside the portrait at x 60 and end inside the band: a block
// whose widest line would run past the band's edge starts further left, never over the
// portrait (x 40), and a line still too wide is cut and marked. A gauge's caption ends
// before its gauge. (A left-aligned engine text is recorded a pixel left of its x.)
TEST_F(PanelHeaderTabsPaintTest, HeaderLinesStayInsideTheBandAndGaugeCaptionsBeforeTheirGauges) {
    panel->setType(0);
    const int right = panel->panelX + panel->panelWidth - 3;
    const CharacterPtr own = Character::myCharacter();
    own->hp = own->maxHp = 300;
    own->mp = own->maxMp = 120;
    own->shownStatA = 20;
    const GameFontPtr f = GameFont::slot(13);
    ASSERT_TRUE(f);
    // "Defence: 3 (Critical: 5)" is wider than the room from x 60: the block starts where
    // it ends at the band's edge. Five more digits would need a start left of the
    // portrait's edge: the block starts there and the line is cut.
    struct Case {
        int32_t defence, critical;
        int x;
    };
    const int fitted = right - f->stringWidth("Defence: 3 (Critical: 5)");
    ASSERT_GT(fitted, 40);
    ASSERT_LT(fitted, 60);
    for (const Case& c : {Case{3, 5, fitted}, Case{1234567, 99, 40}}) {
        SCOPED_TRACE(c.defence);
        own->shownStatB = c.defence;
        own->baseStatC = c.critical;
        record([&](CanvasGraphics& g) { panel->paintStatsHeader(g); });
        int lines = 0;
        for (const DrawnText& t : test::drawnTexts(renderer, {13})) {
            if (t.slot != 13) continue;
            ++lines;
            EXPECT_EQ(t.x + 1, c.x) << t.text;
            EXPECT_LE(t.x + 1 + f->stringWidth(t.text), right) << t.text;
        }
        EXPECT_EQ(lines, 4);
    }
    const std::vector<DrawnText> cutLines = test::drawnTexts(renderer, {13});
    EXPECT_TRUE(test::findText(cutLines, "Defence: 1234567 (Critic"));
    // The cyan lines are ringed by eight copies in the dark style 14, so that they read on
    // the brown band: the ring lies one pixel around the line.
    const std::vector<DrawnText> withRing = test::drawnTexts(renderer, {13, 14});
    for (const DrawnText& line : withRing) {
        if (line.slot != 13) continue;
        int ring = 0;
        for (const DrawnText& t : withRing) {
            ring += t.slot == 14 && t.text == line.text && std::abs(t.x - line.x) <= 2 && std::abs(t.y - line.y) <= 1;
        }
        EXPECT_EQ(ring, 8) << line.text;
    }

    // Lines that fit keep their place at x 60.
    own->name = "Rowan";
    own->experience = 12345;
    own->maxStamina = 0;
    record([&](CanvasGraphics& g) { panel->paintOwnHeader(g); });
    const std::vector<DrawnText> ownLines = cyanLines();
    const DrawnText* power = test::findText(ownLines, "Power: 12,345");
    ASSERT_TRUE(power);
    EXPECT_EQ(power->x + 1, panel->panelX + 60);

    // The companion's gauge caption: a long one moves left, then is cut before the gauge.
    const CharacterPtr pet = Character::companionCharacter();
    pet->experience = 0;
    pet->maxStamina = 10;
    pet->stamina = 5;
    GameScreen::imgMpShown = Image::createImage(40, 4);
    GameScreen::imgMpReal = Image::createImage(40, 4);
    const std::string saved = UiText::companionGaugeCaption;
    for (const char* caption : {"Pep", "Energy", "Energy left today"}) {
        SCOPED_TRACE(caption);
        UiText::companionGaugeCaption = caption;
        record([&](CanvasGraphics& g) { panel->paintCompanionHeader(g); });
        std::optional<DrawnText> drawn;
        for (const DrawnText& t : test::drawnTexts(renderer, {13, 14})) {
            if (test::onLine(t, 38) && t.slot != 14) drawn = t;
        }
        ASSERT_TRUE(drawn);
        EXPECT_GE(drawn->x + 1, panel->panelX + 40);
        EXPECT_LE(drawn->x + 1 + f->stringWidth(drawn->text), panel->panelX + 100 - 2);
        if (std::string(caption) == "Pep") {
            EXPECT_EQ(drawn->x + 1, panel->panelX + 60);
        }
    }
    UiText::companionGaugeCaption = saved;
}


// The clan bubble's emblem stands at its top left; the clan's name must not run under it.
TEST_F(PanelHeaderTabsPaintTest, TheClanInfoPopupKeepsTheNameClearOfTheEmblem) {
    constexpr int32_t EMBLEM = 7301;
    SmallImageStore::setImage(EMBLEM, Image::createImage(16 * CanvasGraphics::zoom, 16 * CanvasGraphics::zoom));
    auto clan = std::make_shared<Clan>();
    clan->name = "Meadow Keepers";
    clan->slogan = "Green and quiet";
    panel->popupIcon = EMBLEM;
    panel->showClanInfo(clan);
    ASSERT_TRUE(panel->infoPopup);
    ASSERT_EQ(panel->popupIcon, EMBLEM);
    record([&](CanvasGraphics& g) { panel->paintInfoPopup(g); });
    std::optional<platform::RectF> emblem;
    for (const platform::RecordedCall& c : renderer.calls()) {
        if (c.op != platform::RecordedCall::Op::DrawTexture) continue;
        const platform::PixelBuffer pixels = renderer.readPixels(c.texture);
        if (pixels.width == 16 * CanvasGraphics::zoom && pixels.height == 16 * CanvasGraphics::zoom) emblem = c.rect;
    }
    ASSERT_TRUE(emblem);
    const std::vector<DrawnText> texts = test::drawnTexts(renderer, {});
    const DrawnText* name = test::findText(texts, clan->name);
    ASSERT_TRUE(name);
    const GameFontPtr& font = GameFont::slot(20);
    const int nameHeight = font ? font->getHeight() : 12;
    const int left = test::logical(emblem->x), top = test::logical(emblem->y);
    const int right = left + 16, bottom = top + 16;
    const bool apart = name->x >= right || name->x + widthOf(clan->name) <= left || name->y >= bottom ||
                       name->y + nameHeight <= top;
    EXPECT_TRUE(apart) << "emblem " << left << "," << top << " name " << name->x << "," << name->y;
    SmallImageStore::setImage(EMBLEM, nullptr);
}

// A clan row and a member row hold both their lines whole: the second line ends inside the
// row and inside the clip it is drawn under, a full line below the name.
TEST_F(PanelHeaderTabsPaintTest, ClanAndMemberRowsHoldTheirSecondLineWhole) {
    auto clan = std::make_shared<Clan>();
    clan->name = "Meadow Keepers";
    clan->slogan = "Green and quiet";
    auto member = std::make_shared<ClanMember>();
    member->name = "Bo";
    member->icon = 5;
    member->infoText = "Reed Bank";
    SidePanel::setMainTabsForTask(12);
    panel->openMainPanel();
    const GameFontPtr& second = GameFont::slot(16);
    ASSERT_TRUE(second);
    for (const bool memberView : {false, true}) {
        SCOPED_TRACE(memberView ? "member row" : "clan row");
        Character::myCharacter()->clan = memberView ? clan : nullptr;
        panel->showingNotices = false;
        panel->showingClanList = !memberView;
        panel->showingMembers = memberView;
        panel->clanList = std::vector<ClanPtr>{clan};
        panel->ownClanMembers = std::make_shared<ObjectVector<std::shared_ptr<ClanMember>>>();
        panel->ownClanMembers->addElement(member);
        panel->viewedClan.reset();
        panel->otherClanMembers.reset();
        panel->clanButtons.clear();
        panel->rowCount = 3;
        panel->scrollOffset = panel->slideOffset = 0;
        record([&](CanvasGraphics& g) { panel->paintClanTab(g); });
        const std::string wanted = memberView ? member->infoText : clan->slogan;
        std::optional<platform::RectI> clip;
        std::optional<platform::RecordedCall> drawn;
        for (const platform::RecordedCall& c : renderer.calls()) {
            if (c.op == platform::RecordedCall::Op::PushClip) clip = c.clip;
            if (c.op == platform::RecordedCall::Op::PopClip) clip.reset();
            if (c.op == platform::RecordedCall::Op::DrawText && c.text.find(wanted) != std::string::npos && !drawn) {
                drawn = c;
                break;
            }
        }
        ASSERT_TRUE(drawn);
        ASSERT_TRUE(clip);
        const int rowTop = panel->contentY + panel->rowHeight * 2;
        const int rowBottom = rowTop + panel->rowHeight - 1;
        const int top = test::logical(drawn->rect.y + float(clip->y));
        const std::string nameText = memberView ? member->name : clan->name;
        const std::vector<DrawnText> texts = test::drawnTexts(renderer, {});
        const DrawnText* name = test::findText(texts, nameText);
        ASSERT_TRUE(name);
        // A full line between the two, so the name's descenders stay off the second line.
        EXPECT_TRUE(test::onLine(*name, top - 12)) << "name " << name->y << " second " << top;
        EXPECT_LE(top + second->getHeight(), rowBottom) << "top " << top;
        EXPECT_LE(top + second->getHeight(), test::logical(float(clip->y + clip->h)));
    }
}

}  // namespace

// The header lines name their values in the interface's language, in every language.
TEST_F(PanelHeaderTabsPaintTest, HeaderCaptionsAreTheInterfaceTextsOfTheLanguage) {
    panel->setType(0);
    const CharacterPtr own = Character::myCharacter();
    own->name = "Rowan";
    own->hp = 250;
    own->maxHp = 300;
    own->mp = 80;
    own->maxMp = 120;
    own->shownStatA = 20;
    own->shownStatB = 3;
    own->baseStatC = 5;
    own->experience = 12345;
    own->maxStamina = 10;
    own->stamina = 4;
    SidePanel::gaugeBackImage = Image::createImage(40, 4);
    SidePanel::gaugeFillImage = Image::createImage(40, 4);
    for (const int language : {0, 2}) {
        SCOPED_TRACE(language);
        UiText::setLanguage(language);
        record([&](CanvasGraphics& g) { panel->paintStatsHeader(g); });
        std::vector<DrawnText> lines = cyanLines();
        const std::string sep = ": ";
        // A line too wide for the band is cut at its edge: its start is what shows.
        const std::string fourth = UiText::panelInfoLabelN + sep + "3 (" + UiText::panelInfoLabelT + sep + "5)";
        for (const std::string& want : {UiText::panelStatLabelA + sep + "250 / 300",
                                        UiText::panelStatLabelB + sep + "80 / 120", UiText::panelInfoLabelM + sep + "20",
                                        language == 0 ? fourth : UiText::panelInfoLabelN + sep + "3 ("}) {
            EXPECT_TRUE(test::findText(lines, want)) << want;
        }
        record([&](CanvasGraphics& g) { panel->paintOwnHeader(g); });
        lines = cyanLines();
        EXPECT_TRUE(test::findText(lines, UiText::headerPowerLabel + sep + "12,345")) << UiText::headerPowerLabel;
        const DrawnText* gauge = test::findText(lines, UiText::headerGaugeLabel);
        ASSERT_TRUE(gauge) << UiText::headerGaugeLabel;
        EXPECT_TRUE(test::onLine(*gauge, 16));
    }
    // The two sets word them apart, so a header of the second set shows none of the first's.
    UiText::setLanguage(0);
    const std::string power0 = UiText::headerPowerLabel, gauge0 = UiText::headerGaugeLabel;
    UiText::setLanguage(2);
    EXPECT_NE(UiText::headerPowerLabel, power0);
    EXPECT_NE(UiText::headerGaugeLabel, gauge0);
    UiText::setLanguage(0);
}

TEST_F(PanelHeaderTabsPaintTest, TheClanInfoPopupNamesEachFigureWithOneColonInEveryLanguage) {
    auto clan = std::make_shared<Clan>();
    clan->name = "Meadow Keepers";
    clan->valueA = 4;
    for (const int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        UiText::setLanguage(language);
        panel->showClanInfo(clan);
        ASSERT_TRUE(panel->infoPopup);
        renderer.clear();
        record([&](CanvasGraphics& g) { panel->infoPopup->paint(g); });
        std::string level;
        for (const DrawnText& t : test::drawnTexts(renderer, {})) {
            EXPECT_EQ(t.text.find("::"), std::string::npos) << t.text;
            if (t.text.find(Utf8::trim(UiText::clanNumberLabel)) == 0) level = t.text;
        }
        EXPECT_EQ(level, Utf8::trim(UiText::clanNumberLabel) + " 4");
    }
    UiText::setLanguage(0);
}

}  // namespace rpg
