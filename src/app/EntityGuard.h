#pragma once

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "gfx/CanvasGraphics.h"

namespace rpg {

// One entity's step of the world tick or paint (a character, monster, NPC, map item, effect
// or background object) runs under its own guard: a fault in that entity's data stops that
// step only, and the rest of the world goes on. Each entity's fault is logged once for each
// kind of step, not every tick.
class EntityGuard {
public:
    template <class T, class F>
    static void run(const std::shared_ptr<T>& entity, const char* kind, F&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            report(entity, kind, e);
        }
    }

    // A paint that fails half way leaves the translation it had set; the next entity is
    // drawn where it belongs.
    template <class T, class F>
    static void paint(const std::shared_ptr<T>& entity, const char* kind, CanvasGraphics& g, F&& step) {
        const int32_t tx = g.getTranslateX(), ty = g.getTranslateY();
        try {
            step();
        } catch (const std::exception& e) {
            g.translate(tx - g.getTranslateX(), ty - g.getTranslateY());
            report(entity, kind, e);
        }
    }

    static void resetStatics();

private:
    static void report(const std::shared_ptr<const void>& entity, const char* kind, const std::exception& e);

    struct Logged {
        std::weak_ptr<const void> entity;
        const char* kind;
    };
    // Entities whose fault has been logged, with the kind of step. Compared by owner, so a
    // new entity at a gone one's address is a new entity.
    static std::vector<Logged> logged;
};

}  // namespace rpg
