// Lexora, the dictionary look-up program. Started with a LookupRequest
// command line; with reuse set it hands the request to an open look-up
// window and ends.
#include <gtk/gtk.h>

#include <filesystem>
#include <iostream>

#include "lookup/dialogs/gtk/lookup_dialogs_gtk.h"
#include "lookup/request/lookup_request.h"
#include "lookup/speech/speech_output.h"
#include "lookup/window/gtk/lookup_window.h"
#include "platform/alsa/alsa_sound_player.h"
#include "platform/gtk/gtk_input_method.h"
#include "platform/settings_file.h"

namespace {

using namespace qvt;

std::string ProgramFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : self.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  const lookup::LookupRequest request = lookup::ParseLookupRequest(lookup::JoinArguments(argc, argv));
  if (!gtk_init_check(nullptr, nullptr)) {
    std::cerr << "Lexora: no display\n";
    return 1;
  }
  platform::GtkEventLoop loop;
  std::string error;
  auto directory = platform::WindowDirectory::open(loop, error);
  if (!directory) {
    std::cerr << "Lexora: " << error << "\n";
    return 1;
  }
  lookup::LinkedSpeakwell speakwell;
  platform::AlsaSoundPlayer player;
  lookup::SpeechSettings speech_settings;
  const std::string speech_path = lookup::SpeechFilePath();

  lookup::LookupAppPorts ports{
      *directory, [&] { return speakwell.LoadSAITEngine("", 16000, 0); }, [&] { speakwell.UnLoadSAITEngine(); },
      [&](const lookup::LookupRequest& r, bool speech_loaded) {
        platform::GtkNotifier notifier;
        platform::GtkInputMethod ime;
        lookup::SpeechPlayer speech_player(player, notifier, speech_path);
        lookup::LookupSpeech speech(speakwell, notifier, speech_player, speech_settings, speech_loaded);
        lookup::FileSpeechTester tester(speakwell, notifier, speech_player);
        lookup::GtkLookupDialogs host(
            {ime, platform::user_settings_registry(), notifier, speech_settings, tester});
        lookup::FolderUserFiles user_files(lookup::LookupUserFolder());
        lookup::LookupWindow window(loop, *directory, host, speech, user_files, platform::user_settings_registry(),
                                    ProgramFolder(), {r.direction, r.method, r.word});
        notifier.set_parent(window.frame().window());
        host.set_parent(window.frame().window());
        if (window.Open()) window.Run();
        player.Stop();
      }};
  lookup::RunLookupApp(request, ports);
  std::error_code ignored;
  std::filesystem::remove(speech_path, ignored);
  return 0;
}
