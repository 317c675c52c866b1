/*
 * Checks how CTextUtil finds an input method's layout by name and how it switches to it. Each test
 * sets up its own FakeInputMethod, so no state passes between them. The fake counts the layout
 * listings and records close, activate and open steps, which lets the tests check the order of the
 * calls and the absence of calls as well as the final state.
 */
#include <gtest/gtest.h>

#include "editor/app/text_util.h"

namespace qvt::editor {
namespace {

using platform::FakeInputMethod;
using Step = FakeInputMethod::Step;

// The first two layouts share the low word 0x0411, the Japanese language identifier, and differ in
// the high word, so a test can tell which of two Japanese input methods was chosen.
constexpr platform::KeyboardLayout kMsIme = 0xE0200411, kOtherIme = 0xE0210411, kKorIme = 0xE0200412;
constexpr platform::ImeWindow kWindow = 7;

// The installed layout has an empty file name, which an empty search name would equal, so the
// result 0 depends on the early return before any listing.
TEST(FindImeLayout, EmptyNameListsNothing) {
  FakeInputMethod ime;
  ime.install(kMsIme, "");
  EXPECT_EQ(CTextUtil::FindImeLayout(ime, ""), 0u);
  EXPECT_EQ(ime.listings(), 0);
}

// Nothing is installed, so the layouts can only come from the fixed names.
TEST(FindImeLayout, PseudoNamesStandForTheLanguageLayouts) {
  FakeInputMethod ime;
  EXPECT_EQ(CTextUtil::FindImeLayout(ime, "JP:Text Services Framework"), 0x04110411u);
  EXPECT_EQ(CTextUtil::FindImeLayout(ime, "KS:Text Services Framework"), 0x04120412u);
  EXPECT_EQ(ime.listings(), 0);
}

// The order of installation matters: IMEJPX.IME stands before imejp98.ime, so a search that mixed
// both kinds of match in one pass would return the wrong layout for "IMEJP98.IME".
TEST(FindImeLayout, WholeNameFirstThenFirstFiveCharacters) {
  FakeInputMethod ime;
  ime.install(0x04110411, "");
  ime.install(0xE00E0804, "GBIMEV2.IME");  // never matched by prefix
  ime.install(kOtherIme, "IMEJPX.IME");
  ime.install(kMsIme, "imejp98.ime");
  ime.install(kKorIme, "IMEKR.IME");
  struct Case {
    const char* name;
    platform::KeyboardLayout expected;
  };
  // "IMEJP.IME" equals no whole name, so its prefix "IMEJP" takes the first layout that shares it.
  // "GBIMEX.IME" shares "GBIME" only with an excluded name and gives 0.
  const Case cases[] = {
      {"IMEJP98.IME", kMsIme},     // whole name, case ignored, before an earlier prefix match
      {"IMEJP.IME", kOtherIme},    // first five characters, first in the list
      {"imekr.ime", kKorIme},
      {"GBIMEV2.IME", 0xE00E0804},  // the whole name still matches
      {"GBIMEX.IME", 0},           // the excluded ones do not stand for others
      {"ATOK.IME", 0},
      {"IME", 0},                  // a short name: its five characters are the whole name
  };
  for (const auto& c : cases) EXPECT_EQ(CTextUtil::FindImeLayout(ime, c.name), c.expected) << c.name;
}

// The wanted name matches exactly but is the 101st layout, one past the limit.
TEST(FindImeLayout, LooksAtNoMoreThanAHundredLayouts) {
  FakeInputMethod ime;
  for (int i = 0; i < 100; ++i) ime.install(0xE0000411 + static_cast<unsigned>(i << 16), "OTHER.IME");
  ime.install(kMsIme, "IMEJP98.IME");
  EXPECT_EQ(CTextUtil::FindImeLayout(ime, "IMEJP98.IME"), 0u);
}

// With auto_open at 1 the final opening rule does not apply, so the last Open step can only be the
// restoring of the earlier state.
TEST(ActivateLanguageIme, ClosesAndReopensAnOpenInputMethodAroundTheSwitch) {
  FakeInputMethod ime;
  ime.install(kMsIme, "IMEJP98.IME");
  ime.install(kKorIme, "IMEKR.IME");
  ime.set_current(kKorIme);
  ime.set_open_state(kWindow, true);
  ImeSettings settings{"IMEJP98.IME", "IMEKR.IME", 1, 1};
  CTextUtil::ActivateLanguageIme(ime, kWindow, true, settings);
  const std::vector<Step> expected = {
      {Step::Kind::Close, 0, kWindow}, {Step::Kind::Activate, kMsIme, 0}, {Step::Kind::Open, 0, kWindow}};
  EXPECT_EQ(ime.steps(), expected);
  EXPECT_EQ(ime.current_layout(), kMsIme);
}

// The window starts closed, so there is no Close step, and the Open after the switch comes from
// auto_open being 0, the value that asks for opening.
TEST(ActivateLanguageIme, OpensTheInputMethodWhenAutoOpenIsZero) {
  FakeInputMethod ime;
  ime.install(kMsIme, "IMEJP98.IME");
  ime.install(kKorIme, "IMEKR.IME");
  ime.set_current(kMsIme);
  ImeSettings settings{"IMEJP98.IME", "IMEKR.IME", 1, 0};
  CTextUtil::ActivateLanguageIme(ime, kWindow, false, settings);
  const std::vector<Step> expected = {{Step::Kind::Activate, kKorIme, 0}, {Step::Kind::Open, 0, kWindow}};
  EXPECT_EQ(ime.steps(), expected);
  EXPECT_TRUE(ime.is_open(kWindow));
}

// The switch restores only what was open before, and a nonzero auto_open adds nothing, so
// activation is the single step.
TEST(ActivateLanguageIme, LeavesAClosedInputMethodClosedWhenAutoOpenIsSet) {
  FakeInputMethod ime;
  ime.install(kMsIme, "IMEJP98.IME");
  ime.set_current(kKorIme);
  CTextUtil::ActivateLanguageIme(ime, kWindow, true, {"IMEJP98.IME", "", 1, 1});
  EXPECT_EQ(ime.steps(), (std::vector<Step>{{Step::Kind::Activate, kMsIme, 0}}));
  EXPECT_FALSE(ime.is_open(kWindow));
}

// auto_open is 0 in all three calls, so a missing early return would show up as an Open step on
// the closed window.
TEST(ActivateLanguageIme, DoesNothingWithoutAutoChangeOrALayout) {
  FakeInputMethod ime;
  ime.install(kMsIme, "IMEJP98.IME");
  CTextUtil::ActivateLanguageIme(ime, kWindow, true, {"IMEJP98.IME", "", 0, 0});
  CTextUtil::ActivateLanguageIme(ime, kWindow, false, {"IMEJP98.IME", "", 1, 0});  // no Korean name
  CTextUtil::ActivateLanguageIme(ime, kWindow, true, {"ATOK.IME", "", 1, 0});      // not installed
  EXPECT_TRUE(ime.steps().empty());
}

// The fixed name gives the layout that is already current, so the activation is skipped, but the
// opening rule after it still runs.
TEST(ActivateLanguageIme, SameLayoutOnlyOpens) {
  FakeInputMethod ime;
  ime.set_current(platform::kJapaneseLayout);
  CTextUtil::ActivateLanguageIme(ime, kWindow, true, {"JP:Text Services Framework", "", 1, 0});
  EXPECT_EQ(ime.steps(), (std::vector<Step>{{Step::Kind::Open, 0, kWindow}}));
}

TEST(SetImeOpenStatus, SetsTheWindowsState) {
  FakeInputMethod ime;
  CTextUtil::SetImeOpenStatus(ime, kWindow, true);
  EXPECT_TRUE(ime.is_open(kWindow));
  CTextUtil::SetImeOpenStatus(ime, kWindow, false);
  EXPECT_FALSE(ime.is_open(kWindow));
}

}  // namespace
}  // namespace qvt::editor
