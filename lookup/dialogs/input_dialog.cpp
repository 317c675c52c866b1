/*
 * Lets the user choose an input method for Japanese and for Korean. OnInitDialog fills each list
 * from the installed layouts that have an IME file, then adds text service entries for the
 * languages in the user's preload list. Choices are collected in work_ by OnChoice and reach the
 * caller's values only on OK. The layouts read at the start are kept, since FindImeFile later uses
 * them to turn a chosen text back into a file.
 */
#include "lookup/dialogs/input_dialog.h"

#include <algorithm>
#include <cctype>

#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

constexpr int kJapaneseLanguage = 0x0411;
constexpr int kKoreanLanguage = 0x0412;
constexpr std::size_t kMaxLayouts = 100;

// At most `chars` characters of UTF-8 text.
std::string FirstChars(std::string_view text, std::size_t chars) {
  // Each round takes one lead byte and the continuation bytes (10xxxxxx) after it: one character
  // of "日本" ends at i = 3.
  std::size_t i = 0;
  for (std::size_t n = 0; i < text.size() && n < chars; ++n) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return std::string(text.substr(0, i));
}

// At most `bytes` bytes of UTF-8 text, cut at a character.
std::string FirstBytes(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  // Steps back from the limit to the start of a character: "日本" cut at 4 bytes goes back to 3 and
  // leaves "日". text[i] is in range because longer text alone gets here.
  std::size_t i = bytes;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  return std::string(text.substr(0, i));
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && platform::equal_ignoring_ascii_case(text.substr(0, prefix.size()), prefix);
}

}  // namespace

// work_ starts as a copy of the caller's values, which is what makes cancelling free of effects on
// them.
CLookupInputDlg::CLookupInputDlg(platform::DialogView& view, const platform::InputMethodPort& ime,
                                 platform::SettingsRegistry& user_settings, TextServicePort& services,
                                 InputDialogValues& values)
    : view_(view), ime_(ime), settings_(user_settings), services_(services), values_(values), work_(values) {}

// Returns an empty string when the language has no text service, which OnInitDialog takes as
// nothing to list.
std::string CLookupInputDlg::GetTextServiceName(int language) {
  std::u16string name;
  const int count = services_.GetTsfName(language, name);
  if (count <= 0) return {};
  // The prefix, 246 bytes of name and " etc." come to 255 bytes at most. OnChoice recognises these
  // entries by the "TSF:" prefix.
  std::string text = "TSF:" + FirstBytes(platform::from_utf16(name, platform::CodePage::Utf8).bytes, 246);
  if (count > 1) text += " etc.";
  return text;
}

// When layouts share a description, the first one in layouts_ supplies the file. An empty result
// means no layout matched.
std::string CLookupInputDlg::FindImeFile(std::string_view text) const {
  for (const platform::InstalledLayout& l : layouts_)
    if (!l.ime_file.empty() && FirstChars(l.description, 49) == text) return l.ime_file;
  return {};
}

void CLookupInputDlg::OnInitDialog() {
  layouts_ = ime_.layouts(kMaxLayouts);
  view_.set_text(input_id::kJapanese, work_.japanese_description);
  view_.set_text(input_id::kKorean, work_.korean_description);
  for (const platform::InstalledLayout& l : layouts_) {
    // Layouts without an IME file are plain keyboards and are not offered.
    if (l.ime_file.empty() || l.ime_file.size() > kInputTextBytes) continue;
    const std::string description = FirstChars(l.description, 48);
    if (l.language() == kKoreanLanguage) {
      int index = view_.insert_item(input_id::kKorean, platform::DialogView::kNone, description);
      // The stored choice is found again by file name rather than by description, ignoring ASCII
      // case.
      if (platform::equal_ignoring_ascii_case(l.ime_file, work_.korean_selection))
        view_.set_selection(input_id::kKorean, index);
    } else if (l.language() == kJapaneseLanguage) {
      // Leaves out entries that carry the Japanese language id but describe themselves as Chinese
      // or Korean.
      if (StartsIgnoringCase(description, "chinese") || StartsIgnoringCase(description, "korean")) continue;
      int index = view_.insert_item(input_id::kJapanese, platform::DialogView::kNone, description);
      if (platform::equal_ignoring_ascii_case(l.ime_file, work_.japanese_selection))
        view_.set_selection(input_id::kJapanese, index);
    }
  }
  // Happens on opening, so the key exists afterwards even if the dialog is cancelled.
  if (!settings_.key_exists(kPreloadKey)) settings_.create_key(kPreloadKey);
  // Preload values are named "1", "2" and so on; the first one that is missing, empty or not a
  // string ends the scan.
  for (int n = 1; n <= 100; ++n) {
    std::optional<platform::SettingValue> value = settings_.get(kPreloadKey, std::to_string(n));
    if (!value || value->type != platform::SettingType::Sz || value->bytes.empty()) break;
    const bool korean = value->bytes == "00000412";
    // Other languages are skipped rather than ending the scan, so with "00000409" first and
    // "00000412" second the Korean entry is still found.
    if (!korean && value->bytes != "00000411") continue;
    const std::string name = GetTextServiceName(korean ? kKoreanLanguage : kJapaneseLanguage);
    if (name.empty()) continue;
    const int list = korean ? input_id::kKorean : input_id::kJapanese;
    const int index = view_.insert_item(list, platform::DialogView::kNone, name);
    std::string& selection = korean ? work_.korean_selection : work_.japanese_selection;
    // The stored marker says only that text services were chosen, so the description is refreshed
    // with the name found now.
    if (selection == (korean ? kKoreanTextServices : kJapaneseTextServices)) {
      view_.set_selection(list, index);
      (korean ? work_.korean_description : work_.japanese_description) = name;
    }
  }
}

// Records the description, then the selection: an IME file if a layout matches, else the
// language's text service marker for a "TSF:" entry. Choosing "Korean IME" from KORIME.IME stores
// that file name.
void CLookupInputDlg::OnChoice(bool korean) {
  const int list = korean ? input_id::kKorean : input_id::kJapanese;
  const int index = view_.selection(list);
  if (index < 0) return;
  const std::string text = view_.item_text(list, index).value_or("");
  (korean ? work_.korean_description : work_.japanese_description) = FirstBytes(text, kInputTextBytes);
  std::string& selection = korean ? work_.korean_selection : work_.japanese_selection;
  if (std::string file = FindImeFile(text); !file.empty())
    selection = file;
  else if (text.starts_with("TSF:"))
    selection = std::string(korean ? kKoreanTextServices : kJapaneseTextServices);
}

bool CLookupInputDlg::OnEvent(const platform::DialogEvent& event) {
  using Kind = platform::DialogEventKind;
  if (event.kind == Kind::Clicked && event.id == platform::kDialogOk) {
    // Copied before the dialog ends, so the caller finds the finished values when its modal loop
    // returns.
    values_ = work_;
    view_.end(platform::kDialogOk);
  } else if (event.kind == Kind::Clicked && event.id == platform::kDialogCancel) {
    view_.end(platform::kDialogCancel);
  } else if (event.kind == Kind::SelectionChanged && (event.id == input_id::kKorean || event.id == input_id::kJapanese)) {
    OnChoice(event.id == input_id::kKorean);
  } else {
    return false;
  }
  return true;
}

}  // namespace qvt::lookup
