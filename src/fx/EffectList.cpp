/*
 * Holds the map's effects in one shared list and finds, removes, updates and paints them by
 * walking it in insertion order, passing over null entries. Updates and paints go through
 * EntityGuard, one effect at a time.
 */
#include "fx/EffectList.h"

#include "app/EntityGuard.h"
#include "core/StaticReset.h"
#include "fx/Effect.h"

namespace rpg {

ObjectVector<EffectPtr> EffectList::effects;

namespace {
StaticReset effectListReset(StartupRank::Effects, &EffectList::resetStatics);
}

void EffectList::resetStatics() { effects.removeAllElements(); }

void EffectList::add(const EffectPtr& effect) { effects.addElement(effect); }

EffectPtr EffectList::find(int32_t id) {
    for (int32_t i = 0; i < effects.size(); ++i) {
        const EffectPtr e = effects.elementAt(i);
        if (e && e->id == id) return e;
    }
    return nullptr;
}

void EffectList::removeById(int32_t id) {
    for (int32_t i = 0; i < effects.size(); ++i) {
        const EffectPtr e = effects.elementAt(i);
        if (e && e->id == id) {
            // Only the first effect with this id goes; later ones keep playing.
            effects.removeElementAt(i);
            return;
        }
    }
}

void EffectList::updateAll() {
    // An effect may take itself out while it updates; the size is read again each pass.
    for (int32_t i = 0; i < effects.size(); ++i) {
        // This reference keeps the effect alive to the end of its update even when it takes itself
        // out of the list.
        const EffectPtr e = effects.elementAt(i);
        if (e) EntityGuard::run(e, "effect update", [&] { e->update(); });
    }
}

void EffectList::paintLayer(CanvasGraphics& g, int32_t layer) {
    for (int32_t i = 0; i < effects.size(); ++i) {
        const EffectPtr e = effects.elementAt(i);
        if (e && e->layer == layer) EntityGuard::paint(e, "effect paint", g, [&] { e->paint(g); });
    }
}

}  // namespace rpg
