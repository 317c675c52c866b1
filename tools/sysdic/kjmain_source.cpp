/*
 * Turns source lines into fixed-length dictionary records with a map of keys to record numbers,
 * and turns such records back into source lines. Both directions go through Compiler: its key()
 * runs Headword() on every key it builds, so a word the dump could not print again stops the
 * compile. A compound is one head record followed directly by its part records, and the head holds
 * their count. Record order therefore carries meaning, and both directions step over the parts
 * together with their head.
 */
#include "tools/sysdic/kjmain_source.h"

#include <cctype>
#include <map>

#include "engine/common/dic_record_kj.h"
#include "engine/common/fixed_field.h"
#include "engine/common/system_dic.h"
#include "platform/binary_io.h"
#include "tools/sysdic/korean_text.h"
#include "tools/sysdic/pos_names.h"

namespace qvt::tools {

using engine::DicRecord_KJ;
using engine::Loaded;
using engine::TableError;

namespace {

// The compile starts from this weight and the dump prints an empty column for it, so both must use
// the same value.
constexpr int kDefaultWeight = 10;
constexpr std::string_view kNone = "*";
constexpr char kPartMark = '+';

// In the order of the columns in a source line; columns() in the dump must list its values in the
// same order.
enum Column { kHeadword, kPos, kCondition, kFourth, kJapanese, kAttributes, kAuxCode, kMark, kAuxText, kWeight, kColumns };

// One resolved line: the fields of the record, its Korean in engine code.
struct Entry {
  DicRecord_KJ record{};
  std::string korean;  // engine code, as written
  // Stays -1 for a compound head whose part of speech is "*"; the dump turns that back into "*".
  std::int32_t conn_no = -1;
};

// Keeps references only, so the grammar tables and the codec must outlive it. Its methods that
// return a plain optional string for a problem give nothing on success.
class Compiler {
 public:
  Compiler(const engine::GrammarTables& g, const engine::EngineCodec_KJ& codec) : g_(g), codec_(codec) {}

  // The record of a word line; `written` is its headword without a part mark.
  std::optional<std::string> word(const SourceLine& l, std::string_view written, Entry& e) const {
    if (auto problem = fields(l, e.record)) return problem;
    std::string problem;
    auto code = ResolvePosName(g_.pos, l.cols[kPos], &problem);
    if (!code) return problem;
    e.record.PosGroup = static_cast<std::uint8_t>(code->major);
    e.record.PosEntry = static_cast<std::uint8_t>(code->minor);
    // Must come before the class search, which compares against the engine-code headword that
    // key() sets.
    if (auto k = key(written, code->major, e)) return k;
    // The first class of the part of speech whose word is empty or this one.
    for (std::int32_t i = 0; i < g_.classes.count(); ++i) {
      // Table order decides: a class with an empty word matches any word, so a word's own class is
      // taken only if it stands before that one.
      const auto c = g_.classes.at(i);
      if (c.major == code->major && c.minor == code->minor && (c.word.empty() || c.word == e.korean)) {
        e.conn_no = i;
        return std::nullopt;
      }
    }
    return "no connection class for this part of speech";
  }

  // Sets the headword to the jamo form of `written` with `kind`.
  std::optional<std::string> key(std::string_view written, int kind, Entry& e) const {
    auto korean = KoreanToEngineCode(written);
    if (!korean || korean->empty()) return "headword empty or outside KS X 1001";
    e.korean = *korean;
    std::string jamo;
    codec_.ToJamoForm(jamo, e.korean, kind);
    // A jamo form that exactly fills the field is refused too, which leaves at least one byte free
    // after the text.
    if (jamo.size() >= sizeof e.record.Headword)
      return "headword longer than " + std::to_string(sizeof e.record.Headword - 1) + " bytes in its jamo form";
    engine::set_field_text(e.record.Headword, jamo);
    // The dump reads the key back: a headword it cannot read back is refused.
    auto back = Headword(e.record);
    if (!back || *back != written) return "headword does not read back from its key";
    return std::nullopt;
  }

