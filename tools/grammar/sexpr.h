#pragma once
// A reader of the S-expression files of the grammar sources: atoms and
// lists, ";" starting a comment up to the line end. Stateless.
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/table_error.h"

namespace qvt::tools {

struct SExpr {
  bool is_atom = false;
  std::string atom;
  std::vector<SExpr> list;

  bool is_list() const { return !is_atom; }
};

// Every top-level expression of `text`; an error for an unbalanced text.
engine::Loaded<std::vector<SExpr>> ParseSExprs(std::string_view text, std::string_view source_name);

}  // namespace qvt::tools
