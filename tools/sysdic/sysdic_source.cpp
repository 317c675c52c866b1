/*
 * Compiles source lines into fixed-size records and an index from key to record numbers, and turns
 * such records back into source lines. A word line is resolved in a fixed order, part of speech,
 * conjugation, stem, connection class, because each step reads what the earlier ones left in the
 * Word. A compound becomes a head record followed directly by its part records, and only the head
 * is entered in the index. The dump depends on that layout: it takes the part count from the head,
 * and it folds a run of per-form records into one line. Both directions stop at the first fault.
 */
#include "tools/sysdic/sysdic_source.h"

#include <limits>
#include <map>

#include "engine/common/dic_record_jk.h"
#include "engine/common/fixed_field.h"
#include "engine/common/system_dic.h"
#include "engine/jk/analysis/pos_groups_jk.h"
#include "platform/code_page.h"
#include "tools/sysdic/korean_text.h"
#include "tools/sysdic/pos_names.h"

namespace qvt::tools {

using engine::DicRecord_JK;
using engine::GrammarTables;
using engine::Loaded;
using engine::TableError;

namespace {

// Stands for an empty weight column, and the dump leaves this value out again, so both directions
// have to share it.
constexpr std::int8_t kDefaultWeight = 10;
constexpr std::string_view kNone = "*";
constexpr char kPartMark = '+';
constexpr std::string_view kCopulaEnding = "\x82\xbe";  // だ in code page 932

// The order of the columns in a source line, with kColumns as their count. The dump writes its
// columns in the same order by hand, so a change here must be made there as well.
enum Column { kHeadword, kPos, kConj, kKorean, kKoreanAlt, kAttributes, kAuxCode, kMark, kAuxText, kWeight, kColumns };

using Line = SourceLine;

// The UTF-8 text with its katakana as hiragana (スゴイ → すごい): a word in
// one fixed form may be written wholly in katakana, ending included.
std::string HiraganaOf(std::string_view utf8) {
  std::string out(utf8);
  std::size_t i = 0;
  while (i < out.size()) {
    const auto lead = static_cast<unsigned char>(out[i]);
    // The length comes from the lead byte alone. Source text has passed the UTF-8 check in
    // ReadSourceLines by the time it gets here.
    const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (len == 3 && i + 3 <= out.size()) {
      const unsigned cp = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(out[i + 1]) & 0x3Fu) << 6) |
                          (static_cast<unsigned char>(out[i + 2]) & 0x3Fu);
      // ァ..ヶ are ぁ..ゖ + 0x60, all in one three-byte row of UTF-8.
      if (cp >= 0x30A1 && cp <= 0x30F6) {
        // Only the last two bytes change, so the text keeps its length: ス (U+30B9, E3 82 B9)
        // becomes す (U+3059, E3 81 99).
        const unsigned hiragana = cp - 0x60;
        out[i + 1] = static_cast<char>(0x80 | ((hiragana >> 6) & 0x3F));
        out[i + 2] = static_cast<char>(0x80 | (hiragana & 0x3F));
      }
    }
    i += len;
  }
  return out;
}

// One word of the source resolved against the grammar.
struct Word {
  std::string surface;  // code page 932, as written
  // Type 0 means the word does not conjugate. Form 0 means the source fixed no form.
  int major = 0, minor = 0, type = 0, form = 0;
  std::string stem;     // surface less the ending of its form
  // The stem with the ending of form 2, in code page 932; connection() compares it with classes
  // that name a word.
  std::string dictionary_form;
};

// Resolves single lines. Its methods return nothing on success and a message on a fault, to which
// the caller adds the line. The grammar is held by reference and must outlive the compiler.
class Compiler {
 public:
  explicit Compiler(const GrammarTables& g) : g_(g) {}

  std::optional<std::string> pos(const Line& l, Word& w) {
    std::string problem;
    auto code = ResolvePosName(g_.pos, l.cols[kPos], &problem);
    if (!code) return problem;
    w.major = code->major;
    w.minor = code->minor;
    return std::nullopt;
  }

