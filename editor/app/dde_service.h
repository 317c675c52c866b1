#pragma once
// The service side of the editor's DDE translation: a poked text is either
// one of the four dictionary-reload commands or a text to translate through
// the work files; the outcome becomes the reply that requests and advises
// return. A poke that arrives while another job runs gets the busy reply,
// which the running job's reply replaces. Every poke that is taken is
// logged as poked. User-interface thread.
#include <functional>
#include <optional>
#include <string>

#include "editor/app/dde_server.h"
#include "editor/app/engine_ports.h"
#include "editor/app/run_driver.h"
#include "editor/app/shell_state.h"
#include "editor/app/user_dic_file_set.h"

namespace qvt::editor {

inline constexpr const char* kDdeBusyReply = "\x1b\x1b\x1b" "busy" "\x1b\x1b\x1b";
inline constexpr const char* kDdeMainDicNotSupported = "ERROR0 -main dic not support-";
inline constexpr const char* kCannotOpenMessage = " がオープンできません";  // 61406

// The reload command of slot `digit` (0 to 3).
std::string DdeReloadCommand(int digit);
// Where a dictionary's replacement waits: its folder + "Reload/" + its name.
std::string ReloadSourcePath(const std::string& dictionary_path);

struct DdeServicePorts {
  RunDriver& driver;
  JkEngine& jk;
  KjEngine& kj;
  platform::Notifier& notifier;
  std::function<int()> direction;  // the active view's direction
  std::function<void()> advise;    // PostAdvise of the server
  FileSetIo* file_io = nullptr;    // null: the real file system
};

class DdeService final : public DdeReplySource {
 public:
  DdeService(ShellState& shell, DdeServicePorts ports) : shell_(shell), ports_(std::move(ports)) {}

  void DdeTranslation(std::string text) override;
  const std::optional<std::string>& Reply() const override { return reply_; }
  void DdeDicChange(int digit);
  // Reads the result work file into the reply and advises it.
  void TransDdeContinue();

 private:
  void Log(std::string_view text) const;
  void SetReply(std::string reply);

  ShellState& shell_;
  DdeServicePorts ports_;
  std::optional<std::string> reply_;
};

}  // namespace qvt::editor
