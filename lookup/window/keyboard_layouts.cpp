/*
 * Matches installed keyboard layouts to input-method file names and switches between them through
 * the InputMethodPort. FindKeyboardLayouts yields one layout for each language, and a value from
 * it can be passed to SwitchKeyboardLayout, where 0 means there is nothing to switch to. No state
 * is kept between calls: the installed layouts are read again each time.
 */
#include "lookup/window/keyboard_layouts.h"

#include <vector>

#include "platform/settings_registry.h"

namespace qvt::lookup {
namespace {

// An empty result means either that the layout is not in the list or that it has no input-method
// file.
std::string ImeFileOf(const std::vector<platform::InstalledLayout>& layouts, platform::KeyboardLayout layout) {
  for (const auto& l : layouts)
    if (l.layout == layout) return l.ime_file;
  return {};
}

}  // namespace

KeyboardLayouts FindKeyboardLayouts(const platform::InputMethodPort& ime, std::string_view japanese_ime,
                                    std::string_view korean_ime) {
  KeyboardLayouts found;
  for (const platform::InstalledLayout& l : ime.layouts(kMaxLayouts)) {
    // Skipped so that an empty name in the settings can't match a layout without an input method.
    if (l.ime_file.empty()) continue;
    // The test for 0 keeps the first match. The two checks are independent, so one layout can
    // serve both languages when the names are equal.
    if (found.japanese == 0 && platform::equal_ignoring_ascii_case(l.ime_file, japanese_ime)) found.japanese = l.layout;
    if (found.korean == 0 && platform::equal_ignoring_ascii_case(l.ime_file, korean_ime)) found.korean = l.layout;
  }
  return found;
}

void SwitchKeyboardLayout(platform::InputMethodPort& ime, platform::ImeWindow window,
                          platform::KeyboardLayout wanted) {
  if (wanted == 0) return;
  std::vector<platform::InstalledLayout> layouts = ime.layouts(kMaxLayouts);
  const platform::KeyboardLayout active = ime.current_layout();
  // Different layouts can load the same file, and then no switch is needed. An empty file name for
  // the active layout does not count as a match, so two layouts without an input method are still
  // switched.
  if (active == wanted || (!ImeFileOf(layouts, active).empty() &&
                           platform::equal_ignoring_ascii_case(ImeFileOf(layouts, active), ImeFileOf(layouts, wanted))))
    return;
  // Read before the switch, since the state is needed again afterwards to reopen the input method.
  const bool was_open = ime.is_open(window);
  if (was_open) ime.set_open(window, false);
  ime.activate_layout(wanted);
  if (was_open) ime.set_open(window, true);
}

}  // namespace qvt::lookup
