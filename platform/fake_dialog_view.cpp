/*
 * Keeps dialog controls as plain records in a map and mimics how list and edit controls change
 * them. Methods that change a control create its record on first use, while the queries go through
 * find, which creates nothing, and answer with the defaults of a fresh Control when the id is
 * unknown. The list methods keep the selection and the top row in step with the items.
 */
#include "platform/fake_dialog_view.h"

#include <algorithm>

namespace qvt::platform {

const FakeDialogView::Control* FakeDialogView::find(ControlId id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : &it->second;
}

void FakeDialogView::set_text(ControlId id, std::string_view text) {
  Control& c = controls_[id];
  c.text = text;
  c.edit_start = c.edit_end = 0;
}

std::string FakeDialogView::text(ControlId id) const {
  const Control* c = find(id);
  return c ? c->text : std::string();
}

bool FakeDialogView::enabled(ControlId id) const {
  const Control* c = find(id);
  return c == nullptr || c->enabled;
}

bool FakeDialogView::visible(ControlId id) const {
  const Control* c = find(id);
  return c == nullptr || c->visible;
}

int FakeDialogView::item_count(ControlId id) const {
  const Control* c = find(id);
  return c ? static_cast<int>(c->items.size()) : 0;
}

std::optional<std::string> FakeDialogView::item_text(ControlId id, int index) const {
  const Control* c = find(id);
  if (c == nullptr || index < 0 || index >= static_cast<int>(c->items.size())) return std::nullopt;
  return c->items[static_cast<std::size_t>(index)];
}

int FakeDialogView::insert_item(ControlId id, int index, std::string_view text) {
  Control& c = controls_[id];
  int size = static_cast<int>(c.items.size());
  // An index outside 0 to size appends; the return value tells the caller where the item really
  // went.
  if (index < 0 || index > size) index = size;
  c.items.insert(c.items.begin() + index, std::string(text));
  // Keeps the same item selected: with item 2 selected, an insert at 2 moves the selection to 3.
  if (c.selection != kNone && c.selection >= index) ++c.selection;
  return index;
}

bool FakeDialogView::delete_item(ControlId id, int index) {
  Control& c = controls_[id];
  if (index < 0 || index >= static_cast<int>(c.items.size())) return false;
  c.items.erase(c.items.begin() + index);
  if (c.selection == index)
    c.selection = kNone;
  else if (c.selection > index)
    --c.selection;
  // Keeps the top row on an existing item: top 4 of five items becomes 3 after a delete. An
  // emptied list gives -1 here, which max raises to 0.
  c.top = std::max(0, std::min(c.top, static_cast<int>(c.items.size()) - 1));
  return true;
}

void FakeDialogView::clear_items(ControlId id) {
  Control& c = controls_[id];
  c.items.clear();
  c.selection = kNone;
  c.top = 0;
}

void FakeDialogView::set_selection(ControlId id, int index) {
  Control& c = controls_[id];
  if (index < 0 || index >= static_cast<int>(c.items.size())) {
    c.selection = kNone;
    return;
  }
  c.selection = index;
  if (index < c.top) c.top = index;
  // Scrolls just far enough to make the item the last visible row: with 10 rows and top 0,
  // selecting 12 sets top to 3, showing 3 to 12.
  if (index >= c.top + c.rows) c.top = index - c.rows + 1;
}

int FakeDialogView::selection(ControlId id) const {
  const Control* c = find(id);
  return c ? c->selection : kNone;
}

int FakeDialogView::top_index(ControlId id) const {
  const Control* c = find(id);
  return c ? c->top : 0;
}

int FakeDialogView::visible_rows(ControlId id) const {
  const Control* c = find(id);
  return c ? c->rows : 10;
}

std::pair<int, int> FakeDialogView::edit_selection(ControlId id) const {
  const Control* c = find(id);
  return c ? std::pair{c->edit_start, c->edit_end} : std::pair{0, 0};
}

void FakeDialogView::replace_edit_selection(ControlId id, std::string_view text, bool) {
  // Positions count bytes here; the tests that use it keep to ASCII.
  Control& c = controls_[id];
  // Tests can set the positions directly, so both are held inside the text and end is never before
  // start. A start of 8 in a 5-byte text becomes 5, and the new text is appended.
  std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(c.edit_start), c.text.size());
  std::size_t end = std::clamp<std::size_t>(static_cast<std::size_t>(c.edit_end), start, c.text.size());
  c.text.replace(start, end - start, text);
  // The selection collapses to a caret behind the inserted text.
  c.edit_start = c.edit_end = static_cast<int>(start + text.size());
}

}  // namespace qvt::platform
