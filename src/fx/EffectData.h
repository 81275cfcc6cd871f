#pragma once

#include <cstdint>
#include <vector>

#include "app/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;
class DataReader;

// A rectangle of a sprite sheet.
struct EffectImagePiece {
    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// One frame: pieces placed at offsets, in drawing order.
struct EffectFrame {
    std::vector<int16_t> dx;
    std::vector<int16_t> dy;
    std::vector<int8_t> pieceIds;
};

// The sprite sheet of one animated effect or monster: an image, its pieces, the frames
// that place them and a play sequence.
// TODO(login-select): the message layout reader, the effect resource loader, facings 2 and
// -1.
class EffectData : public Object {
public:
    ImagePtr image;
    std::vector<EffectImagePiece> pieces;
    std::vector<EffectFrame> frames;
    std::vector<int16_t> sequence;
    int32_t id = 0;
    // Sent with monster sprites; 1 and 2 come with frame lists of their own.
    int32_t kind = 0;
    // Bounding box of frame 0.
    int32_t width = 0;
    int32_t height = 0;

    // Reads the packed sheet layout. A short input stops the reading and leaves what was
    // read (an error line says so).
    void readSprite(DataReader& reader);
    // Facing 0 as drawn, 1 mirrored; the caller keeps the frame within `frames`, other
    // frames draw nothing. Layers 1 to 3 are lifted by
    // the map's ground offset.
    void paintFrame(CanvasGraphics& g, int32_t frame, int32_t x, int32_t y, int32_t facing, int32_t layer) const;
    const EffectImagePiece* findPiece(int32_t pieceId) const;
};

}  // namespace rpg
