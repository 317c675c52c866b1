#pragma once
// Keyboard layouts and input methods, the way the editor switches them with
// the language of the text being typed.
//
// A layout is a number (language in the low half, as the settings store
// them: 0x04110411 Japanese, 0x04120412 Korean); an installed one names the
// input-method file it loads. A window's input method is open (composing in
// its language) or closed. Implementations belong to the user-interface
// thread. FakeInputMethod is scripted by tests and records what was done.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qvt::platform {

using KeyboardLayout = std::uint32_t;  // 0: none
using ImeWindow = std::uint32_t;       // the window whose input context is meant

inline constexpr KeyboardLayout kJapaneseLayout = 0x04110411;
inline constexpr KeyboardLayout kKoreanLayout = 0x04120412;

struct InstalledLayout {
  KeyboardLayout layout = 0;
  std::string ime_file;     // input-method file name; empty for a plain keyboard
  std::string description;  // the input method's name as the system shows it (UTF-8)
  std::uint16_t language() const { return static_cast<std::uint16_t>(layout & 0xFFFF); }
};

class InputMethodPort {
 public:
  virtual ~InputMethodPort() = default;
  // The installed layouts, at most `limit` of them, in the system's order.
  virtual std::vector<InstalledLayout> layouts(std::size_t limit) const = 0;
  // The calling thread's current layout.
  virtual KeyboardLayout current_layout() const = 0;
  virtual void activate_layout(KeyboardLayout layout) = 0;
  virtual bool is_open(ImeWindow window) const = 0;
  virtual void set_open(ImeWindow window, bool open) = 0;
};

// Layouts and open states set by the test; every change is recorded in
// order, and listings are counted.
class FakeInputMethod final : public InputMethodPort {
 public:
  struct Step {
    enum class Kind { Activate, Open, Close } kind;
    KeyboardLayout layout = 0;  // Activate
    ImeWindow window = 0;       // Open, Close
    bool operator==(const Step&) const = default;
  };

  std::vector<InstalledLayout> layouts(std::size_t limit) const override;
  KeyboardLayout current_layout() const override { return current_; }
  void activate_layout(KeyboardLayout layout) override;
  bool is_open(ImeWindow window) const override;
  void set_open(ImeWindow window, bool open) override;

  void install(KeyboardLayout layout, std::string ime_file, std::string description = {});
  void set_current(KeyboardLayout layout) { current_ = layout; }
  void set_open_state(ImeWindow window, bool open);  // not recorded
  const std::vector<Step>& steps() const { return steps_; }
  int listings() const { return listings_; }

 private:
  std::vector<InstalledLayout> installed_;
  KeyboardLayout current_ = 0;
  std::vector<ImeWindow> open_;
  std::vector<Step> steps_;
  mutable int listings_ = 0;
};

}  // namespace qvt::platform