  // Reads "type" or "type:form" into w.type and w.form. Both must be 0 on entry, since each search
  // stops as soon as its value is non-zero; pos() must have run, since the part of speech decides
  // whether a type is required or forbidden.
  std::optional<std::string> conj(const Line& l, Word& w) {
    std::string_view c = l.cols[kConj];
    if (c.empty() || c == kNone) {
      if (g_.pos.conjugates(w.major, w.minor)) return "a conjugating part of speech needs a conjugation type";
      return std::nullopt;
    }
    if (!g_.pos.conjugates(w.major, w.minor)) return "this part of speech does not conjugate";
    std::size_t colon = c.find(':');
    auto type = Cp932FromUtf8(c.substr(0, colon));
    if (!type) return "conjugation type not in code page 932";
    // Types run from 1 to types - 1, whereas forms below run from 1 up to and including
    // form_count.
    for (int t = 1; t < g_.conjugation.shape().types && !w.type; ++t)
      if (g_.conjugation.type_name(t) == *type) w.type = t;
    if (!w.type) return "unknown conjugation type " + std::string(c.substr(0, colon));
    if (colon != std::string_view::npos) {
      auto form = Cp932FromUtf8(c.substr(colon + 1));
      // A form name that cannot be converted skips the search and ends as an unknown form.
      for (int f = 1; form && f <= g_.conjugation.form_count(w.type) && !w.form; ++f)
        if (g_.conjugation.form_name(w.type, f) == *form) w.form = f;
      if (!w.form) return "unknown conjugation form " + std::string(c.substr(colon + 1));
    }
    return std::nullopt;
  }

  // Whether the headword `written` (UTF-8; `surface` in code page 932) ends
  // in the katakana spelling of the hiragana `ending`.
  static bool EndsInKatakanaOf(std::string_view written, std::string_view surface, std::string_view ending) {
    // スゴイ folds to すごい, which ends in い while the headword itself does not. Equal sizes let the
    // caller cut the ending's byte count off the unfolded headword. If the folded text has no code
    // page 932 form, the answer is false.
    const auto folded = Cp932FromUtf8(HiraganaOf(written));
    return !ending.empty() && folded && folded->size() == surface.size() && folded->ends_with(ending) &&
           !surface.ends_with(ending);
  }

  // Resolves a word line; `written` is its headword column without a part mark.
  std::optional<std::string> word(const Line& l, std::string_view written, Word& w) {
    // Expects a fresh Word. A part line whose headword is only the part mark arrives here empty
    // and is refused.
    auto s = Cp932FromUtf8(written);
    if (!s || s->empty()) return "headword empty or not in code page 932";
    w.surface = *s;
    if (auto e = pos(l, w)) return e;
    if (auto e = conj(l, w)) return e;
    w.stem = w.surface;
    w.dictionary_form = w.surface;
    if (w.type) {
      // Without a fixed form the headword is taken as the dictionary form, form 2: 読む less む
      // leaves the stem 読.
      std::string_view ending = g_.conjugation.ending(w.type, w.form ? w.form : 2);
      if (std::string_view(w.surface).ends_with(ending)) {
        w.stem = w.surface.substr(0, w.surface.size() - ending.size());
      } else if (w.form && EndsInKatakanaOf(written, w.surface, ending)) {
        // スゴイ, カワイイ: the ending in katakana; the form's key is the
        // headword as written.
        w.stem = w.surface.substr(0, w.surface.size() - ending.size());
      } else if (!w.form && g_.conjugation.ending(w.type, 1).empty() && ending == kCopulaEnding) {
        // ナ-adjectives are usually listed by their stem alone (静か for 静かだ).
        w.stem = w.surface;
      } else {
        return "headword does not end in the ending of its form";
      }
      // A fixed form swaps its own ending for that of form 2: ついて has the stem つ and gives つく. A
      // katakana ending turns into hiragana here, スゴイ into スゴい.
      w.dictionary_form = w.stem + std::string(g_.conjugation.ending(w.type, 2));
    }
    return std::nullopt;
  }

  // The first connection class of the word, as the analysis looks it up.
  std::optional<std::int32_t> connection(const Word& w) const {
    // For majors where KeepsMinorApart holds, the class is looked up with minor 0, whatever the
    // word's own minor is.
    int minor = jk::KeepsMinorApart(w.major) ? 0 : w.minor;
    // The first match in table order wins, so a class naming the word is found only if it stands
    // before a general one that also fits. The conjugation form is not compared: a conjugating
    // word gets the first class of its type, and the caller adds the offset where a form is fixed.
    for (std::int32_t i = 0; i < g_.classes.count(); ++i) {
      auto c = g_.classes.at(i);
      if (c.major == w.major && c.minor == minor && c.conj_type == w.type &&
          (c.word.empty() || c.word == w.dictionary_form))
        return i;
    }
    return std::nullopt;
  }

