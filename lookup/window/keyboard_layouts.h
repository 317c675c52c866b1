#pragma once
// The keyboard layout each input box of the look-up window switches to,
// found by the input-method file names of the settings.
#include <string_view>

#include "platform/input_method.h"

namespace qvt::lookup {

inline constexpr std::size_t kMaxLayouts = 100;

struct KeyboardLayouts {
  platform::KeyboardLayout japanese = 0;  // 0: none found
  platform::KeyboardLayout korean = 0;
  platform::KeyboardLayout of(int direction) const { return direction == 1 ? korean : japanese; }
};

// The first installed layout (of at most 100) whose input-method file
// matches each name, letter case ignored.
KeyboardLayouts FindKeyboardLayouts(const platform::InputMethodPort& ime, std::string_view japanese_ime,
                                    std::string_view korean_ime);

// Activates `wanted` for `window`, its input method closed meanwhile and
// reopened when it was open. Nothing happens for no layout or when the
// active layout loads the same input method.
void SwitchKeyboardLayout(platform::InputMethodPort& ime, platform::ImeWindow window, platform::KeyboardLayout wanted);

}  // namespace qvt::lookup
