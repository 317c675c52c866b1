/*
 * Keeps each control's state in a map entry that comes into being on first use, so a test needs no
 * set-up and an unknown id acts as an empty control. Item indexes are checked here before the
 * vectors are touched, and exact search goes through the shared FindExactItem. Text is stored as
 * UTF-8, but edits pass through UTF-16 because selections count its units.
 */
#include "lookup/controls/fake_combo_edit_port.h"

#include <algorithm>
#include <cctype>

#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

bool valid(const std::vector<std::string>& items, int index) {
  return index >= 0 && index < static_cast<int>(items.size());
}

}  // namespace

int FakeComboEditPort::SetCurSel(int id, int index) {
  Control& c = control(id);
  if (!valid(c.items, index)) {
    c.current = -1;
    return kError;
  }
  return c.current = index;
}

int FakeComboEditPort::FindStringExact(int id, int start, std::string_view text) {
  const Control& c = control(id);
  // The index needs no check here, since FindExactItem asks only for 0 to count - 1.
  return FindExactItem(static_cast<int>(c.items.size()), start, text,
                       [&](int i) { return std::optional<std::string>(c.items[static_cast<std::size_t>(i)]); });
}

std::optional<std::string> FakeComboEditPort::ItemText(int id, int index) {
  const Control& c = control(id);
  if (!valid(c.items, index)) return std::nullopt;
  return c.items[static_cast<std::size_t>(index)];
}

int FakeComboEditPort::Count(int id) { return static_cast<int>(control(id).items.size()); }

int FakeComboEditPort::InsertString(int id, int index, std::string_view text) {
  Control& c = control(id);
  // -1 is resolved before the range check, so the caller gets the real position: 3 for a list of
  // three items.
  if (index == -1) index = static_cast<int>(c.items.size());
  if (index < 0 || index > static_cast<int>(c.items.size())) return kError;
  c.items.insert(c.items.begin() + index, std::string(text));
  return index;
}

int FakeComboEditPort::AddString(int id, std::string_view text) { return InsertString(id, -1, text); }

int FakeComboEditPort::DeleteString(int id, int index) {
  Control& c = control(id);
  if (!valid(c.items, index)) return kError;
  c.items.erase(c.items.begin() + index);
  return static_cast<int>(c.items.size());
}

void FakeComboEditPort::SetText(int id, std::string_view text) { control(id).text = std::string(text); }

std::string FakeComboEditPort::Text(int id) { return control(id).text; }

std::pair<int, int> FakeComboEditPort::Selection(int id) {
  const Control& c = control(id);
  return {c.selection_start, c.selection_end};
}

void FakeComboEditPort::ReplaceSelection(int id, std::string_view text, bool can_undo) {
  Control& c = control(id);
  // Offsets into the UTF-8 bytes would be wrong: in 日本語 unit 1 is byte 3.
  std::u16string units = platform::to_utf16(c.text, platform::CodePage::Utf8).text;
  auto clamp = [&](int v) { return static_cast<std::size_t>(std::clamp(v, 0, static_cast<int>(units.size()))); };
  // The ends may be stored in either order or lie past the text. Ordering and clamping them keeps
  // end - start from going negative and replace within the string.
  std::size_t start = clamp(std::min(c.selection_start, c.selection_end));
  std::size_t end = clamp(std::max(c.selection_start, c.selection_end));
  std::u16string inserted = platform::to_utf16(text, platform::CodePage::Utf8).text;
  units.replace(start, end - start, inserted);
  c.text = platform::from_utf16(units, platform::CodePage::Utf8).bytes;
  // The selection collapses behind the new text: replacing units 1 to 2 with two characters leaves
  // both ends at 3.
  c.selection_start = c.selection_end = static_cast<int>(start + inserted.size());
  c.last_replace_undoable = can_undo;
}

}  // namespace qvt::lookup
