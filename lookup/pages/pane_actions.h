#pragma once
// What the look-up panes do for the program: "app:" links (speech, help
// topics, jumps to other entries) and the context menu's dictionary look-up
// of the selected text. The dialog, the speech engine and the help viewer
// are reached through small ports so the panes work the same on any screen
// and in tests.
#include <cstdint>
#include <string>
#include <string_view>

namespace qvt::lookup {

class SpeechPort {
 public:
  virtual ~SpeechPort() = default;
  virtual bool loaded() const = 0;
  // Synthesises Korean text (code page 949) and plays it to the end.
  virtual bool Speak(std::string_view cp949_text) = 0;
};

class HelpPort {
 public:
  virtual ~HelpPort() = default;
  virtual void OpenHelp(int context) = 0;
};

class LookupDialogPort {
 public:
  virtual ~LookupDialogPort() = default;
  // A committed search for entry `id` in the current direction.
  virtual bool SearchById(std::int32_t id) = 0;
  virtual void FocusHitList() = 0;
  // A percent-encoded start-up word for `direction` (0 Japanese, 1 Korean),
  // searched like the word of the command line.
  virtual void LookUpStartupWord(int direction, std::string encoded_word) = 0;
};

// Longest text a speech link may carry, in units after decoding.
inline constexpr int kSpeechLinkUnits = 1024;
// Longest selection looked up from the context menu, in units.
inline constexpr std::size_t kSelectionLookupUnits = 63;
// The start-up word buffer: 383 bytes and the terminator.
inline constexpr int kStartupWordBytes = 384;

class PaneActions {
 public:
  PaneActions(LookupDialogPort& dialog, HelpPort& help, SpeechPort& speech)
      : dialog_(dialog), help_(help), speech_(speech) {}

  // `text` is what follows "app:" in a link.
  void OnAppCommand(std::string_view text);
  // "辞書検索" on the selected text of a pane.
  void LookUpSelection(std::u16string_view selection);

 private:
  LookupDialogPort& dialog_;
  HelpPort& help_;
  SpeechPort& speech_;
};

}  // namespace qvt::lookup
