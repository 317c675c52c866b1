#pragma once
// libSpeakwell.so: the Korean voice of the look-up program and the editor.
// Text in code page 949 is synthesised on a thread of the library's own into
// 16000 Hz, 16-bit mono PCM, handed to the caller in chunks.
//
// A chunk stays the library's until the caller frees it with FreeSynRes or
// the synthesis handle is deleted, so a caller may keep or drop it.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SpeakwellChunk {
  uint32_t size;         /* bytes */
  unsigned char* bytes;  /* the samples, little-endian */
} SpeakwellChunk;

/* Called for every chunk, on the library's thread, while TextToSpeech waits. */
typedef int (*SpeakwellCallback)(void* user, SpeakwellChunk* chunk);
typedef void* SpeakwellHandle;

/* 0 when the engine is ready with a Korean voice. `data_folder` may name
   espeak-ng's data; empty, or a folder without it, means the system's. */
int LoadSAITEngine(const char* data_folder, int sample_rate, int flags);
void UnLoadSAITEngine(void);
/* Voice 0 female, 1 male; null on failure. */
SpeakwellHandle CreateTTSThread(void* user, SpeakwellCallback callback, int voice, int reserved);
/* Tags "\vol=%d\", "\spd=%d\", "\pit=%d\", alone or run together. */
int ChangeTTSAttr(SpeakwellHandle handle, const char* attributes);
/* Non-zero once the whole text was synthesised and delivered. */
int TextToSpeech(SpeakwellHandle handle, const char* text, int reserved);
/* Ends the thread; no chunk is delivered afterwards and every chunk not
   yet freed is freed. */
void DeleteTTSThread(SpeakwellHandle handle);
void FreeSynRes(SpeakwellChunk* chunk);

#ifdef __cplusplus
}
#endif
