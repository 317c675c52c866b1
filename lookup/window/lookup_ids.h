/*
 * Turns a direction and a kind into the controls and code page that serve them, and holds the
 * fixed numbers, texts and limits of the window. Direction 1 selects the Korean side and other
 * values the Japanese one; kinds count from 1. ListOf, PaneOf, BoxOf and CodePageOf are constexpr
 * and keep no state.
 */
#pragma once
// Control, command and message numbers of the look-up window, its fixed
// texts, and where each direction's lists and panes are.
#include <array>
#include <string_view>

#include "lookup/dict/dict_layouts.h"  // kDirectionCount

namespace qvt::lookup {

inline constexpr int kKindCount = 4;       // 1 dictionary, 2 examples, 3 history, 4 word book
inline constexpr int kDictionaryKind = 1;
inline constexpr int kExamplesKind = 2;
inline constexpr int kHistoryKind = 3;
inline constexpr int kWordBookKind = 4;

namespace id {
inline constexpr int kKoreanBox = 1002;
inline constexpr int kKoreanSearch = 1003;
inline constexpr int kJapaneseBox = 1004;
inline constexpr int kJapaneseSearch = 1005;
inline constexpr int kRegister = 1006;
inline constexpr int kMethodBox = 1033;
inline constexpr int kMethodLabel = 1034;
inline constexpr int kDirectionTab = 1047;
inline constexpr int kKindTab = 1048;
inline constexpr int kKoreanGroup = 1055;
inline constexpr int kJapaneseGroup = 1056;

inline constexpr int kPrint = 32814;
inline constexpr int kExit = 32778;
inline constexpr int kFontSettings = 32808;
inline constexpr int kInputSettings = 32810;
inline constexpr int kSpeechSettings = 32807;
inline constexpr int kHelpTopics = 57670;
inline constexpr int kAbout = 32813;
inline constexpr int kOk = 1;
}  // namespace id

// List of a direction's kind; 0 for the examples kind, which has none.
constexpr int ListOf(int direction, int kind) {
  // The index is kind - 1, so ListOf(1, 3) reads korean[2], which is 1050. A kind outside 1 to 4
  // would index outside the arrays.
  constexpr std::array<int, 4> japanese{1052, 0, 1053, 1054};
  constexpr std::array<int, 4> korean{1049, 0, 1050, 1051};
  return (direction == 1 ? korean : japanese)[static_cast<std::size_t>(kind - 1)];
}
// The panes of a direction are numbered in kind order: PaneOf(1, 4) is 2056 + 4 - 1 = 2059. Unlike
// the lists, the examples kind has a number here too.
constexpr int PaneOf(int direction, int kind) { return (direction == 1 ? 2056 : 2048) + kind - 1; }
constexpr int BoxOf(int direction) { return direction == 1 ? id::kKoreanBox : id::kJapaneseBox; }
constexpr int CodePageOf(int direction) { return direction == 1 ? 949 : 932; }

// These repeat the numbers given by ListOf, without its zeros, and by PaneOf, so a renumbered
// control has to be changed in both places.
inline constexpr std::array<int, 6> kAllLists{1049, 1050, 1051, 1052, 1053, 1054};
inline constexpr std::array<int, 8> kAllPanes{2048, 2049, 2050, 2051, 2056, 2057, 2058, 2059};

namespace text {
inline constexpr std::string_view kCaption = "青葉書房韓日・日韓辞典";
inline constexpr std::string_view kMessageTitle = "韓日・日韓辞典";
inline constexpr std::string_view kNoMatch = "条件に一致する結果が見つかりませんでした.";
inline constexpr std::string_view kNoMemory = "メモリ不足のため検索できません";
inline constexpr std::string_view kLoadFailed = "辞書の読み込みに失敗しました。";
inline constexpr std::string_view kRegister = "登録";
inline constexpr std::string_view kDelete = "削除";
inline constexpr std::string_view kSearch = "検索";
// Tab 0 is the Korean direction and tab 1 the Japanese, the reverse of the direction numbers.
inline constexpr std::array<std::string_view, 2> kDirectionTabs{"　　韓日辞典 　　", "　　日韓辞典 　　"};
// The tab index is the kind minus 1, so the word book, kind 4, is tab 3.
inline constexpr std::array<std::string_view, 4> kKindTabs{"　辞書　", "　例文　", "　履歴　", "My単語帳"};
inline constexpr std::array<std::string_view, 3> kMethods{"標準", "前方一致", "後方一致"};
}  // namespace text

// Limits of the hit lists.
inline constexpr int kMinPageSize = 15;
inline constexpr int kFirstFillItems = 100;
inline constexpr int kMaxListItems = 1024;
inline constexpr std::size_t kSearchCutBytes = 50;
inline constexpr std::size_t kSearchUnits = 199;
inline constexpr std::size_t kBoxTextBytes = 200;
inline constexpr std::size_t kKoreanItemBytes = 64;  // with the terminator
inline constexpr int kHelpContext = 200;
inline constexpr int kHandOverUnits = 64;  // units of a handed-over word after decoding

}  // namespace qvt::lookup
