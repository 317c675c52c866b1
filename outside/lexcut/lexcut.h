#pragma once
// The three functions of libLexcut.so, the phrase parser between the
// Japanese-to-Korean engine's intermediate lines and the Korean generator.
// The engine finds them by name with dlsym; the pointer types to cast to are
// in engine/exchange/exchange_formats.h.
//
// Thread safety: JpnParse keeps no state between calls and may run on any
// number of threads at once; InitJpnParse and TerminateJpnParse are called
// once each, at the engine's start and stop.

#ifdef __cplusplus
extern "C" {
#endif

// `dictionary_stem`: the engine's dictionary folder + "Jkfrdic". The parser
// keeps its rules inside the library and reads no file there. Returns 0 when
// the parser is ready, 1 when its rules cannot be read.
int InitJpnParse(const char* dictionary_stem);

// Parses one sentence. `morpheme_lines`: the zero-terminated intermediate
// line text of the sentence, ending with the line "E"; it is only read.
// `result`: a buffer of 32,768 bytes that receives the zero-terminated parse
// result. The four numbers are passed by the engine as 0, 0, 1, 0 and are not
// read. Returns 0 when the result was written; any other value means the
// sentence was not parsed (the buffer then holds an empty text).
int JpnParse(int reserved, const char* morpheme_lines, char* result, int option1, int option2, int option3,
             int option4);

// Called once before the library is unloaded. Returns 0.
int TerminateJpnParse(void);

#ifdef __cplusplus
}  // extern "C"
#endif
