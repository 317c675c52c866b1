/*
 * Turns the line-based source text into expressions and expressions back into text. Parsing keeps
 * at most one expression open: a key line opens it, word lines extend it, and a blank line or the
 * end of the text closes it, which is when the word count and keyed position are checked. The
 * first error stops parsing and is returned beside whatever was read so far.
 */
#include "tools/kjmdf/kjmdf_source.h"

#include <charconv>

namespace qvt::kjmdf {

namespace {

// Yields one field more than there are tabs and keeps empty fields, so "a", TAB, TAB, "b" gives
// three. The fields are views into the caller's text and must be copied to outlive it.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> out;
  for (;;) {
    std::size_t tab = line.find('\t');
    out.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return out;
    line.remove_prefix(tab + 1);
  }
}

std::string Problem(int line, std::string_view what) { return "line " + std::to_string(line) + ": " + std::string(what); }

}  // namespace

ParsedSource ParseSource(std::string_view text) {
  ParsedSource out;
  // Points into out.expressions, whose growth could move the elements. It stays valid because a
  // new expression is pushed only while this is null.
  SourceExpression* open = nullptr;
  int number = 0;
  auto close = [&]() -> bool {
    if (open == nullptr) return true;
    if (open->words.empty() || open->words.size() > static_cast<std::size_t>(jgen::kMaxExpressionWords)) {
      out.error = Problem(open->line, "an expression has 1 to 8 words");
      return false;
    }
    // The position counts from 0, so with three words 0 to 2 are accepted. It can be checked only
    // here, as the key line comes before the words.
    if (open->keyed >= static_cast<int>(open->words.size())) {
      out.error = Problem(open->line, "the keyed word lies outside the expression");
      return false;
    }
    open = nullptr;
    return true;
  };
  while (!text.empty()) {
    ++number;
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Skipped before the blank-line test, so a comment between two word lines does not end the
    // expression.
    if (!line.empty() && line[0] == '#') continue;
    if (line.empty()) {
      if (!close()) return out;
      continue;
    }
    auto fields = SplitTabs(line);
    if (open == nullptr) {
      // Stays at -1 when from_chars finds no number, which the test below then rejects together
      // with negative positions.
      int keyed = -1;
      if (fields.size() == 2) std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), keyed);
      if (fields.size() != 2 || keyed < 0 || !jgen::PadExpressionKey(fields[0])) {
        out.error = Problem(number, "an expression begins with \"key TAB K\", a key of 1 to 8 bytes");
        return out;
      }
      out.expressions.push_back(SourceExpression{std::string(fields[0]), keyed, {}, number});
      open = &out.expressions.back();
      continue;
    }
    if (fields.size() != jgen::kExpressionFields) {
      out.error = Problem(number, "a word has seven fields separated by TAB");
      return out;
    }
    auto& word = open->words.emplace_back();
    for (std::size_t f = 0; f < fields.size(); ++f) word[f] = std::string(fields[f]);
  }
  // The last expression needs no blank line after it. A failure needs no test here, because close
  // has already put its message in out.error.
  close();
  return out;
}

std::string FormatSource(const std::vector<SourceExpression>& expressions) {
  std::string out;
  for (const SourceExpression& e : expressions) {
    // The blank line goes between expressions, where ParseSource needs it to end one before the
    // next key line.
    if (!out.empty()) out += '\n';
    out += e.key + '\t' + std::to_string(e.keyed) + '\n';
    for (const auto& word : e.words) {
      for (std::size_t f = 0; f < word.size(); ++f) {
        if (f != 0) out += '\t';
        out += word[f];
      }
      out += '\n';
    }
  }
  return out;
}

}  // namespace qvt::kjmdf
