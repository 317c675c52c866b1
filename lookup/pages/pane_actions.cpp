/*
 * Carries out what a pane reports. The start of a link's text decides between speech, help and a
 * jump to an entry; selected text becomes a start-up word for the dialog. Results go out through
 * the three ports, and input that cannot be used is dropped silently.
 */
#include "lookup/pages/pane_actions.h"

#include <array>
#include <vector>

#include "lookup/dict/url_codec.h"
#include "platform/code_page.h"

namespace qvt::lookup {

namespace {

// The leading decimal digits of `text` (an optional sign first), 0 when none;
// bounded so that no digit string overflows.
std::int32_t LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Checked after each digit, so the 64-bit value stays far from overflow; a number too large
    // counts as 0.
    if (value > INT32_MAX) return 0;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

void PaneActions::OnAppCommand(std::string_view text) {
  if (StartsWith(text, "S_")) {
    if (!speech_.loaded()) return;
    std::string_view escaped = text.substr(2);
    std::vector<char16_t> decoded(kSpeechLinkUnits + 1, u'\0');
    int units = UrlDecodeWide(decoded.data(), static_cast<int>(decoded.size()), escaped.data(),
                              static_cast<int>(escaped.size()));
    if (units <= 0) return;
    platform::Encoded korean =
        platform::from_utf16(std::u16string_view(decoded.data(), static_cast<std::size_t>(units)),
                             platform::CodePage::Cp949);
    speech_.Speak(korean.bytes);
    return;
  }
  if (StartsWith(text, "F_")) {
    help_.OpenHelp(LeadingNumber(text.substr(2)));
    return;
  }
  // Seven characters at most form the id: "00000123456" is read as "0000012", entry 12.
  if (dialog_.SearchById(LeadingNumber(text.substr(0, 7)))) dialog_.FocusHitList();
}

void PaneActions::LookUpSelection(std::u16string_view selection) {
  selection = selection.substr(0, kSelectionLookupUnits);
  if (selection.empty()) return;
  // The first unit alone decides: U+C77D gives 1, U+8AAD and Latin letters give 0.
  int direction = (selection[0] >= 0xAC00 && selection[0] <= 0xDFFF) ? 1 : 0;
  // An escape such as "%uC77D" takes six bytes, so 63 units need at most 378 of the 383 available.
  std::array<char, kStartupWordBytes> buffer{};
  UrlEncodeWide(buffer.data(), static_cast<int>(buffer.size()), selection.data(), static_cast<int>(selection.size()));
  dialog_.LookUpStartupWord(direction, buffer.data());
}

}  // namespace qvt::lookup
