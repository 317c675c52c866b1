#pragma once
// Every page of the look-up dialog is assembled here and handed whole to the
// pane that was current when the page was begun, so a page never ends up in
// a pane the user switched to while it was being written.
#include <cstddef>
#include <string>
#include <string_view>

#include "lookup/pages/html_pane.h"

namespace qvt::lookup {

// Longest page in UTF-16 units; text beyond it is dropped.
inline constexpr std::size_t kPageCapacity = 49999;

class PageBuffer {
 public:
  // Empties the page and fixes the pane that will receive it (may be null:
  // the page is then built and thrown away).
  void BeginPage(HtmlPane* target);
  void AppendHtml(std::u16string_view text);
  // Gives the page to the target pane; the buffer is empty afterwards.
  void FinishPage();

  const std::u16string& text() const { return page_; }

 private:
  std::u16string page_;
  HtmlPane* target_ = nullptr;
};

}  // namespace qvt::lookup
