/*
 * Creates, holds and paints the ambient layers of a map. A layer is set up once in its
 * constructor, joins the shared list through one of the two add functions, and is drawn by
 * paintAll in list order. Only water layers paint anything; the flash kind does its work at
 * construction, through a flag of MapBackground.
 */
#include "fx/MapParticleLayer.h"

#include "app/GameCanvas.h"
#include "assist/AssistFeatures.h"
#include "core/StaticReset.h"
#include "fx/FxAssets.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "core/GameMath.h"
#include "screens/GameScreen.h"

namespace rpg {

ObjectVector<std::shared_ptr<MapParticleLayer>> MapParticleLayer::layers;
ImagePtr MapParticleLayer::surfaceSparkleImage, MapParticleLayer::deepSparkleImage;

namespace {
StaticReset mapParticleLayerReset(StartupRank::Effects, &MapParticleLayer::resetStatics);

// An image that is still null is asked for again by the next layer made; paint skips the sparkles
// whose image is null.
void loadSparkleImages() {
    if (!MapParticleLayer::surfaceSparkleImage)
        MapParticleLayer::surfaceSparkleImage = Image::loadImage(FxAssets::SURFACE_SPARKLE_IMAGE);
    if (!MapParticleLayer::deepSparkleImage)
        MapParticleLayer::deepSparkleImage = Image::loadImage(FxAssets::DEEP_SPARKLE_IMAGE);
}
}  // namespace

MapParticleLayer::MapParticleLayer(int32_t kind) : kind(kind) {
    loadSparkleImages();
    if (kind == WATER_SPARKLE) {
        // Spread over the screen as it is now; they stay fixed in the world.
        sparkleCount = SPARKLES;
        for (int32_t j = 0; j < SPARKLES; ++j) {
            // A world x: with the camera at 500, a screen offset of 30 gives 530, and paint uses
            // it as it stands.
            sparkleX[size_t(j)] = GameMath::randomRange(0, GameCanvas::screenWidth) + GameScreen::cameraX;
            // Depths below the surface: the first 15 sparkles take the shallow band, the rest the
            // deeper one. paint splits at the same index to pick the image, so both tests must
            // change together.
            sparkleY[size_t(j)] = j < SPARKLES / 2 ? GameMath::randomRange(0, 20) : GameMath::randomRange(20, 60);
        }
    } else if (kind == BACKGROUND_FLASH) {
        MapBackground::flashEnabled = true;
    }
}

void MapParticleLayer::addParticleLayer(int32_t kind) {
    // Returning before the layer is constructed also keeps the flash flag from being set.
    if (GameCanvas::lowGraphics) return;
    layers.addElement(std::make_shared<MapParticleLayer>(kind));
}

void MapParticleLayer::addWaterSparkle(int32_t colour, int32_t surfaceY) {
    auto layer = std::make_shared<MapParticleLayer>(WATER_SPARKLE);
    layer->colour = colour;
    layer->surfaceY = surfaceY;
    layers.addElement(layer);
}

void MapParticleLayer::paint(CanvasGraphics& g) const {
    if (kind != WATER_SPARKLE) return;
    g.setColor(colour);
    for (int32_t j = 0; j < sparkleCount; ++j) {
        const ImagePtr& image = j < SPARKLES / 2 ? surfaceSparkleImage : deepSparkleImage;
        if (image) g.drawImage(image, sparkleX[size_t(j)], surfaceY + sparkleY[size_t(j)], 0);
    }
}

void MapParticleLayer::paintAll(CanvasGraphics& g) {
    // The assist's light world draws no particles.
    if (AssistFeatures::lightEntities) return;
    for (int32_t i = 0; i < layers.size(); ++i) {
        if (const std::shared_ptr<MapParticleLayer> layer = layers.elementAt(i)) layer->paint(g);
    }
}

void MapParticleLayer::resetShared() {}

void MapParticleLayer::resetStatics() {
    layers.removeAllElements();
    surfaceSparkleImage.reset();
    deepSparkleImage.reset();
}

}  // namespace rpg
