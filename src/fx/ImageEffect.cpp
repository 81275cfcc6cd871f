#include "fx/ImageEffect.h"

#include "fx/ImageEffectTemplate.h"
#include "model/Character.h"
#include "screens/GameScreen.h"

namespace rpg {

ImageEffect::ImageEffect(int32_t templateId, int32_t x, int32_t y, int32_t loops)
    : templateId(templateId), x(x), y(y), loops(loops) {}

std::shared_ptr<ImageEffect> ImageEffect::createImageEffect(int32_t templateId, int32_t x, int32_t y,
                                                            int32_t loops) {
    auto effect = std::make_shared<ImageEffect>(templateId, x, y, loops);
    MapEffect::mapEffects.addElement(effect);
    return effect;
}

std::shared_ptr<ImageEffect> ImageEffect::addCharacterEffect(int32_t templateId, const std::shared_ptr<Character>& on,
                                                             int32_t loops) {
    auto effect = std::make_shared<ImageEffect>(templateId, on ? on->x : 0, on ? on->y : 0, loops);
    effect->character = on;
    MapEffect::mapEffects.addElement(effect);
    return effect;
}

void ImageEffect::update() {
    if (const std::shared_ptr<Character> c = character.lock()) {
        x = c->x;
        y = c->y;
    }
    const auto& templates = GameScreen::imageEffectTemplates;
    const bool known = templateId >= 0 && size_t(templateId) < templates.size() && templates[size_t(templateId)];
    const int32_t frames = known ? int32_t(templates[size_t(templateId)]->frames.size()) : 0;
    frame += 1;
    if (frame >= frames) {
        frame = 0;
        loops -= 1;
    }
    // An unknown template has nothing to show and leaves at once.
    if (loops <= 0 || frames == 0) {
        ObjectVector<MapEffectPtr>& list = MapEffect::mapEffects;
        for (int32_t i = 0; i < list.size(); ++i) {
            if (list.elementAt(i).get() == this) {
                list.removeElementAt(i);
                return;
            }
        }
    }
}

}  // namespace rpg
