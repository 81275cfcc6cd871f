#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ByteArrays.h"
#include "core/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

class MessageReader;

// One rectangle of an effect sheet.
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

// The sprite sheet of one animated effect or monster: the sheet image, the pieces cut from
// it, the frames that place pieces, and the play order of frames.
class EffectData : public Object {
public:
    EffectData() = default;

    ImagePtr image;
    std::vector<EffectImagePiece> pieces;
    std::vector<EffectFrame> frames;
    std::vector<int16_t> sequence;
    int32_t id = 0;
    int32_t kind = 0;
    // Frame 0's bounding box.
    int32_t width = 0;
    int32_t height = 0;

    // The effects' shared sheet cache (Effect::dataCache), which the server's effect sprite
    // messages refill.
    static std::vector<std::shared_ptr<EffectData>> loadedEffects;
    static std::shared_ptr<EffectData> findLoaded(int32_t effectId);
    static void resetMapDataStatics();
    void loadEffectResource(const std::string& name);
    void loadSpriteResource(const std::string& name);
    // The message form: flag 1 has 8-bit piece positions, any other flag 16-bit ones.
    void readMessageBytes(const ByteArray& bytes, int32_t layoutFlag);
    void readSpriteBytes(const ByteArray& bytes);
    // Facing 0 as drawn, 1 mirrored, 2 turned, -1 as drawn and never lifted; layers 1 to 3
    // are lifted by the map's ground offset.
    void paintFrame(CanvasGraphics& g, int32_t frameIndex, int32_t x, int32_t y, int32_t facing, int32_t layer);
    // The first piece with that id (compared as signed bytes), or null.
    const EffectImagePiece* findPiece(int32_t pieceId) const;

private:
    // Reads until the end; a short body throws after keeping what was read.
    void read(MessageReader& reader, bool wideMessagePositions, bool messageLayout);
    static bool openResource(const std::string& name, ByteArray& bytes);
};

}  // namespace rpg
