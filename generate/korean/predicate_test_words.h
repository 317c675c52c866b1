/*
 * Inflected Japanese words as ready-made constants, from which the rule tests build their
 * sentences. The rule pass picks its steps by these values, so one changed digit can make a rule
 * fire or stay silent in several tests at once. Some surfaces come twice because a parse can read
 * them in two ways, as with ない, と and で, and a test chooses the reading by choosing the constant.
 * Being inline, each word is one object shared by the test files that include the header.
 */
#pragma once
// Japanese words for the predicate rule tests, with the codes and Korean a
// dictionary would give them.
#include "generate/korean/engine_literal.h"
#include "generate/korean/test_support.h"

namespace qvt::kgen::test::words {

// Codes are group, entry, conjugation type and form, two digits each.
// Verbs (type 3 like 行く, 10 like ある, 1 like いる/書ける).
inline const Word kIku{"行く"_ec, "行く"_ec, "02010302", "가다"_ec, "1"};
// Form 07 is what the ません cases put before ませ; form 03, as in 行か, stands before せ or the suffix
// ない.
inline const Word kIki{"行き"_ec, "行く"_ec, "02010307", "가다"_ec, "1"};
inline const Word kIka{"行か"_ec, "行く"_ec, "02010303", "가다"_ec, "1"};
inline const Word kKakou{"書こう"_ec, "書く"_ec, "02010204", "쓰다"_ec, "1"};
// Stem and potential are one Korean text, so a negation has to split it into 쓸다 and 수 없다. 書け looks
// the same before ませ and ない, and form 07 serves for both.
inline const Word kKake{"書け"_ec, "書ける"_ec, "02010107", "쓸 수 있다"_ec, "1"};
// Only the potential ending, with its leading blank and no stem; kDekiru has the full 할 수 있다.
inline const Word kDekiPotential{"でき"_ec, "できる"_ec, "02010107", " 수 있다"_ec, "1"};
inline const Word kAri{"あり"_ec, "ある"_ec, "02011007", "있다"_ec, "1"};
inline const Word kAru{"ある"_ec, "ある"_ec, "02011002", "있다"_ec, "1"};
inline const Word kAtta{"あった"_ec, "ある"_ec, "02011008", "있다"_ec, "1"};
inline const Word kI{"い"_ec, "いる"_ec, "02010107", "있다"_ec, "1"};
inline const Word kWakari{"分かり"_ec, "分かる"_ec, "02011007", "알다"_ec, "1"};
inline const Word kShira{"知ら"_ec, "知る"_ec, "02011003", "알다"_ec, "1"};
inline const Word kIke{"いけ"_ec, "いける"_ec, "02010107", "되다"_ec, "1"};
// Group 06 with entry 02 is what the pass looks for when it joins する or できる; 学生 and 本 have entry
// 01.
inline const Word kBenkyou{"勉強"_ec, "勉強"_ec, "06020000", "공부"_ec};
inline const Word kShiMizen{"さ"_ec, "する"_ec, "02011603", "하다"_ec, "1"};
inline const Word kSuru{"する"_ec, "する"_ec, "02011602", "하다"_ec, "1"};
inline const Word kDekiru{"できる"_ec, "できる"_ec, "02010102", "할 수 있다"_ec, "3A"};
inline const Word kSaseru{"させる"_ec, "させる"_ec, "14070102", "시키다"_ec, "1"};
inline const Word kSe{"せ"_ec, "せる"_ec, "14070103", "게 하다"_ec, "1"};
inline const Word kRareru{"られる"_ec, "られる"_ec, "14070102", "받다"_ec, "1"};
// Adjectives and the copula.
inline const Word kTakai{"高い"_ec, "高い"_ec, "03001802", "높다"_ec, "3"};
inline const Word kTakakatta{"高かった"_ec, "高い"_ec, "03001807", "높다"_ec, "3"};
inline const Word kTakaku{"高く"_ec, "高い"_ec, "03001806", "높다"_ec, "3"};
inline const Word kShizukaDe{"静かで"_ec, "静かだ"_ec, "03002111", "조용하다"_ec, "3"};
inline const Word kShizukaDeari{"静かであり"_ec, "静かだ"_ec, "03002120", "조용하다"_ec, "3"};
inline const Word kShizukaJa{"静かじゃ"_ec, "静かだ"_ec, "03002113", "조용하다"_ec, "3"};
inline const Word kCopulaDe{"で"_ec, "だ"_ec, "04002511", "이다"_ec, "3"};
inline const Word kCopulaDeari{"であり"_ec, "だ"_ec, "04002518", "이다"_ec, "3"};
inline const Word kCopulaDeatte{"であって"_ec, "だ"_ec, "04002522", "이다"_ec, "3"};
inline const Word kAroU{"あろう"_ec, "ある"_ec, "02011004", "있다"_ec, "3AR"};
// Endings.
inline const Word kMase{"ませ"_ec, "ます"_ec, "14073103", "||", "30S"};
// The base form is ぬ, so the negation step is reached at ん as well, unless a rule has absorbed it
// first.
inline const Word kN{"ん"_ec, "ぬ"_ec, "05002710", "||"};
inline const Word kDeshita{"でした"_ec, "だ"_ec, "04002527", "||"};
inline const Word kNai{"ない"_ec, "ない"_ec, "03001802", "없다"_ec, "3"};
// Shares type 18 and form 02 with kNai; the group and the Korean, 지 않다 against 없다, tell the two
// apart.
inline const Word kNaiSuffix{"ない"_ec, "ない"_ec, "14051802", "지 않다"_ec, "30R"};
inline const Word kNakatta{"なかった"_ec, "ない"_ec, "14051807", "지 않다"_ec, "30R"};
inline const Word kNakute{"なくて"_ec, "ない"_ec, "14051810", "지 않다"_ec, "30R"};
inline const Word kNaide{"ないで"_ec, "ない"_ec, "14051812", "지 않다"_ec, "30R"};
inline const Word kHoshii{"ほしい"_ec, "ほしい"_ec, "03001802", "원하다"_ec, "3"};
inline const Word kMai{"まい"_ec, "まい"_ec, "05002602", "||"};
inline const Word kGozaimasu{"ございます"_ec, "ございます"_ec, "02013102", "있다"_ec, "50"};
inline const Word kGozaimase{"ございませ"_ec, "ございます"_ec, "02013103", "있다"_ec, "50"};
inline const Word kZonjimase{"存じませ"_ec, "存じます"_ec, "02013103", "알다"_ec, "1"};
inline const Word kZonjimasu{"存じます"_ec, "存じます"_ec, "02013102", "알다"_ec, "1"};
// Nouns, particles, punctuation.
inline const Word kGakusei{"学生"_ec, "学生"_ec, "06010000", "학생"_ec};
inline const Word kHito{"人"_ec, "人"_ec, "06010000", "사람"_ec};
inline const Word kHon{"本"_ec, "本"_ec, "06010000", "책"_ec};
inline const Word kSore{"それ"_ec, "それ"_ec, "07010000", "그것"_ec};
inline const Word kDe{"で"_ec, "で"_ec, "09010000", "에서"_ec};
inline const Word kDemo{"でも"_ec, "でも"_ec, "09020000", "라도"_ec};
inline const Word kJa{"じゃ"_ec, "じゃ"_ec, "09020000", "||"};
inline const Word kMo{"も"_ec, "も"_ec, "09020000", "도"_ec};
inline const Word kWa{"は"_ec, "は"_ec, "09020000", "|1은|0는"_ec};
inline const Word kGa{"が"_ec, "が"_ec, "09010000", "|1이|0가"_ec};
inline const Word kTo{"と"_ec, "と"_ec, "09030000", "고"_ec};
// 行かないといけない becomes an obligation with this と but not with kTo, which has entry 03 and Korean 고.
inline const Word kToParticle{"と"_ec, "と"_ec, "09010000", "와"_ec};
inline const Word kNa{"な"_ec, "な"_ec, "09040000", "||"};
inline const Word kKa{"か"_ec, "か"_ec, "09040000", "||"};
inline const Word kNe{"ね"_ec, "ね"_ec, "09040000", "||"};
inline const Word kYo{"よ"_ec, "よ"_ec, "09040000", "||"};
inline const Word kPeriod{"。"_ec, "。"_ec, "01010000", "."};

}  // namespace qvt::kgen::test::words
