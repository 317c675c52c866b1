// Packs the look-up dictionary: the entry lists of both directions and the
// example sentences into the data folder's JKDIC and KJDIC.
//   lexora_pack OUT_FOLDER JKDIC_LIST KJDIC_LIST [EXAMPLES.tsv ...]
#include <cstdio>
#include <optional>
#include <string>

#include "lookup/dict/dict_layouts.h"
#include "tools/lexora/entry_list.h"
#include "tools/whole_file.h"

namespace {

// Returns the exit code, so main can report and leave in one statement.
int fail(const std::string& message) {
  std::fprintf(stderr, "lexora_pack: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace qvt::lookup;
  if (argc < 4) return fail("usage: lexora_pack OUT_FOLDER JKDIC_LIST KJDIC_LIST [EXAMPLES.tsv ...]");
  const std::string out = argv[1];
  for (int direction : {kJapaneseDirection, kKoreanDirection}) {
    // Relies on the direction constants being 0 and 1, in the order of the two list arguments.
    const std::string path = argv[2 + direction];
    const std::optional<std::string> text = qvt::tools::ReadWholeFile(path);
    if (!text) return fail("cannot read " + path);
    PackResult packed = ReadEntryList(direction, path, *text);
    if (!packed.ok()) return fail(packed.error);
    DictWriteResult written = WriteDictionary(packed.packed.source);
    if (!written.ok()) return fail(path + ": " + written.error);
    // An entry can hold several records, so the sum is reported beside the entry count.
    std::size_t records = 0;
    for (const auto& e : packed.packed.source.entries) records += e.size();
    const std::string folder = out + "/" + std::string(DirectionFolder(direction));
    // The examples are stored once, in the Korean direction's folder. All example files are joined
    // in argument order into one text.
    if (direction == kKoreanDirection) {
      std::u16string lines;
      std::size_t count = 0;
      for (int i = 4; i < argc; ++i) {
        const std::optional<std::string> examples = qvt::tools::ReadWholeFile(argv[i]);
        if (!examples) return fail(std::string("cannot read ") + argv[i]);
        if (std::string e = ReadExamples(argv[i], *examples, lines, count); !e.empty()) return fail(e);
      }
      // This must come before the folder is written. With no example arguments the file is still
      // made, from an empty text.
      written.files[std::string(kExamplesFileName)] = ExamplesFile(lines);
      std::printf("examples: %zu pairs\n", count);
    }
    // Each direction is written before the next list is read, so a failure in the second leaves
    // the first folder already updated.
    if (std::string e = WriteFilesToFolder(written.files, folder); !e.empty()) return fail(e);
    std::printf("%s: %zu entries, %zu records, %zu keys\n", std::string(DirectionFolder(direction)).c_str(),
                packed.packed.source.entries.size(), records, packed.packed.source.keys.size());
  }
  return 0;
}
