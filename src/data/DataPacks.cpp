/*
 * Turns the packs kept in the local store into the game screen's tables of darts, image effects,
 * projectile image sets, skill paints and body parts. A loader fetches its pack by key, wraps the
 * bytes in a reader, then reads a record count and the records, in most cases through the shared
 * fillTable. The reader is the one cursor over the pack, so fields must be read in exactly the
 * order they are stored.
 */
#include "data/DataPacks.h"

#include <exception>
#include <memory>
#include <vector>

#include "core/Fault.h"
#include "data/TemplateReaders.h"
#include "fx/DartTemplate.h"
#include "fx/ImageEffectTemplate.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/ProjectileImageSet.h"
#include "model/SkillPaint.h"
#include "net/Log.h"
#include "net/MessageReader.h"
#include "model/SkillTable.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

// Smallest dart: four shorts (8 bytes), the counts of four empty short lists (8) and of two empty
// row lists (4), 20 bytes in all. Such minimums let a count be refused before its table is made,
// so they must follow any change to the record layout.
constexpr int32_t DART_MIN = 8 + 4 * 2 + 2 * 2;
constexpr int32_t IMAGE_EFFECT_MIN = 3;
constexpr int32_t FRAME_BYTES = 4;
constexpr int32_t PROJECTILE_BYTES = 8;
constexpr int32_t BODY_PART_MIN = 1 + 2 * FRAME_BYTES;
constexpr int32_t SKILL_PAINT_MIN = 7;
constexpr int32_t STEP_BYTES = 1 + 12 * 2;

// A stored pack, or a NullAccess fault when it is missing.
MessageReader storedPack(const std::string& key) {
    std::optional<ByteArray> bytes = LocalStore::readBytes(key);
    if (!bytes) throwFault(FaultKind::NullAccess, "pack missing");
    return MessageReader(std::move(*bytes));
}

std::vector<int16_t> readShorts(MessageReader& r) {
    std::vector<int16_t> values(TemplateReaders::checkedCount(r, r.readShort(), 2));
    for (int16_t& v : values) v = r.readShort();
    return values;
}

std::vector<std::vector<int16_t>> readShortRows(MessageReader& r) {
    // An empty row still takes two bytes for its own count, so 2 is the minimum here as well.
    std::vector<std::vector<int16_t>> rows(TemplateReaders::checkedCount(r, r.readShort(), 2));
    for (auto& row : rows) row = readShorts(r);
    return rows;
}

std::shared_ptr<DartTemplate> readDart(MessageReader& r) {
    auto dart = std::make_shared<DartTemplate>();
    dart->id = r.readShort();
    dart->stepsPerTick = r.readShort();
    const int16_t speed = r.readShort();
    // Widened before the multiplication: a stored 5 becomes 1280, and any short still fits in 32
    // bits.
    dart->speed = int32_t(speed) * 256;
    dart->sparkChance = r.readShort();
    dart->trailFrames = readShorts(r);
    dart->innerTrailFrames = readShorts(r);
    dart->sparkFrames = readShorts(r);
    dart->altSparkFrames = readShorts(r);
    dart->headFrames = readShortRows(r);
    dart->underHeadFrames = readShortRows(r);
    return dart;
}

SkillPaintStep readStep(MessageReader& r) {
    SkillPaintStep step;
    step.frame = r.readByte();
    // The order of these pointers is the stored order of the twelve shorts; swapping two entries
    // would swap their values without any error.
    int32_t* fields[] = {&step.effect1, &step.effect1X, &step.effect1Y, &step.effect2, &step.effect2X,
                         &step.effect2Y, &step.effect3, &step.effect3X, &step.effect3Y, &step.projectile,
                         &step.projectileX, &step.projectileY};
    for (int32_t* field : fields) *field = r.readShort();
    return step;
}

std::vector<SkillPaintStep> readSteps(MessageReader& r) {
    std::vector<SkillPaintStep> steps(TemplateReaders::checkedCount(r, r.readByte(), STEP_BYTES));
    for (SkillPaintStep& step : steps) step = readStep(r);
    return steps;
}

// Makes the table of `count` empty slots (replacing the old one at once) and fills it.
template <class T, class ReadOne>
void fillTable(std::vector<std::shared_ptr<T>>& table, MessageReader& r, int32_t minBytes, ReadOne readOne) {
    // The count is checked before the old table is touched. After the assign, a fault in readOne
    // leaves null in the slot being read and those after it: with 10 records and a fault in the
    // fourth, slots 0 to 2 are filled and 3 to 9 are null. The slot is the record's position, not
    // the id it carries.
    const size_t n = TemplateReaders::checkedCount(r, r.readShort(), minBytes);
    table.assign(n, nullptr);
    for (size_t i = 0; i < n; ++i) table[i] = readOne(r);
}

}  // namespace

