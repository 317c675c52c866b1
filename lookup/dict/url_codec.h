#pragma once
// The percent encoding of look-up words on command lines and in hand-over
// records, shared by the look-up program, the editor and the mail helper.
// One UTF-16 unit becomes one item: ". _ -" stay, a space becomes "+", other
// units below 0x80 "%XX" and the rest "%uXXXX", with upper-case hexadecimal
// digits padded by spaces (not zeros), as peers written to this rule read it.

namespace qvt::lookup {

// Encodes at most `count` units of `source` (stopping at a NUL unit) into
// `destination` of `destination_size` bytes, writing no item that would not
// fit together with the terminator, and terminates it when there is room.
// Returns the units consumed; 0 when an argument is missing or count <= 0.
int UrlEncodeWide(char* destination, int destination_size, const char16_t* source, int count);

// Decodes `source_length` bytes into `destination`, which holds
// `maximum_units` units including its terminator and stays terminated after
// each unit. "%" with "u"/"U" and four characters, or with two, is a
// hexadecimal number (leading spaces allowed); "+" is a space; any other byte
// is the unit of its value. Stops at a NUL byte, at an escape that is not a
// number, or at a limit. Returns the units written; `stop`, when given,
// receives the source position where decoding ended.
int UrlDecodeWide(char16_t* destination, int maximum_units, const char* source, int source_length,
                  int* stop = nullptr);

}  // namespace qvt::lookup
