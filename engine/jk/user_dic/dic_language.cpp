/*
 * Joins grammar tables and a code converter into one read-only object for dictionary code. Loading
 * builds both before the object exists, so callers get a complete object or null; the text methods
 * then only read them.
 */
#include "engine/jk/user_dic/dic_language.h"

#include "engine/analysis/grammar_tables.h"
#include "engine/jk/analysis/grammar_resources_jk.h"

namespace qvt::jk {

DicLanguage_JK::DicLanguage_JK(std::unique_ptr<const engine::GrammarTables> grammar, engine::EngineCodec_JK codec)
    : grammar_(std::move(grammar)), codec_(std::move(codec)) {}

// Defined here because the header only forward-declares GrammarTables, and unique_ptr needs the
// complete type to delete it.
DicLanguage_JK::~DicLanguage_JK() = default;

std::string_view DicLanguage_JK::Ending(int type, int form) const { return grammar_->conjugation.ending(type, form); }

std::unique_ptr<const DicLanguage_JK> DicLanguage_JK::LoadBuiltin(std::string* problem) {
  auto grammar = engine::GrammarTables::Load(engine::grammar_jk::resources(), engine::kGrammarShape_JK);
  if (!grammar) {
    // The caller may pass no string, so the reason is written only when there is somewhere to put
    // it.
    if (problem) *problem = grammar.error().table + ": " + grammar.error().what;
    return nullptr;
  }
  auto codec = engine::EngineCodec_JK::LoadBuiltin(problem);
  if (!codec) return nullptr;
  return std::make_unique<const DicLanguage_JK>(std::make_unique<const engine::GrammarTables>(grammar.take()),
                                                std::move(*codec));
}

std::string DicLanguage_JK::DictionaryForm(const engine::DicRecord_JK& record) const {
  std::string form(record.headword());
  // Form 0 marks a record that holds the bare headword; any other form is already conjugated, and
  // a second ending would corrupt it.
  if (record.ConjForm == 0 && grammar_->pos.conjugates(record.PosGroup, record.PosEntry))
    form += grammar_->conjugation.ending(record.ConjType, kBaseForm);
  return form;
}

std::string DicLanguage_JK::EngineToKs(std::string_view engine_text) const {
  std::string out;
  codec_.EngineToKs(out, engine_text);
  return out;
}

std::string DicLanguage_JK::KsToEngine(std::string_view ks_text) const {
  std::string out(ks_text);
  // Converts in place, hence the copy.
  codec_.KsToEngine(out);
  return out;
}

}  // namespace qvt::jk
