/*
 * Parses one binary layout of pieces, frames and play order into a sheet and paints its frames.
 * Packaged files and server messages go through the same read(), which differs only in how wide
 * the piece positions are. The callers of read() catch its failures, so a sheet keeps the part
 * already read. paintFrame() then looks up the pieces of a frame by id and draws them in the order
 * they were stored.
 */
#include "fx/EffectData.h"

#include <algorithm>
#include <exception>

#include "store/DataReader.h"
#include "core/Fault.h"
#include "gfx/CanvasGraphics.h"
#include "screens/MapBackground.h"
#include "net/Log.h"
#include "net/MessageReader.h"
#include "app/ResourceLoader.h"

namespace rpg {

void EffectData::read(MessageReader& reader, bool wideMessagePositions, bool messageLayout) {
    const int32_t pieceCount = reader.readByte();
    pieces.assign(size_t(std::max(0, pieceCount)), EffectImagePiece{});
    for (EffectImagePiece& piece : pieces) {
        piece.id = reader.readByte();
        // A piece takes 7 bytes with 16-bit positions and 5 with 8-bit ones. The choice has to
        // match the data, since a wrong width shifts every later field.
        if (messageLayout && wideMessagePositions) {
            piece.x = reader.readShort();
            piece.y = reader.readShort();
        } else {
            piece.x = reader.readUnsignedByte();
            piece.y = reader.readUnsignedByte();
        }
        piece.width = reader.readUnsignedByte();
        piece.height = reader.readUnsignedByte();
    }
    const int32_t frameCount = reader.readShort();
    // All frames are made before the first is filled, so when the data breaks off, those not
    // reached stay empty and paint nothing. A negative count gives none.
    frames.assign(size_t(std::max(0, frameCount)), EffectFrame{});
    for (size_t f = 0; f < frames.size(); ++f) {
        EffectFrame& frame = frames[f];
        const int32_t n = std::max<int32_t>(0, reader.readByte());
        frame.dx.assign(size_t(n), 0);
        frame.dy.assign(size_t(n), 0);
        frame.pieceIds.assign(size_t(n), 0);
        // The box starts at 0, so it includes the frame's origin: a single piece at dx 5 and 10
        // wide gives a width of 15, not 10; at dx -8 and 20 wide it gives 12 + 8 = 20.
        int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (size_t p = 0; p < size_t(n); ++p) {
            frame.dx[p] = reader.readShort();
            frame.dy[p] = reader.readShort();
            frame.pieceIds[p] = reader.readByte();
            if (f != 0) continue;
            // The placement names its piece by position in the piece list.
            const EffectImagePiece& piece = at(pieces, frame.pieceIds[p]);
            maxX = std::max(maxX, frame.dx[p] + piece.width);
            minX = std::min<int32_t>(minX, frame.dx[p]);
            maxY = std::max(maxY, frame.dy[p] + piece.height);
            minY = std::min<int32_t>(minY, frame.dy[p]);
        }
        if (f == 0) {
            width = maxX - minX;
            height = maxY - minY;
        }
    }
    const int32_t length = reader.readShort();
    sequence.assign(size_t(std::max(0, length)), 0);
    for (int16_t& index : sequence) index = reader.readShort();
}

void EffectData::readMessageBytes(const ByteArray& bytes, int32_t layoutFlag) {
    MessageReader reader(bytes);
    try {
        read(reader, layoutFlag != 1, true);
    } catch (const Fault&) {
        // A short message keeps what it carried.
    }
}

void EffectData::readSpriteBytes(const ByteArray& bytes) {
    MessageReader reader(bytes);
    try {
        read(reader, false, false);
    } catch (const std::exception& failure) {
        Log::error(std::string("sprite data incomplete: ") + failure.what());
    }
}

bool EffectData::openResource(const std::string& name, ByteArray& bytes) {
    std::unique_ptr<DataReader> resource = ResourceLoader::open(name);
    if (!resource) return false;
    // The buffer takes its size from available(), so that has to give the whole length;
    // readFully() then fills it.
    bytes.assign(size_t(std::max(0, resource->available())), 0);
    resource->readFully(bytes);
    return true;
}

void EffectData::loadEffectResource(const std::string& name) {
    ByteArray bytes;
    if (!openResource(name, bytes)) return;
    MessageReader reader(bytes);
    try {
        read(reader, false, false);
    } catch (const std::exception&) {
        Log::info("effect data ends early");
    }
    Log::info("effect pieces " + std::to_string(pieces.size()));
}

void EffectData::loadSpriteResource(const std::string& name) {
    ByteArray bytes;
    if (!openResource(name, bytes)) return;
    readSpriteBytes(bytes);
}

const EffectImagePiece* EffectData::findPiece(int32_t pieceId) const {
    // Both sides are cut to 8 bits, so an id of 200 matches one of -56.
    for (const EffectImagePiece& piece : pieces)
        if (int8_t(piece.id) == int8_t(pieceId)) return &piece;
    return nullptr;
}

void EffectData::paintFrame(CanvasGraphics& g, int32_t frameIndex, int32_t x, int32_t y, int32_t facing,
                            int32_t layer) {
    if (frames.empty()) return;
    const EffectFrame& frame = at(frames, frameIndex);
    const int32_t lift = (layer >= 1 && layer <= 3) ? MapBackground::groundOffsetY : 0;
    for (size_t p = 0; p < frame.pieceIds.size(); ++p) {
        const EffectImagePiece* piece = findPiece(frame.pieceIds[p]);
        // An id without a piece leaves out that part; the rest of the frame is still drawn.
        if (!piece) continue;
        const int32_t dx = frame.dx[p];
        const int32_t dy = frame.dy[p];
        switch (facing) {
            case 0:
                g.drawRegion(image, piece->x, piece->y, piece->width, piece->height, CanvasGraphics::TRANS_NONE,
                             x + dx, y + dy - lift, 0);
                break;
            // The offset is taken the other way and the right edge is the anchor, so the piece is
            // reflected about x: dx 4 with width 10 covers x+4 to x+14 unmirrored and x-14 to x-4
            // here.
            case 1:
                g.drawRegion(image, piece->x, piece->y, piece->width, piece->height, CanvasGraphics::TRANS_MIRROR,
                             x - dx, y + dy - lift, CanvasGraphics::RIGHT | CanvasGraphics::TOP);
                break;
            case 2:
                g.drawRegion(image, piece->x, piece->y, piece->width, piece->height,
                             CanvasGraphics::TRANS_MIRROR_ROT90, x - dx, y + dy - lift,
                             CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
                break;
            case -1:
                g.drawRegion(image, piece->x, piece->y, piece->width, piece->height, CanvasGraphics::TRANS_NONE,
                             x + dx, y + dy, 0);
                break;
            // Any other facing paints nothing at all.
            default:
                return;
        }
    }
}

}  // namespace rpg
