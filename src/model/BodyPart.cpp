#include "model/BodyPart.h"

#include "model/BodyPartImage.h"

namespace rpg {

BodyPart::BodyPart(int32_t kind) : kind(kind), images(size_t(imageCount(kind))) {}

}  // namespace rpg
