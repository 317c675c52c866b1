#pragma once
// The records of the Japanese analysis: a lattice node (one reading of a
// word at one position), a further translation of a node, and a candidate
// line of the transfer. Plain values; copy freely within one analysis. A
// node refers to its texts where they lie (the sentence, the dictionary
// records the analysis holds, or the analysis' own store of texts it made)
// and, while its translation is pending, to that analysis' store of
// entries: it is valid until the analysis begins its next sentence.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/common/dic_record_jk.h"
#include "engine/common/fixed_field.h"
#include "engine/common/system_dic.h"
#include "platform/text_bounds.h"

namespace qvt::jk {

// The translation fields every dictionary entry carries.
struct Translation_JK {
  char Korean[42] = {};     // engine code
  char KoreanAlt[42] = {};  // a second written form of the Korean
  char Attributes[10] = {};
  char AuxCode[6] = {};
  std::int16_t Mark = 0;  // nonzero: the word may be written as the Hanja of its surface
  char AuxText[14] = {};  // semantic codes
  std::int32_t RecordNo = 0;  // system record number, 0 for a user word, -1 for an unknown word
};

struct LatticeNode_JK {
  // Both texts are cut as the fields of the dictionary records (41 bytes
  // at most, at a character boundary).
  static constexpr std::size_t kTextBytes = 41;
  std::string_view surface;  // for a conjugating word its stem only
  std::uint8_t major = 0;
  std::uint8_t minor = 0;  // 0 for groups 2 and 12, whose minor is kept apart
  std::uint8_t conj_type = 0;
  std::uint8_t conj_form = 0;
  std::int32_t length = 0;  // bytes of the sentence covered, stem and ending
  // Its translation in the analysis' store, plus one; 0 while none is made
  // (most nodes are never read, and the translation is four times the rest
  // of the node).
  std::int32_t translation = 0;
  std::uint8_t Weight = 10;
  std::int32_t connection = 0;  // CON_TBL index
  std::string_view headword;
  std::uint8_t entry_codes[4] = {};  // the four codes as the dictionary gave them
  std::int32_t extra_head = 0;  // first ExtraTranslation_JK, 0 = none
  std::int32_t extra_tail = 0;
  bool compound_part = false;
  std::uint8_t kept_minor = 0;
  // An unknown word: its Korean (its transliteration) is made only when the
  // word is written, and its translation carries record number -1.
  bool korean_pending = false;
  // Nonzero: the translation is to be made from the analysis' stored entry
  // number translation_source - 1 when the node is first read.
  std::int32_t translation_source = 0;

  // The four entry codes in one value, to compare nodes with entries.
  static constexpr std::uint32_t PackCodes(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return std::uint32_t{a} << 24 | std::uint32_t{b} << 16 | std::uint32_t{c} << 8 | d;
  }
  std::uint32_t packed_entry_codes() const {
    return PackCodes(entry_codes[0], entry_codes[1], entry_codes[2], entry_codes[3]);
  }

