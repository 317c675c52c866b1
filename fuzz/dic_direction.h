#pragma once
// The dictionary functions of one translation direction, as the dictionary
// targets call them. Each such target is built once a direction, linked
// with fuzz_dic_jk.cpp or fuzz_dic_kj.cpp, which defines Dictionaries() over
// that engine's exports.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace qvt::fuzz {

struct DicDirection {
  // The files of a user dictionary, by extension.
  std::span<const char* const> extensions;
  // Starts the engine; 0 when it started.
  int (*start)();
  int (*check)(const char* stem);
  int (*recover)(const char* stem);
  int (*merge)(const char* first, const char* second, int keep);
  // Bulk registration of a UTF-16LE text into the dictionary `stem`.
  int (*import)(const char* text_path, const std::string& stem);
  // A small user dictionary of `words` words (1 to 5) in `folder` under
  // `name`, made through the exports of the started engine; its stem. The
  // dictionary is configured in slot '0'.
  std::string (*build_small)(const std::filesystem::path& folder, const std::string& name, int words);
  // The calls of one slot-'0' dictionary with `word` (bytes as given) and
  // `record`: information, list, look-up, read, add of `word` and delete.
  // Returns the add's answer.
  int (*use)(const std::string& stem, const std::string& word, std::int32_t record);
};

const DicDirection& Dictionaries();

}  // namespace qvt::fuzz