std::optional<ByteArray> DataPacks::readBlob(MessageReader& r) {
    const int32_t length = r.readInt();
    // Compared before the array is made, so a damaged length cannot ask for a huge allocation.
    // Zero passes and gives an empty pack, which is not the same as none.
    if (length < 0 || length > r.available()) return std::nullopt;
    ByteArray bytes(static_cast<size_t>(length));
    r.readFully(bytes);
    return bytes;
}

void DataPacks::buildPacks() {
    loadDartTemplates();
    loadImageEffectTemplates();
    loadProjectileImageSets();
    loadSkillPaints();
}

void DataPacks::loadDartTemplates() {
    try {
        MessageReader r = storedPack(DART_KEY);
        fillTable(GameScreen::dartTemplates, r, DART_MIN, readDart);
    } catch (const std::exception& e) {
        Log::error(std::string(DART_LOG_PREFIX) + e.what());
    }
}

void DataPacks::loadImageEffectTemplates() {
    try {
        MessageReader r = storedPack(IMAGE_EFFECT_KEY);
        fillTable(GameScreen::imageEffectTemplates, r, IMAGE_EFFECT_MIN, [](MessageReader& in) {
            auto effect = std::make_shared<ImageEffectTemplate>();
            effect->id = in.readShort();
            effect->frames.resize(TemplateReaders::checkedCount(in, in.readUnsignedByte(), FRAME_BYTES));
            for (ImageEffectFrame& frame : effect->frames) {
                frame.imageId = in.readShort();
                frame.dx = in.readByte();
                frame.dy = in.readByte();
            }
            return effect;
        });
    } catch (const std::exception&) {
    }
}

void DataPacks::loadProjectileImageSets() {
    try {
        MessageReader r = storedPack(PROJECTILE_KEY);
        fillTable(GameScreen::projectileImageSets, r, PROJECTILE_BYTES, [](MessageReader& in) {
            auto set = std::make_shared<ProjectileImageSet>();
            set->id = in.readShort();
            for (int32_t& image : set->images) image = in.readShort();
            return set;
        });
    } catch (const std::exception&) {
    }
}

void DataPacks::loadSkillPaints() {
    try {
        MessageReader r = storedPack(SKILL_PAINT_KEY);
        const size_t n = TemplateReaders::checkedCount(r, r.readShort(), SKILL_PAINT_MIN);
        auto& table = GameScreen::skillPaints;
        // Slots go by paint id here, so the table is sized by the number of skills and not by n,
        // the number of records in the pack.
        table.assign(size_t(SkillTable::skills.count()), nullptr);
        for (size_t i = 0; i < n; ++i) {
            auto paint = std::make_shared<SkillPaint>(r.readShort());
            // In a pack of 60 records the id 1111 becomes 59.
            if (paint->id == LAST_SLOT_PAINT_ID) paint->id = int32_t(n) - 1;
            paint->hitEffect = r.readShort();
            if (paint->hitEffect < 1) paint->hitEffect = DEFAULT_HIT_EFFECT;
            paint->extra = r.readByte();
            paint->standingSteps = readSteps(r);
            paint->flyingSteps = readSteps(r);
            // Stored last, so a paint whose steps break off never reaches the table. Of two
            // records with one id the later stays.
            at(table, paint->id) = paint;
        }
    } catch (const std::exception& e) {
        Log::error(std::string(SKILL_PAINT_LOG_PREFIX) + e.what());
    }
}

void DataPacks::loadBodyParts() {
    try {
        MessageReader r = storedPack(BODY_PART_KEY);
        fillTable(GameScreen::bodyParts, r, BODY_PART_MIN, [](MessageReader& in) {
            const int32_t kind = in.readUnsignedByte();
            // The kind decides how many images follow, so after an unknown kind the start of the
            // next record could not be found.
            if (BodyPart::imageCount(kind) == 0) throwFault(FaultKind::NullAccess, "body part of unknown kind");
            auto part = std::make_shared<BodyPart>(kind);
            for (BodyPartImagePtr& image : part->images) {
                const int16_t id = in.readShort();
                const int8_t dx = in.readByte();
                const int8_t dy = in.readByte();
                image = std::make_shared<BodyPartImage>(id, dx, dy);
            }
            return part;
        });
    } catch (const std::exception& e) {
        Log::error(std::string(BODY_PART_LOG_PREFIX) + e.what());
    }
}

void DataPacks::reloadBodyParts() {
    loadBodyParts();
    SmallImageStore::reload();
}

}  // namespace rpg
