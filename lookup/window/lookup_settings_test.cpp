// The look-up window's settings, its layout and its keyboard layouts.
#include <gtest/gtest.h>

#include "lookup/window/keyboard_layouts.h"
#include "lookup/window/lookup_layout.h"
#include "lookup/window/lookup_settings.h"
#include "lookup/window/window_test_support.h"

namespace qvt::lookup {
namespace {

using platform::Rect;
using platform::SettingValue;

// The marker makes an absent value distinguishable from one stored as empty text.
std::string Value(platform::SettingsRegistry& r, std::string_view name) {
  auto v = r.get(kLookupSettingsKey, name);
  return v ? v->bytes : "<missing>";
}

// Covers both ways a value gets created: the names written along with the new key, and WindowPos
// and EtcData, which are filled in while reading.
TEST(LookupSettings, FirstStartCreatesEveryValueAndTheNextStartReadsTheSame) {
  platform::MemorySettingsRegistry registry;
  platform::RecordingNotifier notifier;
  LookupSettings first = LoadLookupSettings(registry, notifier);
  EXPECT_TRUE(notifier.events().empty());
  const std::pair<const char*, const char*> expected[] = {
      {"JFont_Name", "ＭＳ 明朝"}, {"KFont_Name", "KS Gothic"}, {"JIMESel", " "},       {"JIMEDesc", " "},
      {"KIMESel", " "},           {"KIMEDesc", " "},          {"JF_Size", "160"},     {"JF_Color", "0"},
      {"KF_Color", "16711680"},   {"WindowPos", "44,0,1,-1,-1,-1,-1,50,50,644,448"}, {"EtcData", "200"}};
  for (auto [name, text] : expected) EXPECT_EQ(Value(registry, name), text) << name;
  EXPECT_EQ(first.list_width, 200);
  EXPECT_EQ(first.placement.normal, (Rect{50, 50, 644, 448}));
  // 644 - 50 and 448 - 50: the record holds edges, not sizes.
  EXPECT_EQ(first.placement.normal.width(), 594);
  EXPECT_EQ(first.placement.normal.height(), 398);

  // Comparing the whole registry as text shows that a second start neither adds nor alters a
  // value.
  std::string text = registry.text();
  LookupSettings second = LoadLookupSettings(registry, notifier);
  EXPECT_EQ(registry.text(), text);
  EXPECT_EQ(second.list_width, 200);
  EXPECT_EQ(second.placement, first.placement);
}

TEST(LookupSettings, AKeyThatCannotBeMadeGivesTheMessageAndDefaultsAndIsNeverWritten) {
  platform::MemorySettingsRegistry registry;
  // Has to come before the load, so that creating the key is what fails.
  registry.fail_writes(true);
  platform::RecordingNotifier notifier;
  LookupSettings s = LoadLookupSettings(registry, notifier);
  ASSERT_EQ(notifier.events().size(), 1u);
  EXPECT_EQ(notifier.events()[0].text, "レジストリの作成、又はオープンに失敗しました。");
  EXPECT_FALSE(s.stored);
  EXPECT_EQ(s.size_tenths, 160);
  // Writes work again from here on, so the refusal below comes from the check at the top of
  // SaveLookupSettings and not from a failing registry.
  registry.fail_writes(false);
  EXPECT_FALSE(SaveLookupSettings(registry, s));
  EXPECT_EQ(registry.text(), "");
}

// The table changes one value at a time and states both results, so a bad size is also seen to
// leave the colour alone and the other way round. 150 fails because 15 points is not offered, 720
// passes as 72 points, and 16777216 is one above the largest colour.
TEST(LookupSettings, ValuesOutOfRangeFallBackAndUnreadableOnesAreRewritten) {
  struct Case {
    const char* name;
    const char* stored;
    int size;
    std::uint32_t japanese_color;
  } cases[] = {
      {"JF_Size", "abc", 160, 0},     {"JF_Size", "150", 160, 0},   {"JF_Size", "120", 120, 0},
      {"JF_Size", "720", 720, 0},     {"JF_Size", "0", 160, 0},     {"JF_Color", "-5", 160, 0},
      {"JF_Color", "16777216", 160, 0}, {"JF_Color", "255", 160, 255},
  };
  for (const Case& c : cases) {
    platform::MemorySettingsRegistry registry;
    platform::RecordingNotifier notifier;
    // The first load fills the registry with defaults, so the value set next is the only one that
    // differs.
    LoadLookupSettings(registry, notifier);
    registry.set(kLookupSettingsKey, c.name, SettingValue::of_sz(c.stored));
    LookupSettings s = LoadLookupSettings(registry, notifier);
    EXPECT_EQ(s.size_tenths, c.size) << c.name << "=" << c.stored;
    EXPECT_EQ(s.japanese_color, c.japanese_color) << c.name << "=" << c.stored;
  }
  platform::MemorySettingsRegistry registry;
  platform::RecordingNotifier notifier;
  // A value of another type counts as unreadable and is replaced in the registry as well as in the
  // result.
  registry.set(kLookupSettingsKey, "KFont_Name", SettingValue::of_dword(7));
  // Only three of the eleven numbers are present, so the default rectangle stays in force.
  registry.set(kLookupSettingsKey, "WindowPos", SettingValue::of_sz("1,2,3"));
  LookupSettings s = LoadLookupSettings(registry, notifier);
  EXPECT_EQ(s.korean_face, "KS Gothic");
  EXPECT_EQ(Value(registry, "KFont_Name"), "KS Gothic");
  EXPECT_EQ(s.placement.normal, (Rect{50, 50, 644, 448}));
}

TEST(LookupSettings, WindowPosKeepsItsElevenNumbers) {
  WindowPlacement p;
  p.show = 3;
  // The differing values sit in separate places of the record, so swapped fields would show: -8
  // must come out sixth.
  p.max_x = -8;
  p.normal = {10, 20, 810, 620};
  EXPECT_EQ(FormatWindowPos(p), "44,0,3,-1,-1,-8,-1,10,20,810,620");
  EXPECT_EQ(ParseWindowPos(FormatWindowPos(p)), p);
  // Ten numbers are one too few.
  EXPECT_FALSE(ParseWindowPos("44,0,1,-1,-1,-1,-1,50,50,644"));
  // The count is right here, but the last edge lies beyond the limit of 1048576.
  EXPECT_FALSE(ParseWindowPos("44,0,1,-1,-1,-1,-1,50,50,644,99999999999"));
}

// Follows one placement and one splitter position through start, resize, close and restart.
TEST(LookupSettings, TheWindowStartsWhereTheSettingsSayAndStoresWhereItEnded) {
  test::Window w{test::Keys(0, {u"本"}), test::Keys(1, {u"사람"})};
  ASSERT_TRUE(w.dlg->OnInitDialog());
  EXPECT_EQ(w.view.window_rect(), (Rect{50, 50, 644, 448}));
  // The list runs from x = 3 to one past the splitter, so a splitter at 200 gives 201 - 3.
  EXPECT_EQ(w.dlg->layout().list.width(), 198);
  EXPECT_EQ(w.view.control(ListOf(1, kDictionaryKind)).rect, w.dlg->layout().list);
  EXPECT_EQ(w.view.min_size(), (platform::Extent{594 + 12, 300}));
  // The default 160 tenths of a point come to 21 pixels at 96 dpi.
  EXPECT_EQ(w.view.control(ListOf(1, kDictionaryKind)).font,
            (platform::FontSpec{"KS Gothic", 21, 400, platform::kHangulCharset}));
  // The input box has a face and height of its own, not the Japanese face held in the settings.
  EXPECT_EQ(w.view.control(id::kJapaneseBox).font,
            (platform::FontSpec{"ＭＳ ゴシック", 16, 400, platform::kShiftJisCharset}));

  // The window becomes 800 wide before the splitter moves, and the clamp has to work with that
  // width: at the old 594 the drop would end at 544 instead of 750.
  w.view.move_window({100, 80, 900, 680});
  w.dlg->OnEvent({platform::DialogEventKind::Resized, 0, 0, false});
  w.dlg->OnSplitterDrop(780);
  EXPECT_EQ(w.dlg->settings().list_width, 750) << "50 pixels inside the right side";
  // The layout has its own limit: 800 less 6 of margins less 50 is 744. The setting keeps 750, and
  // that is the number stored on closing.
  EXPECT_EQ(w.dlg->layout().list_width, 744) << "and the lists leave the panes 50 pixels";
  // Closing is what writes the settings, so the registry is looked at only after this event.
  w.dlg->OnEvent({platform::DialogEventKind::Close, 0, 0, false});
  EXPECT_EQ(Value(w.registry, "WindowPos"), "44,0,1,-1,-1,-1,-1,100,80,900,680");
  EXPECT_EQ(Value(w.registry, "EtcData"), "750");

  w.Restart();
  ASSERT_TRUE(w.dlg->OnInitDialog());
  EXPECT_EQ(w.view.window_rect(), (Rect{100, 80, 900, 680}));
  EXPECT_EQ(w.dlg->settings().list_width, 750);
}

// A changed face and size must reach controls that already exist, and the page style too, without
// a restart.
TEST(LookupSettings, FontDialogResultsRebuildTheListFonts) {
  test::Window w{test::Keys(0, {u"本"}), test::Keys(1, {u"사람"})};
  ASSERT_TRUE(w.dlg->OnInitDialog());
  w.host.font_change = [](LookupSettings& s) {
    s.korean_face = "NanumGothic";
    s.size_tenths = 100;
  };
  w.dlg->OnEvent({platform::DialogEventKind::Command, id::kFontSettings, 0, false});
  EXPECT_EQ(w.view.control(ListOf(1, kWordBookKind)).font.face, "NanumGothic");
  // 100 tenths of a point at 96 dpi are 1333 hundredths of a pixel, cut to 13.
  EXPECT_EQ(w.view.control(ListOf(1, kWordBookKind)).font.height, 13);
  EXPECT_EQ(w.dlg->style().korean_face, "NanumGothic");
}

TEST(LookupLayout, RectanglesOfTheWindow) {
  LayoutInput in;
  in.client = {0, 0, 1000, 600};
  in.list_width = 300;
  LookupLayout l = LayOut(in);
  EXPECT_EQ(l.list_width, 300);
  EXPECT_EQ(l.kind_tab, (Rect{0, 94, 1000, 126}));
  // With the splitter at 300 the list ends at 301 and the pane starts at 305, leaving a gap of 4
  // between them.
  EXPECT_EQ(l.list, (Rect{3, 128, 301, 594}));
  EXPECT_EQ(l.pane, (Rect{305, 128, 995, 594}));
  EXPECT_EQ(l.examples_pane, (Rect{0, 128, 995, 594}));
  EXPECT_EQ(l.groups[0], (Rect{25, 2, 475, 58}));
  EXPECT_EQ(l.buttons[0], (Rect{390, 22, 450, 52}));
  EXPECT_EQ(l.boxes[0], (Rect{50, 22, 365, 52}));
  // The second group, its button and its box are the first ones moved right by 500, half of the
  // client width.
  EXPECT_EQ(l.groups[1], (Rect{525, 2, 975, 58}));
  EXPECT_EQ(l.buttons[1], (Rect{890, 22, 950, 52}));
  EXPECT_EQ(l.boxes[1], (Rect{550, 22, 865, 52}));
}

// Two separate limits: ClampSplitter keeps 50 pixels free on each side, while LayOut allows for 6
// more pixels of margin.
TEST(LookupLayout, SplitterAndNarrowWindows) {
  EXPECT_EQ(ClampSplitter(980, 1000), 950);
  EXPECT_EQ(ClampSplitter(10, 1000), 50);
  LayoutInput in;
  in.client = {0, 0, 1000, 600};
  in.list_width = 980;
  // 1000 - 6 - 50, although the value passed in was never clamped.
  EXPECT_EQ(LayOut(in).list_width, 944) << "at most the inner width less 50";

  // Below a width of 594 the layout stops shrinking: 400 must give the same rectangles as 594. The
  // heights are equal, so width is the only thing compared.
  LayoutInput narrow;
  narrow.client = {0, 0, 400, 500};
  LayoutInput wide = narrow;
  wide.client = {0, 0, 594, 500};
  EXPECT_EQ(LayOut(narrow).pane, LayOut(wide).pane);
  EXPECT_EQ(LayOut(narrow).groups[1], LayOut(wide).groups[1]);
  EXPECT_EQ(MinimumTrackingSize(594, 3), (platform::Extent{606, 300}));
}

TEST(KeyboardLayouts, SwitchingOnTheFakePort) {
  using Step = platform::FakeInputMethod::Step;
  platform::FakeInputMethod ime;
  // This layout has no file name and starts as the active one, so a switch away from it is visible
  // in the steps.
  ime.install(0x04090409, "");
  ime.install(0xE0010411, "JPIME.IME");
  ime.install(0xE0020412, "KORIME.IME");
  // Has the same file name as the layout before it except for case, so the result tells which of
  // two matches is taken.
  ime.install(0xE0030412, "korime.ime");
  ime.set_current(0x04090409);
  // With 1004 open at the start, the switch has a state to close first and to restore afterwards.
  ime.set_open_state(1004, true);

  KeyboardLayouts none = FindKeyboardLayouts(ime, "OTHER.IME", "korime.IME");
  EXPECT_EQ(none.japanese, 0u);
  EXPECT_EQ(none.korean, 0xE0020412u) << "the first match, case ignored";
  // A layout of 0 stands for no match, and switching to it must take no step at all.
  SwitchKeyboardLayout(ime, 1004, none.japanese);
  EXPECT_TRUE(ime.steps().empty()) << "no match leaves the active layout";

  KeyboardLayouts found = FindKeyboardLayouts(ime, "jpime.ime", "");
  SwitchKeyboardLayout(ime, 1004, found.japanese);
  // The order counts: close, activate, then open again.
  EXPECT_EQ(ime.steps(), (std::vector<Step>{{Step::Kind::Close, 0, 1004},
                                            {Step::Kind::Activate, 0xE0010411, 0},
                                            {Step::Kind::Open, 0, 1004}}));
  SwitchKeyboardLayout(ime, 1004, found.japanese);
  EXPECT_EQ(ime.steps().size(), 3u) << "the same layout again changes nothing";
}

}  // namespace
}  // namespace qvt::lookup