  // The Korean of a record's key, or nothing: each run of letters back to
  // syllables, every other character as it stands.
  std::optional<std::string> Headword(const DicRecord_KJ& r) const {
    std::string letters;
    engine::EngineCodec_KJ::JamoPairsToLetters(letters, r.headword());
    std::string engine_text, syllables;
    for (std::size_t i = 0; i < letters.size();) {
      // The run is taken as long as possible because the codec needs the letters of a whole
      // stretch to split them into syllables.
      std::size_t n = 0;
      while (i + n < letters.size() && std::isalpha(static_cast<unsigned char>(letters[i + n]))) ++n;
      if (n > 0) {
        if (codec_.JamoLettersToHangul(syllables, std::string_view(letters).substr(i, n)) < 0) return std::nullopt;
        engine_text += syllables;
        i += n;
      } else {
        // A two-byte character is copied whole; otherwise a second byte in the letter range would
        // be taken for the start of a jamo run.
        const std::size_t w = engine::is_lead_byte(static_cast<unsigned char>(letters[i])) ? 2 : 1;
        engine_text += letters.substr(i, w);
        i += w;
      }
    }
    return KoreanFromEngineCode(engine_text);
  }

  // Fills everything except the headword, part of speech and connection number. word() uses it,
  // and so does a compound head marked "*", which has no part of speech to resolve.
  std::optional<std::string> fields(const SourceLine& l, DicRecord_KJ& r) const {
    auto japanese = Cp932FromUtf8(l.cols[kJapanese]);
    auto attributes = Cp932FromUtf8(l.cols[kAttributes]);
    auto aux_code = Cp932FromUtf8(l.cols[kAuxCode]);
    auto aux_text = Cp932FromUtf8(l.cols[kAuxText]);
    if (!japanese || !attributes || !aux_code || !aux_text) return "text not in code page 932";
    struct Text {
      const std::string& value;
      std::size_t width;
      const char* name;
    };
    const Text texts[] = {{*japanese, sizeof r.Japanese, "Japanese"},
                          {*attributes, sizeof r.Attributes, "attributes"},
                          {*aux_code, sizeof r.AuxCode, "auxiliary code"},
                          {*aux_text, sizeof r.AuxText, "auxiliary text"}};
    // All four lengths are checked before the first field is written. A field of width 10 takes at
    // most 9 bytes.
    for (const auto& t : texts)
      if (t.value.size() >= t.width)
        return std::string(t.name) + " longer than " + std::to_string(t.width - 1) + " bytes";
    engine::set_field_text(r.Japanese, *japanese);
    engine::set_field_text(r.Attributes, *attributes);
    engine::set_field_text(r.AuxCode, *aux_code);
    engine::set_field_text(r.AuxText, *aux_text);
    // Mark 0 and weight 10 are the values the dump prints as empty columns.
    int condition = 0, fourth = 0, mark = 0, weight = kDefaultWeight;
    // These limits make the narrowing casts below lossless: 255 is the largest value of the two
    // 8-bit codes, and the mark has the full signed 16-bit range.
    if (!ParseIntColumn(l.cols[kCondition], condition, 0, 255)) return "condition must be an integer from 0 to 255";
    if (!ParseIntColumn(l.cols[kFourth], fourth, 0, 255)) return "fourth code must be an integer from 0 to 255";
    if (!ParseIntColumn(l.cols[kMark], mark, -32768, 32767)) return "mark must be a 16-bit integer";
    if (!ParseIntColumn(l.cols[kWeight], weight, 0, 127)) return "weight must be an integer from 0 to 127";
    r.ConjType = static_cast<std::uint8_t>(condition);
    r.ConjForm = static_cast<std::uint8_t>(fourth);
    r.Mark = static_cast<std::int16_t>(mark);
    r.Weight = static_cast<std::int16_t>(weight);
    return std::nullopt;
  }

