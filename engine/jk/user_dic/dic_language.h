#pragma once
// DicLanguage_JK: what the dictionary functions need of the engine's
// language data: the part-of-speech and conjugation tables (for dictionary
// forms and conjugation endings) and the code converter between the engine
// code and KS X 1001.
//
// Loaded once, immutable afterwards; any number of threads may read it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/common/dic_record_jk.h"
#include "engine/common/engine_codec.h"

namespace qvt::engine {
// Held by pointer: its part-of-speech table shares a name with the
// word-position table that the engine's headers bring in.
struct GrammarTables;
}  // namespace qvt::engine

namespace qvt::jk {

class DicLanguage_JK {
 public:
  DicLanguage_JK(std::unique_ptr<const engine::GrammarTables> grammar, engine::EngineCodec_JK codec);
  ~DicLanguage_JK();

  // From the tables compiled into the library; nothing (and why) when one is
  // damaged.
  static std::unique_ptr<const DicLanguage_JK> LoadBuiltin(std::string* problem = nullptr);

  // The headword followed by the base-form ending of its conjugation type
  // when its part of speech conjugates and the record is not itself a
  // conjugated form; else the headword alone.
  std::string DictionaryForm(const engine::DicRecord_JK& record) const;
  // The ending of a conjugation-table cell; empty outside the table.
  std::string_view Ending(int type, int form) const;

  std::string EngineToKs(std::string_view engine_text) const;
  std::string KsToEngine(std::string_view ks_text) const;

 private:
  std::unique_ptr<const engine::GrammarTables> grammar_;
  engine::EngineCodec_JK codec_;
};

// The conjugation form that is the base form.
inline constexpr int kBaseForm = 2;

}  // namespace qvt::jk
