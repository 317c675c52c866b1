#pragma once
// An HTML pane of the look-up dialog: it shows whole pages written by the
// program and reports links, keys and context-menu choices back to it.
// PaneDocument holds the rule every implementation shares: a page set before
// the blank document has finished loading is kept and written once it has.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qvt::lookup {

class HtmlPane {
 public:
  virtual ~HtmlPane() = default;
  // Replaces the page shown (now when the document is ready, else once it is).
  virtual void SetHtml(std::u16string page) = 0;
};

// The waiting page and the readiness of the document behind a pane.
class PaneDocument {
 public:
  using Writer = std::function<void(const std::u16string&)>;
  explicit PaneDocument(Writer writer) : writer_(std::move(writer)) {}

  void SetHtml(std::u16string page);
  // The blank document has finished loading: the waiting page is written.
  void OnDocumentReady();
  bool ready() const { return ready_; }
  const std::u16string& page() const { return page_; }

 private:
  Writer writer_;
  std::u16string page_;
  bool ready_ = false;
};

// Keys a pane swallows so that it behaves like a control, not a browser:
// refresh, open, new window and navigate back.
enum class PaneKey { F5, O, N, Backspace, Other };
bool PaneSwallowsKey(PaneKey key, bool control_down);

// The text after "app:" when `uri` uses that scheme (any case), else nothing.
std::optional<std::string> AppCommandOf(std::string_view uri);

// Context-menu commands a pane offers besides the browser's copy and select
// all.
inline constexpr int kPrintCommand = 27;
inline constexpr int kDictionaryLookupCommand = 1064;
inline constexpr std::u16string_view kDictionaryLookupLabel = u"辞書検索";

}  // namespace qvt::lookup
