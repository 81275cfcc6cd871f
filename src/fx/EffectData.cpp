#include "fx/EffectData.h"

#include <algorithm>
#include <exception>

#include "app/DataReader.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/MapBackground.h"
#include "net/Log.h"

namespace rpg {

void EffectData::readSprite(DataReader& reader) {
    try {
        const int32_t pieceCount = std::max<int32_t>(0, reader.readByte());
        pieces.assign(size_t(pieceCount), EffectImagePiece{});
        for (EffectImagePiece& piece : pieces) {
            piece.id = reader.readByte();
            piece.x = reader.readUnsignedByte();
            piece.y = reader.readUnsignedByte();
            piece.width = reader.readUnsignedByte();
            piece.height = reader.readUnsignedByte();
        }
        const int32_t frameCount = std::max<int32_t>(0, reader.readShort());
        frames.assign(size_t(frameCount), EffectFrame{});
        for (int32_t f = 0; f < frameCount; ++f) {
            EffectFrame& frame = frames[size_t(f)];
            const int32_t n = std::max<int32_t>(0, reader.readByte());
            frame.dx.assign(size_t(n), 0);
            frame.dy.assign(size_t(n), 0);
            frame.pieceIds.assign(size_t(n), 0);
            int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
            for (int32_t i = 0; i < n; ++i) {
                frame.dx[size_t(i)] = reader.readShort();
                frame.dy[size_t(i)] = reader.readShort();
                frame.pieceIds[size_t(i)] = reader.readByte();
                if (f != 0) continue;
                const int32_t p = frame.pieceIds[size_t(i)];
                if (p < 0 || p >= int32_t(pieces.size())) continue;
                const EffectImagePiece& piece = pieces[size_t(p)];
                maxX = std::max(maxX, frame.dx[size_t(i)] + piece.width);
                minX = std::min<int32_t>(minX, frame.dx[size_t(i)]);
                maxY = std::max(maxY, frame.dy[size_t(i)] + piece.height);
                minY = std::min<int32_t>(minY, frame.dy[size_t(i)]);
            }
            if (f == 0) {
                width = maxX - minX;
                height = maxY - minY;
            }
        }
        const int32_t length = std::max<int32_t>(0, reader.readShort());
        sequence.assign(size_t(length), 0);
        for (int16_t& s : sequence) s = reader.readShort();
    } catch (const std::exception& e) {
        Log::error(std::string("sprite data cut short: ") + e.what());
    }
}

const EffectImagePiece* EffectData::findPiece(int32_t pieceId) const {
    for (const EffectImagePiece& piece : pieces) {
        if (int8_t(piece.id) == int8_t(pieceId)) return &piece;
    }
    return nullptr;
}

void EffectData::paintFrame(CanvasGraphics& g, int32_t frame, int32_t x, int32_t y, int32_t facing,
                            int32_t layer) const {
    if (frames.empty() || !image || frame < 0 || frame >= int32_t(frames.size())) return;
    if (facing != 0 && facing != 1) return;
    const EffectFrame& f = frames[size_t(frame)];
    // Bodies drawn in a canvas translated down by the ground offset land on their point.
    const int32_t lift = (layer >= 1 && layer <= 3) ? MapBackground::groundOffsetY : 0;
    y -= lift;
    for (size_t i = 0; i < f.pieceIds.size(); ++i) {
        const EffectImagePiece* piece = findPiece(f.pieceIds[i]);
        if (!piece) continue;
        if (facing == 0) {
            g.drawRegion(image, piece->x, piece->y, piece->width, piece->height, 0, x + f.dx[i], y + f.dy[i], 0);
        } else {
            g.drawRegion(image, piece->x, piece->y, piece->width, piece->height, 2, x - f.dx[i], y + f.dy[i],
                         CanvasGraphics::RIGHT | CanvasGraphics::TOP);
        }
    }
}

}  // namespace rpg
