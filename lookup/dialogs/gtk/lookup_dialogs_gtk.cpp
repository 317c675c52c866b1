/*
 * Puts the settings dialogs on screen with GTK. The font and input dialogs convert the settings
 * into editable values, lay a dialog model over a modal window's view, run it, and copy the values
 * back when OK ended it. The speech dialog works on the settings object from the ports instead and
 * adds a GLib timer for playback. In all three the event sink is connected and the model
 * initialised before the window is shown, and the on_open hook runs just before the modal loop.
 */
#include "lookup/dialogs/gtk/lookup_dialogs_gtk.h"

#include <vector>

#include "lookup/dialogs/gtk/fontconfig_faces.h"
#include "lookup/window/lookup_ids.h"
#include "outside/imelabel/imelabel.h"

namespace qvt::lookup {
namespace {

using platform::ControlKind;
using platform::ControlSpec;

// Turns position and size into edges: R(10, 8, 190, 20) is {10, 8, 200, 28}. kVoiceTestGroup in
// the header is written as edges directly.
constexpr platform::Rect R(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }
constexpr int kLabel = 3000;  // labels of the templates, numbered from here

// Three columns start at x = 10, 210 and 410. The furthest edges are 490 and 292, which leaves a
// margin of 10 in the 500 by 302 window FontDialog opens; moving controls outward means changing
// that size too.
const std::vector<ControlSpec> kFontControls = {
    {kLabel + 1, ControlKind::Static, "日本語ﾌｫﾝﾄ", R(10, 8, 190, 20)},
    {font_id::kJapaneseFaces, ControlKind::List, "", R(10, 30, 190, 110)},
    {kLabel + 2, ControlKind::Static, "日本語ﾌｫﾝﾄの色", R(10, 146, 190, 20)},
    {font_id::kJapaneseColor, ControlKind::ComboDropList, "", R(10, 168, 190, 30)},
    {font_id::kJapaneseSample, ControlKind::Canvas, "", R(10, 206, 190, 44)},
    {kLabel + 3, ControlKind::Static, "韓国語ﾌｫﾝﾄ(KS)", R(210, 8, 190, 20)},
    {font_id::kKoreanFaces, ControlKind::List, "", R(210, 30, 190, 110)},
    {kLabel + 4, ControlKind::Static, "韓国語ﾌｫﾝﾄ(KS)の色", R(210, 146, 190, 20)},
    {font_id::kKoreanColor, ControlKind::ComboDropList, "", R(210, 168, 190, 30)},
    {font_id::kKoreanSample, ControlKind::Canvas, "", R(210, 206, 190, 44)},
    {kLabel + 5, ControlKind::Static, "ｻｲｽﾞ", R(410, 8, 80, 20)},
    {font_id::kSizes, ControlKind::List, "", R(410, 30, 80, 220)},
    {platform::kDialogOk, ControlKind::Button, "OK", R(300, 262, 90, 30)},
    {platform::kDialogCancel, ControlKind::Button, "ｷｬﾝｾﾙ", R(400, 262, 90, 30)},
};

// Reuses label numbers from the font dialog, which is fine because the two lists go to separate
// windows. InputDialog's 370 by 140 leaves a margin of 10.
const std::vector<ControlSpec> kInputControls = {
    {kLabel + 1, ControlKind::Static, "日本語：", R(10, 16, 70, 24)},
    {input_id::kJapanese, ControlKind::ComboDropList, "", R(80, 12, 280, 30)},
    {kLabel + 2, ControlKind::Static, "韓国語：", R(10, 56, 70, 24)},
    {input_id::kKorean, ControlKind::ComboDropList, "", R(80, 52, 280, 30)},
    {platform::kDialogOk, ControlKind::Button, "OK", R(170, 100, 90, 30)},
    {platform::kDialogCancel, ControlKind::Button, "ｷｬﾝｾﾙ", R(270, 100, 90, 30)},
};

// Builds three identical slider rows from a table, then the voice choice, the test group and the
// buttons.
std::vector<ControlSpec> VoiceControlList() {
  std::vector<ControlSpec> c;
  struct Row {
    const char* group;
    int slider, edit;
    const char* low;
    const char* high;
  } rows[] = {{"ボリューム", voice_id::kVolumeSlider, voice_id::kVolumeEdit, "小", "大"},
              {"スピード", voice_id::kSpeedSlider, voice_id::kSpeedEdit, "遅", "速"},
              {"ピッチ", voice_id::kPitchSlider, voice_id::kPitchEdit, "低", "高"}};
  // Incremented before use, so labels start at 3001. Each row takes three, and the voice group
  // after the rows gets 3010.
  int label = kLabel;
  for (int i = 0; i < 3; ++i) {
    // Rows are 60 high with a gap of 5: the last starts at 135 and ends at 195, just above the
    // voice group at 200.
    const int top = 5 + 65 * i;
    c.push_back({++label, ControlKind::Group, rows[i].group, R(10, top, 400, 60)});
    c.push_back({++label, ControlKind::Static, rows[i].low, R(22, top + 25, 24, 20)});
    c.push_back({rows[i].slider, ControlKind::Slider, "", R(46, top + 20, 250, 30)});
    c.push_back({++label, ControlKind::Static, rows[i].high, R(300, top + 25, 24, 20)});
    c.push_back({rows[i].edit, ControlKind::Edit, "", R(330, top + 20, 70, 30)});
  }
  c.push_back({++label, ControlKind::Group, "声の選択", R(10, 200, 200, 60)});
  c.push_back({voice_id::kFemale, ControlKind::Radio, "女性", R(22, 222, 80, 26)});
  c.push_back({voice_id::kMale, ControlKind::Radio, "男性", R(112, 222, 80, 26)});
  c.push_back({voice_id::kRead, ControlKind::Button, "朗読", R(230, 218, 85, 30)});
  c.push_back({voice_id::kDefaults, ControlKind::Button, "初期値", R(322, 218, 85, 30)});
  // SpeechDialog hands the same rectangle to CLookupVoiceDlg, so the drawn group and the dialog's
  // idea of it agree.
  c.push_back({voice_id::kTestGroup, ControlKind::Group, "テスト", kVoiceTestGroup});
  c.push_back({voice_id::kTestEdit, ControlKind::Edit, "", R(20, 290, 300, 30)});
  c.push_back({platform::kDialogOk, ControlKind::Button, "OK", R(220, 345, 90, 30)});
  c.push_back({platform::kDialogCancel, ControlKind::Button, "ｷｬﾝｾﾙ", R(320, 345, 90, 30)});
  return c;
}

// Timer 1 of the speech dialog on the GLib loop.
class GlibTimer final : public TimerPort {
 public:
  explicit GlibTimer(std::function<void(int)> fire) : fire_(std::move(fire)) {}
  // Cancels a pending source, which would otherwise call OnFire with a dangling pointer.
  ~GlibTimer() override { Stop(kPlaybackTimer); }
  // Holds one timer at a time: starting any id replaces the one that was running.
  void Start(int id, int milliseconds) override {
    Stop(id);
    id_ = id;
    // The lower bound of 1 keeps a negative interval from turning into a huge unsigned one.
    source_ = g_timeout_add(static_cast<guint>(std::max(milliseconds, 1)), &GlibTimer::OnFire, this);
  }
  // Ignores the id, as there is a single source. Clearing source_ makes a repeated Stop harmless,
  // since 0 is no valid source.
  void Stop(int) override {
    if (source_ != 0) g_source_remove(source_);
    source_ = 0;
  }

