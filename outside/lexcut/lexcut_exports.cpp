// The exported boundary of libLexcut.so: C calls in, result codes out.
#include <cstring>
#include <span>

#include "outside/lexcut/jpn_parse.h"
#include "outside/lexcut/lexcut.h"
#include "outside/lexcut/lexcut_rules.h"

// C linkage keeps the plain names that dlsym looks up.
#define LEXCUT_EXPORT extern "C" __attribute__((visibility("default")))

LEXCUT_EXPORT int InitJpnParse(const char* /*dictionary_stem*/) {
  // Asking for the rules here makes a load failure show at start instead of at the first sentence.
  return qvt::lexcut::shipped_rules() ? 0 : 1;
}

LEXCUT_EXPORT int JpnParse(int /*reserved*/, const char* morpheme_lines, char* result, int /*option1*/,
                           int /*option2*/, int /*option3*/, int /*option4*/) {
  using qvt::lexcut::ParseStatus;
  if (!result) return static_cast<int>(ParseStatus::NoText);
  // Cleared before the remaining checks, so those refusals also leave an empty text.
  result[0] = '\0';
  if (!morpheme_lines) return static_cast<int>(ParseStatus::NoText);
  const qvt::lexcut::LexcutRules* rules = qvt::lexcut::shipped_rules();
  if (!rules) return static_cast<int>(ParseStatus::NoRules);
  // The pointer carries no size: the caller must supply at least kWorkBufferSize bytes.
  std::span<char> out(result, qvt::engine::kWorkBufferSize);
  return static_cast<int>(qvt::lexcut::parse_sentence(morpheme_lines, out, *rules));
}

LEXCUT_EXPORT int TerminateJpnParse() { return 0; }
