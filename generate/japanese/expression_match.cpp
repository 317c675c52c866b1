/*
 * Lays the lines of an expression over consecutive sentence words with the keyed line on a given
 * word, then closes the gaps left by missing optional words. Matching works outward from the keyed
 * word, first forward and then backward, and returns positions without touching the sentence.
 * Applying needs those positions together with the same lines, and overwrites the Japanese and the
 * form.
 */
#include "generate/japanese/expression_match.h"

#include <charconv>

#include "generate/japanese/word_classes.h"

namespace qvt::jgen {

namespace {

bool ClassMatches(int wanted, const JapaneseWord& w) {
  if (w.wordClass == wanted) return true;
  switch (wanted) {
    case 97: return IsParticleClass(w.wordClass);
    case 98: return IsAuxiliaryGroup(w.wordClass);
    case 99: return IsAdnominalGroup(w.wordClass);
    default: return false;
  }
}

std::optional<int> Number(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters make the number invalid, and an invalid class condition fails instead of
  // being ignored.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool ClassConditionHolds(std::string_view condition, const JapaneseWord& w) {
  if (condition.empty()) return true;
  if (condition[0] == 'M') {
    auto m = Number(condition.substr(1));
    // "M1503" asks for class 15 (1503 / 100) and subclass 3 (1503 % 100).
    return m && ClassMatches(*m / 100, w) && w.subClass == *m % 100;
  }
  auto g = Number(condition);
  return g && ClassMatches(*g, w);
}

bool IsOptional(const ExpressionLine& line) { return !line[4].empty() && line[4][0] == 'S'; }

}  // namespace

bool MeetsExpressionLine(const JapaneseWord& w, const ExpressionLine& line) {
  if (!line[0].empty()) {
    if (w.expressionKey.view() != line[0]) return false;
  } else if (!line[1].empty() && w.korean.view() != line[1]) {
    return false;
  }
  if (!ClassConditionHolds(line[2], w)) return false;
  if (!line[3].empty() && w.marker.at(0) != line[3][0]) return false;
  return true;
}

std::optional<ExpressionPlacement> MatchExpression(const JapaneseSentence& s, int a, int keyed,
                                                   std::span<const ExpressionLine> lines) {
  const int n = static_cast<int>(lines.size());
  if (n < 1 || n > kMaxExpressionWords || keyed < 0 || keyed >= n) return std::nullopt;
  std::array<int, kMaxExpressionWords> place{};
  std::array<bool, kMaxExpressionWords> absent{};
  for (int i = 0; i < n; ++i) place[i] = a + i - keyed;
  // A place outside the sentence counts as a failure, so an optional word can also be dropped at
  // the sentence's edge.
  auto fails = [&](int i) {
    return !absent[i] && !(s.inside(place[i]) && MeetsExpressionLine(s.word(place[i]), lines[i]));
  };

  // Forward from the keyed word: a failing word is forgiven by dropping the
  // nearest optional word at or before it, which pulls the words after it
  // one place back.
  for (int from = keyed; from < n;) {
    int j = from;
    while (j < n && !fails(j)) ++j;
    if (j == n) break;
    if (j == keyed) return std::nullopt;
    int m = j;
    while (m > keyed && (absent[m] || !IsOptional(lines[m]))) --m;
    if (m == keyed) return std::nullopt;
    absent[m] = true;
    for (int t = m + 1; t < n; ++t) --place[t];
    from = m + 1;
  }
  // Backward from the word before the keyed one, the same in mirror image.
  for (int from = keyed - 1; from >= 0;) {
    int j = from;
    while (j >= 0 && !fails(j)) --j;
    if (j < 0) break;
    int m = j;
    while (m < keyed && (absent[m] || !IsOptional(lines[m]))) ++m;
    if (m == keyed) return std::nullopt;
    absent[m] = true;
    for (int t = 0; t < m; ++t) ++place[t];
    from = m - 1;
  }

  ExpressionPlacement out;
  out.words = n;
  // 0 can mean missing because sentence words are counted from 1.
  for (int i = 0; i < n; ++i) out.position[i] = absent[i] ? 0 : place[i];
  return out;
}

void ApplyExpression(JapaneseSentence& s, const ExpressionPlacement& placement, std::span<const ExpressionLine> lines) {
  for (int i = 0; i < placement.words && i < static_cast<int>(lines.size()); ++i) {
    const int p = placement.position[i];
    // A line without Japanese leaves the form alone too; field 7 counts only together with field
    // 6.
    if (p == 0 || !s.inside(p) || lines[i][5].empty()) continue;
    JapaneseWord& w = s.word(p);
    if (lines[i][5] == "||")
      w.japanese.clear();
    else
      w.japanese.assign(lines[i][5]);
    w.form.assign(lines[i][6]);
  }
}

}  // namespace qvt::jgen
