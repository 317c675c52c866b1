#include "engine/jk/phrase_transfer_jk.h"

#include <algorithm>
#include <optional>

#include "engine/common/fixed_field.h"
#include "engine/jk/analysis/pos_groups_jk.h"

namespace qvt::jk {
namespace {

// Adverbs and adverbial adjectives that may stand between the object and
// its verb (影響を大きく及ぼす, 写真をよく撮る); more, and the verb is most
// often not the one the noun goes with.
constexpr std::size_t kMaxAdverbials = 3;
// Every character of the analysed text is two bytes. A noun ending in a
// phrase's noun counts from two characters on: one would take 手を出す
// out of 選手を出す.
constexpr std::size_t kCharBytes = 2;
constexpr std::size_t kShortestNounEnd = 2 * kCharBytes;

constexpr std::string_view kWo = "\x82\xf0";  // を
constexpr std::string_view kGa = "\x82\xaa";  // が
constexpr std::string_view kNi = "\x82\xc9";  // に
constexpr std::string_view kNothing = "||";
constexpr std::string_view kCaseParticles[] = {kWo, kGa, kNi};
// The case particles a focus particle stands in place of: Japanese keeps
// the に of a phrase before one (風邪にはかからない), and まで alone after
// a noun is most often a place reached.
constexpr std::string_view kReplacedParticles[] = {kWo, kGa};

// A focus particle and what Korean adds in its place to a particle it
// follows (에는, 에도).
struct Focus {
  std::string_view japanese;
  std::string_view korean_after_particle;
};
constexpr Focus kFocusParticles[] = {
    {"\x82\xcd", "\x8a\xc0"},                          // は 는
    {"\x82\xe0", "\x8b\x54"},                          // も 도
    {"\x82\xb3\x82\xa6", "\x91\x55\x91\xf5"},          // さえ 조차
    {"\x82\xdc\x82\xc5", "\x89\x8e\x91\x96"},          // まで 까지
};

// The Korean of the object and the subject, which a focus particle
// replaces rather than follows (眼鏡は 안경은, not 안경을은).
constexpr std::string_view kStructuralKorean[] = {
    "\x7c\x31\x90\xb9\x7c\x30\x8c\xa4",  // |1을|0를
    "\x7c\x31\x90\xca\x7c\x30\x88\x9f",  // |1이|0가
    "\x90\xb9", "\x8c\xa4", "\x90\xca", "\x88\x9f",  // 을 를 이 가
};

bool IsParticle(const PhraseWord_JK& w) { return w.major == kParticleGroup && !w.compound_part; }

const Focus* FocusOf(const PhraseWord_JK& w) {
  if (!IsParticle(w)) return nullptr;
  for (const Focus& f : kFocusParticles)
    if (w.stem == f.japanese) return &f;
  return nullptr;
}

bool IsCaseParticle(const PhraseWord_JK& w) {
  return IsParticle(w) && std::ranges::find(kCaseParticles, w.stem) != std::end(kCaseParticles);
}

bool IsStructural(std::string_view korean) {
  return std::ranges::find(kStructuralKorean, korean) != std::end(kStructuralKorean);
}

// `korean` with `suffix` after it, after each of its alternatives when it
// is a list of them (|1으로|0로 and 는: |1으로는|0로는); nothing when the
// field cannot hold it.
std::optional<std::string> FollowedBy(std::string_view korean, std::string_view suffix) {
  std::string out;
  if (!korean.starts_with('|')) {
    out.assign(korean).append(suffix);
  } else {
    for (std::size_t at = 0; at < korean.size();) {
      std::size_t end = korean.find('|', at + 1);
      if (end == std::string_view::npos) end = korean.size();
      const std::string_view alternative = korean.substr(at, end - at);
      out.append(alternative);
      if (alternative.size() > 1) out.append(suffix);
      at = end;
    }
  }
  if (out.size() >= sizeof Translation_JK{}.Korean) return std::nullopt;
  return out;
}

Translation_JK WithKorean(Translation_JK t, std::string_view korean) {
  engine::set_field_text(t.Korean, korean);
  return t;
}

// The word's own translation with `korean` in its place.
PhraseChoice_JK OwnWithKorean(std::size_t word, std::string_view korean) {
  PhraseChoice_JK choice{word, 0, WithKorean({}, korean)};
  choice.own_with_korean = true;
  return choice;
}

bool JoinedToTheNoun(const Translation_JK& verb) {
  return engine::field_text(verb.Attributes).find('X') != std::string_view::npos;
}

// The words around one verb that a phrase may span.
struct PhraseSpan {
  std::size_t noun = 0;
  std::optional<std::size_t> case_particle;
  std::optional<std::size_t> focus_particle;
  const Focus* focus = nullptr;
  std::size_t adverbials = 0;
};

std::optional<PhraseSpan> SpanBefore(std::span<const PhraseWord_JK> words, std::size_t verb) {
  PhraseSpan span;
  std::size_t k = verb;
  while (k > 0 && !words[k - 1].compound_part && span.adverbials < kMaxAdverbials) {
    if (words[k - 1].adverbial) {
      --k;
    } else if (k > 1 && words[k - 1].adverbial_suffix && words[k - 2].noun && !words[k - 2].compound_part) {
      k -= 2;
    } else {
      break;
    }
    ++span.adverbials;
  }
  if (k > 0 && (span.focus = FocusOf(words[k - 1])) != nullptr) span.focus_particle = --k;
  if (k > 0 && IsCaseParticle(words[k - 1])) span.case_particle = --k;
  if (!span.case_particle && !span.focus_particle) return std::nullopt;
  if (k == 0 || !words[k - 1].noun || words[k - 1].compound_part) return std::nullopt;
  span.noun = k - 1;
  return span;
}

// The choices a phrase makes over `span`; empty when the phrase cannot be
// said across it.
std::vector<PhraseChoice_JK> ChoicesOf(const StoredPhrase_JK& phrase, const PhraseSpan& span, bool whole_noun,
                                       std::size_t verb, std::size_t reading) {
  const std::string_view noun_korean = engine::field_text(phrase.noun_translation.Korean);
  const std::string_view particle_korean = engine::field_text(phrase.particle_translation.Korean);
  // Korean that says the whole with one verb has no noun to stand as a
  // topic, nor one to keep apart from the rest of a longer noun.
  if (noun_korean == kNothing && (span.focus || !whole_noun)) return {};
  // A verb written joined to the noun (무시하다) cannot have a word between.
  if (JoinedToTheNoun(phrase.verb_translation) && (span.focus || span.adverbials > 0 || !whole_noun)) return {};

  std::vector<PhraseChoice_JK> choices;
  if (whole_noun) choices.push_back({span.noun, 0, phrase.noun_translation});
  if (span.focus) {
    if (IsStructural(particle_korean)) {
      // 眼鏡はかける 안경은 쓰다: the focus particle's own Korean, and
      // nothing for a case particle before it (電話には出ない 전화는 받지 않는다).
      if (span.case_particle)
        choices.push_back({*span.case_particle, 0, WithKorean(phrase.particle_translation, kNothing)});
    } else if (span.case_particle) {
      // 風邪にはかからない 감기에는: the phrase's particle, then the focus.
      choices.push_back({*span.case_particle, 0, phrase.particle_translation});
    } else {
      const std::optional<std::string> joined = FollowedBy(particle_korean, span.focus->korean_after_particle);
      if (!joined) return {};
      choices.push_back(OwnWithKorean(*span.focus_particle, *joined));
    }
  } else {
    choices.push_back({*span.case_particle, 0, phrase.particle_translation});
  }
  choices.push_back({verb, reading, phrase.verb_translation});
  return choices;
}

}  // namespace

void FindObjectVerbPhrases(std::span<const PhraseWord_JK> words, const PhraseLookup_JK& lookup,
                           std::vector<PhraseChoice_JK>& choices) {
  std::vector<StoredPhrase_JK> phrases;
  std::string key;
  for (std::size_t v = 0; v < words.size(); ++v) {
    const PhraseWord_JK& verb = words[v];
    if (verb.major != kVerbGroup || verb.compound_part || verb.verb_readings.empty()) continue;
    const std::optional<PhraseSpan> span = SpanBefore(words, v);
    if (!span) continue;
    const std::span<const std::string_view> particles =
        span->case_particle ? std::span<const std::string_view>(&words[*span->case_particle].stem, 1)
                            : std::span<const std::string_view>(kReplacedParticles);

    // The whole noun first, then its ends from the longest.
    const std::string_view noun = words[span->noun].stem;
    std::vector<PhraseChoice_JK> found;
    for (std::size_t cut = 0; found.empty() && cut < noun.size(); cut += kCharBytes) {
      if (cut > 0 && noun.size() - cut < kShortestNounEnd) break;
      const std::string_view noun_end = noun.substr(cut);
      for (std::string_view particle : particles) {
        for (const VerbReading_JK& reading : verb.verb_readings) {
          key.assign(noun_end).append(particle).append(reading.stem);
          phrases.clear();
          lookup(key, phrases);
          for (const StoredPhrase_JK& p : phrases) {
            if (p.noun != noun_end || p.particle != particle || p.verb_stem != reading.stem ||
                p.verb_type != reading.conj_type)
              continue;
            found = ChoicesOf(p, *span, cut == 0, v, reading.reading);
            if (!found.empty()) break;
          }
          if (!found.empty()) break;
        }
        if (!found.empty()) break;
      }
    }
    choices.insert(choices.end(), found.begin(), found.end());
  }
}

}  // namespace qvt::jk
