#pragma once
// Shared by the tests of the WebKit panes and of the windows that hold them.
#include <webkit2/webkit2.h>

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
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

// Whether a web process WebKit started for this program's views still runs:
// a child of this program named WebKitWebProcess (cut to 15 characters in
// /proc), not yet ended.
inline bool HasWebProcess() {
  const std::string self = std::to_string(::getpid());
  bool found = false;
  if (DIR* proc = ::opendir("/proc")) {
    for (const dirent* entry = ::readdir(proc); entry != nullptr && !found; entry = ::readdir(proc)) {
      std::ifstream file(std::string("/proc/") + entry->d_name + "/stat");
      std::string stat;
      if (!std::getline(file, stat)) continue;
      // "pid (name) state parent ...": the name may hold blanks and brackets.
      const std::size_t open = stat.find('('), close = stat.rfind(')');
      if (open == std::string::npos || close == std::string::npos || close < open || close + 4 > stat.size()) continue;
      const std::string name = stat.substr(open + 1, close - open - 1);
      const char state = stat[close + 2];
      const std::string parent = stat.substr(close + 4, stat.find(' ', close + 4) - (close + 4));
      found = parent == self && state != 'Z' && name.starts_with("WebKitWebProces");
    }
    ::closedir(proc);
  }
  return found;
}

// The tests' `result`, once the web processes of the views they destroyed
// have ended. WebKit ends them a moment after their views; one still
// starting when the program and then the virtual display end would try to
// open the display that is gone. WebKit's network process draws nothing and
// stays to the end.
inline int AfterWebProcessesEnd(int result) {
  if (!platform::testing::SpinUntil([] { return !HasWebProcess(); }, std::chrono::minutes(1)))
    std::fprintf(stderr, "web processes still ran a minute after the tests\n");
  return result;
}

}  // namespace qvt::lookup::test
