// kjmdf build STEM SOURCE...   writes STEM.DIC, STEM.DDB and STEM.DDD
// kjmdf dump STEM               prints the source of a built dictionary
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/kjmdf/kjmdf_files.h"
#include "tools/kjmdf/kjmdf_source.h"

// Exits with 0 on success, 1 when reading, parsing or writing fails, and 2 with the usage text
// when the arguments fit neither mode.
int main(int argc, char** argv) {
  using namespace qvt::kjmdf;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "build" && argc >= 4) {
    std::vector<SourceExpression> all;
    // All sources are parsed before WriteDictionary opens its output, so an unreadable or
    // malformed source leaves an existing dictionary untouched. Expressions keep the order of the
    // arguments, which becomes the record order, and none can continue from one source into the
    // next.
    for (int i = 3; i < argc; ++i) {
      std::ifstream in(argv[i], std::ios::binary);
      if (!in) {
        std::cerr << argv[i] << ": cannot read\n";
        return 1;
      }
      std::stringstream text;
      text << in.rdbuf();
      ParsedSource parsed = ParseSource(text.str());
      if (!parsed.error.empty()) {
        std::cerr << argv[i] << ": " << parsed.error << '\n';
        return 1;
      }
      all.insert(all.end(), parsed.expressions.begin(), parsed.expressions.end());
    }
    if (std::string problem = WriteDictionary(argv[2], all); !problem.empty()) {
      std::cerr << problem << '\n';
      return 1;
    }
    return 0;
  }
  if (mode == "dump" && argc == 3) {
    // ReadDictionary may return expressions it had read before an error; they are dropped here, so
    // a failed dump prints no partial source.
    ReadResult read = ReadDictionary(argv[2]);
    if (!read.error.empty()) {
      std::cerr << read.error << '\n';
      return 1;
    }
    std::cout << FormatSource(read.expressions);
    return 0;
  }
  std::cerr << "usage: kjmdf build STEM SOURCE... | kjmdf dump STEM\n";
  return 2;
}
