/*
 * Parses in one pass over the bytes, with a stack of open lists in place of recursion. Each
 * finished atom or list goes to the innermost open list, or to the result when none is open.
 */
#include "tools/grammar/sexpr.h"

namespace qvt::tools {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

engine::Loaded<std::vector<SExpr>> ParseSExprs(std::string_view text, std::string_view source_name) {
  std::vector<SExpr> top;
  std::vector<SExpr> stack;  // open lists, innermost last
  std::size_t line = 1;
  auto fail = [&](std::string what) {
    return engine::TableError{std::string(source_name), "line " + std::to_string(line) + ": " + what};
  };
  auto emit = [&](SExpr e) {
    if (stack.empty())
      top.push_back(std::move(e));
    else
      stack.back().list.push_back(std::move(e));
  };
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') ++line;
    if (is_space(c)) {
      ++i;
    } else if (c == ';') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '(') {
      stack.emplace_back();
      ++i;
    } else if (c == ')') {
      if (stack.empty()) return fail("unbalanced ')'");
      // The list leaves the stack before emit runs, so that it lands in its parent and not in
      // itself.
      SExpr done = std::move(stack.back());
      stack.pop_back();
      emit(std::move(done));
      ++i;
    } else {
      std::size_t j = i;
      while (j < text.size() && !is_space(text[j]) && text[j] != '(' && text[j] != ')' && text[j] != ';') ++j;
      SExpr a;
      a.is_atom = true;
      a.atom = std::string(text.substr(i, j - i));
      emit(std::move(a));
      i = j;
    }
  }
  // The error gives the last line of the text, not the line of the open parenthesis.
  if (!stack.empty()) return fail("unclosed '('");
  return top;
}

}  // namespace qvt::tools
