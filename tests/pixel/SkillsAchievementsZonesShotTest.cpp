/*
 * Paints three lists in turn through the one main panel, with every value they show set by hand,
 * and checks each picture by the colours at a few points. Each block fills the model, opens its
 * list, selects a row, lets the slide settle and keeps the picture. The colour probes read the
 * last picture painted, so they must follow their own block's paint and come before the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "model/AchievementEntry.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/ModelAssets.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "panel/SidePanel.h"
#include "pixel/SidePanelShotSupport.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

// Headless pictures of the skills tab, the achievements and the zone list, on the software
// renderer.
class SkillsAchievementsZonesShotTest : public test::SidePanelShotFixture {
protected:
    void SetUp() override {
        SidePanelShotFixture::SetUp();
        // Runs after the base set-up, which has by then opened the screen at the test's zoom.
        GameScreen::loadImages();
    }
};

TEST_P(SkillsAchievementsZonesShotTest, TheSkillsTabTheAchievementsAndTheZoneList) {
    constexpr int32_t ROW = 0xE7DFD2, CHOSEN = 0xF9FF4A, NOTE = 0xFFD084;
    const CharacterPtr own = Character::myCharacter();
    own->baseStatA = 12;
    own->baseStatB = 30;
    own->baseStatC = 5;
    own->baseStatD = 2;
    own->baseStatE = 4;
    own->statStepA = 1;
    own->statStepB = 2;
    own->statStepC = 3;
    own->statPoints = 5000;
    own->secondaryPoints = 120;
    auto cls = std::make_shared<CharacterClassTemplate>(0, "Fighter");
    // Collects the levels of all skills in one flat run, three per skill in the order they are
    // made: 0 to 2 Strike, 3 to 5 Focus, 6 to 8 Leap.
    std::vector<SkillPtr> levels;
    const auto skill = [&](int8_t id, const std::string& name, int8_t type) {
        auto t = std::make_shared<SkillTemplate>();
        t->id = id;
        t->name = name;
        t->maxPoints = 3;
        t->type = type;
        t->iconId = int16_t(ModelAssets::PLACEHOLDER_ICON_BASE + ModelAssets::ICON_BLADE);
        for (int l = 0; l < 3; ++l) {
            auto level = std::make_shared<Skill>();
            level->skillTemplate = t;
            level->point = l + 1;
            // Gives 2500, 5000 and 7500 for levels one to three.
            level->powerRequired = 2500 * (l + 1);
            level->percentValue = 620;
            levels.push_back(level);
            t->levels.push_back(level);
        }
        cls->skillTemplates.push_back(t);
        return t;
    };
    skill(2, "Strike", 1);
    skill(3, "Focus", 4);
    skill(4, "Leap", 1);
    own->classTemplate = cls;
    // Indexes 0 and 3 are the first levels of Strike and Focus; Leap stays unlearned but is still
    // part of the class.
    own->learnedSkills.addElement(levels[0]);
    own->learnedSkills.addElement(levels[3]);
    SidePanel::skillsNoteText = "Raise your stats to grow stronger.";
    SidePanel::setMainTabsForTask(2);
    const SidePanelPtr main = SidePanel::mainPanel();
    // Set before the panel opens, so that it opens on the skills tab.
    main->rememberedTab[SidePanel::CONTENT_MAIN] = SidePanel::MAIN_TAB_SKILLS;
    main->openMainPanel();
    main->show();
    // Chosen after opening and showing, so neither call can overwrite the selection.
    main->selectedRow = 1;
    paintSettled();
    keep("side-panel-skills");
    // Five stat rows, the row at index 5 and the three skills make nine.
    ASSERT_EQ(main->rowCount, 9);
    // Rows are 30 units apart here, so offsets 2, 32 and 152 fall just inside rows 0, 1 and 5.
    EXPECT_EQ(at(main->contentX + 32, main->contentY + 2, ROW), ROW);
    EXPECT_EQ(at(main->contentX + 32, main->contentY + 30 + 2, CHOSEN), CHOSEN);
    EXPECT_EQ(at(main->contentX + main->contentWidth - 2, main->contentY + 150 + 2, NOTE), NOTE);
    // The stat rows' packaged icons in their cells: a heart, a drop, a sword, a shield, a star.
    const struct {
        int x, y;
        int32_t colour;
    } icons[SidePanel::STAT_ROWS] = {{10, 10, 0xD8343A}, {10, 13, 0x3A7AE0}, {9, 10, 0xD0D6E0}, {9, 10, 0x3A5AA8},
                                     {10, 12, 0xF8C830}};
    for (int i = 0; i < SidePanel::STAT_ROWS; ++i) {
        // Row 1, for example, is probed at contentX + 14 and contentY + 47: 30 for the row, 4 for
        // the inset and 13 within the icon.
        const int x = main->contentX + 4 + icons[i].x, y = main->contentY + 30 * i + 4 + icons[i].y;
        EXPECT_EQ(at(x, y, icons[i].colour), icons[i].colour) << "stat row " << i;
    }

    own->achievements = {std::make_shared<AchievementEntry>("1. First steps", "Walk across the meadow.", 10, true, true),
                         std::make_shared<AchievementEntry>("2. Slime hunter", "Defeat three slimes.", 20, true, false),
                         std::make_shared<AchievementEntry>("3. Old friend", "Talk to the warden.", 30, false, false)};
    main->openAchievements();
    main->show();
    main->selectedRow = 2;
    paintSettled();
    keep("side-panel-achievements");
    EXPECT_EQ(at(main->contentX + 2, main->contentY + 2, ROW), ROW);
    // These rows are 24 units apart, so 48 is the top of row 2, the selected one.
    EXPECT_EQ(at(main->contentX + 2, main->contentY + 48 + 2, CHOSEN), CHOSEN);

    GameScreen& screen = *GameScreen::getInstance();
    // The zone lists run in parallel, one element per zone, so they must keep equal lengths. Only
    // zone 2 has detail texts.
    screen.zoneNumbers = {0, 1, 2};
    screen.zoneLoads = {0, 1, 2};
    screen.zonePlayers = {4, 12, 19};
    screen.zoneCapacities = {20, 20, 20};
    screen.zoneDetailA = {std::nullopt, std::nullopt, std::string("Boss")};
    screen.zoneDetailB = {std::nullopt, std::nullopt, std::string("Event")};
    screen.zoneDetailANumber = {0, 0, 1};
    screen.zoneDetailBNumber = {0, 0, 2};
    main->openZoneList();
    main->show();
    main->selectedRow = 1;
    paintSettled();
    keep("side-panel-zones");
    EXPECT_EQ(at(main->contentX + 2, main->contentY + 2, 0x00AA00), 0x00AA00);
    EXPECT_EQ(at(main->contentX + 2, main->contentY + 24 + 2, 0xE0F812), 0xE0F812);
    EXPECT_EQ(at(main->contentX + 2, main->contentY + 48 + 2, 0xD80000), 0xD80000);
    // Row 1 is selected, yet its left cell keeps its own colour in the probe above; the selection
    // colour shows further right, at 38.
    EXPECT_EQ(at(main->contentX + 38, main->contentY + 24 + 2, CHOSEN), CHOSEN);
}

INSTANTIATE_TEST_SUITE_P(Zooms, SkillsAchievementsZonesShotTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg
