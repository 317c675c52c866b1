/*
 * Starts the editor and ties its parts together. RunQvtDesk opens the runtime folder, the window
 * directory, the engines and the code detector in turn, gives exit code 1 at the first that fails,
 * and then hands them to a Desk. Commands from the window and the toolbar pass through RunCommand
 * to the router, after which the title, recent files and pane are shown anew. The parts share one
 * ShellState, which holds the direction among other things. Closing goes through CloseWindow,
 * which quits the loop and so lets Run return.
 */
#include "editor/ui/qvt_desk.h"

#include <glib-unix.h>

#include <ctime>
#include <iostream>
#include <optional>

#include "editor/app/dde_server.h"
#include "editor/app/dde_service.h"
#include "editor/app/document_commands.h"
#include "editor/app/engine_libraries.h"
#include "editor/app/file_open.h"
#include "editor/app/main_frame.h"
#include "editor/app/qvt_app.h"
#include "editor/app/run_driver.h"
#include "editor/app/text_util.h"
#include "editor/app/translation_log.h"
#include "editor/ui/gtk_file_dialog.h"
#include "editor/ui/gtk_main_frame.h"
#include "editor/ui/gtk_plain_toolbar.h"
#include "editor/ui/gtk_source_pane.h"
#include "platform/gtk/gtk_event_loop.h"
#include "platform/gtk/gtk_notifier.h"
#include "platform/library_loader.h"
#include "platform/local_endpoint.h"
#include "platform/window_directory.h"

namespace qvt::editor {
namespace {

// The work-file translation of DDE jobs is not part of this program yet:
// such a job fails, which the client sees as no reply.
class NoStreamTranslator final : public StreamTranslatorPort {
 public:
  int Translate(int, const std::filesystem::path&, std::optional<std::string>, const std::filesystem::path&,
                int) override {
    return 0;
  }
};

// The dictionary dialogs are not part of this program yet.
class NoDictionaryDialogs final : public FrameServices {
 public:
  bool RunDicSelectDialog() override { return false; }
  void OpenDictionaryEditWindow() override {}
  bool DictionaryEditWindowOpen() const override { return false; }
  void MergeUserDictionaries(int) override {}
  void BatchRegisterUserDictionary(int) override {}
  std::optional<std::string> RunDicRecoverDialog() override { return std::nullopt; }
};

// Serves as the host of both the document and the application object. The callbacks it hands out
// capture `this`, so it must not move. Some reach members built later, as the driver's does with
// service_, so they may be called only once construction is over.
class Desk final : public DocumentHost, public AppHost {
 public:
  Desk(platform::GtkEventLoop& loop, platform::WindowDirectory& directory, std::filesystem::path runtime,
       EngineLibraries engines, CodeDetector detect)
      : loop_(loop),
        directory_(directory),
        runtime_(std::move(runtime)),
        engines_(std::move(engines)),
        windows_(MakeDirectoryWindows(directory)),
        window_(loop, directory, [this](const platform::Message& m) { return OnOutside(m); },
                [this](platform::CommandId id) { RunCommand(id); }),
        toolbar_(window_.toolbar_area(), [this](platform::CommandId id) { RunCommand(id); }),
        notifier_(window_.window()),
        doc_(*this, shell_.file_codes, UserSettingsStore()),
        pane_(window_.client_area(), doc_, shell_, [this](int how) { SwapTranslationDirection(how); }),
        driver_(shell_, RunDriverPorts{*engines_.jk, *engines_.kj, *windows_, notifier_, translator_,
                                       [this] { return CTextUtil::HasPendingMessage(loop_); },
                                       [this] { return &pane_; }, [this] { service_.TransDdeContinue(); }}),
        service_(shell_, DdeServicePorts{driver_, *engines_.jk, *engines_.kj, notifier_,
                                         [this] { return shell_.direction; }, [this] { server_.PostAdvise(); }}),
        server_(loop, service_, notifier_, [this](std::string_view t) { WriteTranslationLog(shell_.log_file_path, t); }),
        frame_(shell_, doc_,
               FramePorts{window_, toolbar_, dialogs_, UserSettingsStore(), driver_, *engines_.jk, *engines_.kj,
                          [this]() -> FrameView* { return &pane_; },
                          [this] {
                            app_->LoadUserDictionaries(shell_.direction);
                            app_->FillConfigurations();
                          },
                          [this] { server_.Stop(); }}) {
    // A second way into the frame, for messages the program posts to itself through PostToFrame.
    // Those from outside arrive through the window and OnOutside.
    internal_ = loop.add_target([this](const platform::Message& m) { return frame_.OnMessage(m); });
    AppPorts ports{UserSettingsStore(), *windows_, *this, *engines_.jk, *engines_.kj, ReadProductRegistry,
                   RunningProgramFolder(), runtime_, CacheFolder(), [] {
                     const std::time_t now = std::time(nullptr);
                     std::tm local{};
                     localtime_r(&now, &local);
                     return local;
                   }};
    app_ = std::make_unique<CQVTApp>(shell_, std::move(ports));
    // app_ has to exist by now, because these two command objects take its list of recent files.
    open_ = std::make_unique<FileOpenCommands>(doc_, *this, shell_, UserSettingsStore(), app_->recent_files(),
                                               std::move(detect), [this] { return shell_.batch_running; });
    documents_ = std::make_unique<DocumentCommands>(
        doc_, app_->recent_files(), [this](const std::string& path) { return open_->OpenDocumentFile(path); },
        [this] { CloseWindow(); });
    // Comes last because the chain takes the command tables of all four objects.
    router_.set_chain({&frame_.commands(), &documents_->commands(), &open_->commands(), &app_->commands()});
  }

