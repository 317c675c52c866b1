#pragma once
// What every Japanese generation of the process shares: the Hangul spelling
// table, where the multi-word dictionary lies, whom to tell when it cannot be
// opened, and the notice that replaces a fixed trigger word of the source.
//
// Shared() makes the process-wide context once, on the first generation
// call, even when the first calls arrive on several threads together, and
// keeps it until the library is unloaded; it is immutable afterwards. Tests
// make their own contexts.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/common/hangul_spelling_table.h"
#include "platform/notifier.h"

namespace qvt::jgen {

// A Korean word (capitalised spelling) whose whole translation is a fixed
// Japanese notice (code page 932). An empty trigger matches nothing.
struct WordNotice {
  std::string trigger;
  std::string notice;
};

// The notice the library ships with.
WordNotice DefaultWordNotice();

struct GeneratorContext {
  // The lower-case spelling table; none when the library carries none.
  const engine::HangulSpellingTable* spelling = nullptr;
  // The multi-word dictionary's files are this stem with ".DIC", ".DDB"
  // and ".DDD".
  std::filesystem::path dictionaryStem;
  platform::Notifier* notifier = nullptr;  // must outlive every sentence
  WordNotice notice;

  static const GeneratorContext& Shared();
};

// The library's own lower-case spelling table, parsed once.
const engine::HangulSpellingTable* EmbeddedSpellingTable();

// The dictionary stem beside the library: <folder>/systemdic/kjmdf.
std::filesystem::path DefaultDictionaryStem();

}  // namespace qvt::jgen
