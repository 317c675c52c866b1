#include "lookup/controls/control_text.h"

#include <algorithm>
#include <string>

#include "platform/code_page.h"
#include "platform/text_bounds.h"

namespace qvt::lookup {
namespace {

platform::CodePage page_of(int code_page) {
  return code_page == 949 ? platform::CodePage::Cp949 : platform::CodePage::Cp932;
}

// At most `units` UTF-16 units, not ending inside a surrogate pair.
std::u16string cut_units(std::u16string text, std::size_t units) {
  if (text.size() <= units) return text;
  text.resize(units);
  if (!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF) text.pop_back();
  return text;
}

// Caller text in its code page -> the UTF-8 a control holds.
std::string to_control(int code_page, std::string_view text) {
  std::u16string units = platform::to_utf16(text.substr(0, text.find('\0')), page_of(code_page)).text;
  return platform::from_utf16(cut_units(std::move(units), kSendUnits), platform::CodePage::Utf8).bytes;
}

// A control's UTF-8 text -> at most `units` characters in the caller's code
// page, terminated inside `buffer`. Returns the length in bytes.
int to_caller(int code_page, const std::string& utf8, std::size_t units, std::span<char> buffer) {
  if (buffer.empty()) return 0;
  std::u16string text = cut_units(platform::to_utf16(utf8, platform::CodePage::Utf8).text, units);
  std::string bytes = platform::from_utf16(text, page_of(code_page)).bytes;
  std::size_t n = code_page == 949 ? platform::uhc_bounded_length(bytes, buffer.size() - 1)
                                   : platform::sjis_bounded_length(bytes, buffer.size() - 1);
  std::copy_n(bytes.begin(), n, buffer.begin());
  buffer[n] = '\0';
  return static_cast<int>(n);
}

}  // namespace

int SendComboSetCurSel(ComboEditPort& port, int control, int index) { return port.SetCurSel(control, index); }

int FindComboStringExactCP(ComboEditPort& port, int control, int code_page, int start, std::string_view text) {
  return port.FindStringExact(control, start, to_control(code_page, text));
}

void SetWindowTextCP(ComboEditPort& port, int control, int code_page, std::string_view text) {
  port.SetText(control, to_control(code_page, text));
}

int GetComboItemTextCP(ComboEditPort& port, int control, int code_page, int index, std::span<char> buffer) {
  std::optional<std::string> item = port.ItemText(control, index);
  if (!item) return ComboEditPort::kError;
  // Read through the 255-character buffer first, then cut to 63.
  return to_caller(code_page, *item, std::min(kSendUnits, kItemTextUnits), buffer);
}

int GetComboCount(ComboEditPort& port, int control) { return port.Count(control); }

int InsertComboStringCP(ComboEditPort& port, int control, int code_page, int index, std::string_view text) {
  return port.InsertString(control, index, to_control(code_page, text));
}

int AddComboStringCP(ComboEditPort& port, int control, int code_page, std::string_view text) {
  return port.AddString(control, to_control(code_page, text));
}

int DeleteComboString(ComboEditPort& port, int control, int index) { return port.DeleteString(control, index); }

int GetWindowTextCP(ComboEditPort& port, int control, int code_page, std::span<char> buffer) {
  std::fill(buffer.begin(), buffer.end(), '\0');
  if (buffer.size() < 4) return 0;
  // The text is read into a temporary of `size` characters (one kept for its
  // terminator), then at most size / 4 - 1 of them are converted.
  std::u16string text = cut_units(platform::to_utf16(port.Text(control), platform::CodePage::Utf8).text,
                                  buffer.size() - 1);
  std::string utf8 = platform::from_utf16(text, platform::CodePage::Utf8).bytes;
  return to_caller(code_page, utf8, buffer.size() / 4 - 1, buffer);
}

void GetEditSelection(ComboEditPort& port, int control, int* start, int* end) {
  auto [s, e] = port.Selection(control);
  if (start) *start = s;
  if (end) *end = e;
}

void ReplaceEditSelectionCP(ComboEditPort& port, int control, int code_page, std::string_view text) {
  port.ReplaceSelection(control, to_control(code_page, text), true);
}

}  // namespace qvt::lookup