  // Fills the columns from Korean onwards, plus the status; headword, part of speech and
  // connection number are left to the caller. Lengths are checked on the converted bytes, so a
  // Korean syllable counts as two.
  std::optional<std::string> fields(const Line& l, DicRecord_JK& r) {
    auto korean = KoreanToEngineCode(l.cols[kKorean]);
    auto korean_alt = KoreanToEngineCode(l.cols[kKoreanAlt]);
    if (!korean || !korean_alt) return "Korean holds a character outside KS X 1001";
    struct Text {
      std::string value;
      // Full size of the record field; a text must be at least one byte shorter.
      std::size_t width;
      const char* name;
    };
    auto attributes = Cp932FromUtf8(l.cols[kAttributes]);
    auto aux_code = Cp932FromUtf8(l.cols[kAuxCode]);
    auto aux_text = Cp932FromUtf8(l.cols[kAuxText]);
    if (!attributes || !aux_code || !aux_text) return "text not in code page 932";
    const Text texts[] = {{*korean, sizeof r.Korean, "Korean"},
                          {*korean_alt, sizeof r.KoreanAlt, "second Korean"},
                          {*attributes, sizeof r.Attributes, "attributes"},
                          {*aux_code, sizeof r.AuxCode, "auxiliary code"},
                          {*aux_text, sizeof r.AuxText, "auxiliary text"}};
    for (const auto& t : texts)
      if (t.value.size() >= t.width) return std::string(t.name) + " longer than " + std::to_string(t.width - 1) + " bytes";
    engine::set_field_text(r.Korean, *korean);
    engine::set_field_text(r.KoreanAlt, *korean_alt);
    engine::set_field_text(r.Attributes, *attributes);
    engine::set_field_text(r.AuxCode, *aux_code);
    engine::set_field_text(r.AuxText, *aux_text);
    // An empty column keeps these values, because ParseIntColumn then leaves its output alone.
    int mark = 0, weight = kDefaultWeight;
    if (!ParseIntColumn(l.cols[kMark], mark, std::numeric_limits<std::int16_t>::min(),
                   std::numeric_limits<std::int16_t>::max()))
      return std::string("mark must be a 16-bit integer");
    // 127 is the largest value the signed byte in the record can hold.
    if (!l.cols[kWeight].empty() && !ParseIntColumn(l.cols[kWeight], weight, 0, 127))
      return std::string("weight must be an integer from 0 to 127");
    r.Mark = static_cast<std::int16_t>(mark);
    r.Weight = static_cast<std::int8_t>(weight);
    r.Status = DicRecord_JK::kLive;
    return std::nullopt;
  }

  const GrammarTables& g_;
};

std::vector<std::uint8_t> bytes_of(const DicRecord_JK& r) {
  platform::ByteWriter w;
  r.write(w);
  return w.take();
}

}  // namespace

