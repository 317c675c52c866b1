#pragma once
// What the engine, the phrase parser and the generator agree on when they
// call each other: the texts they hand over, the limits of those texts, the
// result codes and the types of the functions each library exports. Every
// library includes this one header, so a limit or a code changes in one
// place for all of them.
//
// The intermediate lines (written by the engine, read by the parser and the
// generator; morpheme_line.h): one TAB-separated line per translation
// candidate of a word,
//   <marker> TAB surface TAB base form TAB codes TAB Korean TAB word code
//            TAB "U" or "" TAB semantic codes
// where the marker is empty for a word's first candidate and "D" for every
// further one, the codes are eight decimal digits (part-of-speech group and
// entry, conjugation type and form), and the line "E" closes the sentence.
//
// The parse result (written by the parser, read by the generator): one line
// per item of the sentence, told apart by its first byte: "#" a header, "*"
// a phrase with its marks ("* 3 <ID:（動詞連体）><WO1>"), "!" a word with the
// byte offset of its first intermediate line ("! 120"), "/" a rewrite of a
// phrase's translation, and "E" the end of the sentence.
//
// Constants only; any thread.
#include <cstddef>
#include <cstdint>

#include "engine/exchange/pos_record.h"

namespace qvt::engine {

// First bytes of the intermediate lines.
inline constexpr char kLineFirstCandidate = '\t';
inline constexpr char kLineFurtherCandidate = 'D';
inline constexpr char kLineSentenceEnd = 'E';

// First bytes of the parse-result lines.
inline constexpr char kParseHeader = '#';
inline constexpr char kParsePhrase = '*';
inline constexpr char kParseWord = '!';
inline constexpr char kParseRewrite = '/';
inline constexpr char kParseEnd = 'E';

// The Japanese generator's record of a word keeps these widths of the
// Korean-to-Japanese line's fields (terminator not counted).
inline constexpr std::size_t kMaxKoreanField_KJ = 203;
inline constexpr std::size_t kMaxJapaneseField_KJ = 200;
inline constexpr std::size_t kMaxFormField_KJ = 8;
inline constexpr std::size_t kMaxMarkerField_KJ = 4;
inline constexpr std::size_t kMaxExpressionKeyField_KJ = 12;

// The generator reads a parse-result line through a 500-byte buffer.
inline constexpr std::size_t kMaxParseLine = 499;

// Words plus phrases that one sentence of the generator holds; a sentence
// with more is transliterated.
inline constexpr int kSentenceSlots = 299;
// Word records a regeneration reads back from a table at most.
inline constexpr int kMaxReloadRecords = 297;

// The parse-result and generation buffers the engine hands over, terminator
// included.
inline constexpr int kWorkBufferSize = 32768;

// Results of the engines' translation (JK_Transfer, KJ_Transfer) and of the
// generators (HanModerate, WaModerate), which the engines pass on.
inline constexpr int kResultOk = 0;
inline constexpr int kResultTransliterated = 1;        // translated by transliteration only
inline constexpr int kResultNoAnalysisMemory = 100;
inline constexpr int kResultBadCodePage = 111;
inline constexpr int kResultOutputTooSmall = 333;      // the size needed is returned
inline constexpr int kResultTableTooSmall = 555;       // the word-position capacity needed is returned
inline constexpr int kResultNoMemory = 999;
// The generator reading its input from files.
inline constexpr int kGenerationNoMorphemeFile = -1;
inline constexpr int kGenerationNoParseFile = -2;
inline constexpr int kGenerationNoOutputFile = -3;

// The parser's answer for a parsed sentence; every other value means the
// sentence was not parsed.
inline constexpr int kParseOk = 0;

// The exports of the parser library (libLexcut.so).
// InitJpnParse(parser dictionary stem); 0 is success.
using InitJpnParseFn = int (*)(const char*);
// JpnParse(0, intermediate lines ending with "E", result buffer of
// kWorkBufferSize bytes, 0, 0, 1, 0)
using JpnParseFn = int (*)(int, const char*, char*, int, int, int, int);
using TerminateJpnParseFn = int (*)();

// The exports of the Korean generator (libHanMod.so).
// HanModerate(first sentence, intermediate lines, parse result, output,
//             table, count, lines in memory, output size)
using HanModerateFn = int (*)(int, const char*, const char*, char*, PosRecord*, std::int32_t*, int, int);
// ReHanModerate(output, output size, table)
using ReHanModerateFn = int (*)(char*, int, PosRecord*);

// The export of the Korean pre-processor (libHanFore.so).
// HanForeProcess(sentence, pairs, 128): rewrites the zero-terminated
// engine-code sentence in place, growing it by at most three bytes, and
// lists its changes as (byte position, length) pairs in increasing position,
// at most 64 of them, closed by a pair whose position lies beyond the
// sentence. Its result is not used.
using HanForeProcessFn = int (*)(char*, std::int32_t*, std::int32_t);
inline constexpr std::int32_t kPreprocessPairInts = 128;

// The exports of the Japanese generator (libWaMod.so).
// WaModerate(intermediate lines, output, table, count, lines in memory,
//            output size)
using WaModerateFn = int (*)(const char*, char*, PosRecord*, std::int32_t*, int, int);
// ReWaModerate(output, output size, table)
using ReWaModerateFn = int (*)(char*, int, PosRecord*);

// The exports both translation engines share in form (the _JK and _KJ twins
// of libQKJKDLL.so and libQKKJDLL.so).
// JK_Transfer / KJ_Transfer(mode, input code page, output code page, source,
//             output, output capacity in/out, table or null, table capacity in/out or null)
using TransferFn = int (*)(int, int, int, const char*, char*, std::int32_t*, PosRecord*, std::int32_t*);
// CheckIfUDicFile_JK / _KJ(dictionary path without extension): 1 valid
using CheckUserDicFn = int (*)(const char*);
// QKJK_ReHanModerate / QKKJ_ReWaModerate(output, output size, edited table)
using RegenerateFn = ReHanModerateFn;
// UserDicRecover_JK / _KJ(path of the dictionary's ".dic" file)
using UserDicRecoverFn = int (*)(const char*);

// The export of the kana converter (libSlimchar.so): KNChange(mode, source,
// source length, output, output capacity, source is KS, full width).
using KNChangeFn = std::int32_t (*)(std::int32_t, const char*, std::int32_t, char*, std::int32_t, std::int32_t,
                                    std::int32_t);

}  // namespace qvt::engine
