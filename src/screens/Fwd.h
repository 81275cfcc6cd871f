/*
 * Forward declares screen types so headers can hold pointers to them.
 */
#pragma once

#include <memory>

namespace rpg {

class ChatInputBox;
class Menu;
class NoticeBox;
class TwoFieldFormScreen;

using MenuPtr = std::shared_ptr<Menu>;

}  // namespace rpg
