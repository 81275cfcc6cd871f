/*
 * Sizes a new part's picture list by its kind; a kind outside the four gets an empty list.
 */
#include "model/BodyPart.h"

#include "model/BodyPartImage.h"

namespace rpg {

int32_t BodyPart::imageCount(int32_t kind) {
    switch (kind) {
        case KIND_HEAD: return 3;
        case KIND_BODY: return 17;
        case KIND_LEGS: return 14;
        case KIND_OTHER: return 2;
        default: return 0;
    }
}

BodyPart::BodyPart(int32_t kind) : kind(kind), images(size_t(imageCount(kind))) {}

}  // namespace rpg
