#pragma once
// CTextUtil: byte-level helpers on the editor's double-byte text (Shift-JIS
// for Japanese, KS X 1001 in EUC-KR form for Korean): lead bytes, sentence
// ends, the next-sentence cutter, blank folding and character classes of
// Japanese text, the keyboard-layout and input-method switching per
// language, and a look at the message queue.
//
// Stateless: every setting it follows (the sentence-end options, the
// input-method names and switches) comes in as an argument, and every
// result is returned, never written into a caller's buffer. Any thread may
// call the text functions; the input-method ones act on the port they are
// given, on that port's thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/app/sentence_end_options.h"
#include "platform/event_loop.h"
#include "platform/input_method.h"

namespace qvt::editor {

// The input-method settings of the shell ("IMESET" and "Setting" values).
struct ImeSettings {
  std::string japanese_name;  // "SelectIMEJPN"
  std::string korean_name;    // "SelectIMEKRN"
  int auto_change = 1;        // "Ime_AutoChange": switch the layout with the language
  int auto_open = 0;          // "Ime_AutoOpen": 0 opens the input method on every switch
};

class CTextUtil {
 public:
  // The longest sentence GetNextSentence hands out at once.
  static constexpr std::size_t kMaxSentenceBytes = 0x7FFF;

  static bool IsSjisLeadByte(unsigned char b);
  // KS text in EUC-KR form: any byte with the high bit set but 0xFF. Wider
  // than code page 949's lead bytes (platform::is_uhc_lead), on purpose: the
  // editor walks 0x80 as a lead byte too.
  static bool IsKsLeadByte(unsigned char b);

  // True when a message (or, in a window program, user input) waits in the
  // loop's queue; nothing is taken out. Long runs give way when it is.
  static bool HasPendingMessage(platform::EventLoop& loop);

  // Scanning down from `pos` (clamped to the text), the index after the
  // first byte that is neither a blank nor zero; 0 when there is none.
  static std::size_t TrimRightPos(std::string_view text, std::size_t pos);

  // The end-mark code of one character (`ch` of 1 or 2 bytes): 1 ideographic
  // full stop (or a semicolon when enabled), 2 ".", 3 "?", 4 "!" for single
  // bytes; 8 "．", 9 "？", 10 "！" for double bytes; 0 no end.
  static int GetSentenceEndCode(std::string_view ch, int code_set, const SentenceEndOptions& options);

  // Cuts the sentence that starts at `pos` out of `text` (which ends at its
  // end or at its first zero byte). `pos` moves past the sentence and the
  // blanks after it; it comes back 0 when the text has ended. A sentence is
  // at most kMaxSentenceBytes long; a longer run is continued by the next
  // call. Line feeds end a sentence, carriage returns are dropped and other
  // control bytes become blanks.
  static std::string GetNextSentence(std::string_view text, std::size_t& pos, int code_set,
                                     const SentenceEndOptions& options);

  // Shift-JIS text with blanks removed between characters of no word class,
  // kept singly next to letters and kana, and runs folded to one.
  static std::string NormalizeSjisBlanks(std::string_view text);

  // 1 hiragana, 2 katakana, 3 kanji, 0 other when every character of the
  // Shift-JIS text has that class; -1 when they differ; 0 for no text.
  static int GetStringCharClass(std::string_view text);

  // The keyboard layout an input-method name stands for, or 0. The settings
  // dialog's pseudo-names for the text services stand for the language
  // layouts; other names are matched against the installed layouts' input-
  // method file names, whole first, then by their first five characters.
  static platform::KeyboardLayout FindImeLayout(const platform::InputMethodPort& ime, std::string_view name);

  // Switches to the input method of a language (Japanese when `japanese`)
  // as the settings ask, keeping the window's input method open across the
  // switch and opening it when "Ime_AutoOpen" is 0.
  static void ActivateLanguageIme(platform::InputMethodPort& ime, platform::ImeWindow window, bool japanese,
                                  const ImeSettings& settings);

  static void SetImeOpenStatus(platform::InputMethodPort& ime, platform::ImeWindow window, bool open);
};

// Linear number of the Shift-JIS character at the start of `ch`: single
// bytes are themselves, double bytes count from 256 (81 40) in the order of
// the code; -1 for a lead byte whose trail is no trail byte (or missing).
int GetSjisLinearCode(std::string_view ch);

// Class of the Shift-JIS character at the start of `ch`: 1 hiragana,
// 2 katakana or "―", 3 kanji or "々", 0 anything else.
int GetCharClass(std::string_view ch);

}  // namespace qvt::editor
