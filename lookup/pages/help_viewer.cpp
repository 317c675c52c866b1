/*
 * Turns a help context into the path of an HTML page and has the shell open it.
 */
#include "lookup/pages/help_viewer.h"

#include <filesystem>

namespace qvt::lookup {

std::string HelpViewer::PageFor(int context) const {
  std::filesystem::path folder = std::filesystem::path(folder_) / "lexhelp";
  std::filesystem::path page = folder / (std::to_string(context) + ".html");
  std::error_code error;
  // With an error_code the check reports failure instead of throwing, so an unreadable page also
  // falls back.
  if (context < 0 || !std::filesystem::is_regular_file(page, error))
    page = folder / (std::to_string(kGeneralHelpContext) + ".html");
  return page.string();
}

void HelpViewer::OpenHelp(int context) { shell_.OpenDocument(PageFor(context)); }

}  // namespace qvt::lookup
