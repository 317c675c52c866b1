// Auxiliary verbs and compound expressions whose Korean is not the sum of
// their parts: an auxiliary after the 連用形 becomes an adverb before the
// main verb (言い合う: 서로 말하다), te-form auxiliaries, the causative, the
// quotation と言う, たいと思う, and the formal nouns 上, ところ, よう, ばかり.
//
// "Absorbing" m+1 into m moves the auxiliary's inflection onto the main
// verb and leaves the auxiliary printing nothing. An adverb goes into the
// prefix of the start of the predicate (the サ変名詞 before する), so that it
// is printed before the whole verb.
#include <initializer_list>
#include <string_view>

#include "generate/korean/code_set.h"
#include "generate/korean/engine_literal.h"
#include "generate/korean/korean_sentence.h"
#include "generate/korean/slot_edits.h"

namespace qvt::kgen {
namespace {

// The first two characters of the Korean word code: class and subclass.
void SetCodeHead(KoreanSentence& s, int k, char c0, char c1) {
  edit::CodeChar(s, k, 0, c0);
  edit::CodeChar(s, k, 1, c1);
}

void Absorb(KoreanSentence& s, int into, int k) {
  if (Slot* main = edit::At(s, into)) main->conjForm = s.At(k).conjForm;
  edit::State(s, k, kStateAbsorbed);
}

// Korean text and code of `from` copied onto `to`.
void CopyKoreanAndCode(KoreanSentence& s, int to, int from) {
  if (Slot* t = edit::At(s, to)) {
    t->korean = s.At(from).korean;
    t->korCode = s.At(from).korCode;
  }
}

// Korean text of `from` and the first two characters of its code.
void TakeKoreanAndCodeHead(KoreanSentence& s, int to, int from) {
  edit::Korean(s, to, s.At(from).korean.view());
  SetCodeHead(s, to, s.At(from).korCode.at(0), s.At(from).korCode.at(1));
}

}  // namespace

void KoreanSentence::ApplyRequestAfterNoun(int m) {
  if (!MorphemeIs(m, "下さる"_ec) && !MorphemeIs(m, "くださる"_ec) && !MorphemeIs(m, "頂く"_ec) &&
      !MorphemeIs(m, "いただく"_ec))
    return;
  const Slot& noun = At(m - 1);
  if (noun.posGroup.at(0) == '6' && noun.posEntry.at(0) == '2' && noun.ruleState == kStateOpen)
    edit::AppendKorean(*this, m - 1, "해"_ec);
}

void KoreanSentence::ApplyTaruAdjectiveSuru(int m) {
  if (At(m).conjType != "24" || !MorphemeIs(m + 1, "する"_ec)) return;
  if (MorphemeReadingIs(m + 1, "して"_ec)) {
    edit::State(*this, m + 1, kStateAbsorbed);
  } else if (MorphemeReadingIs(m + 1, "した"_ec)) {
    edit::State(*this, m + 1, kStateAbsorbed);
    if (Slot* s = edit::At(*this, m)) s->conjForm.assign("2");
  }
}

void KoreanSentence::ApplyQuotation(int m) {
  if (At(m).posGroup != "6" && At(m).posGroup != "14") return;
  if (!MorphemeReadingIs(m + 1, "と"_ec)) return;
  if (!MorphemeIs(m + 2, "いう"_ec) && !MorphemeIs(m + 2, "言う"_ec) && !MorphemeIs(m + 2, "申す"_ec) &&
      !MorphemeIs(m + 2, "もうす"_ec))
    return;
  // …といった before a noun or an unknown word lists examples; it is no quotation.
  if (MorphemeReadingIs(m + 2, "いった"_ec) && InCodeSet("|6|15|", At(m + 3).posGroup.view())) return;
  edit::Korean(*this, m + 1, "|1이라고|0라고"_ec);
  edit::State(*this, m + 1, kStateFixed);
  edit::Korean(*this, m + 2, "하다"_ec);
}

void KoreanSentence::ApplyWishWithOmou(int m) {
  if (!MorphemeReadingIs(m, "たい"_ec) || !MorphemeReadingIs(m + 1, "と"_ec)) return;
  if (!MorphemeIs(m + 2, "思う"_ec) && !MorphemeIs(m + 2, "おもう"_ec)) return;
  JoinPhraseAt(m + 2);
  if (MorphemeIs(m + 3, "いる"_ec) && (At(m + 2).surface == "思って"_ec || At(m + 2).surface == "おもって"_ec)) {
    CopyKoreanAndCode(*this, m + 3, m);
    edit::State(*this, m + 3, kStateFixed);
    edit::State(*this, m + 2, kStateAbsorbed);
  } else {
    CopyKoreanAndCode(*this, m + 2, m);
    edit::State(*this, m + 2, kStateFixed);
  }
  edit::State(*this, m, kStateAbsorbed);
  edit::State(*this, m + 1, kStateAbsorbed);
}

void KoreanSentence::ApplyUe(int m) {
  if (!MorphemeReadingIs(m, "うえ"_ec) && !MorphemeReadingIs(m, "上"_ec)) return;
  if (MorphemeHasForm(m, "6", "9") && IsTerminalForm(m - 1)) edit::Korean(*this, m, "동시"_ec);
  if (IsVerbPastForm(m - 1)) edit::Korean(*this, m, At(m + 1).surface == "は"_ec ? "이상"_ec : "뒤"_ec);
}

void KoreanSentence::ApplyBakari(int m) {
  if (!IsVerbPastForm(m - 1) || !MorphemeIs(m, "ばかりだ"_ec)) return;
  const int phrase = At(m).phrase;
  const int first = phrase > 0 ? At(phrase).firstMorpheme : 0;
  std::string_view form = At(m).conjForm.view();
  if (InCodeSet("|2|9|17|22|", form)) {
    edit::Prefix(*this, first, "막 "_ec);
    edit::State(*this, m, kStateAbsorbed);
  } else if (InCodeSet("|27|30|", form)) {
    edit::Prefix(*this, first, "막 "_ec);
    edit::Class(*this, m, 'D');
    edit::State(*this, m, kStateSet);
    edit::Korean(*this, m, "습니다"_ec);
  } else if (MorphemeReadingIs(m, "ばかりの"_ec)) {
    edit::Prefix(*this, first, "막 "_ec);
    edit::State(*this, m, kStateAbsorbed);
    edit::Class(*this, m + 1, 'Q');
  } else if (MorphemeReadingIs(m, "ばかりに"_ec)) {
    edit::Class(*this, m, 'Q');
    edit::State(*this, m, kStateSet);
    edit::Korean(*this, m, " 탓으로"_ec);
  }
}

void KoreanSentence::ApplyYouni(int m) {
  if (!MorphemeReadingIs(m, "よう"_ec) || !MorphemeIs(m, "よう"_ec)) return;
  if (IsVerbBaseForm(m - 1) || (IsAdjectiveType(m - 1) && At(m - 1).conjForm == "2")) {
    edit::Korean(*this, m, "도록"_ec);
    edit::Class(*this, m, 'R');
    JoinPhraseAt(m);
  }
}

void KoreanSentence::ApplyTokoro(int m) {
  if (MorphemeReadingIs(m, "ところ"_ec) && IsVerbPastForm(m - 1)) edit::Korean(*this, m, "바"_ec);
}

void KoreanSentence::ApplyAuxiliaryAfterRenyou(int m) {
  if (!IsVerbRenyouForm(m)) return;
  const int start = PredicateStart(m);
  auto adverb = [&](std::string_view text) { edit::AppendPrefix(*this, start, text); };
  auto base = [&](int k, std::initializer_list<std::string_view> forms) {
    for (std::string_view f : forms)
      if (MorphemeIs(k, f)) return true;
    return false;
  };
  auto joinFollowingPhrase = [&] {
    int p = PhraseStartingAt(m + 1);
    if (p != 0 && (At(m + 2).posGroup == "1" || At(p).lastMorpheme == m + 1)) slot(p).joinPrev = 1;
  };

  if (base(m + 1, {"合う"_ec, "あう"_ec})) {
    adverb("서로 "_ec);
    Absorb(*this, m, m + 1);
  }
  if (base(m + 1, {"過ぎる"_ec, "すぎる"_ec})) {
    adverb("지나치게 "_ec);
    Absorb(*this, m, m + 1);
    if (MorphemeReadingIs(m + 2, "で"_ec)) {
      edit::Class(*this, m + 2, 'Y');
      edit::Korean(*this, m + 2, "서"_ec);
      edit::State(*this, m + 2, kStateFixed);
    }
  }
  if (base(m + 1, {"終わる"_ec, "おわる"_ec})) {
    adverb("마저 "_ec);
    Absorb(*this, m, m + 1);
  }
  if (base(m + 1, {"続ける"_ec, "つづける"_ec})) {
    // Not through the predicate start: the adverb goes before the noun only
    // when the verb is する after a サ変名詞.
    if (!MorphemeIs(m, "する"_ec)) edit::AppendPrefix(*this, m, "계속해서 "_ec);
    else if (MorphemeHasForm(m - 1, "6", "2")) edit::AppendPrefix(*this, m - 1, "계속해서 "_ec);
    else edit::AppendPrefix(*this, m, "계속"_ec);
    Absorb(*this, m, m + 1);
  }
  if (base(m + 1, {"急ぐ"_ec, "いそぐ"_ec})) {
    adverb("서두르게 "_ec);
    Absorb(*this, m, m + 1);
    joinFollowingPhrase();
  }
  if (base(m + 1, {"始める"_ec, "はじめる"_ec})) edit::Class(*this, m + 1, 'N');
  if (base(m + 1, {"つける"_ec})) {
    adverb("자주 "_ec);
    Absorb(*this, m, m + 1);
  }
  if (base(m + 1, {"きる"_ec, "切る"_ec})) {
    adverb("끝까지 "_ec);
    Absorb(*this, m, m + 1);
  }
  if (MorphemeReadingIs(m + 1, "つけ"_ec) && MorphemeReadingIs(m + 2, "の"_ec)) {
    adverb("자주 "_ec);
    edit::Class(*this, m + 3, 'P');
    edit::State(*this, m + 1, kStateAbsorbed);
    edit::State(*this, m + 2, kStateAbsorbed);
  }
  if (MorphemeReadingIs(m + 1, "つつ"_ec) && MorphemeIs(m + 2, "ある"_ec)) {
    edit::State(*this, m + 1, kStateAbsorbed);
    edit::Code(*this, m + 2, "3AG");
    edit::Korean(*this, m + 2, "있다"_ec);
  }
  if (base(m + 1, {"尽くす"_ec, "つくす"_ec})) {
    adverb("다 "_ec);
    Absorb(*this, m, m + 1);
  }
  if (base(m + 1, {"きれる"_ec})) {
    adverb("전부 "_ec);
    edit::Code(*this, m + 1, "3AL");
    edit::Korean(*this, m + 1, " 수 있다"_ec);
  }
  if (base(m + 1, {"詰める"_ec, "つめる"_ec})) {
    adverb("꼬박 "_ec);
    Absorb(*this, m, m + 1);
    joinFollowingPhrase();
  }
  if (MorphemeReadingIs(m + 1, "たい"_ec) && MorphemeIs(m + 2, "放題だ"_ec)) {
    adverb("마음대로 "_ec);
    TakeKoreanAndCodeHead(*this, m + 2, m);
    edit::State(*this, m, kStateAbsorbed);
    JoinPhraseAt(m + 2);
  }
  if (base(m + 1, {"放題だ"_ec})) {
    adverb("마음대로 "_ec);
    TakeKoreanAndCodeHead(*this, m + 1, m);
    edit::State(*this, m, kStateAbsorbed);
    JoinPhraseAt(m + 1);
  }
}

void KoreanSentence::ApplyExcessAfterAdjective(int m) {
  if (!IsAdjectiveStem(m)) return;
  if (!MorphemeIs(m + 1, "過ぎる"_ec) && !MorphemeIs(m + 1, "すぎる"_ec)) return;
  edit::AppendPrefix(*this, m, "지나치게 "_ec);
  if (Slot* s = edit::At(*this, m)) {
    const Slot& excess = At(m + 1);
    s->conjForm = excess.conjForm;
    s->conjType = excess.conjType;
    s->posGroup = excess.posGroup;
    s->posEntry = excess.posEntry;
  }
  edit::State(*this, m + 1, kStateAbsorbed);
}

void KoreanSentence::ApplyTeAuxiliary(int m) {
  if (!IsVerbTeForm(m)) return;
  if (MorphemeIs(m + 1, "いる"_ec) && MorphemeIs(m + 2, "ない"_ec)) {
    edit::Korean(*this, m + 2, "지 않고 있다"_ec);
    edit::Code(*this, m + 2, "3AR");
    edit::State(*this, m + 1, kStateAbsorbed);
  }
  if (MorphemeIs(m + 1, "は"_ec)) {
    edit::Class(*this, m + 1, 'Y');
    edit::Korean(*this, m + 1, "서는"_ec);
    edit::State(*this, m + 1, kStateFixed);
    ApplyObligation(m + 2);
  }
  if (MorphemeIs(m + 1, "も"_ec)) {
    edit::Class(*this, m + 1, 'Y');
    edit::Korean(*this, m + 1, "도"_ec);
    edit::State(*this, m + 1, kStateFixed);
    ApplyObligation(m + 2);
  }
  if (MorphemeIs(m + 1, "やる"_ec)) Absorb(*this, m, m + 1);
  if (MorphemeIs(m + 1, "欲しい"_ec) || MorphemeIs(m + 1, "ほしい"_ec)) {
    edit::Korean(*this, m + 1, "주었으면 싶다"_ec);
    SetCodeHead(*this, m + 1, '3', '0');
    edit::Class(*this, m + 1, 'Y');
  }
  if ((MorphemeReadingIs(m + 1, "やま"_ec) || MorphemeReadingIs(m + 1, "止ま"_ec)) && MorphemeIs(m + 2, "ない"_ec)) {
    edit::Class(*this, m + 1, 'Y');
    edit::Korean(*this, m + 1, "마"_ec);
    edit::State(*this, m + 1, kStateSet);
  }
  if (MorphemeIs(m + 1, "いただける"_ec) || MorphemeIs(m + 1, "頂ける"_ec)) {
    edit::Code(*this, m + 1, "3AY");
    edit::Korean(*this, m + 1, "주실 수 있다"_ec);
  }
  if (MorphemeReadingIs(m + 1, "みな"_ec)) {
    edit::Korean(*this, m + 1, "보세요"_ec);
    edit::Class(*this, m + 1, 'Y');
    edit::State(*this, m + 1, kStateFixed);
    if (MorphemeReadingIs(m + 2, "よ"_ec)) edit::State(*this, m + 2, kStateAbsorbed);
  }
  if (MorphemeIs(m + 1, "あげる"_ec) || MorphemeIs(m + 1, "上げる"_ec)) {
    edit::Class(*this, m + 1, 'Y');
    edit::Korean(*this, m + 1, "드리다"_ec);
    SetCodeHead(*this, m + 1, '1', '0');
  }
  if (MorphemeIs(m + 1, "もらえる"_ec) || MorphemeIs(m + 1, "貰える"_ec)) {
    edit::Class(*this, m + 1, 'Y');
    edit::Korean(*this, m + 1, "주시다"_ec);
    SetCodeHead(*this, m + 1, '1', '0');
  }
}

void KoreanSentence::ApplyCausative(int m) {
  if (!IsVerbMizenForm(m)) return;
  if (!MorphemeIs(m + 1, "せる"_ec) && !MorphemeIs(m + 1, "させる"_ec)) return;
  if (At(m).korean.size() < 4) return;
  if (!At(m).korean.view().ends_with("하다"_ec)) {
    if (MorphemeIs(m + 2, "ない"_ec)) {
      // 行かせない: V지 못하게 하다.
      edit::Korean(*this, m + 2, "하게 하다"_ec);
      edit::AppendPrefix(*this, m + 2, "지 못"_ec);
      edit::Code(*this, m + 2, "10R");
      edit::State(*this, m + 1, kStateAbsorbed);
    } else if (MorphemeIs(m + 2, "られる"_ec)) {
      CopyKoreanAndCode(*this, m + 2, m + 1);
      edit::State(*this, m + 2, kStateFixed);
      edit::Korean(*this, m + 1, "지다"_ec);
      edit::Class(*this, m + 1, 'Y');
      edit::State(*this, m + 1, kStateFixed);
      SetCodeHead(*this, m + 1, '1', '0');
    }
  } else {
    edit::Class(*this, m + 1, 'h');
    edit::Korean(*this, m + 1, "시키다"_ec);
    if (MorphemeIs(m + 2, "られる"_ec)) {
      edit::Korean(*this, m + 2, "지다"_ec);
      edit::Class(*this, m + 2, 'Y');
      edit::State(*this, m + 2, kStateFixed);
      SetCodeHead(*this, m + 2, '1', '0');
    }
  }
}

void KoreanSentence::ApplyNaAdjectiveWish(int m) {
  if (!IsNaAdjectiveDeatteForm(m)) return;
  if (!MorphemeIs(m + 1, "欲しい"_ec) && !MorphemeIs(m + 1, "ほしい"_ec)) return;
  edit::Korean(*this, m + 1, "주었으면 싶다"_ec);
  edit::Class(*this, m + 1, 'Y');
  edit::CodeChar(*this, m + 1, 0, '3');
}

void KoreanSentence::ApplyToSuru(int m) {
  if (!IsNaAdjectiveStem(m)) return;
  if (!MorphemeReadingIs(m + 1, "と"_ec) || !MorphemeIs(m + 2, "する"_ec)) return;
  edit::Class(*this, m + 1, 'L');
  edit::Korean(*this, m + 1, " 줄"_ec);
  if (!EndsWithHada(m)) return;
  JoinPhraseAt(m + 2);
  edit::State(*this, m + 1, kStateAbsorbed);
  edit::Class(*this, m + 2, 'h');
  edit::CodeChar(*this, m + 2, 0, '3');
  if (MorphemeIs(m + 3, "ない"_ec) || MorphemeIs(m + 3, "無い"_ec)) edit::CodeChar(*this, m + 3, 0, '3');
}

}  // namespace qvt::kgen
