#pragma once
// File names of the dictionary sets. The system dictionaries' index file is
// named here once, because the translation-order files are stamped with its
// modification time and the system dictionary opens it: both must spell it
// alike on a case-sensitive file system.
#include <string>
#include <string_view>

namespace qvt::engine {

inline constexpr std::string_view kWordIndexExt = ".DIC";
inline constexpr std::string_view kWordDataExt = ".DDB";
inline constexpr std::string_view kPairBitmapExt = ".CCT";
inline constexpr std::string_view kCharDataExt = ".DB1";
inline constexpr std::string_view kCharIndexExt = ".DC1";

inline constexpr std::string_view kSystemDicStem_JK = "JKMAIN";
inline constexpr std::string_view kSystemDicStem_KJ = "KJMAIN";
inline constexpr std::string_view kSystemDicIndexExt = ".DIC";
inline constexpr std::string_view kOrderFileName_JK = "SYSTEM_JK.IDX";
inline constexpr std::string_view kOrderFileName_KJ = "SYSTEM_KJ.IDX";

// The folder beside the libraries that holds the system dictionaries and
// the Japanese generator's multi-word dictionary (its descriptions in .DDD).
inline constexpr std::string_view kSystemDicFolder = "systemdic";
inline constexpr std::string_view kExpressionDicStem = "kjmdf";
inline constexpr std::string_view kExpressionTextExt = ".DDD";

// `folder` + `name`; `folder` may end with a slash or not, or be empty.
inline std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

// The system dictionary's index file in the `systemdic` folder.
inline std::string SystemDicIndexPath(std::string_view systemdic_folder, std::string_view stem) {
  return JoinPath(systemdic_folder, std::string(stem) + std::string(kSystemDicIndexExt));
}

}  // namespace qvt::engine
