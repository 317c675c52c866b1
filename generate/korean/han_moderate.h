#pragma once
// The exported functions of the Korean generator libHanMod.so.
//
// HanModerate turns the intermediate morpheme lines and the parser's answer
// for them into Korean text (engine code) and fills the caller's
// word-position table; ReHanModerate rebuilds one sentence from a table that
// an earlier generation filled. Both may be called from several threads at
// once: each call works on its own sentence and counters.
#include "engine/exchange/exchange_formats.h"
#include "engine/exchange/pos_record.h"

#define HANMOD_EXPORT __attribute__((visibility("default")))

extern "C" {

// firstSentence: sentences numbered below it are read but not generated; a
//   negative value also means parseText names a file.
// morphemeText: the intermediate lines when morphemesInMemory is non-zero,
//   else the name of a file holding them.
// output: a buffer of outputSize bytes when outputSize is positive, else the
//   name of the output file.
// table, count: the word-position table and its capacity (header included);
//   *count receives the number of entries the call needed. Either may be null.
HANMOD_EXPORT int HanModerate(int firstSentence, const char* morphemeText, const char* parseText, char* output,
                              qvt::engine::PosRecord* table, int* count, int morphemesInMemory, int outputSize);

// Regenerates the sentence held in `table` into `output` (outputSize bytes).
// Returns 1 when the table held more than the generator can reload, 0 when
// not, and -1 when the text had to be cut to fit.
HANMOD_EXPORT int ReHanModerate(char* output, int outputSize, qvt::engine::PosRecord* table);

}
