#pragma once
// Our stand-in for the outside code detector libCharsetpick.so: it names
// the code of a text from its first bytes. The answer is one of the codes
// asked for in the mask, or 0 when none fits.
//
// Marks first (EF BB BF, FF FE); then UTF-16LE, told by where its zero
// bytes fall; then strict UTF-8; then the double-byte codes by scoring their
// pairs: Shift-JIS by its kana rows, KS by pairs of A1-FE bytes, Hanquill by
// the engine code's Hangul rows (leads 0x88-0x94) without kana. The language
// of a Unicode text is Korean when it holds Hangul and no kana, else
// Japanese. Pure; any thread.
#include <cstddef>

namespace qvt::charsetpick {

inline constexpr int kSjis = 1;
inline constexpr int kUtf8Japanese = 4;
inline constexpr int kUtf16Japanese = 8;
inline constexpr int kKs = 32;
inline constexpr int kHanquill = 64;
inline constexpr int kUtf8Korean = 128;
inline constexpr int kUtf16Korean = 256;

int Detect(const unsigned char* buffer, int mask, int length);

}  // namespace qvt::charsetpick

extern "C" __attribute__((visibility("default"))) int Charsetpick(const unsigned char* buffer, int mask, int length);
