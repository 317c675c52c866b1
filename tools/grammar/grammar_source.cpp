/*
 * Reads the analyser's grammar texts into one GrammarSource, applies two line-based change lists
 * to it, and converts the result into the inputs of the table writers. Groups and types are
 * numbered from 1 by position and entries from 0, where entry 0 is the group itself, so adding,
 * dropping or moving an element changes the numbers the tables will carry. Links between parts of
 * speech and conjugation types are kept as names and resolved when asked for, after the changes
 * have been made. The first error ends the reading and is returned.
 */
#include "tools/grammar/grammar_source.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/analysis/grammar_text.h"
#include "platform/code_page.h"
#include "tools/grammar/sexpr.h"

namespace qvt::tools {

using engine::Loaded;
using engine::SplitItems;
using engine::TableError;

namespace {

// Empty lines are kept so that the callers' line counts stay true to the text; a final newline
// adds no extra line. The views point into the caller's text and are valid as long as it is.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
  }
  return out;
}

// A list item's atoms, or nothing when it holds a list.
std::optional<std::vector<std::string>> atoms(const SExpr& e) {
  // An empty list gives an empty vector rather than nothing, so callers that need a name also test
  // for emptiness.
  if (!e.is_list()) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& x : e.list) {
    if (!x.is_atom) return std::nullopt;
    out.push_back(x.atom);
  }
  return out;
}

std::optional<TableError> read_groups(std::string_view text, GrammarSource& g) {
  auto parsed = ParseSExprs(text, "JUMAN.grammar");
  if (!parsed) return parsed.error();
  for (const auto& top : parsed.value()) {
    // ((NAME [%]) [((SUB [%]) ...)])
    if (!top.is_list() || top.list.empty()) return TableError{"JUMAN.grammar", "a group must be a list"};
    auto head = atoms(top.list[0]);
    if (!head || head->empty()) return TableError{"JUMAN.grammar", "a group starts with its name"};
    PosGroupSource group;
    group.source_name = (*head)[0];
    // A mark on the group head makes all of its entries conjugate; without it, each entry follows
    // its own mark.
    bool group_conj = head->size() > 1 && (*head)[1] == "%";
    // The group becomes its own entry 0, with the starting cost of 100 that a change line may
    // replace. source_name keeps the original spelling apart from this name, which a rename can
    // change.
    group.entries.push_back({(*head)[0], 100, group_conj});
    if (top.list.size() > 1) {
      if (!top.list[1].is_list()) return TableError{"JUMAN.grammar", group.source_name + ": bad entry list"};
      for (const auto& sub : top.list[1].list) {
        auto s = atoms(sub);
        if (!s || s->empty()) return TableError{"JUMAN.grammar", group.source_name + ": bad entry"};
        group.entries.push_back({(*s)[0], 100, group_conj || (s->size() > 1 && (*s)[1] == "%")});
      }
    }
    g.groups.push_back(std::move(group));
  }
  return std::nullopt;
}

// Applies the lines in order, each to the result of those before it. A known operation with the
// wrong number of items ends up in the last branch and is reported as unknown.
std::optional<TableError> apply_pos_changes(std::string_view text, GrammarSource& g) {
  int line_no = 0;
  for (auto line : lines_of(text)) {
    ++line_no;
    auto items = SplitItems(line);
    if (items.empty() || items[0].starts_with("#")) continue;
    auto fail = [&](std::string what) {
      return TableError{"pos_changes", "line " + std::to_string(line_no) + ": " + what};
    };
    if (items.size() < 2) return fail("too few items");
    std::string_view op = items[0];
    int group = 0;
    // Matches the current name in entry 0, not source_name, so lines after a rename must use the
    // new name.
    for (std::size_t i = 0; i < g.groups.size(); ++i)
      if (g.groups[i].entries[0].name == items[1]) group = static_cast<int>(i) + 1;
    if (group == 0) return fail("no group " + std::string(items[1]));
    auto& entries = g.groups[static_cast<std::size_t>(group) - 1].entries;
    if (op == "rename" && items.size() == 3) {
      entries[0].name = std::string(items[2]);
    } else if (op == "add") {
      // Appending leaves the numbers of existing entries alone. New entries conjugate if the group
      // does.
      for (std::size_t i = 2; i < items.size(); ++i)
        entries.push_back({std::string(items[i]), 100, entries[0].conjugates});
    } else if (op == "drop" && items.size() == 3) {
      int e = g.entry_by_name(group, items[2]);
      // Entry 0 is refused along with unknown names, because removing it would leave the group
      // without its own entry. Entries after the dropped one move down by one.
      if (e <= 0) return fail("no entry " + std::string(items[2]));
      entries.erase(entries.begin() + e);
    } else if (op == "cost" && (items.size() == 3 || items.size() == 4)) {
      // With three items the cost goes to the group's own entry; with four, the third item names
      // the entry.
      int e = items.size() == 3 ? 0 : g.entry_by_name(group, items[2]);
      if (e < 0) return fail("no entry " + std::string(items[2]));
      int v = 0;
      auto s = items.back();
      if (std::from_chars(s.data(), s.data() + s.size(), v).ec != std::errc()) return fail("bad cost");
      entries[static_cast<std::size_t>(e)].cost = v;
    } else {
      return fail("unknown change " + std::string(op));
    }
  }
  return std::nullopt;
}

std::optional<TableError> read_types(std::string_view text, GrammarSource& g) {
  auto parsed = ParseSExprs(text, "JUMAN.katuyou");
  if (!parsed) return parsed.error();
  for (const auto& top : parsed.value()) {
    // (NAME ((FORM ENDING) ...))
    if (!top.is_list() || top.list.size() != 2 || !top.list[0].is_atom || !top.list[1].is_list())
      return TableError{"JUMAN.katuyou", "a type is (name (forms))"};
    ConjTypeSource type;
    type.name = top.list[0].atom;
    for (const auto& f : top.list[1].list) {
      auto a = atoms(f);
      if (!a || a->size() < 2) return TableError{"JUMAN.katuyou", type.name + ": a form is (name ending [reading])"};
      // An ending of "*" means an empty ending. A third item, the reading, is accepted but not
      // kept: (タ形 んだ くんだ) stores んだ.
      type.forms.emplace_back((*a)[0], (*a)[1] == "*" ? std::string() : (*a)[1]);
    }
    g.types.push_back(std::move(type));
  }
  return std::nullopt;
}

std::optional<TableError> read_kankei(std::string_view text, GrammarSource& g) {
  auto parsed = ParseSExprs(text, "JUMAN.kankei");
  if (!parsed) return parsed.error();
  for (const auto& top : parsed.value()) {
    if (!top.is_list() || top.list.size() != 2) return TableError{"JUMAN.kankei", "an item is ((pos) (types))"};
    auto pos = atoms(top.list[0]);
    auto types = atoms(top.list[1]);
    if (!pos || pos->empty() || !types) return TableError{"JUMAN.kankei", "an item is ((pos) (types))"};
    // Names are stored unchecked. A name that no group, entry or type bears is passed over later
    // in types_of instead of failing here.
    g.kankei.push_back({(*pos)[0], pos->size() > 1 ? (*pos)[1] : std::string(), *types});
  }
  return std::nullopt;
}

// Works in two phases. Insertions, type definitions, aliases and links take effect line by line,
// while drop, keep and last are collected and applied to all types at the end, so they also reach
// forms added further down the list.
std::optional<TableError> apply_conjugation_changes(std::string_view text, GrammarSource& g) {
  std::vector<std::string> drop_all, keep_all, last_all;
  std::vector<std::pair<std::string, std::string>> drop_in;
  ConjTypeSource* defining = nullptr;
  int line_no = 0;
  for (auto line : lines_of(text)) {
    ++line_no;
    auto items = SplitItems(line);
    if (items.empty() || items[0].starts_with("#")) continue;
    auto fail = [&](std::string what) {
      return TableError{"conjugation_changes", "line " + std::to_string(line_no) + ": " + what};
    };
    std::string_view op = items[0];
    // Any operation but form closes the open type definition; blank and comment lines do not. This
    // also means the pointer is not used after another line could have grown g.types and moved its
    // elements.
    if (op != "form") defining = nullptr;
    if (op == "drop" && items.size() == 2) {
      drop_all.emplace_back(items[1]);
    } else if (op == "drop" && items.size() == 3) {
      if (!g.type_by_name(items[1])) return fail("no type " + std::string(items[1]));
      drop_in.emplace_back(items[1], items[2]);
    } else if (op == "keep" && items.size() == 2) {
      keep_all.emplace_back(items[1]);
    } else if (op == "last" && items.size() == 2) {
      last_all.emplace_back(items[1]);
    } else if (op == "insert" && items.size() == 5) {
      int t = g.type_by_name(items[1]);
      if (!t) return fail("no type " + std::string(items[1]));
      auto& forms = g.types[static_cast<std::size_t>(t) - 1].forms;
      // The anchor must exist at this point, even if a collected drop removes it later. The new
      // form goes right behind it, which raises the numbers of the forms after it by one.
      auto at = std::find_if(forms.begin(), forms.end(), [&](const auto& f) { return f.first == items[2]; });
      if (at == forms.end()) return fail("no form " + std::string(items[2]));
      forms.insert(at + 1, {std::string(items[3]), items[4] == "*" ? std::string() : std::string(items[4])});
    } else if (op == "type" && items.size() == 2) {
      int t = g.type_by_name(items[1]);
      // A known type is redefined in place and keeps its number, alias and links; a new one is
      // appended and takes the next number.
      if (!t) {
        g.types.push_back({std::string(items[1]), {}, {}});
        t = static_cast<int>(g.types.size());
      }
      // Taken after the push_back above, which may have moved the vector's storage.
      defining = &g.types[static_cast<std::size_t>(t) - 1];
      defining->forms.clear();
    } else if (op == "form" && items.size() == 3) {
      if (!defining) return fail("form outside a type");
      defining->forms.emplace_back(items[1], items[2] == "*" ? std::string() : std::string(items[2]));
    } else if (op == "alias" && items.size() == 3) {
      int t = g.type_by_name(items[1]);
      if (!t) return fail("no type " + std::string(items[1]));
      // A type holds one alias, so a second alias line for it replaces the first.
      g.types[static_cast<std::size_t>(t) - 1].alias = std::string(items[2]);
    } else if (op == "kankei" && (items.size() == 3 || items.size() == 4)) {
      // The type must already be known, so a link to a new type has to follow its definition. The
      // part of speech is not checked here.
      if (!g.type_by_name(items.back())) return fail("no type " + std::string(items.back()));
      g.kankei.push_back({std::string(items[1]), items.size() == 4 ? std::string(items[2]) : std::string(),
                          {std::string(items.back())}});
    } else {
      return fail("unknown change " + std::string(op));
    }
  }
  for (auto& type : g.types) {
    // The order of the tests sets the precedence: a drop for this very type wins over keep, and
    // keep wins over a general drop. With drop 省略* and keep 省略形, 省略形 stays. A keep on its own
    // removes nothing; a form that matches no list stays.
    std::erase_if(type.forms, [&](const auto& f) {
      for (const auto& [t, pattern] : drop_in)
        if (t == type.name && GlobMatch(pattern, f.first)) return true;
      for (const auto& k : keep_all)
        if (GlobMatch(k, f.first)) return false;
      for (const auto& d : drop_all)
        if (GlobMatch(d, f.first)) return true;
      return false;
    });
    // Runs after the removal and moves the matching forms to the end. It must be stable, because a
    // form's position is its number: both the forms that stay in front and those moved keep their
    // order among themselves.
    std::stable_partition(type.forms.begin(), type.forms.end(), [&](const auto& f) {
      for (const auto& l : last_all)
        if (GlobMatch(l, f.first)) return false;
      return true;
    });
  }
  return std::nullopt;
}

}  // namespace

// Matches bytes, with "*" standing for any run, including an empty one. The whole text must be
// covered, so a pattern without a trailing star fails on a longer text. Comparing bytes works for
// UTF-8, since the byte of "*" does not occur inside a longer character.
bool GlobMatch(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  if (pattern[0] == '*') {
    // Tries every split point up to and including the end of the text, so ヤ列* also matches ヤ列
    // itself. Each further star repeats this search on what is left, which suits the short names
    // used here.
    for (std::size_t i = 0; i <= text.size(); ++i)
      if (GlobMatch(pattern.substr(1), text.substr(i))) return true;
    return false;
  }
  return !text.empty() && pattern[0] == text[0] && GlobMatch(pattern.substr(1), text.substr(1));
}

// Returns a number from 1, with 0 for an unknown name, so the result can be tested like a truth
// value.
int GrammarSource::group_by_source_name(std::string_view name) const {
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (groups[i].source_name == name) return static_cast<int>(i) + 1;
  return 0;
}

// Returns an index from 0, where 0 is a real result, the group itself; an unknown name or group
// gives -1. Callers must therefore compare with 0 and not test for truth.
int GrammarSource::entry_by_name(int group, std::string_view name) const {
  if (group < 1 || group > static_cast<int>(groups.size())) return -1;
  const auto& entries = groups[static_cast<std::size_t>(group) - 1].entries;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].name == name) return static_cast<int>(i);
  return -1;
}

// Looks at the type's own name and not at its alias. If two types share a name, the first one
// wins.
int GrammarSource::type_by_name(std::string_view name) const {
  for (std::size_t i = 0; i < types.size(); ++i)
    if (types[i].name == name) return static_cast<int>(i) + 1;
  return 0;
}

// The pointer refers into the group's entry vector, so adding or removing entries can invalidate
// it.
const PosEntrySource* GrammarSource::entry(int group, int index) const {
  if (group < 1 || group > static_cast<int>(groups.size())) return nullptr;
  const auto& entries = groups[static_cast<std::size_t>(group) - 1].entries;
  if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(index)];
}

// An unknown group or entry counts as not conjugating, so callers need no range check of their
// own.
bool GrammarSource::conjugates(int group, int index) const {
  const PosEntrySource* e = entry(group, index);
  return e && e->conjugates;
}

// Collects the types from all matching links; the set removes duplicates and returns them in
// ascending order. The group is matched by source name, so links survive a rename, and an unknown
// one resolves to 0, which equals no real group.
std::vector<int> GrammarSource::types_of(int group, int index) const {
  std::set<int> found;
  for (const auto& k : kankei) {
    if (group_by_source_name(k.pos) != group) continue;
    // A link without a sub-entry holds for every entry of the group, including those a change list
    // added.
    if (!k.sub.empty() && entry_by_name(group, k.sub) != index) continue;
    for (const auto& t : k.types)
      if (int n = type_by_name(t)) found.insert(n);
  }
  return {found.begin(), found.end()};
}

Loaded<GrammarSource> ReadGrammarSource(std::string_view grammar, std::string_view katuyou, std::string_view kankei,
                                        std::string_view pos_changes, std::string_view conjugation_changes) {
  GrammarSource g;
  // Each change list comes after the text it edits. The links must be read before the conjugation
  // changes so that added links join the base ones, and those changes need the types in place to
  // look them up by name.
  if (auto e = read_groups(grammar, g)) return *e;
  if (auto e = apply_pos_changes(pos_changes, g)) return *e;
  if (auto e = read_types(katuyou, g)) return *e;
  if (auto e = read_kankei(kankei, g)) return *e;
  if (auto e = apply_conjugation_changes(conjugation_changes, g)) return *e;
  return g;
}

std::optional<std::string> ToCp932(std::string_view utf8) {
  auto e = platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932);
  // A character the code page lacks would be replaced in the output, so any substitution counts as
  // failure instead of yielding an altered name.
  if (e.substitutions) return std::nullopt;
  return e.bytes;
}

// Keeps the order of groups and entries, so a position here agrees with the numbers the connection
// classes use. One name that cannot be converted fails the whole table.
Loaded<std::vector<std::vector<engine::PosSource>>> PosTableSource(const GrammarSource& g) {
  std::vector<std::vector<engine::PosSource>> out;
  for (const auto& group : g.groups) {
    auto& o = out.emplace_back();
    for (const auto& e : group.entries) {
      auto name = ToCp932(e.name);
      if (!name) return TableError{"HINSI_TBL", e.name + ": not in code page 932"};
      o.push_back({*name, e.cost, e.conjugates});
    }
  }
  return out;
}

// The order of types and forms is kept for the same reason: the connection classes refer to them
// by position. An empty ending is converted like any other and stays empty.
Loaded<std::vector<engine::ConjugationTypeSource>> ConjugationTableSource(const GrammarSource& g) {
  std::vector<engine::ConjugationTypeSource> out;
  for (const auto& type : g.types) {
    auto name = ToCp932(type.name);
    if (!name) return TableError{"KATUYOU_TBL", type.name + ": not in code page 932"};
    engine::ConjugationTypeSource t{*name, {}};
    for (const auto& [form, ending] : type.forms) {
      auto f = ToCp932(form);
      auto e = ToCp932(ending);
      if (!f || !e) return TableError{"KATUYOU_TBL", type.name + " " + form + ": not in code page 932"};
      t.forms.emplace_back(*f, *e);
    }
    out.push_back(std::move(t));
  }
  return out;
}

}  // namespace qvt::tools
