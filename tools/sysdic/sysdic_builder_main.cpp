// Builds the system dictionary pair STEM.DDB / STEM.DIC from the source
// files, with the grammar tables compiled beside it.
//
// usage: sysdic_builder GRAMMAR_DIR OUT_STEM SOURCE.tsv...
//        sysdic_builder --dump GRAMMAR_DIR STEM     (source lines to stdout)
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "engine/analysis/grammar_tables.h"
#include "engine/common/system_dic.h"
#include "tools/sysdic/sysdic_source.h"

namespace {

std::optional<std::string> read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::span<const std::uint8_t> bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

int fail(const std::string& what) {
  std::cerr << "sysdic_builder: " << what << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool dump = argc > 1 && std::string_view(argv[1]) == "--dump";
  int first = dump ? 2 : 1;
  if (argc < first + 2 + (dump ? 0 : 1) || (dump && argc != 4)) {
    std::cerr << "usage: sysdic_builder GRAMMAR_DIR OUT_STEM SOURCE.tsv...\n"
                 "       sysdic_builder --dump GRAMMAR_DIR STEM\n";
    return 2;
  }
  const std::filesystem::path grammar_dir = argv[first];
  std::string tables[4];
  const char* names[4] = {"HINSI_TBL", "KATUYOU_TBL", "CON_TBL", "CON_MTR"};
  for (int i = 0; i < 4; ++i) {
    auto t = read_file(grammar_dir / names[i]);
    if (!t) return fail("cannot read " + (grammar_dir / names[i]).string());
    tables[i] = std::move(*t);
  }
  auto grammar = qvt::engine::GrammarTables::Load(bytes(tables[0]), bytes(tables[1]), bytes(tables[2]),
                                                  bytes(tables[3]), qvt::engine::kGrammarShape_JK);
  if (!grammar) return fail(grammar.error().table + ": " + grammar.error().what);
  const std::string stem = argv[first + 1];

  if (dump) {
    qvt::engine::SystemDic_JK dic;
    if (std::int32_t rc = dic.Open(stem)) return fail(dic.ReportError(rc));
    std::vector<std::vector<std::uint8_t>> records;
    for (std::int32_t n = 1; n <= dic.RecordCount(); ++n) {
      std::vector<std::uint8_t> r(static_cast<std::size_t>(dic.RecordLength()));
      if (std::int32_t rc = dic.ReadRecord(n, r)) return fail(dic.ReportError(rc));
      records.push_back(std::move(r));
    }
    auto text = qvt::tools::DumpSysDicRecords(records, grammar.value());
    if (!text) return fail(text.error().what);
    std::cout << text.value();
    return 0;
  }

  std::vector<qvt::tools::SourceFile> sources;
  for (int i = first + 2; i < argc; ++i) {
    auto text = read_file(argv[i]);
    if (!text) return fail(std::string("cannot read ") + argv[i]);
    sources.push_back({std::filesystem::path(argv[i]).filename().string(), std::move(*text)});
  }
  auto image = qvt::tools::CompileSysDicSource(sources, grammar.value());
  if (!image) return fail(image.error().table + ": " + image.error().what);
  try {
    std::int32_t rc = qvt::engine::WriteSystemDic(stem, qvt::engine::kSystemDicShape_JK, 176, image.value().records,
                                                  image.value().leaves);
    if (rc) return fail("cannot write " + stem + " (" + std::to_string(rc) + ")");
  } catch (const std::invalid_argument& e) {
    return fail(e.what());
  }
  return 0;
}
