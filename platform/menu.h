#pragma once
// A window's menu bar as data: popups of items, each item a command, a
// separator or a further popup.
//
// A program keeps its menu in its frame's model and hands it to the window
// to show; the states of the items come from the command router. Code that
// changes a menu finds the place by a command id it holds, never by
// position, so the menus may be rearranged without touching that code.
#include <string>
#include <utility>
#include <vector>

#include "platform/command_router.h"

namespace qvt::platform {

struct MenuItem {
  std::string text;  // UTF-8; "&" marks the mnemonic, "\t" starts the key's name
  CommandId id = 0;  // 0 without items: a separator
  std::vector<MenuItem> items;  // not empty: a popup
  bool check = false;           // shows a check mark when its state is checked

  bool is_separator() const { return id == 0 && items.empty(); }
  bool operator==(const MenuItem&) const = default;
};

using MenuBar = std::vector<MenuItem>;

inline MenuItem menu_command(std::string text, CommandId id) { return {std::move(text), id, {}, false}; }
inline MenuItem menu_check(std::string text, CommandId id) { return {std::move(text), id, {}, true}; }
inline MenuItem menu_popup(std::string text, std::vector<MenuItem> items) {
  return {std::move(text), 0, std::move(items), false};
}
inline MenuItem menu_separator() { return {}; }

// The popup whose own items hold command `id`, at any depth; null when none does.
MenuItem* find_popup_holding(MenuBar& bar, CommandId id);
const MenuItem* find_item(const MenuBar& bar, CommandId id);
// Every command of the menu, in menu order.
std::vector<CommandId> menu_commands(const MenuBar& bar);

}  // namespace qvt::platform
