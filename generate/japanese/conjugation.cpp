/*
 * Turns a dictionary-form predicate and the ending after it into an inflected pair, comparing code
 * page 932 text in which a kana takes two bytes. CutPredicate gives the stem and the kept kana,
 * ChooseNegationAlternative settles the ending's text and code, ApplyPast may rewrite both,
 * Inflect picks by that code what the stem takes, and RepairSeam adjusts the join. The order
 * matters, because each step reads the code the one before it left. Nothing is remembered between
 * calls: changes travel in the Predicate and Ending that the caller passes.
 */
#include "generate/japanese/conjugation.h"

#include <array>

#include "generate/common/engine_literal.h"
#include "generate/japanese/word_text.h"

namespace qvt::jgen {

using gen::operator""_ec;

namespace {

// The five-row table: columns あ い う え お of each row. A verb's row is the
// one whose う column is its last kana; a verb in ん takes the last row.
struct KanaRow {
  std::string_view a, i, u, e, o;
};
// The full-width space marks a cell without a kana. IColumnOf and IsOneRowStemKana test for it, so
// a new gap must use the same mark.
constexpr std::array<KanaRow, 14> kFiveRows{{
    {"わ"_ec, "い"_ec, "う"_ec, "え"_ec, "お"_ec},
    {"か"_ec, "き"_ec, "く"_ec, "け"_ec, "こ"_ec},
    {"が"_ec, "ぎ"_ec, "ぐ"_ec, "げ"_ec, "ご"_ec},
    {"さ"_ec, "し"_ec, "す"_ec, "せ"_ec, "そ"_ec},
    {"ざ"_ec, "じ"_ec, "ず"_ec, "ぜ"_ec, "ぞ"_ec},
    {"た"_ec, "ち"_ec, "つ"_ec, "て"_ec, "と"_ec},
    {"だ"_ec, "ぢ"_ec, "づ"_ec, "で"_ec, "ど"_ec},
    {"な"_ec, "に"_ec, "ぬ"_ec, "ね"_ec, "の"_ec},
    {"は"_ec, "ひ"_ec, "ふ"_ec, "へ"_ec, "ほ"_ec},
    {"ば"_ec, "び"_ec, "ぶ"_ec, "べ"_ec, "ぼ"_ec},
    {"ま"_ec, "み"_ec, "む"_ec, "め"_ec, "も"_ec},
    {"や"_ec, "　"_ec, "ゆ"_ec, "　"_ec, "よ"_ec},
    {"ら"_ec, "り"_ec, "る"_ec, "れ"_ec, "ろ"_ec},
    {"い"_ec, "っ"_ec, "ん"_ec, "　"_ec, "　"_ec},
}};
// Both constants are indexes into kFiveRows and must move with it when a row is added or
// reordered.
constexpr std::size_t kGaRow = 2;
constexpr std::size_t kRaRow = 12;

std::optional<std::size_t> RowOf(std::string_view kana) {
  for (std::size_t r = 0; r < kFiveRows.size(); ++r)
    if (kFiveRows[r].u == kana) return r;
  return std::nullopt;
}

// Replaces the prefix `from` of `text` by `to`; false when `text` does not
// begin with it.
bool ReplacePrefix(std::string& text, std::string_view from, std::string_view to) {
  if (!text.starts_with(from)) return false;
  text.replace(0, from.size(), to);
  return true;
}

// The connective ending after the sound change of a five-row verb.
std::string ConnectiveSound(char sound, const KanaRow& row) {
  // For example, class 1 turns 書く into 書い, class 2 待つ into 待っ, class 3 読む into 読ん, and class 0 話す
  // into 話し. An unknown class keeps the dictionary kana.
  switch (sound) {
    case '0': return std::string(row.i);
    case '1': return std::string("い"_ec);
    case '2':
    case '4': return std::string("っ"_ec);
    case '3': return std::string("ん"_ec);
    case '5': return std::string("う"_ec);
    default: return std::string(row.u);
  }
}

bool IsKanjiAt(std::string_view text, std::size_t at) {
  // In code page 932 the lead bytes of kana are 0x82 and 0x83, and those of kanji start at 0x88.
  // The cast is needed where char is signed, as such bytes would be negative there. The offset
  // must be the start of a character, because trail bytes can exceed 0x87 too.
  return at < text.size() && static_cast<unsigned char>(text[at]) > 0x87;
}

}  // namespace

std::optional<Predicate> CutPredicate(std::string_view japanese, std::string_view form) {
  Predicate p;
  p.kind = form.empty() ? 0 : form[0];
  if (p.kind != '8' && p.kind != 'd' && p.kind != 'e') return std::nullopt;
  // A short form leaves type or sound at 0; a verb without a type is then refused by Inflect.
  p.type = form.size() > 1 ? form[1] : 0;
  p.sound = form.size() > 2 ? form[2] : 0;
  auto last = LastCharacterAt(japanese);
  if (!last || japanese.size() - *last != 2) return std::nullopt;
  std::size_t cut = *last;
  if (p.kind == '8' && (p.type == 'k' || p.type == 's') && japanese.size() >= 4) {
    // する, ずる and くる keep their first kana.
    auto before = LastCharacterAt(japanese.substr(0, cut));
    if (!before || cut - *before != 2) return std::nullopt;
    cut = *before;
  }
  // For 勉強する the cut is at byte 4: the stem is 勉強, kept is す, and the final る is in neither.
  // InflectSuru and InflectKuru therefore return whole forms such as する and くる.
  p.stem = std::string(japanese.substr(0, cut));
  p.kept = std::string(japanese.substr(cut, 2));
  return p;
}

// The code picks a column of the verb's row: 書く gives 書か for 0, 書き for 2 and 書け for 5.
// negationMode counts only when there is no code; with a code, the negation must already be in the
// ending.
std::optional<std::string> InflectFiveRow(Predicate& p, Ending& e, int negationMode) {
  auto r = RowOf(p.kept);
  if (!r) return std::nullopt;
  const KanaRow& row = kFiveRows[*r];
  switch (e.code) {
    case '0':
      if (*r == kRaRow && EndsWith(p.stem, "あ"_ec)) {
        p.stem.resize(p.stem.size() - 2);  // ある + ない gives ない
        return std::string();
      }
      return std::string(row.a);
    case '7':
    case '8': return std::string(row.a);
    case '1': return std::string(row.o);
    case '2':
      // 下さる in class 4 takes い before ます, giving 下さい + ます, where its row would give り.
      if (*r == kRaRow && p.sound == '4' && e.text.starts_with("ま"_ec)) return std::string("い"_ec);
      return std::string(row.i);
    case '3':
      // 下さる before て下さい would say the same verb twice. The stem loses 下さ and the ending its て,
      // which leaves 下さい alone, so callers must read p.stem and e.text after this call, not
      // before.
      if (EndsWith(p.stem, "下さ"_ec) && e.text.starts_with("て下さ"_ec)) {
        p.stem.resize(p.stem.size() - "下さ"_ec.size());
        e.text.erase(0, "て"_ec.size());
        return std::string();
      }
      return ConnectiveSound(p.sound, row);
    case '4': return std::string(row.u);
    case '5':
    case '6':
    case '9':
    case 'A': return std::string(row.e);
    case kNoCode:
      if (negationMode == 2) return std::string(row.e) + std::string("ないで"_ec);
      if (negationMode == 1) return std::string(row.a) + std::string("ないで"_ec);
      // The て or で belongs to the inflection here, since RepairSeam voices only endings of code 3:
      // 読む gives 読んで, 泳ぐ 泳いで and 書く 書いて.
      if (p.sound == '3') return std::string("んで"_ec);
      return ConnectiveSound(p.sound, row) + std::string(*r == kGaRow ? "で"_ec : "て"_ec);
    default: return std::string();
  }
}

// The stem of a one-row verb already serves as its negative and conjunctive stem, so codes such as
// 0 and 2 add nothing: 食べ + ない, 食べ + ます.
std::string InflectOneRow(Predicate& p, Ending& e, int negationMode) {
  switch (e.code) {
    case kNoCode:
      return std::string(negationMode == 2 ? "れないで"_ec : negationMode == 1 ? "ないで"_ec : "て"_ec);
    case '1': return std::string("よ"_ec);
    case '3':
      // The same doubling as with 下さる: 見てくれる + て下さい becomes 見て + 下さい.
      if (EndsWith(p.stem, "くれ"_ec) && e.text.starts_with("て下さ"_ec)) {
        p.stem.resize(p.stem.size() - "くれ"_ec.size());
        e.text.erase(0, "て"_ec.size());
      }
      return std::string();
    case '4': return std::string("る"_ec);
    case '5': return std::string("れ"_ec);
    case '6': return std::string("ろ"_ec);
    case '9':
    case 'A': return EndsWith(p.stem, "れ"_ec) ? std::string() : std::string("られ"_ec);
    default: return std::string();
  }
}

std::string InflectSuru(const Predicate& p, const Ending& e, int negationMode) {
  const bool zu = p.kept == "ず"_ec;
  // A verbal noun of two kanji or one that ends in kana takes できる; a
  // single kanji takes することができる.
  const std::string_view s = p.stem;
  // Sizes are in bytes. 勉強 has four and ends in two kanji, so it takes でき; 愛 has two and takes
  // することができ. The size test must come first, or size - 4 would wrap around for a short stem.
  const bool compound = s.size() >= 4 && (!IsKanjiAt(s, s.size() - 2) || IsKanjiAt(s, s.size() - 4));
  auto pick = [&](std::string_view suru, std::string_view zuru) { return std::string(zu ? zuru : suru); };
  switch (e.code) {
    case kNoCode:
      if (negationMode == 1) return pick("しないで"_ec, "じないで"_ec);
      if (negationMode == 2)
        return pick(compound ? "できなくて"_ec : "することができなくて"_ec, "じられなくて"_ec);
      return pick("して"_ec, "じて"_ec);
    case '4': return pick("する"_ec, "ずる"_ec);
    case '5': return pick("すれ"_ec, "ずれ"_ec);
    case '7': return pick("さ"_ec, "じ"_ec);
    case '8': return pick("せ"_ec, "ぜ"_ec);
    case '9': return pick("され"_ec, "じられ"_ec);
    case '1': return pick("しよ"_ec, "じよ"_ec);
    case '6': return pick("しろ"_ec, "じろ"_ec);
    case '0':
    case '2':
    case '3': return pick("し"_ec, "じ"_ec);
    default:  // A and any code above 9
      return pick(compound ? "でき"_ec : "することができ"_ec, "じられ"_ec);
  }
}

// The first kana changes between こ, き and く, so each form is spelled out in full. Text before くる
// stays in the stem: 持ってくる with code 2 gives 持って + き.
std::string InflectKuru(const Ending& e, int negationMode) {
  switch (e.code) {
    case '0':
    case '7':
    case '8': return std::string("こ"_ec);
    case '1': return std::string("こよ"_ec);
    case '6': return std::string("こい"_ec);
    case '9':
    case 'A': return std::string("これ"_ec);
    case '2':
    case '3': return std::string("き"_ec);
    case '4': return std::string("くる"_ec);
    case '5': return std::string("くれ"_ec);
    case kNoCode:
      return std::string(negationMode == 2 ? "これないで"_ec : negationMode == 1 ? "こないで"_ec : "きて"_ec);
    default: return std::string();
  }
}

std::string InflectAdjective(const Predicate& p, Ending& e, int negationMode) {
  switch (e.code) {
    case kNoCode:
      return std::string(negationMode == 2 ? "くできなくて"_ec : negationMode == 1 ? "くなくて"_ec : "くて"_ec);
    case '0': return std::string("さ"_ec);
    case '1': return std::string("く"_ec);
    case '2': return std::string("かっ"_ec);
    case '5': return std::string("けれ"_ec);
    case '8': return std::string("くて"_ec);
    case '9':
      // しない + して下さい becomes しな + いで下さい: the い that the stem lost comes back at the head of the
      // ending, so nothing is appended here.
      if (EndsWith(p.stem, "しな"_ec) && e.text.starts_with("して下"_ec)) {
        e.text.replace(0, "して"_ec.size(), "いで"_ec);
        return std::string();
      }
      return std::string("く"_ec);
    case 'A': return std::string();
    case '3':
    case '4':
    case '6':
    case '7': return std::string("い"_ec);
    default: return std::string();
  }
}

std::string InflectAdjectival(const Predicate& p, const Ending& e, int negationMode) {
  switch (e.code) {
    case kNoCode:
      return std::string(negationMode == 2 ? "にできなくて"_ec : negationMode == 1 ? "でなくて"_ec : "で"_ec);
    case '0': return p.type == '1' ? std::string() : std::string("さ"_ec);
    case '1':
    case '8': return std::string("で"_ec);
    case '2': return std::string("だっ"_ec);
    case '4':
      // With type 1 an ending such as ので still gets な, giving なので, while one that begins with
      // neither の nor ん follows である.
      if (p.type == '1' && !e.text.starts_with("の"_ec) && !e.text.starts_with("ん"_ec))
        return std::string("である"_ec);
      return std::string("な"_ec);
    case '5': return std::string("なら"_ec);
    case '6': return std::string("たれ"_ec);
    case '9': return std::string("に"_ec);
    case '3': return std::string("だ"_ec);
    default: return std::string();  // 7, A
  }
}

std::optional<std::string> Inflect(Predicate& p, Ending& e, int negationMode) {
  // The kind is tested before the type because type letters mean something else outside verbs: a 1
  // there does not name a one-row verb.
  switch (p.kind) {
    case 'd': return InflectAdjective(p, e, negationMode);
    case 'e': return InflectAdjectival(p, e, negationMode);
    default: break;
  }
  switch (p.type) {
    case '5': return InflectFiveRow(p, e, negationMode);
    case '1': return InflectOneRow(p, e, negationMode);
    case 's': return InflectSuru(p, e, negationMode);
    case 'k': return InflectKuru(e, negationMode);
    default: return std::nullopt;
  }
}

// Must run before Inflect, since the past is made partly by changing the code that Inflect reads.
// Endings that match no case stay as they are.
void ApplyPast(const Predicate& p, Ending& e) {
  if (p.kind == '8') {
    if (e.code == '4') {
      // Code 3 asks for the connective sound: 書く + と becomes 書い + たと. After 読ん, RepairSeam later
      // voices た to だ.
      e.code = '3';
      e.text.insert(0, "た"_ec);
    } else if (e.code == '2' || e.code == 'A') {
      // The negation is made before the past: a polite negative ません
      // becomes ませんでした and a plain one ない なかった, or the past
      // would be lost (안 갔어요, 못 갔다).
      if (e.text.starts_with("ませんでした"_ec)) return;
      // ませんでした also begins with ません, so it has to be ruled out first or it would gain a second
      // でした.
      if (ReplacePrefix(e.text, "ません"_ec, "ませんでした"_ec)) return;
      if (e.code == 'A') {
        ReplacePrefix(e.text, "ない"_ec, "なかった"_ec);
        return;
      }
      if (!ReplacePrefix(e.text, "ます"_ec, "ました"_ec)) ReplacePrefix(e.text, "たい"_ec, "たかった"_ec);
    } else if (e.code == '0') {
      ReplacePrefix(e.text, "ない"_ec, "なかった"_ec);
    }
    return;
  }
  switch (e.code) {
    case '1': ReplacePrefix(e.text, "ない"_ec, "なかった"_ec); return;
    case '3':
    case '4':
      // Code 2 makes Inflect supply かっ or だっ, to which た attaches: 高い + から becomes 高かっ + たから, and
      // 静かだ + から becomes 静かだっ + たから.
      e.code = '2';
      e.text.insert(0, "た"_ec);
      return;
    case '7':
      // After an adjective this text is left for RepairSeam, which changes 高い + でした as a whole.
      if (e.text == "でした"_ec) return;
      if (e.text == "です"_ec && p.kind == 'e') {
        e.text = "でした"_ec;
        return;
      }
      // Reached for です after an adjective: 高い + です becomes 高かっ + たです.
      e.code = '2';
      e.text.insert(0, "た"_ec);
      return;
    default: return;
  }
}

namespace {

// One row of the negative construction of verb endings: an ending of
// `code` beginning with `begins` has that beginning replaced by `becomes`.
struct NegativeRow {
  char code;
  std::string_view begins;
  std::string_view becomes;
  // 'M' gives A under negation of ability and otherwise leaves the code alone.
  char newCode;  // 0: unchanged; 'N': A under negation of ability, else 0
};
constexpr char kKeep = 0;
constexpr char kAbilityOrZero = 'N';
// The first matching row wins, so a longer beginning stands before a shorter one it contains, as
// ないで before ない, and an empty beginning, which matches any text, stands last for its code. Rows
// that start from a negative cancel it: 書か + ない becomes 書く, and 書か + なければ becomes 書い + ては.
constexpr NegativeRow kNegativeRows[] = {
    {'0', "なければ"_ec, "ては"_ec, '3'},
    {'0', "なく"_ec, ""_ec, '3'},
    {'0', "ないで"_ec, "て"_ec, '3'},
    {'0', "ない"_ec, ""_ec, '4'},
    {'0', "なかっ"_ec, ""_ec, '3'},
    {'1', "う"_ec, "ない"_ec, kAbilityOrZero},
    {'2', "ました"_ec, "ませんでした"_ec, 'M'},
    {'2', "ましょう"_ec, "ないでおこう"_ec, '0'},
    {'2', "ます"_ec, "ません"_ec, 'M'},
    {'2', "たい"_ec, "たくない"_ec, kKeep},
    {'2', "たかっ"_ec, "たくなかっ"_ec, kKeep},
    {'2', "なさい"_ec, "ないで下さい"_ec, kKeep},
    {'3', "て"_ec, "ないで"_ec, kAbilityOrZero},
    {'3', ""_ec, "なかっ"_ec, kAbilityOrZero},
    {'4', ""_ec, "ない"_ec, kAbilityOrZero},
    {'5', "ば"_ec, "なければ"_ec, kAbilityOrZero},
    {'6', ""_ec, "な"_ec, '4'},
    {'8', "ざるをえ"_ec, "てはなら"_ec, '3'},
    {'8', "ねば"_ec, "ては"_ec, '3'},
    {'8', "ずに"_ec, "て"_ec, '3'},
};

// Causative and passive endings keep their させ or られ and negate what
// follows it.
constexpr std::pair<std::string_view, std::string_view> kAfterVoice[] = {
    {"ました"_ec, "ませんでした"_ec}, {"ます"_ec, "ません"_ec}, {"なかっ"_ec, ""_ec}, {"なく"_ec, ""_ec},
    {"ない"_ec, "る"_ec},           {"た"_ec, "なかった"_ec},   {"て"_ec, "ないで"_ec}, {"る"_ec, "ない"_ec},
};
constexpr std::pair<std::string_view, std::string_view> kPotential[] = {
    {"ます"_ec, "ません"_ec}, {"なかっ"_ec, ""_ec}, {"ない"_ec, "る"_ec}, {"る"_ec, "ない"_ec}, {"た"_ec, "なかった"_ec},
};

template <std::size_t N>
void ReplaceFirstOf(std::string& text, std::size_t at, const std::pair<std::string_view, std::string_view> (&rows)[N]) {
  // rest points into text and is stale once text is replaced, so the function returns at once.
  // Stopping there also keeps a later row from undoing the change, as ない to る followed by る to ない
  // would.
  std::string_view rest = std::string_view(text).substr(at);
  for (const auto& [from, to] : rows)
    if (rest.starts_with(from)) {
      text.replace(at, from.size(), to);
      return;
    }
}

}  // namespace

void ConstructNegative(Ending& e, bool verbEnding, int negationMode) {
  // After an adjective or adjectival word the negation is a ない that takes over the form the ending
  // asked for, while code 1 makes the predicate give く or で. 高けれ + ば thus becomes 高く + なければ.
  // negationMode makes no difference here.
  if (!verbEnding) {
    std::string_view prefix;
    switch (e.code) {
      case '0': prefix = "ないこと"_ec; break;
      case '1':
      case '9': prefix = "なく"_ec; break;
      case '2': prefix = "なかっ"_ec; break;
      case '5': prefix = "なけれ"_ec; break;
      case '8': prefix = "なくて"_ec; break;
      default: prefix = "ない"_ec; break;
    }
    e.text.insert(0, prefix);
    e.code = '1';
    return;
  }
  if (e.code == '7') {
    // させ and られ are both two kana, so one offset serves for either: させる keeps させ and its る becomes
    // ない. Code 7 stays, so RepairSeam still fits the result to the verb.
    if (e.text.starts_with("させ"_ec) || e.text.starts_with("られ"_ec)) ReplaceFirstOf(e.text, "させ"_ec.size(), kAfterVoice);
    return;
  }
  if (e.code == 'A') {
    ReplaceFirstOf(e.text, 0, kPotential);
    return;
  }
  // For ば with code 5, mode 1 gives なければ with code 0, as in 書か + なければ, and mode 2 gives code A, as
  // in 書け + なければ.
  for (const NegativeRow& row : kNegativeRows) {
    if (row.code != e.code || !e.text.starts_with(row.begins)) continue;
    e.text.replace(0, row.begins.size(), row.becomes);
    if (row.newCode == kAbilityOrZero)
      e.code = negationMode == 2 ? 'A' : '0';
    else if (row.newCode == 'M')
      e.code = negationMode == 2 ? 'A' : e.code;
    else if (row.newCode != kKeep)
      e.code = row.newCode;
    return;
  }
  // Codes 3, 4 and 6 never get here, because each has a row with an empty beginning.
  e.text.insert(0, "ない"_ec);
  e.code = '0';
}

void ChooseNegationAlternative(Ending& e, bool verbEnding, int negationMode) {
  // The text is the positive ending, then "$", a code letter and the negative, then perhaps the
  // same again for ability. A byte search is enough, since "$" lies below the range of trail bytes
  // in code page 932.
  const std::size_t first = e.text.find('$');
  if (negationMode == 0) {
    if (first != std::string::npos) e.text.resize(first);
    return;
  }
  std::size_t at = first;
  // With と$0ないと$Aないと, mode 1 takes code 0 and mode 2 code A, both with ないと. When there is only one
  // alternative, mode 2 uses that one.
  if (negationMode == 2 && first != std::string::npos) {
    const std::size_t second = e.text.find('$', first + 1);
    if (second != std::string::npos) at = second;
  }
  // A "$" that ends the text has no code letter after it: no alternative.
  if (at == std::string::npos || at + 1 >= e.text.size()) {
    if (first != std::string::npos) e.text.resize(first);
    ConstructNegative(e, verbEnding, negationMode);
    return;
  }
  e.code = e.text[at + 1];
  std::string alternative = e.text.substr(at + 2);
  // Drops a following alternative. Without a further "$", find gives npos and min keeps the full
  // size.
  alternative.resize(std::min(alternative.size(), alternative.find('$')));
  e.text = std::move(alternative);
}

// For example わ gives い, as in 買わない and 買いません. A row whose い cell is a gap counts as no match.
std::optional<std::string_view> IColumnOf(std::string_view kana) {
  for (const KanaRow& row : kFiveRows)
    if (row.a == kana && row.i != "　"_ec) return row.i;
  return std::nullopt;
}

namespace {

// The kana of a one-row verb's stem (食べ, でき, 見): its negative stem is
// its conjunctive stem.
bool IsOneRowStemKana(std::string_view kana) {
  for (const KanaRow& row : kFiveRows)
    if ((row.i == kana || row.e == kana) && kana != "　"_ec) return true;
  return false;
}

// 書かない + です gives 書きません: the kana before ない moves to the い
// column; 食べない + です gives 食べません, its kana staying; false when
// the kana lies in no row.
bool ShiftBeforeNai(std::string& joined, std::string_view nai) {
  // Callers must have checked that joined ends in ない, or this offset would wrap around or cut into
  // other text.
  const std::size_t at = joined.size() - "ない"_ec.size();
  if (at < 2) return false;
  const std::string_view before = std::string_view(joined).substr(at - 2, 2);
  auto i = IColumnOf(before);
  if (!i && !IsOneRowStemKana(before)) return false;
  // before views joined and must not be read after this change, while i views the constant table
  // and stays valid. One kana replaces another of the same size, so at still points to ない.
  if (i) joined.replace(at - 2, 2, *i);
  joined.replace(at, std::string::npos, nai);
  return true;
}

}  // namespace

void RepairSeam(const Predicate& p, std::string& joined, Ending& e) {
  if (p.kind == '8' && e.code == '7') {
    // する belongs here because code 7 already gave it さ: さ + される loses one さ. ずる is left out, as
    // its じ needs the full られる.
    if (p.type == '5' || (p.type == 's' && p.kept != "ず"_ec)) {
      // 書か + される gives 書かれる, 書か + させる gives 書かせる.
      if ((e.text.starts_with("さ"_ec) || e.text.starts_with("ら"_ec)) && e.text.size() >= 4) {
        std::string_view second = std::string_view(e.text).substr(2, 2);
        if (second == "し"_ec || second == "す"_ec || second == "れ"_ec || second == "せ"_ec) e.text.erase(0, 2);
      }
    } else if (p.type == '1' || p.type == 'k') {
      // 食べ + せる gives 食べさせる, 食べ + れる gives 食べられる.
      if (e.text.starts_with("し"_ec) || e.text.starts_with("す"_ec) || e.text.starts_with("せ"_ec))
        e.text.insert(0, "さ"_ec);
      else if (e.text.starts_with("れ"_ec))
        e.text.insert(0, "ら"_ec);
    }
    return;
  }
  // Only ぐ is voiced within class 1: 泳い + た becomes 泳いだ, but 書い + た stays. The connective made
  // without a code was voiced in InflectFiveRow.
  if (p.kind == '8' && e.code == '3' && p.type == '5' && (p.sound == '3' || (p.sound == '1' && p.kept == "ぐ"_ec))) {
    if (!ReplacePrefix(e.text, "て"_ec, "で"_ec)) ReplacePrefix(e.text, "た"_ec, "だ"_ec);
    return;
  }
  if (p.kind != 'd' || e.code != '7') return;
  const bool nai = EndsWith(joined, "ない"_ec);
  if (e.text == "です"_ec) {
    // An adjective that does not end in ない keeps です, as in 高いです.
    if (!nai || joined.size() < 4) return;
    if (p.type == 'a') {
      // The polite negative is split over the two words: ない + です becomes ありま + せん. In the past
      // form below, ません goes into joined whole, because the ending でした already carries the rest.
      joined.replace(joined.size() - 4, 4, "ありま"_ec);
      e.text = "せん"_ec;
    } else if (p.type == 'v' && joined.size() >= 6 && ShiftBeforeNai(joined, "ま"_ec)) {
      e.text = "せん"_ec;
    }
    return;
  }
  if (e.text != "でした"_ec || p.kept != "い"_ec) return;
  if (nai) {
    if (p.type == 'a')
      joined.replace(joined.size() - 4, 4, "ありません"_ec);
    else if (p.type == 'v' && joined.size() > 5)
      ShiftBeforeNai(joined, "ません"_ec);
    return;
  }
  if (EndsWith(joined, "いい"_ec) || !EndsWith(joined, "い"_ec)) return;
  // 高い + でした gives 高かったです.
  joined.replace(joined.size() - 2, 2, "かっ"_ec);
  e.text = "たです"_ec;
}

}  // namespace qvt::jgen