 private:
  static gboolean OnFire(gpointer self) {
    auto* timer = static_cast<GlibTimer*>(self);
    // Cleared before the callback so that a Start made inside it keeps its new source; clearing
    // afterwards would lose that id. G_SOURCE_REMOVE then ends the old source, making this a
    // one-shot timer.
    timer->source_ = 0;
    timer->fire_(timer->id_);
    return G_SOURCE_REMOVE;
  }
  std::function<void(int)> fire_;
  guint source_ = 0;
  int id_ = 0;
};

// Gives the theme's normal text colour as 0x00BBGGRR, or black when there is no parent window.
std::uint32_t WindowTextColor(GtkWindow* parent) {
  GdkRGBA color{0, 0, 0, 1};
  if (parent != nullptr)
    gtk_style_context_get_color(gtk_widget_get_style_context(GTK_WIDGET(parent)), GTK_STATE_FLAG_NORMAL, &color);
  // Scales 0 to 1 up to 0 to 255, rounding to nearest: 0.5 becomes 128.
  auto byte = [](double v) { return static_cast<std::uint32_t>(v * 255 + 0.5) & 0xFF; };
  return byte(color.red) | (byte(color.green) << 8) | (byte(color.blue) << 16);
}

int ScreenDpi() {
  const double dpi = gdk_screen_get_resolution(gdk_screen_get_default());
  // GDK reports -1 when no resolution is set, which falls back to 96.
  return dpi > 0 ? static_cast<int>(dpi + 0.5) : 96;
}

}  // namespace

// The spans returned here and below point into static storage, so callers may keep them without
// owning the controls.
std::span<const platform::ControlSpec> FontDialogControls() { return kFontControls; }
std::span<const platform::ControlSpec> InputDialogControls() { return kInputControls; }
std::span<const platform::ControlSpec> VoiceDialogControls() {
  static const std::vector<ControlSpec> controls = VoiceControlList();
  return controls;
}

// Leaves fixed_pitch at 0, so the dialog opened from these values lists faces of either pitch.
FontDialogValues FontValuesOf(const LookupSettings& s, int dpi) {
  FontDialogValues v;
  // Tenths of a point are cut to whole points: 165 becomes 16, which at 96 dpi gives a height of
  // -21.
  const int height = FontDialogHeight(s.size_tenths / 10, dpi);
  v.japanese.height = v.korean.height = height;
  v.japanese.charset = 128;
  v.korean.charset = 129;
  v.japanese.face = s.japanese_face;
  v.korean.face = s.korean_face;
  v.japanese_color = s.japanese_color;
  v.korean_color = s.korean_color;
  v.size = s.size_tenths / 10;
  return v;
}

// Stores faces, colours and size only. Heights are left out because FontValuesOf derives them
// again from the size; 16 points go back as 160.
void TakeFontValues(const FontDialogValues& v, LookupSettings& s) {
  s.japanese_face = v.japanese.face;
  s.korean_face = v.korean.face;
  s.japanese_color = v.japanese_color;
  s.korean_color = v.korean_color;
  s.size_tenths = v.size * 10;
}

InputDialogValues InputValuesOf(const LookupSettings& s) {
  // Filled by position, Korean before Japanese and selection before description, so the order must
  // follow the members of InputDialogValues.
  return {s.korean_ime, s.korean_ime_desc, s.japanese_ime, s.japanese_ime_desc};
}

void TakeInputValues(const InputDialogValues& v, LookupSettings& s) {
  s.korean_ime = v.korean_selection;
  s.korean_ime_desc = v.korean_description;
  s.japanese_ime = v.japanese_selection;
  s.japanese_ime_desc = v.japanese_description;
}

// Passes the count through unchanged; CLookupInputDlg takes 0 or less as no name and more than 1
// as a reason to add " etc.".
int TextServices::GetTsfName(int language, std::u16string& name) {
  char16_t buffer[128] = {};
  // The leading :: picks the global function; without it the name would find this two-argument
  // member.
  const int count = ::GetTsfName(language, buffer, 128);
  // Guarantees an end for the assignment below, which reads up to the first zero; a name has at
  // most 127 units.
  buffer[127] = u'\0';
  name = buffer;
  return count;
}

// Returns true only when OK ended the dialog; otherwise settings stays untouched.
bool GtkLookupDialogs::FontDialog(LookupSettings& settings) {
  const int dpi = ScreenDpi();
  FontDialogValues values = FontValuesOf(settings, dpi);
  FontconfigFaces faces;
  platform::GtkModalDialog window(parent_, "ﾌｫﾝﾄ設定", FontDialogControls(), {500, 302});
  CLookupFontDlg dialog(window.view(), faces, WindowTextColor(parent_), dpi, values);
  window.set_sink([&](const platform::DialogEvent& e) { return dialog.OnEvent(e); });
  // Set before Show, because showing the window can already ask for the samples to be drawn.
  window.view().set_painter(
      [&](platform::ControlId id, platform::Canvas& canvas, platform::Extent size) { dialog.DrawSample(id, canvas, size); });
  dialog.OnInitDialog();
  window.Show();
  if (on_open_) on_open_(window);
  if (window.Run() != platform::kDialogOk) return false;
  TakeFontValues(values, settings);
  return true;
}

// Follows the same steps as FontDialog, without a painter since this dialog has no canvas.
bool GtkLookupDialogs::InputDialog(LookupSettings& settings) {
  InputDialogValues values = InputValuesOf(settings);
  TextServices services;
  platform::GtkModalDialog window(parent_, "入力システム設定", InputDialogControls(), {370, 140});
  CLookupInputDlg dialog(window.view(), ports_.ime, ports_.user_settings, services, values);
  window.set_sink([&](const platform::DialogEvent& e) { return dialog.OnEvent(e); });
  dialog.OnInitDialog();
  window.Show();
  if (on_open_) on_open_(window);
  if (window.Run() != platform::kDialogOk) return false;
  TakeInputValues(values, settings);
  return true;
}

void GtkLookupDialogs::SpeechDialog() {
  platform::GtkModalDialog window(parent_, "音声設定", VoiceDialogControls(), {420, 385});
  // Breaks a circle: the dialog's constructor needs the timer, while the timer's callback needs
  // the dialog. The pointer stays null until the dialog exists.
  CLookupVoiceDlg* current = nullptr;
  GlibTimer timer([&](int id) {
    if (current != nullptr) current->OnTimer(id);
  });
  CLookupVoiceDlg dialog(window.view(), ports_.notifier, ports_.speech, ports_.tester, timer, kVoiceTestGroup);
  current = &dialog;
  window.set_sink([&](const platform::DialogEvent& e) { return dialog.OnEvent(e); });
  dialog.OnInitDialog();
  window.Show();
  if (on_open_) on_open_(window);
  window.Run();
}

// Goes through the notifier's message box, so it opens no GtkModalDialog and does not trigger the
// on_open hook.
void GtkLookupDialogs::About() {
  ports_.notifier.message_box(text::kMessageTitle, text::kCaption, platform::NotifyIcon::Information);
}

}  // namespace qvt::lookup
