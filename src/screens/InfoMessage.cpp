/*
 * Builds a line from its text and the default font.
 */
#include "screens/InfoMessage.h"

#include "gfx/GameFont.h"

namespace rpg {

InfoMessage::InfoMessage(std::string lineText) : text(std::move(lineText)), font(GameFont::slot(DEFAULT_FONT)) {}

}  // namespace rpg
