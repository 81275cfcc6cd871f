#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/Character.h"
#include "model/NpcTemplate.h"

namespace rpg {

class ImageEffectTemplate;
class NpcTemplate;

// A non-player character standing on the map. Most are drawn from three body parts like a
// player; some templates have a look of their own: a fixed image (3 and 6), nothing (4), or
// a trembling countdown image (50 and 51). A talk icon turns over an NPC that has something
// to say for the own character's task.
class Npc : public Character {
public:
    // Templates with a look of their own.
    static constexpr int32_t TEMPLATE_SIGN = 3;
    static constexpr int32_t TEMPLATE_NONE = 4;
    static constexpr int32_t TEMPLATE_ZONE_SIGN = 6;
    static constexpr int32_t TEMPLATE_VANISHING_COUNTDOWN = 50;
    static constexpr int32_t TEMPLATE_COUNTDOWN = 51;
    // The map whose NPCs always face the own character.
    static constexpr int32_t FACING_MAP = 51;
    static constexpr int32_t SIGN_IMAGE = 265;
    static constexpr int32_t ZONE_SIGN_IMAGE = 545;
    // Talk icons: the task's NPC, the class master without a task, at the task's last step.
    static constexpr int32_t TALK_ICON_TASK = 99;
    static constexpr int32_t TALK_ICON_MASTER = 58;
    static constexpr int32_t TALK_ICON_MASTER_LAST_STEP = 63;
    // The fonts of the name and of the small labels (slots of GameFont).
    static constexpr int32_t NAME_FONT = 3;
    static constexpr int32_t SMALL_FONT = 6;

    Npc(int32_t index, int32_t actionState, int32_t x, int32_t y, int32_t templateId, int32_t portraitId);

    void update() override { updateNpc(); }
    void paint(CanvasGraphics& g) override { paintNpc(g); }

    void updateNpc();
    void paintNpc(CanvasGraphics& g);
    void paintNpcName(CanvasGraphics& g);
    void startCountdown(int32_t frame, int32_t seconds);
    // After a task change: every NPC of the map chooses its talk icon again.
    static void clearTalkIcons();
    // The template's id, or -1 without a template.
    int32_t templateId() const;

    std::shared_ptr<NpcTemplate> npcTemplate;
    int32_t npcIndex = 0;
    int32_t portraitId = 0;
    std::shared_ptr<ImageEffectTemplate> talkIcon;
    int32_t talkIconFrame = -1;
    int32_t talkIconOffset = 65;
    std::optional<std::vector<int32_t>> countdownFrames;
    int32_t countdownFrame = 0;
    int32_t countdownSeconds = 0;
    int64_t lastCountdownTime = 0;
    int32_t itemRequestId = 0;

    static std::vector<std::shared_ptr<NpcTemplate>> npcTemplates;
    static bool vanishActive;
    static int32_t vanishTicks;

    static void resetStatics();

    // The logical size of a small image as the store draws it; 0 while it is not loaded.
    static int32_t smallImageWidth(int32_t id);
    static int32_t smallImageHeight(int32_t id);

protected:
    // The drawing rules shared by the paints: nothing while the world is hidden, off screen
    // or in the hidden state.
    bool isHidden() const;
    bool isFocused() const;
    // The talk icon's current frame, raised by `lift`, then the next frame on even ticks.
    void paintTalkIcon(CanvasGraphics& g, int32_t lift);
    void chooseTalkIcon();
    // The focus arrow over the NPC, anchored at its bottom centre.
    static void paintArrow(CanvasGraphics& g, int32_t atX, int32_t atY);

private:
    void paintCountdown(CanvasGraphics& g, bool vanishing);
    void paintParts(CanvasGraphics& g);
    // Height of the countdown frame shown now (0 while it is not loaded).
    int32_t countdownImageHeight() const;
    int32_t countdownImageId() const;

public:
    // --- the server's updates of one NPC (pre-stage orders) ---
    // Set by the server's state byte 101.
    static bool serverMark;
    std::vector<int16_t> serverValues;
    int8_t updateKind = 0;
    int32_t updateValue = 0;
    void applyUpdate(int8_t kind, int32_t value);
};

}  // namespace rpg
