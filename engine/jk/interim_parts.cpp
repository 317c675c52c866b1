// The parts the library is built with while the linguistic modules are
// still being written: code conversion keeps the bytes as they are, there is
// no analysis (every sentence comes back transliterated, and transliteration
// keeps the text), and the start only checks that the system dictionary's
// files open. Each part is replaced here as its module lands.
#include <fstream>

#include "engine/jk/engine_parts.h"
#include "platform/text_bounds.h"

namespace qvt::jk {
namespace {

class KeepBytesCodec final : public TextCodec {
 public:
  std::string ShiftJisToEngine(std::string_view sjis) const override { return std::string(sjis); }

  std::string ShiftJisToEngineMapped(std::string_view sjis, std::vector<std::uint16_t>& map) const override {
    map.clear();
    std::size_t i = 0;
    while (i < sjis.size()) {
      map.push_back(static_cast<std::uint16_t>(i));
      i += platform::is_sjis_lead(static_cast<unsigned char>(sjis[i])) ? 2 : 1;
    }
    map.push_back(static_cast<std::uint16_t>(sjis.size()));
    return std::string(sjis);
  }

  std::string WidenToDoubleByte(std::string_view engine_text) const override { return std::string(engine_text); }
  std::string EngineToKs(std::string_view engine_text) const override { return std::string(engine_text); }
};

class KeepTextTransliterator final : public Transliterator {
 public:
  std::string KanaToHangul(std::string_view sjis, int) const override { return std::string(sjis); }
};

class NoAnalysis final : public SentenceAnalyzer {
 public:
  AnalysisOutcome Analyse(std::string_view, std::string&) const override { return AnalysisOutcome::NotAnalysed; }
};

class NoLanguageData final : public LoadedLanguageData {};

class DictionaryFilesCheck final : public LanguageDataLoader {
 public:
  LanguageDataLoad Load(const EngineFolders& folders) const override {
    LanguageDataLoad load;
    for (const char* extension : {".DDB", ".DIC"}) {
      std::filesystem::path file = folders.system_dictionary();
      file += extension;
      if (!std::ifstream(file, std::ios::binary)) {
        load.dictionary_failed = true;
        load.message = file.string() + " cannot be opened.";
        return load;
      }
    }
    load.data = std::make_unique<NoLanguageData>();
    return load;
  }
};

}  // namespace

EngineParts DefaultEngineParts() {
  return {std::make_shared<KeepBytesCodec>(), std::make_shared<KeepTextTransliterator>(),
          std::make_shared<NoAnalysis>(), std::make_shared<DictionaryFilesCheck>()};
}

}  // namespace qvt::jk
