#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "screens/MapPopup.h"
#include "screens/MapBackground.h"
#include "data/TileMap.h"
#include "model/AnimatedImageSet.h"
#include "fx/SmallImageStore.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/CharacterStateTable.h"
#include "net/Message.h"
#include "net/MessageWriter.h"
#include "panel/PanelAssets.h"
#include "panel/SidePanel.h"
#include "pixel/SidePanelShotSupport.h"
#include "screens/ClanIconPicker.h"
#include "screens/CountdownPopup.h"
#include "support/Screenshots.h"
#include "screens/ExtraFeatureWindow.h"
#include "screens/GameScreen.h"
#include "screens/InputFormDialog.h"
#include "support/WorldFixture.h"
#include "ui/Command.h"
#include "ui/TextField.h"
#include "ui/UiPainter.h"

namespace rpg {
namespace {

// Headless pictures of the server's windows over the world: the form, the clan icon picker
// over the side panel, and both tabs of the feature window.
class ServerWindowShotTest : public test::SidePanelShotFixture {
protected:
    void SetUp() override {
        SidePanelShotFixture::SetUp();
        test::layFlatGroundMap();
        MapPopup::loadPopupImages();
        UiPainter::loadImages();
        Command::loadImages();
        TileMap::loadTileEffectImages();
        GameScreen::loadImages();
        MapBackground::loadMapBackground(0);
        GameScreen::getInstance();
    }
    void paintWorldAnd(const std::function<void()>& over) { paintFrame(over); }
    static void receive(int command, MessageWriter& w) {
        Message m(command, w.toByteArray().value_or(ByteArray{}));
        if (command == 109) ExtraFeatureWindow::handleFeatureData(m);
        else ExtraFeatureWindow::readFeatureOptions(m);
    }
};

TEST_P(ServerWindowShotTest, TheFormOverTheWorld) {
    const auto form = InputFormDialog::getInstance();
    form->show(2, "Name your slime");
    form->fields[0]->hint = "Name";
    form->fields[0]->setText(std::string("Blob"));
    form->fields[1]->hint = "Age";
    form->fields[1]->setInputMode(TextField::MODE_NUMBER);
    paintWorldAnd([&] { form->paint(*g); });
    keep("server-form");
    // The box's fill: the input frame's colour inside its border.
    EXPECT_EQ(at(form->boxX + form->boxWidth / 2, form->boxY + 5, UiPainter::INPUT_FILL), UiPainter::INPUT_FILL);
    // The title is written at every zoom, zoom 1 (which has no slot-0 font) included: ink
    // other than the box's fill in the title's band.
    ASSERT_EQ(form->titleLines.size(), 1u);
    int ink = 0;
    for (int y = form->boxY + 15; y < form->boxY + 27; ++y) {
        for (int x = form->boxX + 10; x < form->boxX + form->boxWidth - 10; ++x) {
            ink += at(x, y, UiPainter::INPUT_FILL) != UiPainter::INPUT_FILL;
        }
    }
    EXPECT_GT(ink, 20);
}

TEST_P(ServerWindowShotTest, TheClanIconPickerOverThePanel) {
    for (int i = 0; i < 5; ++i) {
        auto set = std::make_shared<AnimatedImageSet>(20 + i);
        set->name = "Emblem " + std::to_string(i + 1);
        set->priceA = i % 2 == 0 ? 200 * (i + 1) : 0;
        set->priceB = 15;
        set->images = std::make_shared<std::vector<int16_t>>(
            std::vector<int16_t>{int16_t(PanelAssets::CLAN_EMBLEM_BASE + i % PanelAssets::CLAN_EMBLEMS)});
        AnimatedImageSet::setList.addElement(set);
    }
    // The first packaged outfit, so the preview shows the character.
    CharacterStateTable::loadImages();
    test::usePlaceholderBodyParts();
    const CharacterPtr own = Character::myCharacter();
    own->headPart = 0;
    own->bodyPart = 1;
    own->legPart = 2;
    const SidePanelPtr main = SidePanel::mainPanel();
    main->openMainPanel();
    main->show();
    main->openClanIconPicker();
    main->iconPicker->chosen = 1;
    paintSettled();
    keep("clan-icon-picker");
    const ClanIconPicker& picker = *main->iconPicker;
    ASSERT_EQ(picker.slideOffset, 0);
    EXPECT_NE(at(picker.x + picker.width / 2, picker.y + 120, 0x3A6A3A), 0x3A6A3A);
    // Each row shows its set's banner: the cloth's colour beside the pole.
    const int32_t cloths[PanelAssets::CLAN_EMBLEMS] = {0x3E9A4A, 0x7A7A86, 0x3A6AC8, 0xC83A32};
    for (int i = 0; i < PanelAssets::CLAN_EMBLEMS; ++i) {
        const int y = picker.y + ClanIconPicker::HEADER_HEIGHT + ClanIconPicker::ROW_HEIGHT * i;
        EXPECT_EQ(at(picker.x + 10 + 5, y + 3, cloths[i]), cloths[i]) << "row " << i;
    }
}

TEST_P(ServerWindowShotTest, BothTabsOfTheFeatureWindow) {
    MessageWriter levels;
    levels.writeByte(0);
    levels.writeShort(3);
    levels.writeInt(60);
    levels.writeBoolean(false);
    levels.writeShort(8);
    for (int i = 0; i < 8; ++i) {
        levels.writeShort(i + 1);
        levels.writeShort(0);
        levels.writeInt(i % 2 == 0 ? 1 : 3);
        levels.writeBoolean(i == 0);
        levels.writeShort(0);
        levels.writeInt(2);
        levels.writeBoolean(false);
    }
    receive(109, levels);
    MessageWriter goals;
    goals.writeByte(4);
    const char* names[] = {"Defeat 10 slimes", "Pick up 5 herbs", "Talk to the warden", "Visit the old quarry"};
    for (int i = 0; i < 4; ++i) {
        goals.writeByte(i + 1);
        goals.writeUTF(names[i]);
        goals.writeInt(10);
        goals.writeInt(5 * (i + 1));
        goals.writeInt(i == 1 ? 4 : 10);
        goals.writeBoolean(i == 2);
    }
    receive(110, goals);
    ExtraFeatureWindow::openExtraFeatureWindow();
    const int x = ExtraFeatureWindow::windowX, y = ExtraFeatureWindow::windowY;
    GameCanvas::tickCount = 3;
    paintWorldAnd([&] { ExtraFeatureWindow::paintFeatureWindow(*g); });
    keep("feature-window-levels");
    // The progress bar: green for 60 of its 120 px, grey after.
    EXPECT_EQ(at(x + 70 + 30, y + 22, 0x00FF00), 0x00FF00);
    EXPECT_EQ(at(x + 70 + 90, y + 22, 0x333333), 0x333333);
    // The figures over the bar read on its grey part too (they were grey on dark grey).
    {
        double best = 1;
        for (int py = y + 19; py < y + 27; ++py) {
            for (int px = x + 70 + 62; px < x + 190; ++px) best = std::max(best, test::contrastRatio(uint32_t(at(px, py, 0)), 0x333333));
        }
        EXPECT_GE(best, 4.5) << "the bar's figures on its grey";
    }
    // The first column's status word is drawn whole at every zoom, not as its capital alone:
    // its ink spans more than a letter.
    {
        const int cx = x + 37;
        int left = 1 << 20, right = -1;
        for (int py = y + 97; py <= y + 108; ++py) {
            const int32_t fill = at(cx - 22, py, 0);
            for (int px = cx - 20; px <= cx + 20; ++px) {
                const int32_t got = at(px, py, fill);
                if (got == fill) continue;
                left = std::min(left, px);
                right = std::max(right, px);
            }
        }
        EXPECT_GE(right - left, 15) << "the status word's ink from " << left << " to " << right;
    }
    // The eighth column is cut by the content's right edge: an arrowhead there says the row
    // goes on; scrolled to its end, the cue stands at the left edge instead.
    const int32_t cue = UiPainter::SCROLL_CUE_FILL;
    const int rightCue = x + 10 + 430 - 3 - 2, leftCue = x + 10 + 2 + 2, cueY = y + 113;
    EXPECT_EQ(at(rightCue, cueY, cue), cue);
    EXPECT_NE(at(leftCue, cueY, cue), cue);
    ASSERT_EQ(ExtraFeatureWindow::levelScrollMax, 30);
    ExtraFeatureWindow::levelScroll = ExtraFeatureWindow::levelScrollMax;
    paintWorldAnd([&] { ExtraFeatureWindow::paintFeatureWindow(*g); });
    keep("feature-window-levels-scrolled");
    EXPECT_NE(at(rightCue, cueY, cue), cue);
    EXPECT_EQ(at(leftCue, cueY, cue), cue);
    ExtraFeatureWindow::levelScroll = 0;
    // Nothing of the activate button lies under the close mark: without the mark, its
    // rectangle shows the same as in a window with no data (and so no button).
    ASSERT_TRUE(ExtraFeatureWindow::closeImage);
    ASSERT_FALSE(ExtraFeatureWindow::featureData->activated);
    const ImagePtr closeMark = ExtraFeatureWindow::closeImage;
    const int closeLeft = x + ExtraFeatureWindow::CLOSE_X, closeTop = y + 7;
    ExtraFeatureWindow::closeImage.reset();
    paintWorldAnd([&] { ExtraFeatureWindow::paintFeatureWindow(*g); });
    keep("feature-window-levels-no-close-mark");
    const platform::PixelBuffer withButton = shot;
    const auto data = ExtraFeatureWindow::featureData;
    ExtraFeatureWindow::featureData.reset();
    paintWorldAnd([&] { ExtraFeatureWindow::paintFeatureWindow(*g); });
    ExtraFeatureWindow::featureData = data;
    ExtraFeatureWindow::closeImage = closeMark;
    int under = 0;
    for (int py = closeTop; py < closeTop + closeMark->getHeight(); ++py) {
        for (int px = closeLeft - 4; px < closeLeft + closeMark->getWidth(); ++px) {
            under += withButton.at(px * zoom, py * zoom) != shot.at(px * zoom, py * zoom);
        }
    }
    EXPECT_EQ(under, 0) << "pixels of the activate button under the close mark";
    // And the button is drawn, left of it.
    int button = 0;
    for (int px = x + ExtraFeatureWindow::ACTIVATE_X; px < closeLeft - 4; ++px) {
        button += withButton.at(px * zoom, (y + 22) * zoom) != shot.at(px * zoom, (y + 22) * zoom);
    }
    EXPECT_GT(button, 40);
    paintWorldAnd([&] { ExtraFeatureWindow::paintFeatureWindow(*g); });
    // Each tab's caption stands clear of its box's frame, a pixel at least above and below:
    // the frame rows are those whose colour left of the caption is not the box's fill.
    for (const int left : {x + 10, x + 75}) {
        const int top = y + 195, inner = left + 8;
        const int32_t fill = at(inner, top + 9, 0);
        int frameBottom = top + 20, frameTop = top;
        for (int py = top + 9; py < top + 20 && frameBottom == top + 20; ++py) {
            if (at(inner, py, fill) != fill) frameBottom = py;
        }
        for (int py = top + 9; py > top && frameTop == top; --py) {
            if (at(inner, py, fill) != fill) frameTop = py;
        }
        int highestInk = -1, lowestInk = -1;
        for (int py = frameTop + 1; py < frameBottom; ++py) {
            for (int px = left + 10; px <= left + 50; ++px) {
                if (at(px, py, fill) == fill) continue;
                if (highestInk < 0) highestInk = py;
                lowestInk = py;
            }
        }
        ASSERT_GE(highestInk, 0) << "no caption in the tab at " << left - x;
        EXPECT_GT(highestInk, frameTop + 1) << "the caption of the tab at " << left - x << " reaches its top frame";
        EXPECT_LT(lowestInk, frameBottom - 1) << "the caption of the tab at " << left - x << " reaches its bottom frame";
    }
    ExtraFeatureWindow::currentTab = 1;
    paintWorldAnd([&] { ExtraFeatureWindow::paintFeatureWindow(*g); });
    keep("feature-window-goals");
    // Even rows and odd rows in their two fills.
    EXPECT_EQ(at(x + 14, y + 77 - 30, 0xF8F3EC), 0xF8F3EC);
    EXPECT_EQ(at(x + 14, y + 77 + 38 - 30, 0xEFE7DB), 0xEFE7DB);
}

// The yes/no prompt at the top right writes its line and its seconds at every zoom; zoom 1
// has no slot-0 font, so a prompt there was an empty white box.
TEST_P(ServerWindowShotTest, TheCountdownPromptWritesItsLineAtEveryZoom) {
    CountdownPopup popup;
    popup.show("Join the duel?", std::make_shared<Command>("Yes", 1, nullptr), std::make_shared<Command>("No", 2, nullptr));
    popup.update();
    paintWorldAnd([&] { popup.paint(*g); });
    keep("countdown-prompt");
    // The yes button stands left of the box, clear of the line's start; the line shows in
    // the box from its left end on, and the button's dark caption reads on its plate.
    EXPECT_EQ(at(popup.x + popup.width - 4, popup.y + popup.height / 2, 0xFFFFFF), 0xFFFFFF);
    EXPECT_LE(popup.yesCommand->x + popup.yesCommand->width, popup.x);
    const int lineFrom = popup.x + 1;
    {
        const Command& yes = *popup.yesCommand;
        const uint32_t plate = uint32_t(at(yes.x + 3, yes.y + yes.height / 2, 0));
        double best = 1;
        for (int y = yes.y + 2; y < yes.y + yes.height - 2; ++y) {
            for (int x = yes.x + 2; x < yes.x + yes.width - 2; ++x) {
                best = std::max(best, test::contrastRatio(uint32_t(at(x, y, 0)), plate));
            }
        }
        EXPECT_GE(best, 4.5) << "the yes caption on " << std::hex << plate;
    }
    int ink = 0;
    for (int y = popup.y + 2; y < popup.y + popup.height - 2; ++y) {
        for (int x = lineFrom; x < popup.x + popup.width - 5; ++x) ink += at(x, y, 0xFFFFFF) != 0xFFFFFF;
    }
    EXPECT_GT(ink, 20);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ServerWindowShotTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg
