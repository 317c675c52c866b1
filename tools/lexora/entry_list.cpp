/*
 * Reads the tab-separated entry list of one direction and the example sentences into the form the
 * dictionary writer takes. ReadEntryList works in passes: it collects and checks the lines, sorts
 * the entries, gives out ids, and then expands the bodies through ExpandBody. The ids must be
 * complete before expansion, because a cross-reference may name an entry that comes later. Errors
 * carry the list's name and a line number, and the first one ends the reading.
 */
#include "tools/lexora/entry_list.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <sstream>

#include "lookup/dict/collation.h"
#include "lookup/dict/dict_layouts.h"
#include "lookup/dict/url_codec.h"
#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

// Code units from the private-use area that stand for language switches and icons in expanded
// bodies. An icon is the base plus its number, so {icon:8} becomes 0xE208.
constexpr char16_t kKoreanSwitch = 0xE100;
constexpr char16_t kJapaneseSwitch = 0xE101;
constexpr char16_t kIconBase = 0xE200;

bool is_private_use(char16_t c) { return c >= 0xE000 && c <= 0xF8FF; }

std::u16string utf16(const std::string& s) { return platform::to_utf16(s, platform::CodePage::Utf8).text; }
std::string utf8(std::u16string_view s) { return platform::from_utf16(s, platform::CodePage::Utf8).bytes; }

// Gives one column more than there are tabs, empty ones included. At the last column tab is npos,
// and substr cuts the oversized count down to the rest of the line.
std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> cols;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = line.find('\t', start);
    cols.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cols;
}

// Lines without their LF (and a CR before it), numbered from 1.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// An entry as it stands in the list, before it has an id and with the markup of its bodies
// unexpanded. The line is that of its E line, which later errors about the whole entry refer to.
struct RawEntry {
  std::string label;
  int rank = 0;
  std::vector<DictSourceKey> keys;
  std::vector<std::u16string> bodies;
  std::size_t line = 0;
};

std::string where(const std::string& name, std::size_t line) { return name + ":" + std::to_string(line) + ": "; }

// Returns the first objection or an empty string. Lengths count UTF-16 units, not characters or
// bytes. The code page test is asked for headwords but not for keys, and the page follows the
// direction: 949 for the Korean one, 932 otherwise.
std::string check_text(const std::u16string& text, const char* what, std::size_t limit, int direction,
                       bool shown_in_code_page) {
  if (text.empty()) return std::string(what) + " is empty";
  if (text.size() > limit) return std::string(what) + " is longer than " + std::to_string(limit) + " units";
  for (char16_t c : text)
    if (is_private_use(c)) return std::string(what) + " holds a private-use character";
  if (!shown_in_code_page) return "";
  auto page = direction == kKoreanDirection ? platform::CodePage::Cp949 : platform::CodePage::Cp932;
  if (platform::from_utf16(text, page).substitutions != 0)
    return std::string(what) + " cannot be written in code page " + (direction == kKoreanDirection ? "949" : "932");
  return "";
}

}  // namespace

// Copies plain text and replaces each {name} or {name:argument}. The labels and first_ids run
// parallel, so a label's position in one is the position of its id in the other. On an error, out
// may hold the part expanded so far.
std::string ExpandBody(const std::u16string& body, const std::vector<std::string>& labels,
                       const std::vector<std::int32_t>& first_ids, std::u16string& out) {
  out.clear();
  for (std::size_t i = 0; i < body.size();) {
    char16_t c = body[i];
    if (is_private_use(c)) return "private-use character in a body";
    if (c != u'{') {
      out += c;
      ++i;
      continue;
    }
    std::size_t close = body.find(u'}', i);
    if (close == std::u16string::npos) return "unclosed {";
    std::u16string tag = body.substr(i + 1, close - i - 1);
    i = close + 1;
    // Only the first colon separates the name from the argument, so speaker and link texts may
    // contain further colons.
    std::size_t colon = tag.find(u':');
    std::u16string name = tag.substr(0, colon);
    std::u16string arg = colon == std::u16string::npos ? u"" : tag.substr(colon + 1);
    if (name == u"kr") {
      out += kKoreanSwitch;
    } else if (name == u"jp") {
      out += kJapaneseSwitch;
    } else if (name == u"icon") {
      int n = -1;
      // At most two digits get through to stoi, so it can neither throw nor overflow. Anything
      // else leaves n at -1 and fails the range test.
      if (!arg.empty() && arg.size() <= 2 && std::all_of(arg.begin(), arg.end(), [](char16_t d) { return d >= u'0' && d <= u'9'; }))
        n = std::stoi(utf8(arg));
      if (n < 0 || n > kMaxIcon) return "icon number over 40 or not a number: " + utf8(arg);
      out += static_cast<char16_t>(kIconBase + n);
    } else if (name == u"speak") {
      if (arg.empty()) return "empty speaker text";
      // An escape such as %uC77D takes six characters for one UTF-16 unit, and one more is left
      // for the terminator: two units need 13 bytes.
      std::string encoded(6 * arg.size() + 1, '\0');
      int used = UrlEncodeWide(encoded.data(), static_cast<int>(encoded.size()), arg.c_str(), static_cast<int>(arg.size()));
      // The encoder reports how many units it consumed; fewer than given would mean a shortened
      // speaker text, which is refused.
      if (used != static_cast<int>(arg.size())) return "speaker text cannot be encoded";
      // Converting from c_str() stops at the terminator and leaves out the unused end of the
      // buffer. The link shows icon 0.
      out += u"<a href=\"app:S_" + utf16(encoded.c_str()) + u"\">" + kIconBase + u"</a>";
    } else if (name == u"see") {
      std::size_t bar = arg.find(u'|');
      std::string label = utf8(arg.substr(0, bar));
      auto it = std::find(labels.begin(), labels.end(), label);
      if (it == labels.end()) return "cross-reference to no entry: " + label;
      char id[16];
      // Ids are padded to seven digits, so id 1 is written as 0000001.
      std::snprintf(id, sizeof id, "%07d", first_ids[static_cast<std::size_t>(it - labels.begin())]);
      // Without a bar the label itself is the visible text: {see:b} shows "b", while {see:b|x}
      // shows "x".
      std::u16string text = bar == std::u16string::npos ? utf16(label) : arg.substr(bar + 1);
      out += u"<a href=\"app:" + utf16(id) + u"\">" + text + u"</a>";
    } else {
      return "unknown markup {" + utf8(tag) + "}";
    }
  }
  return "";
}

PackResult ReadEntryList(int direction, const std::string& name, const std::string& text) {
  PackResult result;
  std::vector<RawEntry> raw;
  std::map<std::string, std::size_t> label_line;
  std::vector<std::size_t> body_lines;
  const std::vector<std::string> lines = lines_of(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const std::size_t line_no = n + 1;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols = split_tabs(line);
    // Puts the message and its position in result and returns a copy, so that a check can leave
    // the function in one statement.
    auto fail = [&](const std::string& message) {
      result.error = where(name, line_no) + message;
      return result;
    };
    if (cols[0] == "E") {
      if (cols.size() < 2 || cols.size() > 3 || cols[1].empty()) return fail("an entry line is E TAB label [TAB rank]");
      int rank = 0;
      // With no more than four digits, the rank lies between 0 and 9999 and stoi cannot overflow.
      // An entry without a rank counts as 0.
      if (cols.size() == 3) {
        if (cols[2].empty() || cols[2].size() > 4 || cols[2].find_first_not_of("0123456789") != std::string::npos)
          return fail("rank is not a number: " + cols[2]);
        rank = std::stoi(cols[2]);
      }
      // Labels must be unique because cross-references find their entry by label, and because the
      // label is the last tie-break of the sort below.
      if (!label_line.emplace(cols[1], line_no).second) return fail("label used twice: " + cols[1]);
      raw.push_back({cols[1], rank, {}, {}, line_no});
      continue;
    }
    // Key and body lines belong to the latest E line, so raw.back() needs an entry to exist.
    if (raw.empty()) return fail("a key or body line before the first entry");
    if (cols[0] == "K") {
      if (cols.size() != 3) return fail("a key line is K TAB key TAB headword");
      std::u16string key = utf16(cols[1]), headword = utf16(cols[2]);
      if (std::string e = check_text(key, "key", kMaxKeyUnits, direction, false); !e.empty()) return fail(e);
      if (std::string e = check_text(headword, "headword", kMaxHeadwordUnits, direction, true); !e.empty()) return fail(e);
      // The entry number 0 is a placeholder; the real one is known only after sorting and is
      // filled in at the end.
      raw.back().keys.push_back({key, headword, 0});
    } else if (cols[0] == "B") {
      if (cols.size() != 2 || cols[1].empty()) return fail("a body line is B TAB text");
      raw.back().bodies.push_back(utf16(cols[1]));
      body_lines.push_back(line_no);
    } else {
      return fail("unknown line kind " + cols[0]);
    }
  }
  // Guarantees the first key that the sort reads, and at least one body, so that no two entries
  // share a first id.
  for (const RawEntry& e : raw) {
    if (e.keys.empty() || e.bodies.empty()) {
      result.error = where(name, e.line) + "entry " + e.label + " has no key or no body";
      return result;
    }
  }
  // Ids follow the collation order of each entry's first key; among equal
  // first keys the lower rank comes first, then the label, so that the
  // order never depends on the input's.
  std::vector<std::size_t> order(raw.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::u16string& x = raw[a].keys[0].key;
    const std::u16string& y = raw[b].keys[0].key;
    if (int c = CompareKey(direction, false, x, y)) return c < 0;
    // Keys that collate as equal may still differ in their units, and then the units decide before
    // rank is looked at.
    if (x != y) return x < y;
    if (raw[a].rank != raw[b].rank) return raw[a].rank < raw[b].rank;
    return raw[a].label < raw[b].label;
  });
  PackedDirection& p = result.packed;
  p.source.direction = direction;
  std::vector<std::int32_t> first_ids;
  std::int32_t next_id = 0;
  // An id belongs to a body, not to an entry, so an entry takes as many ids as it has bodies. If
  // the first entry has one body and the second has two, their first ids are 0 and 1, and a third
  // entry would start at 3.
  for (std::size_t i : order) {
    p.labels.push_back(raw[i].label);
    first_ids.push_back(next_id);
    next_id += static_cast<std::int32_t>(raw[i].bodies.size());
  }
  for (std::size_t k = 0; k < order.size(); ++k) {
    const RawEntry& e = raw[order[k]];
    std::vector<std::u16string> bodies;
    for (const std::u16string& b : e.bodies) {
      std::u16string expanded;
      if (std::string err = ExpandBody(b, p.labels, first_ids, expanded); !err.empty()) {
        result.error = where(name, e.line) + "entry " + e.label + ": " + err;
        return result;
      }
      bodies.push_back(std::move(expanded));
    }
    p.source.entries.push_back(std::move(bodies));
    // The loop copies each key so that its entry can be set to the position in source.entries,
    // which is the sorted position and not the id.
    for (DictSourceKey key : e.keys) {
      key.entry = k;
      p.source.keys.push_back(std::move(key));
    }
  }
  return result;
}

// Appends to out and adds to count without resetting either, so several lists can be gathered by
// repeated calls. After an error, the examples before the bad line remain in both.
std::string ReadExamples(const std::string& name, const std::string& text, std::u16string& out, std::size_t& count) {
  const std::vector<std::string> lines = lines_of(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (line.empty() || line[0] == '#') continue;
    std::u16string units = utf16(line);
    if (std::count(units.begin(), units.end(), u'\t') != 1) return where(name, n + 1) + "an example needs exactly one TAB";
    // The limit counts UTF-16 units with the TAB included and the LF not yet added.
    if (units.size() > kMaxExampleUnits) return where(name, n + 1) + "an example is longer than 2047 units";
    if (std::any_of(units.begin(), units.end(), is_private_use)) return where(name, n + 1) + "private-use character";
    out += units;
    out += u'\n';
    ++count;
  }
  return "";
}

std::vector<std::uint8_t> ExamplesFile(const std::u16string& lines) { return ScrambledText(lines, 0); }

}  // namespace qvt::lookup