Loaded<SysDicImage> CompileSysDicSource(std::span<const SourceFile> files, const GrammarTables& grammar) {
  auto read = ReadSourceLines(files, kColumns, 4, "a word needs headword, part of speech, conjugation and Korean");
  if (!read) return read.error();
  const std::vector<Line>& lines = read.value();

  Compiler c(grammar);
  SysDicImage out;
  // The map sorts keys by unsigned byte value and so puts the leaves in key order. Words with the
  // same key share one leaf, which lists their record numbers in ascending order.
  std::map<std::string, std::vector<std::int32_t>> keys;
  auto fail = [](const Line& l, const std::string& what) { return TableError{l.where, what}; };
  // Returns the number of the new record; numbers start at 1, so it is the size after the append.
  auto add = [&](const DicRecord_JK& r) {
    out.records.push_back(bytes_of(r));
    return static_cast<std::int32_t>(out.records.size());
  };

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    if (l.cols[kHeadword].starts_with(kPartMark)) return fail(l, "a compound part without its head");
    // Counts the part lines that directly follow. Comments and blank lines are already gone, so
    // they may stand between a head and its parts.
    std::size_t parts = 0;
    while (i + 1 + parts < lines.size() && lines[i + 1 + parts].cols[kHeadword].starts_with(kPartMark)) ++parts;

    DicRecord_JK head{};
    if (auto e = c.fields(l, head)) return fail(l, *e);

    if (parts == 0) {
      Word w;
      if (auto e = c.word(l, l.cols[kHeadword], w)) return fail(l, *e);
      auto conn = c.connection(w);
      if (!conn) return fail(l, "no connection class for this word");
      head.PosGroup = static_cast<std::uint8_t>(w.major);
      head.PosEntry = static_cast<std::uint8_t>(w.minor);
      head.ConjType = static_cast<std::uint8_t>(w.type);
      // A word without a stem of its own (する, くる) is stored once per
      // form, each form keyed by its ending.
      std::vector<int> forms;
      if (w.type && !w.form && w.stem.empty()) {
        // Starts at 2, so form 1 gets no record. A form with an empty ending is left out too, as
        // it would have nothing to be keyed by.
        for (int f = 2; f <= grammar.conjugation.form_count(w.type); ++f)
          if (!grammar.conjugation.ending(w.type, f).empty()) forms.push_back(f);
      } else {
        // A single record, either in its fixed form or, with 0, in no particular form.
        forms.push_back(w.form);
      }
      for (int f : forms) {
        DicRecord_JK r = head;
        // A fixed form is keyed as written (だ), a word stored per form by the ending of each form
        // (する, して), and other words by their stem (読 for 読む).
        std::string key = w.form ? w.surface
                                 : forms.size() > 1 ? w.stem + std::string(grammar.conjugation.ending(w.type, f))
                                                    : w.stem;
        if (key.size() >= sizeof r.Headword) return fail(l, "headword longer than 41 bytes");
        engine::set_field_text(r.Headword, key);
        r.ConjForm = static_cast<std::uint8_t>(f);
        // The classes of a type are expected to follow one another by form, so form 2 takes the
        // class after the first. With form 0 the number stays at the first class, and the analysis
        // adds the offset itself.
        r.ConnNo = *conn + (f > 0 ? f - 1 : 0);
        keys[key].push_back(add(r));
      }
      continue;
    }

    // A compound: the head, keyed by its parts, then the parts.
    if (parts > 255) return fail(l, "more than 255 parts");
    // Stays -1 for a head whose part of speech is "*"; the dump turns any number outside the class
    // table back into "*".
    std::int32_t conn = -1;
    Word hw;
    if (l.cols[kPos] != kNone) {
      if (auto e = c.word(l, l.cols[kHeadword], hw)) return fail(l, *e);
      if (hw.form) return fail(l, "a compound head takes no fixed form");
      auto found = c.connection(hw);
      if (!found) return fail(l, "no connection class for this compound");
      conn = *found;
    } else if (!Cp932FromUtf8(l.cols[kHeadword])) {
      // word() makes this check for the other heads. It is needed here because the converted
      // headword is dereferenced further down without a test.
      return fail(l, "headword not in code page 932");
    }
    // The parts wait here because the head's key is known only after the last of them, yet the
    // head must be the earlier record.
    std::vector<DicRecord_JK> records;
    // For に + ついて, `written` becomes について, to be compared with the headword, and `key` becomes につ,
    // since the last part adds only its stem.
    std::string key, written;
    for (std::size_t p = 0; p < parts; ++p) {
      const Line& pl = lines[i + 1 + p];
      Word w;
      // The first byte is the part mark, which does not belong to the headword.
      if (auto e = c.word(pl, std::string_view(pl.cols[kHeadword]).substr(1), w)) return fail(pl, *e);
      bool last = p + 1 == parts;
      // An inner part goes into the key as it is written, so its form must be settled. The last
      // part adds only its stem and may stay open, which lets the compound conjugate.
      if (w.type && !w.form && !last) return fail(pl, "a conjugating part before the last needs a fixed form");
      auto pc = c.connection(w);
      if (!pc) return fail(pl, "no connection class for this part");
      DicRecord_JK r{};
      if (auto e = c.fields(pl, r)) return fail(pl, *e);
      // A part stores its stem even in a fixed form, unlike a single word, which stores its
      // surface. The dump therefore adds the ending again.
      engine::set_field_text(r.Headword, w.stem);
      r.PosGroup = static_cast<std::uint8_t>(w.major);
      r.PosEntry = static_cast<std::uint8_t>(w.minor);
      r.ConjType = static_cast<std::uint8_t>(w.type);
      r.ConjForm = static_cast<std::uint8_t>(w.form);
      // Always the first class found, without the form offset that a single word in a fixed form
      // gets.
      r.ConnNo = *pc;
      records.push_back(r);
      written += w.surface;
      key += last ? w.stem : w.surface;
    }
    auto written_head = Cp932FromUtf8(l.cols[kHeadword]);
    if (*written_head != written) return fail(l, "a compound's headword is its parts' headwords joined");
    // The key is empty when the only part has no stem of its own, such as する without a fixed form.
    if (key.empty() || key.size() >= sizeof head.Headword) return fail(l, "compound key empty or longer than 41 bytes");
    engine::set_field_text(head.Headword, key);
    // The mark takes the place of the major class and the part count that of the minor, so the
    // head's part of speech survives only through ConnNo.
    head.PosGroup = engine::kCompoundHeadMark;
    head.PosEntry = static_cast<std::uint8_t>(parts);
    head.ConjType = static_cast<std::uint8_t>(hw.type);
    head.ConnNo = conn;
    keys[key].push_back(add(head));
    for (const auto& r : records) add(r);
    // Skips the parts, which are already stored.
    i += parts;
  }
  if (out.records.empty()) return TableError{"system dictionary", "no words"};
  for (auto& [k, v] : keys) out.leaves.push_back({k, v});
  return out;
}

