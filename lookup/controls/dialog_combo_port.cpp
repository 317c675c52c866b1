/*
 * Maps the combo box port onto a dialog view, turning the view's results into the port's index,
 * count or kError.
 */
#include "lookup/controls/dialog_combo_port.h"

namespace qvt::lookup {

int DialogComboPort::SetCurSel(int control, int index) {
  // A bad index still clears the selection, so -1 deselects and yet returns kError.
  if (index < 0 || index >= view_.item_count(control)) {
    view_.set_selection(control, platform::DialogView::kNone);
    return kError;
  }
  view_.set_selection(control, index);
  return index;
}

int DialogComboPort::FindStringExact(int control, int start, std::string_view text) {
  return FindExactItem(view_.item_count(control), start, text, [&](int i) { return view_.item_text(control, i); });
}

int DialogComboPort::InsertString(int control, int index, std::string_view text) {
  // -1 and the item count both pass: each means insertion at the end.
  if (index < -1 || index > view_.item_count(control)) return kError;
  return view_.insert_item(control, index, text);
}

int DialogComboPort::DeleteString(int control, int index) {
  if (!view_.delete_item(control, index)) return kError;
  return view_.item_count(control);
}

}  // namespace qvt::lookup
