#pragma once
// The look-up program's help: one HTML page per help context in the folder
// "lexhelp" beside the program, shown by the desktop's viewer. Contexts
// without a page of their own show the general page.
#include <string>

#include "lookup/pages/pane_actions.h"
#include "platform/shell_open.h"

namespace qvt::lookup {

inline constexpr int kGeneralHelpContext = 200;

class HelpViewer final : public HelpPort {
 public:
  HelpViewer(std::string program_folder, platform::ShellPort& shell)
      : folder_(std::move(program_folder)), shell_(shell) {}

  void OpenHelp(int context) override;
  // The page shown for `context`.
  std::string PageFor(int context) const;

 private:
  std::string folder_;
  platform::ShellPort& shell_;
};

}  // namespace qvt::lookup
