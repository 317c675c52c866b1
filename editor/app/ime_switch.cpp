// The keyboard-layout and input-method switching of CTextUtil.
#include <strings.h>

#include "editor/app/text_util.h"

namespace qvt::editor {
namespace {

// The settings dialog stores these for the text-service input methods.
constexpr std::string_view kJapaneseTextServices = "JP:Text Services Framework";
constexpr std::string_view kKoreanTextServices = "KS:Text Services Framework";

// No more layouts than this are looked at.
constexpr std::size_t kMaxLayouts = 100;
// Input methods whose names share their first five characters with others
// and so never stand for a name by prefix.
constexpr std::string_view kNoPrefixMatch[] = {"GBIME95.IME", "GBIMEV2.IME"};

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

platform::KeyboardLayout CTextUtil::FindImeLayout(const platform::InputMethodPort& ime, std::string_view name) {
  if (name.empty()) return 0;
  if (name == kJapaneseTextServices) return platform::kJapaneseLayout;
  if (name == kKoreanTextServices) return platform::kKoreanLayout;
  const auto layouts = ime.layouts(kMaxLayouts);
  for (const auto& l : layouts) {
    if (equal_ignoring_case(l.ime_file, name)) return l.layout;
  }
  const std::string_view prefix = name.substr(0, 5);
  for (const auto& l : layouts) {
    bool excluded = false;
    for (auto no : kNoPrefixMatch) excluded = excluded || equal_ignoring_case(l.ime_file, no);
    if (!excluded && equal_ignoring_case(std::string_view(l.ime_file).substr(0, 5), prefix)) return l.layout;
  }
  return 0;
}

void CTextUtil::ActivateLanguageIme(platform::InputMethodPort& ime, platform::ImeWindow window, bool japanese,
                                    const ImeSettings& settings) {
  const auto layout = FindImeLayout(ime, japanese ? settings.japanese_name : settings.korean_name);
  if (settings.auto_change == 0 || layout == 0) return;
  if (layout != ime.current_layout()) {
    const bool was_open = ime.is_open(window);
    if (was_open) ime.set_open(window, false);
    ime.activate_layout(layout);
    if (was_open) ime.set_open(window, true);
  }
  if (settings.auto_open == 0 && !ime.is_open(window)) ime.set_open(window, true);
}

void CTextUtil::SetImeOpenStatus(platform::InputMethodPort& ime, platform::ImeWindow window, bool open) {
  ime.set_open(window, open);
}

}  // namespace qvt::editor