  // Both registrations point back at this object, so they go before its members do. A watch id of
  // 0 means StartDdeServer never set one, since GLib gives no source that id.
  ~Desk() override {
    if (dde_watch_ != 0) g_source_remove(dde_watch_);
    loop_.remove_target(internal_);
  }

  // Returns 1 if start-up fails before the loop runs; otherwise it blocks until CloseWindow quits
  // the loop. shell_.minimise is read only after InitInstance, so a Minimise call made during it
  // still counts.
  int Run(const std::vector<std::string>& args) {
    std::string failure;
    if (!app_->InitInstance(args, failure)) {
      std::cerr << "QVTDesk: " << failure << "\n";
      return 1;
    }
    if (frame_.OnCreate() != 0) {
      std::cerr << "QVTDesk: the main window's toolbar could not be made\n";
      return 1;
    }
    ShowDirection();
    ShowDocument();
    router_.set_items(frame_.ShownCommands(), [this](platform::CommandId id, const platform::CommandState& state) {
      frame_.ShowCommandState(id, state);
    });
    frame_.ActivateFrame(shell_.minimise ? 2 : 1);
    pane_.Refresh();
    // At count 0 the command states are updated and OnIdle gets `more` as true; from count 1 on it
    // gets false. What OnIdle returns is the hook's answer to the loop.
    loop_.set_idle_hook([this](int count) {
      const bool more = count < 1;  // the first idle call updates the commands' states
      if (count == 0) router_.update_pass();
      return app_->OnIdle(count, more);
    });
    window_.Show();
    if (shell_.minimise) gtk_window_iconify(window_.window());
    loop_.run();
    return 0;
  }

  // DocumentHost.
  bool HasView() const override { return true; }
  // The pane is read-only and there is no third pane, so the calls about edits, locks and layout
  // have nothing to act on.
  void CommitEditBuffer() override {}
  void ClearAllLocks() override {}
  int Direction() const override { return shell_.direction; }
  // Taken from the shared state, as the pane itself answers that no run is in progress.
  bool TranslationBusy() const override { return shell_.run_pending; }
  ThirdPaneKind ThirdPane() const override { return ThirdPaneKind::None; }
  void ClearThirdPaneKinds(bool) override {}
  void LayoutTwoColumns() override {}
  void UpdateThirdPaneSource() override {}
  bool HasMainFrame() const override { return true; }
  // Toggles between the two directions whatever the argument says. The direction changes first,
  // because the sentence options, the stored setting, the status text and the pane are all taken
  // from it. Its value also serves as the index in the drop-down, so the selector's items must
  // stand in the order of the direction constants.
  void SwapTranslationDirection(int) override {
    shell_.direction = shell_.direction == kDirectionJK ? kDirectionKJ : kDirectionJK;
    shell_.sentence_end = shell_.DirectionOptions(shell_.direction);
    UserSettingsStore().WriteInt("Direct", "JtoK", shell_.direction);
    toolbar_.SetSelection(shell_.direction);
    ShowDirection();
    pane_.Refresh();
  }
  void SelectDirectionItem(int item) override { toolbar_.SetSelection(item); }
  void Beep() override { notifier_.beep(platform::BeepKind::Default); }
  void ShowMessage(std::string_view text, bool exclamation) override {
    notifier_.message_box("", text, exclamation ? platform::NotifyIcon::Warning : platform::NotifyIcon::Error);
  }
  SaveChanges AskSaveChanges(std::string_view) override { return SaveChanges::No; }
  void ReportFileError(std::string_view path, std::string_view reason) override {
    notifier_.message_box("", std::string(path) + ": " + std::string(reason), platform::NotifyIcon::Error);
  }
  std::unique_ptr<FileDialogView> MakeFileDialog(bool save) override {
    return std::make_unique<GtkFileDialogView>(window_.window(), save);
  }

  // AppHost.
  void EnableSplash() override {}
  bool OpenDocument(const std::string& path) override {
    // An empty path asks for a new document. The display is brought up to date even when opening
    // fails.
    const bool ok = path.empty() ? doc_.OnNewDocument() : open_->OpenDocumentFile(path);
    ShowDocument();
    return ok;
  }
  bool StartDdeServer() override {
    // Start answers 0 on success, and only then is there a descriptor to watch. The watch lets the
    // GTK loop serve clients on its own thread.
    if (server_.Start(runtime_, shell_.names.dde_service) != 0) return false;
    dde_watch_ = g_unix_fd_add(server_.fd(), G_IO_IN, on_dde, this);
    return true;
  }
  // Only notes the wish; Run iconifies the window after showing it.
  void Minimise() override { shell_.minimise = true; }
  bool LoadSpeechEngine(const std::string&) override { return false; }
  bool HasActiveView() const override { return true; }
  bool ViewTranslating() const override { return false; }
  bool DictionaryEditOpen() const override { return false; }
  bool ThirdPaneRunInProgress(ThirdPaneKind) const override { return false; }
  void PostToView(std::uint32_t, std::int64_t, std::int64_t) override {}
  void PostToFrame(std::uint32_t message, std::int64_t wparam, std::int64_t lparam) override {
    loop_.post(internal_, message, wparam, {}, lparam);
  }
  void ShowAboutDialog() override {
    gtk_show_about_dialog(window_.window(), "program-name", kAppTitle, nullptr);
  }
  void ShowDictionaryList(int) override {}
  void ShowHelp(const std::string&, int, int) override {}