  // `text` (which holds no NUL) cut as the node's texts are.
  static std::string_view Bounded(std::string_view text) {
    if (text.size() <= kTextBytes && (text.empty() || !platform::is_sjis_lead(static_cast<unsigned char>(text.back()))))
      return text;
    return text.substr(0, platform::sjis_bounded_length(text, kTextBytes));
  }
  std::string_view surface_text() const { return surface; }
  std::string_view headword_text() const { return headword; }
};

static_assert(LatticeNode_JK::kTextBytes + 1 == engine::kSystemDicShape_JK.headword_width,
              "a summary's text length is the node's text cut");
// The texts whose lengths the system dictionary keeps are the record's
// translation fields, as wide as the translation's.
static_assert(engine::kSystemDicShape_JK.text_fields[0].offset == offsetof(engine::DicRecord_JK, Korean) &&
              engine::kSystemDicShape_JK.text_fields[0].width == sizeof(Translation_JK::Korean) &&
              engine::kSystemDicShape_JK.text_fields[1].offset == offsetof(engine::DicRecord_JK, KoreanAlt) &&
              engine::kSystemDicShape_JK.text_fields[1].width == sizeof(Translation_JK::KoreanAlt) &&
              engine::kSystemDicShape_JK.text_fields[2].offset == offsetof(engine::DicRecord_JK, Attributes) &&
              engine::kSystemDicShape_JK.text_fields[2].width == sizeof(Translation_JK::Attributes) &&
              engine::kSystemDicShape_JK.text_fields[3].offset == offsetof(engine::DicRecord_JK, AuxCode) &&
              engine::kSystemDicShape_JK.text_fields[3].width == sizeof(Translation_JK::AuxCode) &&
              engine::kSystemDicShape_JK.text_fields[4].offset == offsetof(engine::DicRecord_JK, AuxText) &&
              engine::kSystemDicShape_JK.text_fields[4].width == sizeof(Translation_JK::AuxText));

// The text of `from` (up to its terminator) as a field of N bytes holds
// it: cut at a character boundary to fit, as set_field_text of a bounded
// cut, in one pass.
template <std::size_t N, std::size_t M>
std::string_view BoundedFieldText(const char (&from)[M]) {
  return {from, platform::sjis_field_length(from, M, N)};
}

// A dictionary entry the analysis took: the fields the lattice reads, and
// the record kept for its translation, read only when the word is written:
// in the system dictionary's data (which the analysis holds while it refers
// to it) or in the analysis' own copies (user words). The fields bear the
// record's names; `record_no` stands for the record's own RecordNo (a
// search numbers the words it finds).
struct EntryRef_JK {
  const engine::DicRecord_JK* record = nullptr;
  const char* headword_at = nullptr;  // the record's field, or the same text in the sentence
  std::int32_t record_no = 0;
  std::int32_t ConnNo = 0;
  std::uint8_t PosGroup = 0;
  std::uint8_t PosEntry = 0;
  std::uint8_t ConjType = 0;
  std::uint8_t ConjForm = 0;
  std::int8_t Weight = 0;
  // The headword's length, measured once: the look-up compares it with the
  // nodes placed, and a node made of the entry takes it cut.
  std::uint8_t headword_size = 0;
  std::uint8_t node_text_size = 0;
  // What the look-up knows of the words it may fold the entry into (those
  // of its headword and codes placed at its position): kAnyHeadword, a
  // headword of the record's own; kFoundKey, the key the search found;
  // kFirstOfCodes, that key, and no record listed before under it has the
  // entry's codes.
  enum : std::uint8_t { kAnyHeadword, kFoundKey, kFirstOfCodes };
  std::uint8_t headword_kind = kAnyHeadword;
  // The lengths of the record's translation texts, cut as a Translation_JK
  // field holds them (Korean, KoreanAlt, Attributes, AuxCode, AuxText),
  // when the system dictionary measured them as it opened; the texts of
  // other entries are measured when a word made of them is written.
  bool text_sizes_known = false;
  engine::SysDicTextLengths text_sizes{};

