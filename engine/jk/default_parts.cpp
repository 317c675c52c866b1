// The parts the library is built with. Where a linguistic module is still
// being written its part is interim: there is no analysis yet (every
// sentence comes back transliterated), and the start only checks that the system dictionary's files open. Each
// interim part is replaced here as its module lands.
#include <fstream>

#include "engine/common/engine_codec.h"
#include "engine/common/kana_hangul.h"
#include "engine/jk/engine_parts.h"

namespace qvt::jk {
namespace {

// The engine's code converter, built from the row tables compiled into
// the library.
class EngineTextCodec final : public TextCodec {
 public:
  explicit EngineTextCodec(engine::EngineCodec_JK codec) : codec_(std::move(codec)) {}

  std::string ShiftJisToEngine(std::string_view sjis) const override {
    std::string out;
    engine::EngineCodec_JK::ShiftJisToEngine(out, sjis);
    return out;
  }
  std::string ShiftJisToEngineMapped(std::string_view sjis, std::vector<std::uint32_t>& map) const override {
    std::string out;
    engine::EngineCodec_JK::ShiftJisToEngineMapped(out, map, sjis);
    return out;
  }
  std::string WidenToDoubleByte(std::string_view engine_text) const override {
    std::string out;
    engine::EngineCodec_JK::WidenToDoubleByte(out, engine_text);
    return out;
  }
  std::string EngineToKs(std::string_view engine_text) const override {
    std::string out;
    codec_.EngineToKs(out, engine_text);
    return out;
  }

 private:
  engine::EngineCodec_JK codec_;
};

// Kana to Hangul and Kanji to Hanja over the tables compiled into the library.
class KanaTransliterator final : public Transliterator {
 public:
  explicit KanaTransliterator(engine::KanaHangulConverter converter) : converter_(std::move(converter)) {}
  std::string KanaToHangul(std::string_view sjis, int mode) const override {
    std::string out;
    converter_.KanaToHangul(out, sjis, mode);
    return out;
  }

 private:
  engine::KanaHangulConverter converter_;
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
  EngineParts parts{nullptr, nullptr, std::make_shared<NoAnalysis>(), std::make_shared<DictionaryFilesCheck>()};
  if (auto codec = engine::EngineCodec_JK::LoadBuiltin()) parts.codec = std::make_shared<EngineTextCodec>(std::move(*codec));
  if (auto kana = engine::KanaHangulConverter::LoadBuiltin())
    parts.transliterator = std::make_shared<KanaTransliterator>(std::move(*kana));
  return parts;
}

}  // namespace qvt::jk
