#pragma once
// Writing the three files of kjmdf (stem + ".DIC", ".DDB", ".DDD") from
// source expressions, and reading them back in record order for a dump.
// The Japanese is stored in code page 932, the source is UTF-8.
//
// Build-time only; one thread.
#include <string>
#include <vector>

#include "tools/kjmdf/kjmdf_source.h"

namespace qvt::kjmdf {

// Empty on success, else what went wrong.
std::string WriteDictionary(const std::string& stem, const std::vector<SourceExpression>& expressions);

struct ReadResult {
  std::vector<SourceExpression> expressions;
  std::string error;
};
// Every live record in record order, its description converted to UTF-8.
ReadResult ReadDictionary(const std::string& stem);

}  // namespace qvt::kjmdf
