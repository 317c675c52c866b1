#pragma once
// The look-up program's settings dialogs on screen, and the conversions
// between the window's settings and what the dialogs edit. The ports must
// outlive the host. For the GTK thread.
#include <gtk/gtk.h>

#include <functional>

#include "lookup/dialogs/font_dialog.h"
#include "lookup/dialogs/input_dialog.h"
#include "lookup/dialogs/voice_dialog.h"
#include "lookup/window/lookup_host.h"
#include "platform/gtk/gtk_modal_dialog.h"
#include "platform/input_method.h"
#include "platform/settings_registry.h"

namespace qvt::lookup {

std::span<const platform::ControlSpec> FontDialogControls();
std::span<const platform::ControlSpec> InputDialogControls();
std::span<const platform::ControlSpec> VoiceDialogControls();
inline constexpr platform::Rect kVoiceTestGroup{10, 265, 410, 335};

FontDialogValues FontValuesOf(const LookupSettings& settings, int dpi);
void TakeFontValues(const FontDialogValues& values, LookupSettings& settings);
InputDialogValues InputValuesOf(const LookupSettings& settings);
void TakeInputValues(const InputDialogValues& values, LookupSettings& settings);

// The speech test of the speech dialog: the program's speech file, played
// in the background.
class FileSpeechTester final : public SpeechTester {
 public:
  FileSpeechTester(SpeakwellApi& api, platform::Notifier& notifier, SpeechPlayer& player)
      : api_(api), notifier_(notifier), player_(player) {}
  int Synthesize(std::string_view text, const SpeechSettings& settings) override {
    return SynthesizeToWave(api_, notifier_, text, player_.path(), settings);
  }
  int Play() override { return player_.SpeakText(1); }
  void Stop() override { player_.StopWave(); }

 private:
  SpeakwellApi& api_;
  platform::Notifier& notifier_;
  SpeechPlayer& player_;
};

class TextServices final : public TextServicePort {
 public:
  int GetTsfName(int language, std::u16string& name) override;
};

class GtkLookupDialogs final : public LookupHost {
 public:
  struct Ports {
    const platform::InputMethodPort& ime;
    platform::SettingsRegistry& user_settings;
    platform::Notifier& notifier;
    SpeechSettings& speech;
    SpeechTester& tester;
  };
  explicit GtkLookupDialogs(Ports ports) : ports_(ports) {}
  void set_parent(GtkWindow* parent) { parent_ = parent; }
  // Called with each dialog once it is filled and shown (for tests).
  void on_open(std::function<void(platform::GtkModalDialog&)> hook) { on_open_ = std::move(hook); }

  bool FontDialog(LookupSettings& settings) override;
  bool InputDialog(LookupSettings& settings) override;
  void SpeechDialog() override;
  void About() override;
  void PrintPane(int) override {}

 private:
  Ports ports_;
  GtkWindow* parent_ = nullptr;
  std::function<void(platform::GtkModalDialog&)> on_open_;
};

}  // namespace qvt::lookup
