#pragma once
// A pane for tests: it writes pages into a list instead of a screen, and the
// test decides when the blank document has finished loading.
#include <string>
#include <vector>

#include "lookup/pages/html_pane.h"

namespace qvt::lookup {

class RecordingPane final : public HtmlPane {
 public:
  RecordingPane() : document_([this](const std::u16string& page) { written_.push_back(page); }) {}

  void SetHtml(std::u16string page) override { document_.SetHtml(std::move(page)); }
  void FinishLoading() { document_.OnDocumentReady(); }

  // Every page written into the document, oldest first.
  const std::vector<std::u16string>& written() const { return written_; }
  const std::u16string& last() const { return written_.back(); }

 private:
  std::vector<std::u16string> written_;
  PaneDocument document_;
};

}  // namespace qvt::lookup
