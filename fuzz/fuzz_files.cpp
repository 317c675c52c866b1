#include "fuzz/fuzz_files.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/jk/qkjkdll.h"
#include "engine/jk/user_dic/user_dic_entry.h"
#include "platform/code_page.h"

namespace qvt::fuzz {

namespace {

std::filesystem::path& scratch() {
  static std::filesystem::path folder;
  return folder;
}

void remove_scratch() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch(), ignored);
}

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const bool made = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvt_fuzz_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    scratch() = pattern;
    std::atexit(remove_scratch);
    return true;
  }();
  (void)made;
  return scratch();
}

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string BuildSmallUserDic(const std::filesystem::path& folder, const std::string& name, int words) {
  std::filesystem::create_directories(folder);
  const std::string stem = (folder / name).string();
  if (nCreatUserDic_JK(stem.c_str()) != 0) std::abort();
  qvt::jk::TransConfig_JK config;
  std::memset(&config, 0, sizeof config);
  std::strncpy(config.UserDicPath0, stem.c_str(), sizeof config.UserDicPath0 - 1);
  config.PeriodOnly = 1;
  Set_JKTrans_Configure(config);
  const char* list[][2] = {{"犬", "개"}, {"学校", "학교"}, {"本", "책"}, {"犬", "강아지"}, {"日本語", "일본어"}};
  for (int n = 0; n < words && n < 5; ++n) {
    const auto& w = list[n];
    UserDicEntry_JK e{};
    const std::string headword = platform::convert(w[0], platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
    // The Korean is stored as given; its bytes need not be engine code for
    // the files' sake.
    const std::string korean = platform::convert(w[1], platform::CodePage::Utf8, platform::CodePage::Cp949).bytes;
    std::strncpy(e.Headword, headword.c_str(), sizeof e.Headword - 1);
    std::strncpy(e.Korean, korean.c_str(), sizeof e.Korean - 1);
    std::strncpy(e.Attributes, "2", sizeof e.Attributes - 1);
    e.PosGroup = 6;
    e.PosEntry = 1;
    nUpdateUserDic_JK(stem.c_str(), '0', &e, 0);
  }
  return stem;
}

UserDicImage UserDicImage::Read(const std::string& stem) {
  UserDicImage image;
  for (int i = 0; i < 5; ++i) image.files[i] = ReadWhole(stem + kUserDicExtensions[i]);
  return image;
}

void UserDicImage::Write(const std::string& stem) const {
  for (int i = 0; i < 5; ++i) WriteWhole(stem + kUserDicExtensions[i], files[i]);
}

void Damage(UserDicImage& image, std::span<const std::uint8_t> damage) {
  if (damage.empty()) return;
  std::vector<std::uint8_t>& file = image.files[damage[0] % 5];
  const int kind = (damage[0] / 5) % 3;
  damage = damage.subspan(1);
  if (kind == 0) {
    // Pairs of (place, value); the place is read as 16 bits, header first.
    for (std::size_t i = 0; i + 3 <= damage.size() && !file.empty(); i += 3) {
      const std::size_t place = (static_cast<std::size_t>(damage[i]) | static_cast<std::size_t>(damage[i + 1]) << 8);
      file[place % file.size()] = damage[i + 2];
    }
  } else if (kind == 1) {
    const std::size_t keep = damage.empty() ? 0 : damage[0] | (damage.size() > 1 ? damage[1] << 8 : 0);
    if (keep < file.size()) file.resize(keep);
  } else {
    file.insert(file.end(), damage.begin(), damage.end());
  }
}

}  // namespace qvt::fuzz