 private:
  // An empty XDG_CACHE_HOME counts as unset. With HOME as /home/u the result is then
  // /home/u/.cache, and with no HOME it is /tmp/.cache.
  static std::filesystem::path CacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && *cache != '\0') return cache;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "/tmp") / ".cache";
  }

  // The document, its name and the recent files may change with any command.
  void RunCommand(platform::CommandId id) {
    router_.execute(id);
    // The command may have closed the editor, and the frame must not be updated after its
    // OnDestroy.
    if (!closed_) ShowDocument();
  }

  void ShowDocument() {
    frame_.UpdateWindowText();
    frame_.ShowRecentFiles(app_->recent_files().entries());
    pane_.Refresh();
  }

  // As the close box does: only once the document may go.
  void CloseWindow() {
    // A second close request does nothing, and a false from SaveModified keeps the editor open.
    // The flag is set before the teardown, so a close that arrives during it returns here.
    if (closed_ || !doc_.SaveModified()) return;
    closed_ = true;
    frame_.OnDestroy();
    app_->ExitInstance();
    loop_.quit();
  }

  void ShowDirection() { window_.SetStatusText(3, shell_.direction == kDirectionJK ? "日韓翻訳" : "韓日翻訳"); }

  // Returning G_SOURCE_CONTINUE keeps the watch for the next client and keeps dde_watch_ valid for
  // the destructor.
  static gboolean on_dde(gint, GIOCondition, gpointer self) {
    static_cast<Desk*>(self)->server_.ServeWaiting();
    return G_SOURCE_CONTINUE;
  }

  // Closing is handled here because it has to consult the document and end the loop. The sender
  // gets 0 whether or not the editor closed; for other messages the frame's result is the answer.
  std::int64_t OnOutside(const platform::Message& m) {
    if (m.message == platform::kCloseMessage) {
      CloseWindow();
      return 0;
    }
    return frame_.OnOutsideMessage(m);
  }

  // Members are built in this order and destroyed in reverse, and the constructor depends on it:
  // the toolbar and pane need the window's areas, driver_ needs the engines and windows_, service_
  // needs driver_, and server_ needs service_. The objects held by pointer further down go before
  // the parts they refer to.
  platform::GtkEventLoop& loop_;
  platform::WindowDirectory& directory_;
  std::filesystem::path runtime_;
  EngineLibraries engines_;
  std::unique_ptr<TopLevelWindows> windows_;
  ShellState shell_;
  GtkMainFrameWindow window_;
  GtkPlainToolbar toolbar_;
  platform::GtkNotifier notifier_;
  CQVTDoc doc_;
  GtkSourcePane pane_;
  NoStreamTranslator translator_;
  NoDictionaryDialogs dialogs_;
  RunDriver driver_;
  DdeService service_;
  CDdeServer server_;
  CMainFrame frame_;
  std::unique_ptr<CQVTApp> app_;
  std::unique_ptr<FileOpenCommands> open_;
  std::unique_ptr<DocumentCommands> documents_;
  platform::CommandRouter router_;
  platform::TargetId internal_ = platform::kNoTarget;
  guint dde_watch_ = 0;
  bool closed_ = false;
};

}  // namespace

int RunQvtDesk(const std::vector<std::string>& args) {
  // Declared before the Desk, as are the directory and the detector, so that all of them outlive
  // it; the Desk keeps references to the loop and the directory.
  platform::GtkEventLoop loop;
  std::string error;
  const auto runtime = platform::open_runtime_folder(error);
  if (!runtime) {
    std::cerr << "QVTDesk: " << error << "\n";
    return 1;
  }
  auto directory = platform::WindowDirectory::open(loop, error);
  if (!directory) {
    std::cerr << "QVTDesk: " << error << "\n";
    return 1;
  }
  const std::string folder = RunningProgramFolder();
  std::optional<EngineLibraries> engines = OpenEngineLibraries(folder, error);
  if (!engines) {
    std::cerr << "QVTDesk: " << error << "\n";
    return 1;
  }
  static constexpr std::string_view kDetectorExports[] = {"Charsetpick"};
  // Has to stay loaded as long as the Desk exists, since `detect` points into this library.
  platform::LibraryLoad detector = platform::LoadedLibrary::open(folder, "Charsetpick", kDetectorExports);
  if (!detector.ok()) {
    std::cerr << "QVTDesk: " << detector.failure.file.string() << ": " << detector.failure.detail << "\n";
    return 1;
  }
  using DetectFn = int (*)(const unsigned char*, int, int);
  // Index 0 is the place of the name in kDetectorExports. The cast cannot check the signature, so
  // DetectFn must match the exported function exactly.
  const DetectFn detect = detector.library->entry_as<DetectFn>(0);
  Desk desk(loop, *directory, *runtime, std::move(*engines), detect);
  return desk.Run(args);
}

}  // namespace qvt::editor
