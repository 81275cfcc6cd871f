/*
 * Holds where head, legs and body sit in each character frame, along with the aura offsets and the
 * shared look images. Lookups go by frame index, the same number the update code stores in a
 * character's frameIndex. The placement and aura tables are constant, while the animated head rows
 * and the images are mutable class-wide state. The image slots are empty until loadImages runs,
 * and resetStatics puts the mutable state back to its starting values.
 */
#include "model/CharacterStateTable.h"

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "fx/FrameImage.h"
#include "model/ModelAssets.h"

namespace rpg {

namespace {
// Ties resetStatics to the Model startup rank, so the mutable statics below have one place that
// restores them.
StaticReset characterStateTableReset(StartupRank::Model, &CharacterStateTable::resetStatics);

using F = CharacterStateTable::Frame;
// head image, dx, dy; legs image, dx, dy; body image, dx, dy.
const std::array<F, CharacterStateTable::FRAME_COUNT> frames = {{
    {{0, -13, 34}, {1, -8, 10}, {1, -9, 16}},   {{0, -13, 35}, {1, -8, 10}, {1, -9, 17}},
    {{1, -10, 33}, {2, -10, 11}, {2, -8, 16}},  {{1, -10, 32}, {3, -12, 10}, {3, -11, 15}},
    {{1, -10, 34}, {4, -8, 11}, {4, -7, 17}},   {{1, -10, 34}, {5, -12, 11}, {5, -9, 17}},
    {{1, -10, 33}, {6, -10, 10}, {6, -8, 16}},  {{0, -9, 36}, {7, -5, 17}, {7, -11, 25}},
    {{0, -7, 35}, {0, -18, 22}, {7, -10, 25}},  {{1, -11, 35}, {10, -3, 25}, {12, -10, 26}},
    {{1, -11, 37}, {11, -3, 25}, {12, -11, 27}}, {{0, -14, 34}, {12, -8, 21}, {9, -7, 31}},
    {{0, -12, 35}, {8, -5, 14}, {8, -15, 29}},  {{1, -9, 34}, {9, -12, 9}, {10, -7, 19}},
    {{1, -13, 34}, {9, -12, 9}, {11, -10, 19}}, {{1, -8, 32}, {9, -12, 9}, {2, -6, 15}},
    {{1, -8, 32}, {9, -12, 9}, {13, -12, 16}},  {{0, -10, 31}, {9, -12, 9}, {7, -13, 20}},
    {{0, -11, 32}, {9, -12, 9}, {8, -15, 26}},  {{0, -9, 33}, {9, -12, 9}, {14, -8, 18}},
    {{0, -11, 33}, {9, -12, 9}, {15, -6, 19}},  {{0, -16, 31}, {9, -12, 9}, {9, -8, 28}},
    {{0, -14, 34}, {1, -8, 10}, {8, -16, 28}},  {{0, -8, 36}, {7, -5, 17}, {0, -5, 25}},
    {{0, -9, 31}, {9, -12, 9}, {0, -6, 20}},    {{2, -9, 36}, {13, -5, 17}, {16, -11, 25}},
    {{1, -9, 34}, {8, -5, 13}, {10, -7, 19}},   {{1, -13, 34}, {8, -5, 13}, {11, -10, 19}},
    {{1, -8, 32}, {8, -5, 13}, {2, -6, 15}},    {{1, -8, 32}, {8, -5, 13}, {13, -12, 16}},
    {{0, -9, 33}, {8, -5, 13}, {14, -8, 18}},   {{0, -11, 33}, {8, -5, 13}, {15, -6, 19}},
    {{0, -16, 32}, {8, -5, 13}, {9, -8, 29}},
}};
}  // namespace

const std::array<std::array<int32_t, 2>, CharacterStateTable::AURA_ROWS> CharacterStateTable::auraOffsets = {{
    {5, -7}, {5, -7}, {5, -8}, {5, -7}, {5, -6}, {5, -8}, {5, -7}, {9, 0},  {11, 1}, {4, 0},  {4, -1},
    {4, 8},  {6, 5},  {6, -6}, {2, -5}, {7, -8}, {7, -6}, {8, 0},  {7, 5},  {9, -7}, {7, -3}, {2, 8},
    {4, 5},  {10, -5}, {9, -5}, {9, -5}, {6, -6}, {2, -5}, {7, -8}, {7, -6}, {9, -7}, {7, -3},
}};

// Character::isAnimatedHead matches only the first id of a row: head 542 animates, while a
// character whose head is 543 does not.
std::vector<std::vector<int32_t>> CharacterStateTable::animatedPartTable{{542, 543}};
std::array<ImagePtr, 2> CharacterStateTable::blinkImages;
std::array<ImagePtr, 10> CharacterStateTable::mountImages;
FrameImagePtr CharacterStateTable::eyeFrames;

const CharacterStateTable::Frame& CharacterStateTable::frame(int32_t e) { return at(frames, e); }

// Frames 2 to 6 are the run cycle that Character::updateRun steps through. An index that is not
// listed, even an invalid one, gives false.
bool CharacterStateTable::isMovingAuraFrame(int32_t e) {
    switch (e) {
        case 2: case 3: case 4: case 5: case 6: case 9: case 10: case 13: case 14: case 15: case 16:
        case 26: case 27: case 28: case 29:
            return true;
        default:
            return false;
    }
}

void CharacterStateTable::loadImages() {
    blinkImages[0] = GameCanvas::loadImage(ModelAssets::BLINK_A);
    blinkImages[1] = GameCanvas::loadImage(ModelAssets::BLINK_B);
    // The index is the sheet number, so slot i holds sheet i.
    for (size_t i = 0; i < mountImages.size(); ++i)
        mountImages[i] = GameCanvas::loadImage(ModelAssets::mountSheetName(int32_t(i)));
}

// The images stay empty after this until loadImages runs again. The row here must match the
// initializer of animatedPartTable above.
void CharacterStateTable::resetStatics() {
    animatedPartTable = {{542, 543}};
    blinkImages = {};
    mountImages = {};
    eyeFrames.reset();
}

}  // namespace rpg
