#pragma once
// The look-up window's combo boxes and edit fields as the program's logic
// sees them: addressed by control id, holding UTF-8 text as the widgets do.
// The GTK window implements it; FakeComboEditPort stands in for tests.
// Positions of a selection count UTF-16 units, as the program counts them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qvt::lookup {

class ComboEditPort {
 public:
  static constexpr int kError = -1;  // no such item, or nothing found

  virtual ~ComboEditPort() = default;
  // Selects item `index` (-1 clears the selection); the index, or kError.
  virtual int SetCurSel(int control, int index) = 0;
  // The first item after `start` (-1: from the first) equal to `text`
  // ignoring ASCII case, searching round to the start; or kError.
  virtual int FindStringExact(int control, int start, std::string_view text) = 0;
  virtual std::optional<std::string> ItemText(int control, int index) = 0;
  virtual int Count(int control) = 0;
  // Inserts before `index` (-1: at the end); the new item's index or kError.
  virtual int InsertString(int control, int index, std::string_view text) = 0;
  // Adds at the end; the new item's index.
  virtual int AddString(int control, std::string_view text) = 0;
  // The number of items left, or kError.
  virtual int DeleteString(int control, int index) = 0;
  virtual void SetText(int control, std::string_view text) = 0;
  virtual std::string Text(int control) = 0;
  virtual std::pair<int, int> Selection(int control) = 0;
  virtual void ReplaceSelection(int control, std::string_view text, bool can_undo) = 0;
};

// The search of FindStringExact over `count` items read through `item_at`.
int FindExactItem(int count, int start, std::string_view text,
                  const std::function<std::optional<std::string>(int)>& item_at);

}  // namespace qvt::lookup
