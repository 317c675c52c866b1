#include "engine/jk/testdata/engine_folder_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "platform/text_bounds.h"

namespace qvt::jk::test {
namespace {

void copy_as(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

void touch(const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << ""; }

// A lead byte that ends the text counts as one byte, so the loops below always advance and never
// step past the end.
std::size_t char_width(std::string_view text, std::size_t i) {
  return platform::is_sjis_lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

}  // namespace

EngineFolder::EngineFolder(const FolderContents& c) {
  // Tells apart the folders of one process; the process id in the name tells apart test programs
  // running at the same time.
  static std::atomic<int> serial{0};
  path_ = std::filesystem::temp_directory_path() /
          ("qvt_jk_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
  // Process ids are reused, so a folder left by a run that was killed may have this name, and its
  // files would mix with the new ones.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_ / "systemdic");
  if (c.lexcut) copy_as(QVT_STAND_IN_LEXCUT, path_ / "libLexcut.so");
  if (c.hanmod)
    copy_as(c.hanmod_without_regenerate ? QVT_STAND_IN_HANMOD_PARTIAL : QVT_STAND_IN_HANMOD, path_ / "libHanMod.so");
  if (c.engine_library) copy_as(QVT_JK_LIBRARY, path_ / "libQKJKDLL.so");
  if (c.system_dictionary) {
    const std::filesystem::path built = std::filesystem::path(QVT_BINARY_DIR) / "bin" / "systemdic";
    copy_as(built / "JKMAIN.DDB", path_ / "systemdic" / "JKMAIN.DDB");
    copy_as(built / "JKMAIN.DIC", path_ / "systemdic" / "JKMAIN.DIC");
    copy_as(built / "JKMAIN.SUM", path_ / "systemdic" / "JKMAIN.SUM");
    if (c.damaged_system_dictionary) {
      std::fstream data(path_ / "systemdic" / "JKMAIN.DDB", std::ios::binary | std::ios::in | std::ios::out);
      // Inverts one bit of the byte at offset 7043 in place, so the file keeps its size. Reading
      // moves the position on by one, and a stream needs a seek between reading and writing, hence
      // the second seek.
      data.seekg(176 * 40 + 3);
      const char byte = static_cast<char>(data.get() ^ 0x10);
      data.seekp(176 * 40 + 3);
      data.put(byte);
    }
  }
  if (c.refuse_parser_init) touch(path_ / "systemdic" / "Jkfrdic.refuse");
}

EngineFolder::~EngineFolder() {
  // With an error code remove_all reports a failure instead of throwing, and an exception leaving
  // a destructor would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string FakeCodec::ShiftJisToEngine(std::string_view sjis) const { return std::string(sjis); }

// The map holds the byte offset of each character and then the text's length: a single byte
// followed by a double-byte character gives 0, 1, 3. Empty text gives just 0.
std::string FakeCodec::ShiftJisToEngineMapped(std::string_view sjis, std::vector<std::uint32_t>& map) const {
  map.clear();
  for (std::size_t i = 0; i < sjis.size(); i += char_width(sjis, i)) map.push_back(static_cast<std::uint32_t>(i));
  map.push_back(static_cast<std::uint32_t>(sjis.size()));
  return std::string(sjis);
}

std::string FakeCodec::WidenToDoubleByte(std::string_view engine_text) const { return std::string(engine_text); }

std::string FakeCodec::EngineToKs(std::string_view engine_text) const {
  std::string out;
  for (std::size_t i = 0; i < engine_text.size();) {
    const std::size_t w = char_width(engine_text, i);
    const std::string_view c = engine_text.substr(i, w);
    // Comparing whole characters keeps a trail byte and the lead byte after it from being taken
    // for one of these codes.
    if (c == kEngineGa) out += kKsGa;
    else if (c == "\x88\xa0") out += "\xb0\xa2";
    else out += c;
    i += w;
  }
  return out;
}

std::string FakeTransliterator::KanaToHangul(std::string_view sjis, int) const {
  std::string out;
  for (std::size_t i = 0; i < sjis.size();) {
    const std::size_t w = char_width(sjis, i);
    const std::string_view c = sjis.substr(i, w);
    // Full-width katakana lie at 83 40 to 83 96 in Shift JIS. Half-width katakana are single bytes
    // and pass through unchanged.
    const bool katakana = w == 2 && static_cast<unsigned char>(c[0]) == 0x83 &&
                          static_cast<unsigned char>(c[1]) >= 0x40 && static_cast<unsigned char>(c[1]) <= 0x96;
    out += katakana ? kEngineGa : c;
    i += w;
  }
  return out;
}

namespace {

class FakeCallAnalysis final : public CallAnalysis {
 public:
  AnalysisOutcome Analyse(std::string_view widened, std::string& lines) override {
    // Tested before "!", so a text holding both is not analysed. Either way nothing is added to
    // lines.
    if (widened.find('?') != std::string_view::npos) return AnalysisOutcome::NotAnalysed;
    if (widened.find('!') != std::string_view::npos) return AnalysisOutcome::NoMemory;
    for (std::size_t i = 0; i < widened.size();) {
      const std::size_t w = char_width(widened, i);
      const std::string c(widened.substr(i, w));
      const std::string surface = w == 2 ? c : c + c;  // two bytes per analysed character
      lines += "\t" + surface + "\t" + surface + "\t06010000\t" + (w == 2 ? std::string(kEngineGa) : c) + "\t0\t\t\n";
      i += w;
    }
    return AnalysisOutcome::Analysed;
  }
};

}  // namespace

std::unique_ptr<CallAnalysis> FakeAnalyzer::Begin(AnalysisHost_JK&) const {
  return std::make_unique<FakeCallAnalysis>();
}

EngineParts FakeParts() {
  EngineParts parts = DefaultEngineParts();
  parts.codec = std::make_shared<FakeCodec>();
  parts.transliterator = std::make_shared<FakeTransliterator>();
  parts.analyzer = std::make_shared<FakeAnalyzer>();
  return parts;
}

}  // namespace qvt::jk::test
