/*
 * Recursive searches over the tree of menu items, depth first in menu order, so the first match
 * wins when an id occurs twice. Returned pointers lead into the caller's vectors and stop being
 * valid when those reallocate.
 */
#include "platform/menu.h"

namespace qvt::platform {
namespace {

// `owner` is the popup whose list is being walked, null for the bar itself, so a command placed
// directly on the bar yields null.
MenuItem* find_popup_in(std::vector<MenuItem>& items, CommandId id, MenuItem* owner) {
  for (MenuItem& item : items) {
    if (item.items.empty()) {
      if (owner != nullptr && item.id == id) return owner;
    } else if (MenuItem* found = find_popup_in(item.items, id, &item)) {
      return found;
    }
  }
  return nullptr;
}

const MenuItem* find_item_in(const std::vector<MenuItem>& items, CommandId id) {
  for (const MenuItem& item : items) {
    // Separators carry id 0, so 0 must not match.
    if (item.items.empty() && item.id == id && id != 0) return &item;
    if (const MenuItem* found = find_item_in(item.items, id)) return found;
  }
  return nullptr;
}

void collect(const std::vector<MenuItem>& items, std::vector<CommandId>& ids) {
  for (const MenuItem& item : items) {
    if (item.items.empty() && item.id != 0) ids.push_back(item.id);
    collect(item.items, ids);
  }
}

}  // namespace

MenuItem* find_popup_holding(MenuBar& bar, CommandId id) { return id == 0 ? nullptr : find_popup_in(bar, id, nullptr); }

const MenuItem* find_item(const MenuBar& bar, CommandId id) { return find_item_in(bar, id); }

std::vector<CommandId> menu_commands(const MenuBar& bar) {
  std::vector<CommandId> ids;
  collect(bar, ids);
  return ids;
}

}  // namespace qvt::platform
