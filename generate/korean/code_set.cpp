#include "generate/korean/code_set.h"

#include <string>

namespace qvt::kgen {

bool InCodeSet(std::string_view set, std::string_view code) {
  if (code.empty() || code.size() > 28) return false;
  std::string needle;
  needle.reserve(code.size() + 2);
  needle += '|';
  needle += code;
  needle += '|';
  return set.find(needle) != std::string_view::npos;
}

}  // namespace qvt::kgen
