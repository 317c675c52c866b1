#pragma once
// Shared by the tests of the WebKit panes and of the windows that hold them.
#include <webkit2/webkit2.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/gtk/gtk_test_support.h"

namespace qvt::lookup::test {

// What `script` gives back in the page of the web view `view`, as text; ""
// when it fails or gives nothing within a minute (a limit that only guards
// against a hang: the web view can take many seconds under the sanitizers
// on a busy machine). An answer that comes later finds its result still
// there.
inline std::string EvaluateScript(GtkWidget* view, const char* script) {
  struct Result {
    bool done = false;
    std::string text;
  };
  auto result = std::make_shared<Result>();
  webkit_web_view_evaluate_javascript(
      WEBKIT_WEB_VIEW(view), script, -1, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* async, gpointer data) {
        std::unique_ptr<std::shared_ptr<Result>> r(static_cast<std::shared_ptr<Result>*>(data));
        if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), async, nullptr)) {
          char* text = jsc_value_to_string(value);
          (*r)->text = text;
          g_free(text);
          g_object_unref(value);
        }
        (*r)->done = true;
      },
      new std::shared_ptr<Result>(result));
  if (!platform::testing::SpinUntil([&] { return result->done; }, std::chrono::minutes(1))) return {};
  return result->text;
}

}  // namespace qvt::lookup::test
