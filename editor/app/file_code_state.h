#pragma once
// The codes that the file commands share for the editor's whole run: what
// the next open reads with, what the next save writes with, and where the
// document dialogs start. One object lives in the application's start-up
// state; the document and its dialogs change it on the user-interface
// thread only.
#include <string>

namespace qvt::editor {

// TextCodeFlags: the low nibble is the language (1 Japanese, 2 Korean), the
// high nibble the form (0 multibyte, 1 UTF-16LE, 2 UTF-8); 0x0A is Korean in
// Hanquill, 0 not known.
inline constexpr int kCodeUnknown = 0;
inline constexpr int kCodeSjis = 0x01;
inline constexpr int kCodeKs = 0x02;
inline constexpr int kCodeHanquill = 0x0A;
inline constexpr int kCodeUtf16Japanese = 0x11;
inline constexpr int kCodeUtf16Korean = 0x12;
inline constexpr int kCodeUtf8Japanese = 0x21;
inline constexpr int kCodeUtf8Korean = 0x22;

struct FileCodeState {
  int input_code_choice = 0;    // 0 automatic, 1..7 a named code
  int input_code_flags = 0;     // TextCodeFlags derived from the choice
  int unicode_choice = 0;       // 0 multibyte, 1 UTF-16LE, 2 UTF-8
  int korean_output_code = 0;   // 0 KS, 1 Hanquill
  int save_as_type = 1;         // the filter the Save As dialog opens on, 1..4
  std::string document_folder;  // where the document dialogs start
};

// The input code flags of an input code choice; any unknown choice reads
// as automatic (0).
constexpr int InputCodeFlags(int input_code_choice) {
  constexpr int kFlags[] = {kCodeUnknown, kCodeSjis,     kCodeUtf16Japanese, kCodeUtf8Japanese,
                            kCodeKs,      kCodeHanquill, kCodeUtf16Korean,   kCodeUtf8Korean};
  return input_code_choice >= 0 && input_code_choice < 8 ? kFlags[input_code_choice] : 0;
}

}  // namespace qvt::editor
