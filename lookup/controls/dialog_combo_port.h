#pragma once
// The look-up program's combo boxes and edit fields reached through the
// dialog view that shows them, so the text helpers work on any dialog.
#include "lookup/controls/combo_edit_port.h"
#include "platform/dialog_view.h"

namespace qvt::lookup {

class DialogComboPort final : public ComboEditPort {
 public:
  explicit DialogComboPort(platform::DialogView& view) : view_(view) {}

  int SetCurSel(int control, int index) override;
  int FindStringExact(int control, int start, std::string_view text) override;
  std::optional<std::string> ItemText(int control, int index) override { return view_.item_text(control, index); }
  int Count(int control) override { return view_.item_count(control); }
  int InsertString(int control, int index, std::string_view text) override;
  int AddString(int control, std::string_view text) override { return view_.insert_item(control, -1, text); }
  int DeleteString(int control, int index) override;
  void SetText(int control, std::string_view text) override { view_.set_text(control, text); }
  std::string Text(int control) override { return view_.text(control); }
  std::pair<int, int> Selection(int control) override { return view_.edit_selection(control); }
  void ReplaceSelection(int control, std::string_view text, bool can_undo) override {
    view_.replace_edit_selection(control, text, can_undo);
  }

 private:
  platform::DialogView& view_;
};

}  // namespace qvt::lookup
