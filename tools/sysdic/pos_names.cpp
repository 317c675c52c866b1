/*
 * Maps part-of-speech names in UTF-8 to group and entry numbers and back, comparing in code page
 * 932 as the table stores them.
 */
#include "tools/sysdic/pos_names.h"

#include "tools/sysdic/source_lines.h"

namespace qvt::tools {

std::optional<PosCode> ResolvePosName(const engine::PartOfSpeechTable& pos, std::string_view p, std::string* problem) {
  std::size_t slash = p.find('/');
  auto major = Cp932FromUtf8(p.substr(0, slash));
  // Without a slash the whole text is the major name and the minor one is empty.
  auto minor = slash == std::string_view::npos ? std::optional<std::string>("") : Cp932FromUtf8(p.substr(slash + 1));
  if (!major || !minor) {
    if (problem) *problem = "part of speech not in code page 932";
    return std::nullopt;
  }
  const auto shape = pos.shape();
  for (int gr = 1; gr < shape.groups; ++gr) {
    if (pos.name(gr, 0) != *major) continue;
    for (int e = 0; e < shape.entries; ++e) {
      // A group name alone gives entry 0, which stands for the group itself.
      if ((minor->empty() && e == 0) || (!minor->empty() && e > 0 && pos.name(gr, e) == *minor))
        return PosCode{gr, e};
    }
  }
  // A single name that matches no group is tried as an entry name; the first group that has it
  // wins.
  for (int gr = 1; minor->empty() && gr < shape.groups; ++gr) {
    for (int e = 1; e < shape.entries; ++e) {
      if (pos.name(gr, e) == *major) return PosCode{gr, e};
    }
  }
  if (problem) *problem = "unknown part of speech " + std::string(p);
  return std::nullopt;
}

std::string PosNameText(const engine::PartOfSpeechTable& pos, int major, int minor) {
  std::string s = Utf8FromCp932(pos.name(major, 0));
  if (minor) s += "/" + Utf8FromCp932(pos.name(major, minor));
  return s;
}

}  // namespace qvt::tools
