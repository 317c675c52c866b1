/*
 * Turns the grammar text into tables in two phases: Reader::Line collects groups, words and rules
 * line by line, then Reader::Finish derives the classes and fills the matrix. ReadKoreanGrammar
 * drives both and stops at the first error. Selectors are checked against the groups read so far,
 * so a group or entry must stand above the lines that name it. Rules wait until Finish because the
 * matrix size depends on the words and entries of the whole text. Finish moves the collected state
 * out, so a Reader serves one text.
 */
#include "tools/grammar/korean_grammar.h"

#include <charconv>
#include <map>
#include <optional>

#include "tools/grammar/grammar_source.h"

namespace qvt::tools {
namespace {

constexpr const char* kSource = "korean.grammar";

// Inner empty fields are kept so that positions hold, while trailing ones go with the notes. A
// lone "-" in last place stays, since a note needs two dashes.
std::vector<std::string_view> split_tabs(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const auto tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  // A trailing "-- note" field documents the line and is not read.
  while (!fields.empty() && (fields.back().starts_with("--") || fields.back().empty())) fields.pop_back();
  return fields;
}

// The whole field must be a decimal number, with an optional minus: "12x", " 1", "+1", an empty
// field and a value beyond int all give nothing.
std::optional<int> number(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// One side of a connect rule: "*" is All, "BOS" Boundary, "2" Group, "1.2" Entry and "1.2:@" Word.
struct Selector {
  enum Kind { All, Boundary, Group, Entry, Word } kind = All;
  int group = 0, entry = 0;
  std::string word;  // engine code
};

class Reader {
 public:
  explicit Reader(std::string (*to_engine)(std::string_view)) : to_engine_(to_engine) {}

  std::optional<engine::TableError> Line(int number_of_line, std::string_view line);
  engine::Loaded<KoreanGrammar> Finish();

 private:
  engine::TableError error(const std::string& what) const {
    return {kSource, "line " + std::to_string(line_) + ": " + what};
  }
  std::optional<engine::TableError> AddGroup(int number_given, std::string_view name, std::string_view cost);
  std::optional<engine::TableError> AddEntry(std::vector<engine::PosSource>& group, int number_given,
                                            std::string_view name, std::string_view cost);
  std::optional<Selector> ParseSelector(std::string_view s) const;
  bool Matches(const Selector& s, std::size_t class_index) const;

  std::string (*to_engine_)(std::string_view);
  int line_ = 0;
  std::vector<std::vector<engine::PosSource>> groups_;
  // Equal keys stay in insertion order, so the words of an entry become classes in the order of
  // their lines.
  std::multimap<std::pair<int, int>, std::string> words_;  // (group, entry) -> engine-code word
  struct Rule {
    Selector left, right;
    // An unset plane ("-") leaves its cells as earlier rules made them.
    std::optional<int> planes[2];
    int line;
  };
  std::vector<Rule> rules_;
  std::vector<engine::ConnectionClass> classes_;
};

// The given number must equal the index the entry will get, so gaps and repeats are errors. The
// name's limit counts code page 932 bytes, not characters, and a name of exactly kNameWidth bytes
// is refused.
std::optional<engine::TableError> Reader::AddEntry(std::vector<engine::PosSource>& group, int number_given,
                                                   std::string_view name, std::string_view cost) {
  if (number_given != static_cast<int>(group.size()))
    return error("entry " + std::to_string(number_given) + " where " + std::to_string(group.size()) + " is next");
  if (static_cast<int>(group.size()) >= engine::kPosShape_KJ.entries) return error("too many entries");
  auto name932 = ToCp932(name);
  if (!name932 || name932->empty() || name932->size() >= engine::PosCell::kNameWidth)
    return error("the name is empty, too long or not in code page 932");
  auto c = number(cost);
  if (!c || *c < 0) return error("the cost is not a number");
  group.push_back({*name932, *c, false});
  return std::nullopt;
}

// Groups count from 1, and the number must stay below kPosShape_KJ.groups. The new vector is
// empty, so 0 is the entry number AddEntry expects.
std::optional<engine::TableError> Reader::AddGroup(int number_given, std::string_view name, std::string_view cost) {
  if (number_given != static_cast<int>(groups_.size()) + 1)
    return error("group " + std::to_string(number_given) + " where " + std::to_string(groups_.size() + 1) +
                 " is next");
  if (number_given >= engine::kPosShape_KJ.groups) return error("too many groups");
  return AddEntry(groups_.emplace_back(), 0, name, cost);
}

std::optional<Selector> Reader::ParseSelector(std::string_view s) const {
  Selector sel;
  if (s == "*") return sel;
  if (s == "BOS") {
    sel.kind = Selector::Boundary;
    return sel;
  }
  std::string_view word;
  // The word is cut off first, so that a dot inside it is not taken for the one before the entry:
  // "1.2:a.b" leaves "1.2".
  if (const auto colon = s.find(':'); colon != std::string_view::npos) {
    word = s.substr(colon + 1);
    s = s.substr(0, colon);
  }
  const auto dot = s.find('.');
  auto g = number(s.substr(0, dot));
  if (!g || *g < 1 || *g > static_cast<int>(groups_.size())) return std::nullopt;
  sel.group = *g;
  sel.kind = Selector::Group;
  // A word needs an entry: "1:x" is refused.
  if (dot == std::string_view::npos) return word.empty() ? std::optional(sel) : std::nullopt;
  auto e = number(s.substr(dot + 1));
  if (!e || *e < 0 || *e >= static_cast<int>(groups_[static_cast<std::size_t>(*g - 1)].size())) return std::nullopt;
  sel.entry = *e;
  sel.kind = Selector::Entry;
  if (!word.empty()) {
    sel.word = to_engine_(word);
    if (sel.word.empty()) return std::nullopt;
    sel.kind = Selector::Word;
  }
  return sel;
}

// The field count is part of the test for each kind, so a known keyword with a missing or extra
// field falls through to the last error.
std::optional<engine::TableError> Reader::Line(int number_of_line, std::string_view line) {
  line_ = number_of_line;
  if (line.empty() || line.front() == '#') return std::nullopt;
  const auto f = split_tabs(line);
  if (f.empty()) return std::nullopt;
  const std::string_view kind = f[0];
  if (kind == "group" && f.size() == 4) {
    auto n = number(f[1]);
    if (!n) return error("the group number is not a number");
    return AddGroup(*n, f[2], f[3]);
  }
  if (kind == "entry" && f.size() == 4) {
    if (groups_.empty()) return error("an entry before the first group");
    auto n = number(f[1]);
    if (!n) return error("the entry number is not a number");
    return AddEntry(groups_.back(), *n, f[2], f[3]);
  }
  if (kind == "include-entries" && f.size() == 5) {
    auto n = number(f[1]);
    auto from = number(f[2]);
    if (!n || !from || *from < 1 || *from > static_cast<int>(groups_.size()))
      return error("include-entries names no earlier group");
    // A copy, since AddGroup grows groups_ and may reallocate it, which would leave a reference
    // dangling.
    const auto source = groups_[static_cast<std::size_t>(*from - 1)];
    if (auto e = AddGroup(*n, f[3], f[4])) return e;
    // Entry 0 is left out because the new group has its own. After a source with entries 0, 1 and
    // 2, the next entry line must be numbered 3. The source group's words are not copied.
    groups_.back().insert(groups_.back().end(), source.begin() + 1, source.end());
    return std::nullopt;
  }
  if (kind == "word" && f.size() == 3) {
    auto sel = ParseSelector(f[1]);
    if (!sel || sel->kind != Selector::Entry) return error("a word line needs GROUP.ENTRY of a known entry");
    std::string word = to_engine_(f[2]);
    if (word.empty() || word.size() >= engine::kConnectionShape_KJ.word_width)
      return error("the word is empty, too long or has no engine code");
    words_.emplace(std::pair(sel->group, sel->entry), std::move(word));
    return std::nullopt;
  }
  if (kind == "connect" && f.size() == 5) {
    Rule rule{};
    rule.line = line_;
    auto left = ParseSelector(f[1]);
    auto right = ParseSelector(f[2]);
    if (!left || !right) return error("a side names no class of this grammar");
    rule.left = *left;
    rule.right = *right;
    for (int k = 0; k < 2; ++k) {
      if (f[3 + k] == "-") continue;
      auto v = number(f[3 + k]);
      if (!v || *v < 0 || *v > 255) return error("a cost is not a number of 0-255 or \"-\"");
      rule.planes[k] = *v;
    }
    rules_.push_back(std::move(rule));
    return std::nullopt;
  }
  return error("not a line of this format");
}

// Class 0 is recognised by its index, so its major and minor are never compared. An entry selector
// also covers the word classes of that entry.
bool Reader::Matches(const Selector& s, std::size_t class_index) const {
  const engine::ConnectionClass& c = classes_[class_index];
  switch (s.kind) {
    case Selector::All: return true;
    case Selector::Boundary: return class_index == 0;
    case Selector::Group: return class_index != 0 && c.major == s.group;
    case Selector::Entry: return class_index != 0 && c.major == s.group && c.minor == s.entry;
    case Selector::Word: return class_index != 0 && c.major == s.group && c.minor == s.entry && c.word == s.word;
  }
  return false;
}

engine::Loaded<KoreanGrammar> Reader::Finish() {
  if (groups_.empty()) return engine::TableError{kSource, "no groups"};
  // Must be pushed first, as Matches takes index 0 for the boundary.
  classes_.push_back({});  // the sentence boundary
  auto add = [this](int g, int e, std::string word) {
    engine::ConnectionClass c;
    c.major = g;
    c.minor = e;
    c.word = std::move(word);
    classes_.push_back(std::move(c));
  };
  for (std::size_t gi = 0; gi < groups_.size(); ++gi) {
    const int g = static_cast<int>(gi) + 1;
    const std::size_t entries = groups_[gi].size();
    // A group of size 1 gives entry 0 alone; one of size 3 gives entries 1 and 2.
    for (std::size_t ei = entries > 1 ? 1 : 0; ei < entries; ++ei) {
      const int e = static_cast<int>(ei);
      auto [first, last] = words_.equal_range({g, e});
      for (auto it = first; it != last; ++it) add(g, e, it->second);
      add(g, e, "");
    }
  }
  const std::size_t n = classes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    classes_[i].row = static_cast<std::int32_t>(i);
    classes_[i].column = static_cast<std::int32_t>(i);
  }
  KoreanGrammar out;
  // Pairs that no rule reaches stay 0. With 7 classes, left class 4, plane 1 and right class 2
  // meet at (2 * 4 + 1) * 7 + 2 = 65.
  out.matrix.assign(n * 2 * n, 0);
  // Rules run in the order of their lines and a later one overwrites an earlier one, so general
  // rules belong above their exceptions.
  for (const Rule& rule : rules_) {
    for (std::size_t a = 0; a < n; ++a) {
      if (!Matches(rule.left, a)) continue;
      for (std::size_t b = 0; b < n; ++b) {
        if (!Matches(rule.right, b)) continue;
        for (std::size_t k = 0; k < 2; ++k)
          if (rule.planes[k]) out.matrix[(2 * a + k) * n + b] = static_cast<std::uint8_t>(*rule.planes[k]);
      }
    }
  }
  out.groups = std::move(groups_);
  out.classes = std::move(classes_);
  return out;
}

}  // namespace

// Skipped lines are counted too, so error numbers match the source. A last line without a line
// break is still read; an empty text fails in Finish with "no groups".
engine::Loaded<KoreanGrammar> ReadKoreanGrammar(std::string_view text, std::string (*to_engine)(std::string_view)) {
  Reader reader(to_engine);
  int number_of_line = 0;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (auto e = reader.Line(++number_of_line, line)) return *e;
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return reader.Finish();
}

}  // namespace qvt::tools