 private:
  const engine::GrammarTables& g_;
  const engine::EngineCodec_KJ& codec_;
};

// The record bytes: the fields up to the weight, then the connection
// number; the record number at 328 is filled by the searches.
std::vector<std::uint8_t> bytes_of(const Entry& e) {
  platform::ByteWriter w;
  e.record.write(w);
  std::vector<std::uint8_t> bytes = w.take();
  bytes.resize(kKjMainRecordLength);
  // Clears the tail before the connection number is stored, so that the fill cannot wipe it. A
  // number of -1 is stored as 0xFFFFFFFF.
  std::fill(bytes.begin() + DicRecord_KJ::kGroupLinkOffset, bytes.end(), 0);
  platform::store_u32(bytes, kKjMainConnNoOffset, static_cast<std::uint32_t>(e.conn_no));
  return bytes;
}

// Undoes the unsigned cast of bytes_of: 0xFFFFFFFF comes back as -1, meaning no connection class.
std::int32_t conn_no_of(std::span<const std::uint8_t> record) {
  return static_cast<std::int32_t>(platform::load_u32(record, kKjMainConnNoOffset));
}

}  // namespace

// Stops at the first problem and returns it with the place of the line concerned, so no partial
// image is ever handed out.
Loaded<SysDicImage> CompileKjMainSource(std::span<const SourceFile> files, const engine::GrammarTables& grammar,
                                        const engine::EngineCodec_KJ& codec) {
  auto read = ReadSourceLines(files, kColumns, 5, "a word needs headword, part of speech, condition, fourth code and Japanese");
  if (!read) return read.error();
  const std::vector<SourceLine>& lines = read.value();
  Compiler c(grammar, codec);
  SysDicImage out;
  // Words with the same key share one leaf, their record numbers in source order. The map's
  // sorting puts the leaves in byte order of their keys, whatever the order of the source.
  std::map<std::string, std::vector<std::int32_t>> keys;
  auto fail = [](const SourceLine& l, const std::string& what) { return TableError{l.where, what}; };
  // Returns the size after the push, so record numbers start at 1.
  auto add = [&](const Entry& e) {
    out.records.push_back(bytes_of(e));
    return static_cast<std::int32_t>(out.records.size());
  };

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const SourceLine& l = lines[i];
    // Part lines are consumed together with the line before them, so only the very first line can
    // get here with a part mark.
    if (l.cols[kHeadword].starts_with(kPartMark)) return fail(l, "a compound part without its head");
    std::size_t parts = 0;
    while (i + 1 + parts < lines.size() && lines[i + 1 + parts].cols[kHeadword].starts_with(kPartMark)) ++parts;
    if (parts == 0) {
      Entry e;
      if (auto problem = c.word(l, l.cols[kHeadword], e)) return fail(l, *problem);
      keys[std::string(e.record.headword())].push_back(add(e));
      continue;
    }
    // A compound: the head, keyed by its headword, then its parts.
    if (parts > 255) return fail(l, "more than 255 parts");
    std::vector<Entry> part_entries;
    std::string joined;
    // Parts are resolved before the head, which may need the group of the first one, but are
    // stored after it.
    for (std::size_t p = 0; p < parts; ++p) {
      const SourceLine& pl = lines[i + 1 + p];
      Entry e;
      const std::string_view written = std::string_view(pl.cols[kHeadword]).substr(1);
      if (auto problem = c.word(pl, written, e)) return fail(pl, *problem);
      joined += written;
      part_entries.push_back(std::move(e));
    }
    // Compared as written, without the marks: 학교들 with the single part +학교 is refused.
    if (joined != l.cols[kHeadword]) return fail(l, "a compound's headword is its parts' headwords joined");
    Entry head;
    if (l.cols[kPos] != kNone) {
      if (auto problem = c.word(l, l.cols[kHeadword], head)) return fail(l, *problem);
    } else {
      if (auto problem = c.fields(l, head.record)) return fail(l, *problem);
      // A head without a part of speech borrows the first part's group as the kind for its jamo
      // form.
      if (auto problem = c.key(l.cols[kHeadword], part_entries.front().record.PosGroup, head)) return fail(l, *problem);
    }
    // Overwrites the group and entry that word() may have set. From here on the head's own part of
    // speech survives only in its connection number, where the dump looks it up.
    head.record.PosGroup = engine::kCompoundHeadMark;
    head.record.PosEntry = static_cast<std::uint8_t>(parts);
    keys[std::string(head.record.headword())].push_back(add(head));
    // Parts get no entry in keys; they are reached through the head, by their position right after
    // it.
    for (const Entry& e : part_entries) add(e);
    // Skips the part lines; the loop's own step then passes the head.
    i += parts;
  }
  if (out.records.empty()) return TableError{"system dictionary", "no words"};
  for (auto& [k, v] : keys) out.leaves.push_back({k, v});
  return out;
}