Loaded<std::string> DumpSysDicRecords(std::span<const std::vector<std::uint8_t>> images,
                                      const GrammarTables& g) {
  // Parsed up front because compounds and per-form words both need to look at the records that
  // follow.
  std::vector<DicRecord_JK> recs;
  for (const auto& b : images) {
    auto r = DicRecord_JK::parse(b);
    if (!r) return TableError{"system dictionary", "short record"};
    recs.push_back(*r);
  }
  auto pos_text = [&](const DicRecord_JK& r) { return PosNameText(g.pos, r.PosGroup, r.PosEntry); };
  auto conj_text = [&](const DicRecord_JK& r) {
    if (!r.ConjType) return std::string(kNone);
    std::string s = Utf8FromCp932(g.conjugation.type_name(r.ConjType));
    if (r.ConjForm) s += ":" + Utf8FromCp932(g.conjugation.form_name(r.ConjType, r.ConjForm));
    return s;
  };
  // Appends the columns from Korean to weight. A mark of 0 and the default weight become empty, so
  // a source that wrote them out does not come back letter for letter. Returns false if a Korean
  // text cannot be converted.
  auto tail = [&](const DicRecord_JK& r, std::vector<std::string>& cols) -> bool {
    auto k = KoreanFromEngineCode(engine::field_text(r.Korean));
    auto ka = KoreanFromEngineCode(engine::field_text(r.KoreanAlt));
    if (!k || !ka) return false;
    cols.push_back(*k);
    cols.push_back(*ka);
    cols.push_back(Utf8FromCp932(engine::field_text(r.Attributes)));
    cols.push_back(Utf8FromCp932(engine::field_text(r.AuxCode)));
    cols.push_back(r.Mark ? std::to_string(r.Mark) : "");
    cols.push_back(Utf8FromCp932(engine::field_text(r.AuxText)));
    cols.push_back(r.Weight != kDefaultWeight ? std::to_string(r.Weight) : "");
    return true;
  };
  // Four columns stay even when empty, as the compiler rejects a line with fewer.
  auto line = [](std::vector<std::string> cols) { return JoinColumns(std::move(cols), 4); };
  // Covers what a dump line shows apart from headword and form. Those two, like the connection
  // number, differ between the forms of one word.
  auto same_translation = [](const DicRecord_JK& a, const DicRecord_JK& b) {
    return a.PosGroup == b.PosGroup && a.PosEntry == b.PosEntry && a.ConjType == b.ConjType &&
           engine::field_text(a.Korean) == engine::field_text(b.Korean) &&
           engine::field_text(a.KoreanAlt) == engine::field_text(b.KoreanAlt) &&
           engine::field_text(a.Attributes) == engine::field_text(b.Attributes) &&
           engine::field_text(a.AuxCode) == engine::field_text(b.AuxCode) && a.Mark == b.Mark &&
           engine::field_text(a.AuxText) == engine::field_text(b.AuxText) && a.Weight == b.Weight;
  };

  std::string out;
  for (std::size_t i = 0; i < recs.size(); ++i) {
    const auto& r = recs[i];
    std::vector<std::string> cols;
    if (r.PosGroup == engine::kCompoundHeadMark) {
      std::size_t parts = r.PosEntry;
      // i + parts is the index of the last part: a head at 0 with two parts needs at least three
      // records.
      if (i + parts >= recs.size()) return TableError{"system dictionary", "compound parts missing"};
      std::string written;
      std::vector<std::string> part_lines;
      for (std::size_t p = 1; p <= parts; ++p) {
        const auto& pr = recs[i + p];
        // つ in its fixed form gives ついて again; a part without a form gets the ending of form 2.
        std::string surface = std::string(pr.headword()) +
                              std::string(pr.ConjType ? g.conjugation.ending(pr.ConjType, pr.ConjForm ? pr.ConjForm : 2) : "");
        written += surface;
        std::vector<std::string> pc{"+" + Utf8FromCp932(surface), pos_text(pr), conj_text(pr)};
        if (!tail(pr, pc)) return TableError{"system dictionary", "Korean outside KS X 1001"};
        part_lines.push_back(line(pc));
      }
      // The head record holds only its key, につ, so the headword is rebuilt from the parts.
      cols = {Utf8FromCp932(written), std::string(kNone), std::string(kNone)};
      if (r.ConnNo >= 0 && r.ConnNo < g.classes.count()) {
        auto c = g.classes.at(r.ConnNo);
        cols[1] = PosNameText(g.pos, c.major, c.minor);
        if (r.ConjType) cols[2] = Utf8FromCp932(g.conjugation.type_name(r.ConjType));
      }
      if (!tail(r, cols)) return TableError{"system dictionary", "Korean outside KS X 1001"};
      out += line(cols);
      for (const auto& pl : part_lines) out += pl;
      i += parts;
      continue;
    }
    // A word stored once per form folds back into its dictionary form.
    if (r.ConjType && r.ConjForm == 2 && r.headword() == g.conjugation.ending(r.ConjType, 2)) {
      // Walks the forms as the compiler stored them, ascending from 3 and passing over empty
      // endings. Any gap or difference breaks off, and the record is then written alone with its
      // form: a だ fixed in 基本形 stays 判定詞:基本形.
      std::size_t j = i + 1;
      int f = 3;
      for (; f <= g.conjugation.form_count(r.ConjType); ++f) {
        std::string_view ending = g.conjugation.ending(r.ConjType, f);
        if (ending.empty()) continue;
        if (j >= recs.size() || recs[j].ConjForm != f || recs[j].headword() != ending ||
            !same_translation(recs[j], r))
          break;
        ++j;
      }
      if (f > g.conjugation.form_count(r.ConjType)) {
        DicRecord_JK folded = r;
        // Clearing the form in a copy makes conj_text write the type alone, which the compiler
        // expands into all forms again.
        folded.ConjForm = 0;
        cols = {Utf8FromCp932(r.headword()), pos_text(r), conj_text(folded)};
        if (!tail(r, cols)) return TableError{"system dictionary", "Korean outside KS X 1001"};
        out += line(cols);
        // j is one past the last folded record, and the loop's own increment leads there.
        i = j - 1;
        continue;
      }
    }
    std::string headword(r.headword());
    // A stored stem gets its dictionary ending back, so 静か entered as a bare stem comes out as
    // 静かだ. A fixed form is already complete.
    if (r.ConjType && !r.ConjForm) headword += std::string(g.conjugation.ending(r.ConjType, 2));
    cols = {Utf8FromCp932(headword), pos_text(r), conj_text(r)};
    if (!tail(r, cols)) return TableError{"system dictionary", "Korean outside KS X 1001"};
    out += line(cols);
  }
  return out;
}

}  // namespace qvt::tools
