/*
 * Gathers what the library itself carries into one context: the spelling table from its resources
 * and the dictionary path from its own folder. Function-local statics build the table and the
 * shared context on first use, once even when several threads arrive together.
 */
#include "generate/japanese/generator_context.h"

#include "engine/common/dic_file_names.h"
#include "generate/common/engine_literal.h"
#include "platform/library_loader.h"
#include "platform/resources.h"

namespace qvt::jgen {

using gen::operator""_ec;

const platform::ResourceTable& resources();

const engine::HangulSpellingTable* EmbeddedSpellingTable() {
  static const std::optional<engine::HangulSpellingTable> table = []() -> std::optional<engine::HangulSpellingTable> {
    // A missing resource is remembered as "no table", so later calls return null without searching
    // again.
    auto bytes = resources().find("TEXT", "HANGLYMR");
    if (!bytes) return std::nullopt;
    return engine::HangulSpellingTable::Parse(*bytes);
  }();
  return table ? &*table : nullptr;
}

std::filesystem::path DefaultDictionaryStem() {
  // The address of a function inside this library identifies the library whose folder is wanted.
  // When no folder is found, the stem becomes a relative path.
  auto folder = platform::library_folder_of(reinterpret_cast<const void*>(&DefaultDictionaryStem));
  return (folder ? *folder : std::filesystem::path()) / engine::kSystemDicFolder / engine::kExpressionDicStem;
}

WordNotice DefaultWordNotice() {
  // 이하 기계 번역의 결과입니다: twelve Korean characters, written together.
  return {"FiHaKiKyriVrnFyrkFeiKyrlKoaFivNiDa", std::string("以下は機械翻訳の結果です"_ec)};
}

const GeneratorContext& GeneratorContext::Shared() {
  static platform::StderrNotifier notifier;
  static const GeneratorContext context{EmbeddedSpellingTable(), DefaultDictionaryStem(), &notifier,
                                        DefaultWordNotice()};
  return context;
}

}  // namespace qvt::jgen
