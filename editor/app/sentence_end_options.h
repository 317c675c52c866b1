#pragma once
// The sentence-end options of one translation direction ("PeriodOnly" ...
// "LineLength" of "JkHonyakuKankyo" or "KjHonyakuKankyo"). The shell keeps
// the current set and every sentence cutter takes it as an argument, so a
// cutter never reads settings of its own. Defaults are the settings' own.
namespace qvt::editor {

struct SentenceEndOptions {
  int period_only = 0;       // 2: "." and "．" end a sentence
  int question_mark = 1;     // non-zero: "?" and "？" end a sentence
  int exclamation_mark = 1;  // non-zero: "!" and "！" end a sentence
  int semicolon_mark = 0;    // non-zero: ";" and "；" end a sentence
  int colon_mark = 0;
  int line_flag = 2;
  int line_length = 36;

  bool operator==(const SentenceEndOptions&) const = default;
};

// Which double-byte punctuation and lead-byte test apply to a text.
inline constexpr int kCodeSetSjis = 0;
inline constexpr int kCodeSetKs = 1;
inline constexpr int kCodeSetBig5 = 2;

}  // namespace qvt::editor
