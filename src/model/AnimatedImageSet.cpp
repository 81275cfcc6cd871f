/*
 * Keeps image sets in two separate static stores, a list searched by id and a map searched by text
 * key; adding to one does not add to the other.
 */
#include "model/AnimatedImageSet.h"

#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "requests/RequestService.h"

namespace rpg {

ObjectVector<AnimatedImageSetPtr> AnimatedImageSet::setList;
HashMap<std::string, AnimatedImageSetPtr> AnimatedImageSet::setCache;

namespace {
StaticReset animatedImageSetReset(StartupRank::Model, &AnimatedImageSet::resetStatics);
}

AnimatedImageSetPtr AnimatedImageSet::findSet(int32_t id) {
    // Both sides are narrowed to 16 bits, so a wanted 65535 finds a set stored as -1.
    const int16_t wanted = toShort(id);
    for (int32_t i = 0; i < setList.size(); ++i) {
        AnimatedImageSetPtr set = setList.elementAt(i);
        if (set && toShort(set->id) == wanted) return set;
    }
    return nullptr;
}

bool AnimatedImageSet::containsSet(int32_t id) {
    for (int32_t i = 0; i < setList.size(); ++i) {
        const AnimatedImageSetPtr set = setList.elementAt(i);
        // Compares the full 32 bits, unlike findSet: here 65535 does not match -1.
        if (set && set->id == id) return true;
    }
    return false;
}

void AnimatedImageSet::addSetAndRequest(const AnimatedImageSetPtr& set) {
    if (!set) return;
    // A listed set's frames come back as message -62, which fills the sets of this list.
    RequestService::getInstance().requestImageSetFrames(set->id);
    setList.addElement(set);
}

void AnimatedImageSet::keepSet(const std::string& key, AnimatedImageSetPtr set) {
    // Replacing a key already held never empties the cache. With 512 sets held, a new key clears
    // them and is then the sole entry.
    if (setCache.count() >= MAX_CACHED_SETS && !setCache.containsKey(key)) setCache.clear();
    setCache.put(key, std::move(set));
}

void AnimatedImageSet::resetStatics() {
    setList.removeAllElements();
    setCache.clear();
}

}  // namespace rpg
