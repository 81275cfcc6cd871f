/*
 * Forward declarations let headers name the text classes without including their definitions.
 */
#pragma once

namespace rpg {

class UiText;
class UiTextLanguage0;
class UiTextLanguage1;
class UiTextLanguage2;

}  // namespace rpg