  static EntryRef_JK Of(const engine::DicRecord_JK& record, std::int32_t record_no) {
    const std::string_view headword = record.headword();
    return {&record,          headword.data(),  record_no,       record.ConnNo,
            record.PosGroup,  record.PosEntry,  record.ConjType, record.ConjForm,
            record.Weight,    static_cast<std::uint8_t>(headword.size()),
            static_cast<std::uint8_t>(LatticeNode_JK::Bounded(headword).size()), kAnyHeadword};
  }
  // From the system dictionary's summary of the record, whose headword is
  // `headword` (a view into the sentence): the record is not read. Appended
  // to `entries` and filled where it lies: an entry made apart and copied
  // in is read back in wider pieces than it was written in, and the
  // processor waits on that at every word found.
  static EntryRef_JK& AppendOf(std::vector<EntryRef_JK>& entries, const engine::DicRecord_JK& record,
                               std::int32_t record_no, const engine::SysDicRecordSummary& s,
                               const engine::SysDicTextLengths& text_sizes, std::string_view headword) {
    EntryRef_JK& e = entries.emplace_back();
    e.record = &record;
    e.headword_at = headword.data();
    e.record_no = record_no;
    e.ConnNo = s.connection;
    e.PosGroup = s.codes[0];
    e.PosEntry = s.codes[1];
    e.ConjType = s.codes[2];
    e.ConjForm = s.codes[3];
    e.Weight = s.weight;
    e.headword_size = s.headword_length;
    e.node_text_size = s.text_length;
    e.headword_kind = s.first_of_codes ? kFirstOfCodes : kFoundKey;
    e.text_sizes_known = true;
    e.text_sizes = text_sizes;
    return e;
  }
  std::string_view headword() const { return {headword_at, headword_size}; }
  std::string_view node_text() const { return {headword_at, node_text_size}; }
};

// A further translation of a node: the number of the analysis' stored
// entry it comes from, whose fields are copied out only when the word is
// written (most nodes never are).
struct ExtraTranslation_JK {
  std::int32_t entry = 0;
  std::int32_t next = 0;  // 0 = end of the chain
};

// Stores the text of `from` in `to`, cut as BoundedFieldText cuts it: for
// the fields of every dictionary entry the analysis places.
template <std::size_t N, std::size_t M>
void CopyFieldText(char (&to)[N], const char (&from)[M]) {
  const std::string_view text = BoundedFieldText<N>(from);
  std::memset(to, 0, N);
  std::memcpy(to, text.data(), text.size());
}

// The translation fields of a dictionary entry.
inline void TranslationFromEntry(Translation_JK& t, const EntryRef_JK& entry) {
  const engine::DicRecord_JK& e = *entry.record;
  CopyFieldText(t.Korean, e.Korean);
  CopyFieldText(t.KoreanAlt, e.KoreanAlt);
  CopyFieldText(t.Attributes, e.Attributes);
  CopyFieldText(t.AuxCode, e.AuxCode);
  t.Mark = e.Mark;
  CopyFieldText(t.AuxText, e.AuxText);
  t.RecordNo = entry.record_no;
}

// A translation as the transfer reads it: its texts where they lie (an
// entry's record, or the analysis' store of the translations it made), each
// as a Translation_JK field would hold it. Valid while the entry or the
// store is: until the analysis begins its next sentence.
// Empty texts of a word without a translation view "" (never a null view,
// which a copy of its bytes may not be handed).
struct TranslationView_JK {
  std::string_view Korean = "";
  std::string_view KoreanAlt = "";
  std::string_view Attributes = "";
  std::string_view AuxCode = "";
  std::string_view AuxText = "";
  std::int16_t Mark = 0;
  std::int32_t RecordNo = 0;

  static TranslationView_JK Of(const Translation_JK& t) {
    return {engine::field_text(t.Korean),  engine::field_text(t.KoreanAlt), engine::field_text(t.Attributes),
            engine::field_text(t.AuxCode), engine::field_text(t.AuxText),   t.Mark,
            t.RecordNo};
  }
  // As TranslationFromEntry would fill a Translation_JK, without the copy.
  static TranslationView_JK Of(const EntryRef_JK& entry) {
    const engine::DicRecord_JK& e = *entry.record;
    if (!entry.text_sizes_known)
      return {BoundedFieldText<sizeof(Translation_JK::Korean)>(e.Korean),
              BoundedFieldText<sizeof(Translation_JK::KoreanAlt)>(e.KoreanAlt),
              BoundedFieldText<sizeof(Translation_JK::Attributes)>(e.Attributes),
              BoundedFieldText<sizeof(Translation_JK::AuxCode)>(e.AuxCode),
              BoundedFieldText<sizeof(Translation_JK::AuxText)>(e.AuxText),
              e.Mark,
              entry.record_no};
    const std::uint8_t* n = entry.text_sizes.length;
    return {{e.Korean, n[0]}, {e.KoreanAlt, n[1]}, {e.Attributes, n[2]}, {e.AuxCode, n[3]}, {e.AuxText, n[4]},
            e.Mark,           entry.record_no};
  }
  // The same words and marks, wherever they come from.
  bool SameAs(const TranslationView_JK& o) const {
    return Korean == o.Korean && KoreanAlt == o.KoreanAlt && Attributes == o.Attributes && AuxCode == o.AuxCode &&
           Mark == o.Mark && AuxText == o.AuxText;
  }
};

// A candidate line of the transfer. Its texts lie where the node's do, or
// in the transfer's store of the texts it joins (until the next word).
struct Candidate_JK {
  std::string_view surface = "";
  std::string_view base_form = "";
  std::uint8_t codes[4] = {};
  TranslationView_JK translation;
};

}  // namespace qvt::jk
