"""Tests of the Korean spelling rules of katakana loanwords and names."""

import os
import unittest

import jkmain_sources as js
from loanword_spelling import katakana_to_hangul

LOANWORDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'loanwords.tsv')


class LoanwordSpellingTest(unittest.TestCase):
    def check(self, cases):
        for word, korean in cases:
            with self.subTest(word=word):
                self.assertEqual(katakana_to_hangul(word), korean)

    def test_long_vowels(self):
        # Not written, except エー as 에이 and a closing -er as 어 / 워.
        self.check([('ゲーム', '게임'), ('ボール', '볼'), ('ケーキ', '케이크'), ('ハイウエー', '하이웨이'),
                    ('センター', '센터'), ('ペーパー', '페이퍼'), ('ドライヤー', '드라이어'),
                    ('タワー', '타워'), ('パーティー', '파티'), ('カー', '카'), ('バー', '바'),
                    ('ツール', '툴')])

    def test_small_tsu_closes_a_syllable_before_a_stop(self):
        # ッ + ク/プ/ト at the end or before a consonant is ㄱ/ㅂ/ㅅ; before a
        # vowel of its own, or before another consonant, it is not written.
        self.check([('ネット', '넷'), ('ロボット', '로봇'), ('スキップ', '스킵'), ('トップ', '톱'),
                    ('ショップ', '숍'), ('キック', '킥'), ('デッキ', '덱'), ('ネットワーク', '네트워크'),
                    ('キッチン', '키친'), ('ポケット', '포켓'), ('ファックス', '팩스')])

    def test_sounds_japanese_lacks(self):
        self.check([('パーティー', '파티'), ('ディナー', '디너'), ('ディスク', '디스크'),
                    ('ファイル', '파일'), ('フィルター', '필터'), ('フェスティバル', '페스티벌'),
                    ('フォーク', '포크'), ('ヴァイオリン', '바이올린'), ('ヴェール', '베일'),
                    ('ヴォーカル', '보컬'), ('ウイスキー', '위스키'), ('ウエスト', '웨스트'),
                    ('ツイスト', '트위스트'), ('スイッチ', '스위치'), ('クイズ', '퀴즈')])

    def test_closing_consonants(self):
        # ン before ㅂ/ㅍ/ㅁ is ㅁ, before ㄱ/ㅋ and in -ng ㅇ; ク, ト, プ, ス that
        # close the source word take ㅡ, ク and プ after a short vowel are finals.
        self.check([('シャンプー', '샴푸'), ('メンバー', '멤버'), ('リンク', '링크'), ('キング', '킹'),
                    ('マーケティング', '마케팅'), ('シングル', '싱글'), ('インフラ', '인프라'),
                    ('ピンク', '핑크'), ('テスト', '테스트'), ('ディスク', '디스크'),
                    ('コンセプト', '콘셉트'), ('タクシー', '택시'), ('スポーツ', '스포츠'),
                    ('トマト', '토마토'), ('ホワイトハウス', '화이트하우스'),
                    ('ソフトウェア', '소프트웨어'), ('タイムアウト', '타임아웃')])

    def test_liquids(self):
        # ル and ム close a syllable; an l between vowels or after ス is ㄹㄹ.
        self.check([('ホテル', '호텔'), ('フィルム', '필름'), ('カタルーニャ', '카탈루냐'),
                    ('スライド', '슬라이드'), ('スクリーン', '스크린'), ('ツリー', '트리'),
                    ('トラック', '트랙'), ('ドリンク', '드링크'), ('デジタル', '데지털')])

    def test_vowels_of_the_source_word(self):
        self.check([('キャンプ', '캠프'), ('ギャップ', '갭'), ('ダンス', '댄스'), ('ヘア', '헤어'),
                    ('セッション', '세션'), ('ビジョン', '비전'), ('ジョン', '존'),
                    ('ドキュメント', '도큐먼트'), ('フラッシュ', '프래시')])

    def test_unstressed_vowels_katakana_writes_as_a(self):
        # ser-/sur- at the start, -up, -nus, -gram, an unstressed -age and
        # -son/-zon are 서, 업, 너스, 그램, 이지, 슨/즌; a stressed page or
        # stage and a w-less ア keep theirs.
        self.check([('サーバー', '서버'), ('サービス', '서비스'), ('サークル', '서클'),
                    ('ワード', '워드'), ('ワールド', '월드'), ('バックアップ', '백업'),
                    ('アップデート', '업데이트'), ('アップロード', '업로드'), ('ボーナス', '보너스'),
                    ('マイナス', '마이너스'), ('プログラム', '프로그램'), ('キログラム', '킬로그램'),
                    ('イメージ', '이미지'), ('メッセージ', '메시지'), ('ソーセージ', '소시지'),
                    ('ページ', '페이지'), ('ホームページ', '홈페이지'), ('ステージ', '스테이지'),
                    ('バックステージ', '백스테이지'), ('シーズン', '시즌'), ('ジョンソン', '존슨'),
                    ('オーブン', '오븐'), ('チャンピオン', '챔피언'), ('ミリオン', '밀리언')])
        # A long a before a closing t, d, k is mostly -ar, except the -cer, -ser.
        self.check([('スマートフォン', '스마트폰'), ('アパート', '아파트'), ('ワイルドカード', '와일드카드'),
                    ('コンサート', '콘서트'), ('センター', '센터'), ('インターネット', '인터넷')])

    def test_clusters_and_word_ends_inside_a_compound(self):
        # ッ before ル begins the cluster of -ckle, -ple; a word-initial プラ
        # is pl-; ル after a long vowel and ト after ル or ン end a word before
        # a vowel (メール + アドレス, ボルト + アンペア).
        self.check([('ピックルス', '피클스'), ('プラザ', '플라자'), ('プラットフォーム', '플랫폼'),
                    ('プライバシー', '프라이바시'), ('ソプラノ', '소프라노'), ('メールアドレス', '메일아드레스'),
                    ('ゴールイン', '골인'), ('ボルトアンペア', '볼트암페어'), ('ストア', '스토어'), ('ドア', '도어')])

    def test_er_without_its_long_vowel(self):
        # Technical writing leaves off the closing ー of -er (コンピュータ,
        # メーカ); a word of three kana keeps its a (ベータ, データ is listed).
        self.check([('コンピュータ', '콤퓨터'), ('コンピューター', '콤퓨터'), ('メーカ', '메이커'),
                    ('ユーザ', '유저'), ('ユーザー', '유저'), ('アクチュエータ', '악추에이터'),
                    ('ベータ', '베이타'), ('キューバ', '큐바')])

    def test_a_consonant_closed_by_small_tsu_before_a_vowel(self):
        # クイ after ッ is no kw: the k closes the syllable before the vowel.
        self.check([('チェックイン', '첵인'), ('キックオフ', '킥오프'), ('クイズ', '퀴즈'),
                    ('クイック', '퀵')])

    def test_foreign_names(self):
        self.check([('ダニウス', '다니우스'), ('スミノフ', '스미노프'), ('ジョンソン', '존슨'),
                    ('ボストン', '보스턴'), ('ガラパゴス', '갈라파고스'), ('ヘッドホン', '헤드폰')])

    def test_finals_only_where_korean_has_the_syllable(self):
        # 퀘 + ㄹ, 웨 + ㅅ are no KS X 1001 syllables, which the dictionary
        # cannot hold: the l stays single, the t takes ㅡ; an n closes the
        # vowel without its glide (켄, not 퀜).
        self.check([('クエリ', '퀘리'), ('カタルーニャ', '카탈루냐'), ('ウェット', '웨트'),
                    ('ウィークエンド', '위켄드'), ('キョン', '콘')])

    def test_text_that_is_not_katakana_gives_nothing(self):
        for text in ('ABC', 'ひらがな', '漢字', ''):
            with self.subTest(text=text):
                self.assertIsNone(katakana_to_hangul(text))

    def test_agreement_with_the_reviewed_list(self):
        # The reviewed list spells common words and names as Korean
        # dictionaries do, above all those the rules cannot reach; where its
        # Korean is a spelling (not a translation), the rules must keep
        # agreeing with it on at least as many words as they do now. A count,
        # not a share: the list grows by the words the rules miss.
        listed = js.load_loanwords(LOANWORDS)
        spelled = [(h, k) for h, k in listed.items() if js._is_spelling(h, k)]
        agree = sum(katakana_to_hangul(h) == k for h, k in spelled)
        self.assertGreater(len(spelled), 300)
        self.assertGreaterEqual(agree, 120, '%d of %d' % (agree, len(spelled)))


if __name__ == '__main__':
    unittest.main()
