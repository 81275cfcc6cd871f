/*
 * Holds one collection entry and draws its moving parts. The setters for the entry, its level and
 * its ownership end in buildDescription(), which wraps the text of descriptionText() into a fresh
 * bubble, because locked() depends on level and owned and its result is written into the text as
 * styles. Progress is not part of the text; it decides through complete() whether paintSparkles()
 * starts new sparkles. Both painters advance their own state as they draw, so the pace of the
 * preview and of the sparkle delays follows how often they are called.
 */
#include "screens/CollectionEntry.h"

#include <algorithm>
#include <utility>

#include "app/GameCanvas.h"
#include "core/Fault.h"
#include "fx/EffectData.h"
#include "fx/FrameImage.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/ItemOption.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "core/GameMath.h"
#include "screens/MissionListScreen.h"
#include "screens/NpcDialog.h"
#include "text/UiText.h"

namespace rpg {

void CollectionEntry::setEntry(int32_t entryId, int32_t entryNumber, int32_t icon, int8_t entryKind,
                               int8_t isCharacter, int32_t monsterTemplate, const std::string& entryName,
                               const std::string& entryDescription, CharacterPtr character,
                               std::optional<std::vector<ItemOptionPtr>> entryOptions) {
    id = entryId;
    number = entryNumber;
    iconImage = icon;
    kind = entryKind;
    previewIsCharacter = isCharacter;
    name = entryName;
    description = entryDescription;
    previewCharacter = std::move(character);
    options = std::move(entryOptions);
    // Dropped first, so an entry filled again with template -1 does not keep its former monster.
    previewMonster.reset();
    if (monsterTemplate != -1) {
        previewMonster = std::make_shared<Monster>();
        // Just the template's number is set; paintPreview() looks the template up when drawing and
        // copes with one that is not there yet.
        previewMonster->templateId = monsterTemplate;
    }
    // Uses level and owned as they are now, since this method does not set them; setLevel() and
    // setOwned() rebuild the text when they change.
    buildDescription();
}

void CollectionEntry::setLevel(int8_t value) {
    level = value;
    buildDescription();
}

void CollectionEntry::setOwned(int8_t value) {
    owned = value;
    buildDescription();
}

void CollectionEntry::setProgress(int8_t value, int8_t max) {
    progress = value;
    progressMax = max;
}

// ---- the description ----

bool CollectionEntry::locked(const ItemOption& option) const {
    // Level 0 locks all options, including those that require no level.
    if (level == 0) return true;
    // An option requiring level 3 is open at level 3 with owned at 1, but locked at level 2, or at
    // level 3 when owned is not 1. One requiring 0 is open from any other level, owned or not.
    return option.requiredLevel > 0 && (owned != 1 || level < option.requiredLevel);
}

namespace {
// An option's text, or none for an option without a template or with an empty name.
std::optional<std::string> textOf(const ItemOptionPtr& option) {
    // Checked before getText(), so an option without a template drops out of the text instead of
    // failing.
    if (!option || !option->optionTemplate) return std::nullopt;
    std::string text = option->getText();
    if (text.empty()) return std::nullopt;
    return text;
}
}  // namespace

std::string CollectionEntry::descriptionText() const {
    std::string text = std::string(DESCRIPTION_OPENING) + description + DESCRIPTION_BREAK;
    if (!options) return text;
    // Unlock levels are signed bytes, so the groups end at 127 at the latest.
    for (int32_t groupLevel = 0; groupLevel <= 127; ++groupLevel) {
        std::string group;
        for (const ItemOptionPtr& option : *options) {
            // An option with a negative required level matches no group and is left out.
            if (!option || option->requiredLevel != groupLevel) continue;
            const std::optional<std::string> line = textOf(option);
            if (!line) continue;
            group += std::string(locked(*option) ? LOCKED_STYLE : UNLOCKED_STYLE) + *line + "\n";
        }
        // With options at levels 0, 1 and 3, level 2 yields no text and ends the loop, so the
        // option at 3 is not listed.
        if (group.empty()) break;
        const std::string heading = groupLevel == 0
                                        ? UiText::collectionOptionLabel
                                        : UiText::collectionLevelLabel + " " + std::to_string(groupLevel);
        text += std::string(HEADING_STYLE) + heading + "\n" + NpcDialog::RULE_MARKER + "\n" + group;
    }
    return text;
}

void CollectionEntry::buildDescription() {
    // A bubble of its own that no map-effect list holds: only the mission list paints it.
    auto bubble = std::make_shared<NpcDialog>();
    bubble->width = DESCRIPTION_WIDTH;
    bubble->x = MissionListScreen::descriptionX();
    bubble->y = MissionListScreen::descriptionY();
    const GameFontPtr& font = GameFont::slot(DESCRIPTION_FONT);
    // Without the font the bubble has no lines, which makes its height and scroll range 0.
    bubble->lines = font ? font->wrapToArray(descriptionText(), DESCRIPTION_WRAP) : std::vector<std::string>{};
    bubble->displayTicks = bubble->ticks = DESCRIPTION_LIFETIME;
    bubble->height = int32_t(bubble->lines.size()) * NpcDialog::LINE_HEIGHT;
    bubble->buttonLift = DESCRIPTION_BUTTON_LIFT;
    // The part of the text that does not fit: a height of 120 leaves 40 to scroll, a height of 60
    // leaves 0.
    bubble->maxKeyScroll = std::max(0, bubble->height - DESCRIPTION_VISIBLE);
    descriptionBubble = std::move(bubble);
}

int32_t CollectionEntry::maxScroll() const { return descriptionBubble ? descriptionBubble->maxKeyScroll : 0; }

// ---- helpers ----

CharacterPtr CollectionEntry::makePreviewCharacter(int32_t head, int32_t body, int32_t leg, int32_t aura) {
    auto c = std::make_shared<Character>();
    c->headPart = head;
    c->bodyPart = body;
    c->legPart = leg;
    c->auraEffectId = aura;
    return c;
}

CollectionEntryPtr CollectionEntry::findEntry(const ObjectVector<CollectionEntryPtr>& list, int32_t entryId) {
    for (int32_t i = 0; i < list.size(); ++i) {
        const CollectionEntryPtr& entry = list.elementRef(i);
        if (entry && entry->id == entryId) return entry;
    }
    return nullptr;
}

// ---- paint ----

void CollectionEntry::paintPreview(CanvasGraphics& g, int32_t x, int32_t y) {
    // Steps once per call, before reading: steps 0 to 4 show frame 0, steps 5 to 9 show frame 1,
    // then it wraps to step 0.
    frameStep = (frameStep + 1) % int32_t(FRAME_SEQUENCE.size());
    const int32_t frame = FRAME_SEQUENCE[size_t(frameStep)];
    if (previewIsCharacter != 0) {
        if (!previewCharacter) return;
        try {
            previewCharacter->paintBody(g, x, y, 1, frame, false);
        } catch (const Fault&) {
            // A look whose parts this client does not know draws nothing.
        }
        return;
    }
    if (!previewMonster) return;
    const std::shared_ptr<MonsterTemplate> t = previewMonster->templ();
    if (!t) return;
    const std::shared_ptr<EffectData>& sprite = t->sprite;
    // A sprite lacking its image or this frame counts as missing and falls through to the request
    // below.
    if (sprite && sprite->image && size_t(frame) < sprite->frames.size()) {
        sprite->paintFrame(g, frame, x, y, 0, 0);
        return;
    }
    const int64_t now = GameCanvas::tickTime;
    // Limits the requests, as this runs on each paint: after one at 10000 the next can go out at
    // 11500.
    if (now < nextSpriteRequest) return;
    nextSpriteRequest = now + SPRITE_REQUEST_MS;
    previewMonster->loadSprite();
}

void CollectionEntry::paintSparkles(CanvasGraphics& g, int32_t x, int32_t y) {
    const FrameImagePtr& strip = MissionListScreen::sparkleStrip;
    // randomRange draws below its upper bound: the bounds here are inclusive.
    if (complete() && sparkles.empty()) {
        const int32_t count = GameMath::randomRange(SPARKLES_MIN, SPARKLES_MAX + 1);
        for (int32_t i = 0; i < count; ++i) {
            // Both offsets are positive, so a sparkle lies 5 to 24 px right of and below the given
            // point. The delay grows with the index: the first sparkle starts at once, the fourth
            // waits up to 21 calls.
            sparkles.emplace_back(GameMath::randomRange(SPARKLE_OFFSET_MIN, SPARKLE_OFFSET_MAX + 1),
                                  GameMath::randomRange(SPARKLE_OFFSET_MIN, SPARKLE_OFFSET_MAX + 1),
                                  i * GameMath::randomRange(0, SPARKLE_DELAY_MAX + 1));
        }
    }
    // A missing strip counts as 0 frames. The modulus below is then 1 and the age 0, so sparkles
    // whose delay is over are erased before the strip is used.
    const int32_t frames = strip ? strip->frameCount : 0;
    for (size_t i = 0; i < sparkles.size();) {
        ScreenPoint& s = sparkles[i];
        if (s.delay > 0) {
            --s.delay;
            ++i;
            continue;
        }
        // The age comes from the shared tick count, so sparkles past their delay show the same
        // frame and may start in the middle of the strip. With 5 frames the ages run from 0 to 5,
        // three ticks each, and 5 removes the sparkle.
        s.age = (GameCanvas::tickCount / SPARKLE_TICKS_PER_FRAME) % (frames + 1);
        if (s.age >= frames) {
            // The next sparkle moves into this index, so i must not advance here.
            sparkles.erase(sparkles.begin() + std::ptrdiff_t(i));
            continue;
        }
        strip->drawFrame(g, s.age, x + s.x, y + s.y, CanvasGraphics::TRANS_NONE,
                         CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
        ++i;
    }
}

}  // namespace rpg
