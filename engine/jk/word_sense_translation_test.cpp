// Which sense of a word general written Japanese means, and words the core
// lexicon is expected to know, through the whole built pipeline. Each case
// is a sentence of its own with the Korean it must give.
#include "engine/jk/testdata/sentence_cases.h"

namespace qvt::jk {
namespace {

using test::SentenceCase;
using test::ExpectSentences;

// 他 before a noun is another one (다른); without a noun before it, 他に is
// what else there is; after a noun and の it stays besides (외).
TEST(WordSenses, HokaAsOtherElseOrBesides) {
  static constexpr SentenceCase kCases[] = {
      {"他の after a verb", "改革に関する他の法案も議論した。", "개혁에 관한 다른 법안도 논의했다."},
      {"他の after a noun and の", "日本の他の都市も調べた。", "일본의 다른 도시도 조사했다."},
      {"ほかの in kana", "ほかの国でも同じだ。", "다른 나라라도 같다."},
      {"他のこと", "他のことを考えた。", "다른 것을 생각했다."},
      {"その他の", "その他の問題もある。", "그 밖의 문제도 있다."},
      {"他に at the start", "他に方法はない。", "그 밖에 방법은 없다."},
      {"他には", "他には何もない。", "그 밖에는 아무것도 없다."},
      {"そのほかに", "そのほかに何かありますか。", "그 밖에 무엇인가 있습니까?"},
  };
  ExpectSentences(kCases);
}

}  // namespace
}  // namespace qvt::jk
