// Reading one sentence of the parse result, and the intermediate lines its
// morpheme references point at, into the slots.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/exchange/exchange_formats.h"
#include "engine/exchange/morpheme_line.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/text_helpers.h"

namespace qvt::kgen {
namespace {

constexpr std::size_t kRewriteTextBytes = 40;
constexpr std::size_t kMaxRewriteAlternatives = 5;
// A longer code between the dollar signs is cut to this length, not refused.
constexpr std::size_t kMaxWordCodeBytes = 5;

std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

char KindOf(std::string_view line) { return line.empty() ? '\0' : line[0]; }

// Leading decimal digits of `text`; nothing when there are none.
std::optional<long> LeadingNumber(std::string_view text, std::size_t* used = nullptr) {
  long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a minus sign, so signed text is turned away here, and a number too large
  // for long fails through ec. An empty text already fails on ec, before text[0] is read.
  if (ec != std::errc() || end == text.data() || text[0] == '-' || text[0] == '+') return std::nullopt;
  if (used != nullptr) *used = static_cast<std::size_t>(end - text.data());
  return value;
}

// A code is kept without its leading zero. The codes of a line are two
// digits, written here directly: four per morpheme.
void StoreCode(FixedText<3>& field, int code) {
  // A code of 7 is kept as "7", not "07", which is why the groups below are compared with "2" and
  // "9".
  if (code >= 0 && code < 100) {
    field.clear();
    if (code < 10) {
      field.set_byte(0, static_cast<char>('0' + code));
    } else {
      field.set_byte(0, static_cast<char>('0' + code / 10));
      field.set_byte(1, static_cast<char>('0' + code % 10));
    }
    return;
  }
  // Twelve bytes hold a 32-bit int with its sign, which takes at most eleven.
  char digits[12];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), code);
  field.assign(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

// Advances over a text of at most `limit` bytes that stops at any of
// `stops`; a double-byte character that starts within the limit is whole.
std::size_t TextEnd(std::string_view s, std::size_t from, std::string_view stops, std::size_t limit) {
  // Moving by whole characters means that the second byte of one is never compared with the stops.
  // With a limit of 40, a character that starts at byte 39 is kept and the text takes 41 bytes.
  std::size_t i = from;
  while (i < s.size() && stops.find(s[i]) == std::string_view::npos && i - from < limit)
    i += (IsLeadByte(s[i]) && i + 1 < s.size()) ? 2 : 1;
  return std::min(i, s.size());
}

struct PhraseRewrite {
  long phrase = -1;
  // Set by a single dollar sign, whereas hasCode needs a closed pair; a line without one changes
  // nothing.
  bool hasDollar = false;
  std::string korean;
  std::vector<std::string> alternatives;
  bool hasCode = false;
  std::string code;
  std::vector<std::string> targets;  // one per alternative: a number or "-"
};

// Splits a line by position. After the kind byte, " 2 A 먹다|을:이$30S$1:- " gives phrase 2, the
// translation 먹다, the alternatives 을 and 이, the code 30S and the targets "1" and "-". The mark A
// is passed over. Only a missing phrase number makes the whole line fail; the later parts may be
// absent.
std::optional<PhraseRewrite> ParseRewrite(std::string_view line) {
  PhraseRewrite r;
  line = WithoutLineEnd(line);
  std::size_t i = 1;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::size_t used = 0;
  auto number = LeadingNumber(line.substr(i), &used);
  if (!number) return std::nullopt;
  r.phrase = *number;
  i += used + 1;  // the number and its separator
  if (i < line.size()) ++i;  // the phrase's mark, which generation does not use
  if (i < line.size() && line[i] == ' ') ++i;
  std::string_view rest = i < line.size() ? line.substr(i) : std::string_view();
  r.hasDollar = rest.find('$') != std::string_view::npos;

  std::size_t j = TextEnd(rest, 0, "$|", kRewriteTextBytes);
  // Text beyond the limit is dropped, and j then moves on to the next mark, so that a long
  // translation does not hide the list and code behind it.
  r.korean.assign(rest.substr(0, j));
  while (j < rest.size() && rest[j] != '$' && rest[j] != '|') ++j;
  bool listGiven = false;
  if (j < rest.size() && rest[j] == '|') {
    listGiven = true;
    ++j;
    while (j < rest.size() && rest[j] != '$') {
      std::size_t end = rest.find_first_of(":$", j);
      if (end == std::string_view::npos) end = rest.size();
      const bool closed = end < rest.size() && rest[end] == ':';
      // An empty alternative closed by a colon is kept, since alternatives and targets are matched
      // by position. An empty rest before the dollar sign adds nothing. Alternatives past the
      // fifth are still walked over, so that j reaches the code.
      if (r.alternatives.size() < kMaxRewriteAlternatives && (closed || end > j))
        r.alternatives.emplace_back(rest.substr(j, end - j));
      j = closed ? end + 1 : end;
    }
  }
  if (j < rest.size() && rest[j] == '$') {
    std::size_t close = rest.find('$', j + 1);
    if (close != std::string_view::npos) {
      r.hasCode = true;
      r.code.assign(rest.substr(j + 1, std::min(close - j - 1, kMaxWordCodeBytes)));
      j = close + 1;
      // The targets count only when a blank ends them; without it the list stays empty and no
      // alternative is placed.
      std::size_t blank = rest.find(' ', j);
      if (listGiven && blank != std::string_view::npos) {
        std::string_view numbers = rest.substr(j, blank - j);
        while (!numbers.empty() && r.targets.size() < kMaxRewriteAlternatives) {
          std::size_t colon = numbers.find(':');
          r.targets.emplace_back(numbers.substr(0, colon));
          if (colon == std::string_view::npos) break;
          numbers.remove_prefix(colon + 1);
        }
      }
    }
  }
  return r;
}

}  // namespace

// Looks at the first place where the tag occurs and copies the three or four characters between
// "<" and ">", so "<NI1>" gives "NI1". Otherwise the destination keeps what it had.
bool CopyCaseTag(FixedText<5>& destination, std::string_view line, std::string_view tag) {
  std::size_t at = line.find(tag);
  if (at == std::string_view::npos) return false;
  std::string_view after = line.substr(at + 1);
  for (std::size_t len : {3u, 4u}) {
    if (after.size() > len && after[len] == '>') {
      destination.assign(after.substr(0, len));
      return true;
    }
  }
  return false;
}

// Reads the sentence twice, because morphemes take slots 1 to M and phrases the slots after them,
// so M must be known before the first phrase can be placed. With four morphemes and two phrases,
// the phrases are slots 5 and 6. The cursor must stand at the start of a sentence.
int KoreanSentence::ReadParsed() {
  GenInputCursor& in = *cursor_;
  long start = in.Tell();
  if (in.AtEnd()) return kReadAtEnd;

  // First pass: count morphemes and phrases, keep the header.
  int morphemes = 0;
  int phrases = 0;
  bool inPhrase = false;
  std::string_view line;
  while (in.ReadLine(line)) {
    char kind = KindOf(line);
    if (kind == engine::kParseEnd) break;
    if (kind == engine::kParseHeader) {
      header_.assign(std::string_view(WithoutLineEnd(line)).substr(0, 18));
    } else if (kind == engine::kParsePhrase) {
      ++phrases;
      inPhrase = true;
    } else if (kind == engine::kParseWord) {
      ++morphemes;
      if (!inPhrase) {  // a morpheme before any phrase line opens a phrase of its own
        ++phrases;
        inPhrase = true;
      }
    }
  }
  in.Seek(start);

  auto skipToEnd = [&] {
    while (in.ReadLine(line))
      if (KindOf(line) == engine::kParseEnd) break;
  };
  // Morphemes and phrases share the slots, so their sum is what counts. A sentence that is too
  // long is passed over before a slot is filled, and still returns kReadDone; overCap_ tells the
  // difference.
  if (morphemes + phrases > engine::kSentenceSlots) {
    skipToEnd();
    overCap_ = 1;
    return kReadDone;
  }

  firstPhrase_ = morphemes + 1;
  // While this equals the number of morphemes, no phrase has been opened yet.
  int phraseSlot = morphemes;
  int h = 0;
  auto openPhrase = [&](std::string_view text) {
    ++phraseSlot;
    Slot& p = slot(phraseSlot);
    p.isPhrase = 1;
    // The text starts with a bar and a mark brings its own closing bar, so both marks together
    // give "|R|I|".
    p.phraseMarks.assign("|");
    if (text.find('<') == std::string_view::npos) return;  // every mark opens with one
    if (text.find("<ID:（動詞連体）>"_ec) != std::string_view::npos ||
        text.find("<ID:（形判連体）>"_ec) != std::string_view::npos)
      p.phraseMarks.append("R|");
    if (text.find("<ID:～と（引用）>"_ec) != std::string_view::npos) p.phraseMarks.append("I|");
    // Capital letters that follow a "<" in the line: a tag whose letter is
    // not among them cannot be there, and is not looked for.
    std::uint32_t opened = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
      if (at + 1 < text.size() && text[at + 1] >= 'A' && text[at + 1] <= 'Z') opened |= 1u << (text[at + 1] - 'A');
    // A later tag overwrites an earlier one: if a line holds both "<NI1>" and "<TO1>", the case
    // tag ends as TO1. The order of this list is therefore a priority.
    for (std::string_view tag : {"<NI", "<DE", "<NO", "<WO", "<HE", "<YR", "<KR", "<TO"})
      if ((opened & (1u << (tag[1] - 'A'))) != 0) CopyCaseTag(p.caseTag, text, tag);
  };

  while (in.ReadLine(line)) {
    char kind = KindOf(line);
    if (kind == engine::kParseEnd) break;
    if (kind == engine::kParsePhrase) {
      if (phraseSlot - morphemes < phrases) openPhrase(line);
    } else if (kind == engine::kParseWord) {
      if (phraseSlot == morphemes) openPhrase("");
      if (h >= morphemes) continue;  // the text changed under us; never overrun the count
      ++h;
      Slot& m = slot(h);
      Slot& p = slot(phraseSlot);
      m.phrase = phraseSlot;
      // Slots start at 1, so 0 means that the phrase has no morpheme yet.
      if (p.firstMorpheme == 0) p.firstMorpheme = h;
      p.lastMorpheme = h;
      // The number follows the kind byte and one separator. substr throws when it starts past the
      // end, so the start is held to the length of a shorter line.
      auto offset = LeadingNumber(std::string_view(line).substr(std::min<std::size_t>(2, line.size())));
      int result = offset ? ReadMorpheme(h, *offset) : kReadMissingField;
      if (result != kReadDone) {
        // The rest of this sentence is passed over, so that the sentences
        // after it keep their places.
        skipToEnd();
        return result;
      }
    } else if (kind == engine::kParseRewrite) {
      // Takes effect at once, so it can reach only the phrases and morphemes read before this
      // line.
      ApplyPhraseRewrite(line, morphemes);
    }
  }
  LinkPhrases(morphemes, phraseSlot);
  return kReadDone;
}

// Fills slot h from the first candidate at the offset and then offers the further candidates as
// noun readings. The next first candidate belongs to the following morpheme and ends the reading.
int KoreanSentence::ReadMorpheme(int h, long offset) {
  GenInputCursor& in = *cursor_;
  if (!in.SeekMorphemes(offset)) return kReadMissingField;
  std::string_view line;
  bool stored = false;
  bool readAny = false;
  while (in.ReadMorphemeLine(line)) {
    readAny = true;
    char kind = KindOf(line);
    if (kind == engine::kLineSentenceEnd) break;
    if (kind == engine::kLineFurtherCandidate) {
      if (stored) StoreNounReading(slot(h), line);
      continue;
    }
    if (kind != engine::kLineFirstCandidate) return kReadUnknownLine;
    if (stored) break;
    int result = StoreMorphemeLine(slot(h), line);
    if (result != kReadDone) return result;
    stored = true;
  }
  return readAny ? kReadDone : kReadMissingField;
}

// Nothing is stored until the line has parsed, so a line with an error leaves the slot as it was.
int KoreanSentence::StoreMorphemeLine(Slot& s, std::string_view line) {
  const engine::ParsedMorphemeLine parsed = engine::parse_morpheme_line(WithoutLineEnd(line));
  if (parsed.error != engine::MorphemeLineError::None) return kReadMissingField;
  const engine::MorphemeLine& m = parsed.line;
  s.surface.assign(m.surface);
  s.baseForm.assign(m.base_form);
  StoreCode(s.posGroup, m.codes.group);
  StoreCode(s.posEntry, m.codes.entry);
  StoreCode(s.conjType, m.codes.conj_type);
  StoreCode(s.conjForm, m.codes.conj_form);
  s.korean.assign(m.korean);
  s.korCode.assign(m.attributes);
  s.semanticCodes.assign(m.semantic_codes);
  return kReadDone;
}

// Keeps for a word of group 2 the translation of its first usable reading as group 6. A candidate
// that does not parse is ignored here, while the same error in a first candidate ends the
// sentence.
void KoreanSentence::StoreNounReading(Slot& s, std::string_view line) {
  if (!s.nounKorean.empty() || s.posGroup.view() != "2") return;
  const engine::ParsedMorphemeLine parsed = engine::parse_morpheme_line(WithoutLineEnd(line));
  if (parsed.error != engine::MorphemeLineError::None) return;
  const engine::MorphemeLine& m = parsed.line;
  // The surface must be the same, and a translation with a bar, which separates variants, is not
  // taken.
  if (m.codes.group == 6 && m.surface == s.surface.view() && m.korean.find('|') == std::string_view::npos)
    s.nounKorean.assign(m.korean);
}

void KoreanSentence::ApplyPhraseRewrite(std::string_view line, int morphemes) {
  auto rewrite = ParseRewrite(line);
  if (!rewrite) return;
  auto phraseSlotOf = [&](long p) -> int {
    // The range is checked before the number is narrowed to int, so a huge value cannot land on a
    // slot. 0 means no phrase.
    if (p < 0 || p > engine::kSentenceSlots) return 0;
    // Phrases are numbered from 0 in the line: after four morphemes, phrase 0 is slot 5.
    int j = morphemes + 1 + static_cast<int>(p);
    return (j <= engine::kSentenceSlots && At(j).isPhrase != 0) ? j : 0;
  };
  int phrase = phraseSlotOf(rewrite->phrase);
  if (phrase == 0) return;
  Slot& p = slot(phrase);
  if (!rewrite->hasDollar || p.firstMorpheme == 0) return;
  Slot& first = slot(p.firstMorpheme);
  if (first.posGroup.view() != "2") return;

  first.korean.assign(rewrite->korean);
  if (rewrite->hasCode) first.korCode.assign(rewrite->code);

  // Targets, one per alternative: "-" skips an alternative, a number that
  // names no phrase is dropped without using one up.
  std::vector<int> targets;
  // With the targets "-", "99" and "2", where no phrase 99 exists, the list becomes 0 and the last
  // morpheme of phrase 2. The first alternative is then skipped and the second one goes to phrase
  // 2.
  for (const std::string& t : rewrite->targets) {
    if (t == "-") {
      targets.push_back(0);
      continue;
    }
    auto n = LeadingNumber(t);
    int j = n ? phraseSlotOf(*n) : 0;
    if (j != 0) targets.push_back(At(j).lastMorpheme);
  }
  for (std::size_t k = 0; k < rewrite->alternatives.size() && k < targets.size(); ++k) {
    std::string text = rewrite->alternatives[k];
    int target = targets[k];
    // A target of 0 is a skipped alternative or a phrase without morphemes.
    if (text.empty() || target <= 0 || target >= firstPhrase_) continue;
    Slot& t = slot(target);
    // Only a single word of group 9 at the end of the phrase is replaced; when another one stands
    // before it, both keep their translations.
    if (t.posGroup.view() != "9" || At(target - 1).posGroup.view() == "9") continue;
    // The bar already separates the parts of a rewrite line, so variants are written there with
    // slashes: "/1이/0가" becomes "|1이|0가".
    std::replace(text.begin(), text.end(), '/', '|');
    t.korean.assign(text);
    t.ruleState = kStateFixed;
  }
}

// Chains the phrases in order and ends the chain with 0. It runs after the lines have been read,
// when the last morpheme of a phrase is final. For phrases 5 and 6, slot 5 links to 6 and slot 6
// to 0.
void KoreanSentence::LinkPhrases(int morphemes, int lastPhrase) {
  for (int j = morphemes + 1; j <= lastPhrase; ++j) {
    Slot& p = slot(j);
    if (p.lastMorpheme != 0) slot(p.lastMorpheme).nextLink = 0;
    p.nextLink = j + 1;
  }
  // The loop has linked the last phrase to a slot past the end, which is undone here. Without
  // phrases there is nothing to undo.
  if (lastPhrase > morphemes) slot(lastPhrase).nextLink = 0;
  lastSlot_ = lastPhrase;
}

}  // namespace qvt::kgen
