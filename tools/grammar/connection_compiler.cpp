/*
 * Turns rule text into a list of connection classes and a compact byte matrix of costs between
 * them. Each pattern is first resolved to group and entry numbers; the words the rules name are
 * then gathered, since they add classes of their own; with the class list fixed, every rule is
 * tested against every class to fill a full square matrix, which is finally folded by merging
 * equal rows and columns. The working keys and the output classes share one index, so the key
 * order must not change once filling has begun.
 */
#include "tools/grammar/connection_compiler.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <tuple>

#include "tools/grammar/sexpr.h"

namespace qvt::tools {

using engine::Loaded;
using engine::TableError;

namespace {

constexpr std::string_view kAny = "*";
constexpr std::string_view kSentenceStart = "文頭";
constexpr std::string_view kSentenceEnd = "文末";
constexpr int kVerbGroup = 2;
constexpr int kInterjectionGroup = 12;

// One row and one column of the unfolded matrix. Type and form are 0 for a class that does not
// conjugate, and an empty word marks the general class that stands for words no rule names.
struct ClassKey {
  int major = 0, minor = 0, type = 0, form = 0;
  std::string word;  // UTF-8
  bool boundary = false;
};

// The default kind matches nothing, so an early return from compile_pattern leaves a harmless
// pattern in its rule. Type and form stay as names because a form's number depends on its type:
// the same form name can be number 4 in one type and number 3 in another.
struct ConnectionPattern {
  enum Kind { Never, Boundary, Any, Pos } kind = Never;
  int major = 0;
  int minor = -1;  // -1 any
  std::string type, form;
  bool has_word = false;
  std::string word;
};

bool given(const std::vector<std::string>& a, std::size_t i) { return i < a.size() && a[i] != kAny; }

// Groups count from 1, hence the subtraction. The entry list includes entry 0, the group itself,
// so a group with two sub-entries yields 3.
int connection_minors(int group, const GrammarSource& g) {
  if (group == kVerbGroup || group == kInterjectionGroup) return 1;
  return static_cast<int>(g.groups[static_cast<std::size_t>(group) - 1].entries.size());
}

// Resolves one pattern, given as its atoms. A group or entry name the grammar lacks is not an
// error: the pattern is noted and becomes Never, and the rest of its rule still applies.
ConnectionPattern compile_pattern(const std::vector<std::string>& a, bool left, const GrammarSource& g,
                  std::vector<std::string>& notes) {
  ConnectionPattern s;
  auto text = [&] {
    std::string t = "(";
    for (const auto& x : a) t += (t.size() > 1 ? " " : "") + x;
    return t + ")";
  };
  if (a.empty()) return s;
  // Each boundary name is recognised on its own side alone. On the other side it goes through the
  // group lookup below like an ordinary name.
  if (a[0] == (left ? kSentenceStart : kSentenceEnd)) {
    s.kind = ConnectionPattern::Boundary;
    return s;
  }
  if (a[0] == kAny) {
    s.kind = ConnectionPattern::Any;
  } else {
    // The group is looked up by its source name, so rules keep working after a rename in the
    // change list, while the entry below is looked up by its current name.
    s.major = g.group_by_source_name(a[0]);
    if (!s.major) {
      notes.push_back("no part of speech: " + text());
      return s;
    }
    s.kind = ConnectionPattern::Pos;
    if (given(a, 1)) {
      s.minor = g.entry_by_name(s.major, a[1]);
      if (s.minor < 0) {
        notes.push_back("no entry: " + text());
        s.kind = ConnectionPattern::Never;
        return s;
      }
    }
  }
  if (given(a, 2)) s.type = a[2];
  if (given(a, 3)) s.form = a[3];
  if (a.size() > 4) {
    s.has_word = true;
    s.word = a[4];
  }
  return s;
}

// Accepts the alias as well as the name, so a rule written for one type also takes in another type
// that carries that name as its alias.
bool type_named(const GrammarSource& g, int type, std::string_view name) {
  if (type <= 0) return false;
  const auto& t = g.types[static_cast<std::size_t>(type) - 1];
  return t.name == name || (!t.alias.empty() && t.alias == name);
}

// Tests the items from the general to the specific; an item the pattern left open is skipped. A
// pattern without a word therefore also matches the word-specific classes, while a pattern with a
// word does not match the general class.
bool matches(const ConnectionPattern& s, const ClassKey& k, const GrammarSource& g) {
  switch (s.kind) {
    case ConnectionPattern::Never: return false;
    case ConnectionPattern::Boundary: return k.boundary;
    case ConnectionPattern::Any: if (k.boundary) return false; break;
    case ConnectionPattern::Pos:
      if (k.boundary || k.major != s.major) return false;
      if (s.minor >= 0 && s.minor != k.minor) return false;
      break;
  }
  if (!s.type.empty() && !type_named(g, k.type, s.type)) return false;
  if (!s.form.empty()) {
    if (k.type <= 0) return false;
    // The form name is compared within the class's own type, so one pattern with an open type can
    // select differently numbered forms in several types.
    const auto& forms = g.types[static_cast<std::size_t>(k.type) - 1].forms;
    if (k.form < 1 || k.form > static_cast<int>(forms.size()) ||
        forms[static_cast<std::size_t>(k.form) - 1].first != s.form)
      return false;
  }
  if (s.has_word && k.word != s.word) return false;
  return true;
}

// The patterns of one side are alternatives. The cost applies to every pairing of a class matched
// on the left with a class matched on the right.
struct Rule {
  std::vector<ConnectionPattern> left, right;
  int cost = kDefaultConnectionCost;
};

}  // namespace

Loaded<CompiledConnections> CompileConnections(const GrammarSource& g, std::string_view rules_text) {
  auto parsed = ParseSExprs(rules_text, "JUMAN.connect");
  if (!parsed) return parsed.error();
  CompiledConnections out;

  // Rules with their patterns resolved against our grammar.
  std::vector<Rule> rules;
  for (const auto& top : parsed.value()) {
    if (!top.is_list() || top.list.size() < 2 || !top.list[0].is_list() || !top.list[1].is_list())
      return TableError{"JUMAN.connect", "a rule is ((left) (right) [cost])"};
    Rule r;
    for (std::size_t i = 2; i < top.list.size(); ++i) {
      const auto& x = top.list[i];
      int v = 0;
      // from_chars stops at the first character that is not a digit, so the comparison with the
      // printed number rejects items such as 12x or 007. Rejected items leave the cost as it was,
      // and 300 is clamped to 255 to fit a matrix byte.
      if (x.is_atom && std::from_chars(x.atom.data(), x.atom.data() + x.atom.size(), v).ec == std::errc() &&
          std::to_string(v) == x.atom)
        r.cost = std::clamp(v, 0, 255);
    }
    for (int side = 0; side < 2; ++side) {
      for (const auto& pattern : top.list[static_cast<std::size_t>(side)].list) {
        std::vector<std::string> a;
        for (const auto& x : pattern.list)
          if (x.is_atom) a.push_back(x.atom);
        if (pattern.is_atom || a.size() != pattern.list.size())
          return TableError{"JUMAN.connect", "a pattern is a list of names"};
        (side == 0 ? r.left : r.right).push_back(compile_pattern(a, side == 0, g, out.notes));
      }
    }
    rules.push_back(std::move(r));
  }

  // Words the rules name, per (group, entry, type).
  std::map<std::tuple<int, int, int>, std::set<std::string>> words;
  for (const auto& r : rules) {
    for (const auto* side : {&r.left, &r.right}) {
      for (const auto& s : *side) {
        // A word under "*" adds no class here, since it names no group to file it under; it can
        // still match a class that another rule created for the same word.
        if (!s.has_word || s.kind != ConnectionPattern::Pos) continue;
        int minor = s.minor >= 0 ? s.minor : 0;
        // These groups have classes for entry 0 alone, so their words must be filed there to be
        // found when the keys are built.
        if (s.major == kVerbGroup || s.major == kInterjectionGroup) minor = 0;
        int type = 0;
        // A conjugating word needs its type, because its classes are one per form of that type.
        // Without a known type it is noted and gets no class.
        if (g.conjugates(s.major, minor)) {
          type = g.type_by_name(s.type);
          if (!type) {
            out.notes.push_back("word without a known conjugation type: " + s.word);
            continue;
          }
        }
        words[{s.major, minor, type}].insert(s.word);
      }
    }
  }

  // The classes in table order.
  std::vector<ClassKey> keys;
  {
    ClassKey boundary;
    boundary.boundary = true;
    keys.push_back(boundary);
  }
  for (int group = 1; group <= static_cast<int>(g.groups.size()); ++group) {
    for (int minor = 0; minor < connection_minors(group, g); ++minor) {
      std::vector<int> types{0};
      if (g.conjugates(group, minor)) {
        std::set<int> all;
        for (int t : g.types_of(group, minor)) all.insert(t);
        // A type that a rule names together with a word is included even if the grammar does not
        // link it to this entry; otherwise the word would have no class to match.
        for (const auto& [key, _] : words)
          if (std::get<0>(key) == group && std::get<1>(key) == minor && std::get<2>(key) > 0)
            all.insert(std::get<2>(key));
        types.assign(all.begin(), all.end());
      }
      for (int type : types) {
        int forms = type ? static_cast<int>(g.types[static_cast<std::size_t>(type) - 1].forms.size()) : 0;
        auto add = [&](const std::string& word) {
          if (type == 0) {
            keys.push_back({group, minor, 0, 0, word, false});
            return;
          }
          for (int f = 1; f <= forms; ++f) keys.push_back({group, minor, type, f, word, false});
        };
        if (auto w = words.find({group, minor, type}); w != words.end())
          for (const auto& word : w->second) add(word);
        // The general class follows the word classes of the same type. Types ascend by number and
        // words by byte order, because both come from ordered containers.
        add(std::string());
      }
    }
  }

  // The full class-by-class matrix, then the merge of equal rows and columns.
  const std::size_t n = keys.size();
  // Rows are left classes and columns right classes. Zero is the starting value, so a pair no rule
  // covers is forbidden.
  std::vector<std::uint8_t> full(n * n, 0);
  std::vector<std::size_t> left, right;
  for (const auto& r : rules) {
    left.clear();
    right.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const auto matches_key = [&](const ConnectionPattern& s) { return matches(s, keys[i], g); };
      if (std::any_of(r.left.begin(), r.left.end(), matches_key)) left.push_back(i);
      if (std::any_of(r.right.begin(), r.right.end(), matches_key)) right.push_back(i);
    }
    // Plain assignment in rule order is what lets a later rule override an earlier one.
    for (auto a : left)
      for (auto b : right) full[a * n + b] = static_cast<std::uint8_t>(r.cost);
  }