// Needs the records in stored order and complete, since a compound's parts are found by position
// alone.
Loaded<std::string> DumpKjMainRecords(std::span<const std::vector<std::uint8_t>> images,
                                      const engine::GrammarTables& g, const engine::EngineCodec_KJ& codec) {
  const Compiler c(g, codec);
  auto columns = [&](const DicRecord_KJ& r, std::string headword, std::string pos) {
    return std::vector<std::string>{std::move(headword),
                                    std::move(pos),
                                    std::to_string(r.ConjType),
                                    std::to_string(r.ConjForm),
                                    Utf8FromCp932(engine::field_text(r.Japanese)),
                                    Utf8FromCp932(engine::field_text(r.Attributes)),
                                    Utf8FromCp932(engine::field_text(r.AuxCode)),
                                    r.Mark ? std::to_string(r.Mark) : "",
                                    Utf8FromCp932(engine::field_text(r.AuxText)),
                                    r.Weight != kDefaultWeight ? std::to_string(r.Weight) : ""};
  };
  std::string out;
  for (std::size_t i = 0; i < images.size(); ++i) {
    auto r = DicRecord_KJ::parse(images[i]);
    if (!r) return TableError{"system dictionary", "short record"};
    auto headword = c.Headword(*r);
    if (!headword) return TableError{"system dictionary", "record " + std::to_string(i + 1) + ": unreadable key"};
    if (r->PosGroup != engine::kCompoundHeadMark) {
      out += JoinColumns(columns(*r, *headword, PosNameText(g.pos, r->PosGroup, r->PosEntry)), 5);
      continue;
    }
    std::string pos(kNone);
    // A head's group field holds the compound mark, so its part of speech comes from the
    // connection class. A number outside the table, such as -1, leaves "*".
    const std::int32_t conn = conn_no_of(images[i]);
    if (conn >= 0 && conn < g.classes.count()) {
      const auto cls = g.classes.at(conn);
      pos = PosNameText(g.pos, cls.major, cls.minor);
    }
    out += JoinColumns(columns(*r, *headword, pos), 5);
    const std::size_t parts = r->PosEntry;
    // The last part must lie inside the input: a head at index 6 with one part needs at least 8
    // records.
    if (i + parts >= images.size()) return TableError{"system dictionary", "compound parts missing"};
    for (std::size_t p = 1; p <= parts; ++p) {
      auto pr = DicRecord_KJ::parse(images[i + p]);
      auto part_word = pr ? c.Headword(*pr) : std::nullopt;
      if (!part_word) return TableError{"system dictionary", "record " + std::to_string(i + p + 1) + ": unreadable key"};
      out += JoinColumns(columns(*pr, "+" + *part_word, PosNameText(g.pos, pr->PosGroup, pr->PosEntry)), 5);
    }
    i += parts;
  }
  return out;
}

}  // namespace qvt::tools
