/*
 * Holds a page back until its document can take it, and decides which keys and links a pane keeps
 * from the browser.
 */
#include "lookup/pages/html_pane.h"

#include <cctype>

namespace qvt::lookup {

void PaneDocument::SetHtml(std::u16string page) {
  // Pages set while waiting replace one another; the last one is written.
  page_ = std::move(page);
  if (ready_) writer_(page_);
}

void PaneDocument::OnDocumentReady() {
  // A repeated load signal must not write the page twice.
  if (ready_) return;
  ready_ = true;
  if (!page_.empty()) writer_(page_);
}

bool PaneSwallowsKey(PaneKey key, bool control_down) {
  switch (key) {
    case PaneKey::F5:
    case PaneKey::Backspace:
      return true;
    case PaneKey::O:
    case PaneKey::N:
      return control_down;
    case PaneKey::Other:
      break;
  }
  return false;
}

std::optional<std::string> AppCommandOf(std::string_view uri) {
  static constexpr std::string_view kScheme = "app:";
  if (uri.size() < kScheme.size()) return std::nullopt;
  for (std::size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(uri[i])) != kScheme[i]) return std::nullopt;
  return std::string(uri.substr(kScheme.size()));
}

}  // namespace qvt::lookup
