// Lexora, the dictionary look-up program.
#include <gtk/gtk.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "lookup/window/gtk/lookup_window.h"

namespace {

using namespace qvt;

// Reads the link that Linux keeps to the running executable, so the result does not depend on the
// current folder: a program at /opt/lexora/Lexora gives /opt/lexora. If the link can't be read,
// the error code overload doesn't throw and "." is used instead.
std::string ProgramFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : self.parent_path().string();
}

// What is kept between runs and the settings dialogs come later; until then
// the window runs without them.
class ProgramHost final : public lookup::LookupHost {
 public:
  // Keeps a reference only, so the notifier has to outlive the host.
  explicit ProgramHost(platform::Notifier& notifier) : notifier_(notifier) {}
  void LoadLists() override {}
  void SaveAll() override {}
  void AddToHistory(int, const lookup::HitCursor&) override {}
  void AddToInputHistory(int, const std::string&) override {}
  void RegisterWord(int) override {}
  void DeleteWord(int) override {}
  void FontDialog() override {}
  void InputDialog() override {}
  void SpeechDialog() override {}
  void About() override {
    notifier_.message_box(lookup::text::kMessageTitle, lookup::text::kCaption, platform::NotifyIcon::Information);
  }
  void PrintPane(int) override {}
  void ActivateKeyboard(int) override {}

 private:
  platform::Notifier& notifier_;
};

class SpeechOff final : public lookup::SpeechPort {
 public:
  // False here keeps the speech settings command disabled, since CLookupDlg's update handler for
  // it asks loaded().
  bool loaded() const override { return false; }
  bool Speak(std::string_view) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  // gtk_init_check reports a missing display by returning false, where gtk_init would end the
  // process itself.
  if (!gtk_init_check(&argc, &argv)) {
    std::cerr << "Lexora: no display\n";
    return 1;
  }
  // Locals are destroyed in reverse order, so the window goes before the speech port, host,
  // notifier, directory and loop that it refers to.
  platform::GtkEventLoop loop;
  std::string error;
  auto directory = platform::WindowDirectory::open(loop, error);
  if (!directory) {
    std::cerr << "Lexora: " << error << "\n";
    return 1;
  }
  platform::GtkNotifier notifier;
  ProgramHost host(notifier);
  SpeechOff speech;
  lookup::LookupWindow window(loop, *directory, host, speech, ProgramFolder(), {});
  // When the data is missing the model has already told the user in a message box, so the program
  // leaves without an error code.
  if (!window.Open()) return 0;
  window.Run();
  return 0;
}
