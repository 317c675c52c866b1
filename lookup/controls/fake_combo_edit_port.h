#pragma once
// ComboEditPort over plain values, for tests: each control id holds a text,
// a list of items, a current item and a selection.
#include <map>
#include <string>
#include <vector>

#include "lookup/controls/combo_edit_port.h"

namespace qvt::lookup {

class FakeComboEditPort final : public ComboEditPort {
 public:
  struct Control {
    std::string text;
    std::vector<std::string> items;
    int current = -1;
    int selection_start = 0;
    int selection_end = 0;
    bool last_replace_undoable = false;
  };

  Control& control(int id) { return controls_[id]; }

  int SetCurSel(int control, int index) override;
  int FindStringExact(int control, int start, std::string_view text) override;
  std::optional<std::string> ItemText(int control, int index) override;
  int Count(int control) override;
  int InsertString(int control, int index, std::string_view text) override;
  int AddString(int control, std::string_view text) override;
  int DeleteString(int control, int index) override;
  void SetText(int control, std::string_view text) override;
  std::string Text(int control) override;
  std::pair<int, int> Selection(int control) override;
  void ReplaceSelection(int control, std::string_view text, bool can_undo) override;

 private:
  std::map<int, Control> controls_;
};

}  // namespace qvt::lookup
