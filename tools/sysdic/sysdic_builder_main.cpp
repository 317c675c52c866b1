// Builds a system dictionary pair STEM.DDB / STEM.DIC from the source files,
// with the grammar tables compiled beside it: JKMAIN by default, KJMAIN with
// --kj.
//
// usage: sysdic_builder [--kj] GRAMMAR_DIR OUT_STEM SOURCE.tsv...
//        sysdic_builder [--kj] --dump GRAMMAR_DIR STEM     (source lines to stdout)
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "engine/analysis/grammar_tables.h"
#include "engine/common/engine_codec_kj.h"
#include "engine/common/system_dic.h"
#include "tools/whole_file.h"
#include "tools/sysdic/kjmain_source.h"
#include "tools/sysdic/sysdic_source.h"

namespace {

// Borrows the string's storage, so the string must outlive the span and stay unchanged while it is
// used.
std::span<const std::uint8_t> bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

int fail(const std::string& what) {
  std::cerr << "sysdic_builder: " << what << "\n";
  return 1;
}

// What differs between the two dictionaries.
struct Direction {
  qvt::engine::GrammarShape grammar;
  qvt::engine::SystemDicShape dic;
  std::size_t record_length;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The options are taken from the front in this order, so --kj has to come before --dump.
  const bool kj = !args.empty() && args.front() == "--kj";
  if (kj) args.erase(args.begin());
  const bool dump = !args.empty() && args.front() == "--dump";
  if (dump) args.erase(args.begin());
  // A build needs three arguments or more: grammar directory, stem and at least one source. A dump
  // takes exactly two.
  if (args.size() < 2 + (dump ? 0 : 1) || (dump && args.size() != 2)) {
    std::cerr << "usage: sysdic_builder [--kj] GRAMMAR_DIR OUT_STEM SOURCE.tsv...\n"
                 "       sysdic_builder [--kj] --dump GRAMMAR_DIR STEM\n";
    return 2;
  }
  // The record length given here is used only when building; a dump takes the length from the
  // opened dictionary.
  const Direction direction =
      kj ? Direction{qvt::engine::kGrammarShape_KJ, qvt::engine::kSystemDicShape_KJ, qvt::tools::kKjMainRecordLength}
         : Direction{qvt::engine::kGrammarShape_JK, qvt::engine::kSystemDicShape_JK, 176};
  const std::filesystem::path grammar_dir = args[0];
  std::string tables[4];
  // The order is that of the arguments to GrammarTables::Load below, which receives the tables by
  // index.
  const char* names[4] = {"HINSI_TBL", "KATUYOU_TBL", "CON_TBL", "CON_MTR"};
  for (int i = 0; i < 4; ++i) {
    auto t = qvt::tools::ReadWholeFile(grammar_dir / names[i]);
    if (!t) return fail("cannot read " + (grammar_dir / names[i]).string());
    tables[i] = std::move(*t);
  }
  auto grammar = qvt::engine::GrammarTables::Load(bytes(tables[0]), bytes(tables[1]), bytes(tables[2]),
                                                  bytes(tables[3]), direction.grammar);
  if (!grammar) return fail(grammar.error().table + ": " + grammar.error().what);
  std::string problem;
  // Loaded for both directions, but a failure matters only with --kj, the one case in which the
  // codec is dereferenced.
  const auto codec = qvt::engine::EngineCodec_KJ::LoadBuiltin(&problem);
  if (kj && !codec) return fail("code tables: " + problem);
  const std::string stem = args[1];

  if (dump) {
    qvt::engine::SystemDic dic(direction.dic);
    if (std::int32_t rc = dic.Open(stem)) return fail(dic.ReportError(rc));
    std::vector<std::vector<std::uint8_t>> records;
    // Records are numbered from 1, so the count itself is the last valid number.
    for (std::int32_t n = 1; n <= dic.RecordCount(); ++n) {
      std::vector<std::uint8_t> r(static_cast<std::size_t>(dic.RecordLength()));
      if (std::int32_t rc = dic.ReadRecord(n, r)) return fail(dic.ReportError(rc));
      records.push_back(std::move(r));
    }
    auto text = kj ? qvt::tools::DumpKjMainRecords(records, grammar.value(), *codec)
                   : qvt::tools::DumpSysDicRecords(records, grammar.value());
    // The text is complete before any of it is printed, so a fault in a late record leaves stdout
    // empty.
    if (!text) return fail(text.error().what);
    std::cout << text.value();
    return 0;
  }

  std::vector<qvt::tools::SourceFile> sources;
  // The order of the arguments is the order in which the sources reach the compiler, and so it
  // affects the record numbers.
  for (std::size_t i = 2; i < args.size(); ++i) {
    auto text = qvt::tools::ReadWholeFile(args[i]);
    if (!text) return fail("cannot read " + args[i]);
    // Only the file name is kept, so faults and the result do not depend on the directory the
    // source was read from.
    sources.push_back({std::filesystem::path(args[i]).filename().string(), std::move(*text)});
  }
  auto image = kj ? qvt::tools::CompileKjMainSource(sources, grammar.value(), *codec)
                  : qvt::tools::CompileSysDicSource(sources, grammar.value());
  if (!image) return fail(image.error().table + ": " + image.error().what);
  // Writing starts only after all sources have compiled. It can fail by return code or by
  // exception, and both end in exit status 1.
  try {
    std::int32_t rc = qvt::engine::WriteSystemDic(stem, direction.dic, static_cast<std::int16_t>(direction.record_length),
                                                  image.value().records, image.value().leaves);
    if (rc) return fail("cannot write " + stem + " (" + std::to_string(rc) + ")");
  } catch (const std::invalid_argument& e) {
    return fail(e.what());
  }
  return 0;
}