  std::map<std::vector<std::uint8_t>, std::int32_t> row_ids, column_ids;
  std::vector<std::size_t> row_rep, column_rep;  // a class for every row and column
  out.classes.resize(n);
  for (std::size_t a = 0; a < n; ++a) {
    std::vector<std::uint8_t> row(full.begin() + static_cast<std::ptrdiff_t>(a * n),
                                  full.begin() + static_cast<std::ptrdiff_t>((a + 1) * n));
    // A new row gets the next free number, and a repeated one gets the number of its first
    // appearance. Class 0 is visited first, so the boundary holds row 0 and, in the loop below,
    // column 0.
    auto [it, fresh] = row_ids.emplace(std::move(row), static_cast<std::int32_t>(row_rep.size()));
    if (fresh) row_rep.push_back(a);
    out.classes[a].row = it->second;
  }
  for (std::size_t b = 0; b < n; ++b) {
    std::vector<std::uint8_t> column(n);
    for (std::size_t a = 0; a < n; ++a) column[a] = full[a * n + b];
    auto [it, fresh] = column_ids.emplace(std::move(column), static_cast<std::int32_t>(column_rep.size()));
    if (fresh) column_rep.push_back(b);
    out.classes[b].column = it->second;
  }
  out.rows = static_cast<std::int32_t>(row_rep.size());
  out.columns = static_cast<std::int32_t>(column_rep.size());
  out.values.reserve(row_rep.size() * column_rep.size());
  // One representative per row and column is enough, since all members of a merged group hold the
  // same values. With 2 distinct rows and 2 distinct columns, 4 bytes remain whatever the number
  // of classes.
  for (auto a : row_rep)
    for (auto b : column_rep) out.values.push_back(full[a * n + b]);

  for (std::size_t i = 0; i < n; ++i) {
    auto& c = out.classes[i];
    const auto& k = keys[i];
    c.major = k.major;
    c.minor = k.minor;
    c.conj_type = k.type;
    c.conj_form = k.form;
    auto word = ToCp932(k.word);
    if (!word) return TableError{"CON_TBL", k.word + ": not in code page 932"};
    // The length is measured after conversion, in code page bytes, and a word that exactly fills
    // the width is refused too.
    if (word->size() >= engine::kConnectionShape_JK.word_width) return TableError{"CON_TBL", k.word + ": word too long"};
    c.word = *word;
  }
  return out;
}

}  // namespace qvt::tools
