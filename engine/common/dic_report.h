#pragma once
// How the dictionary layer tells the user of a failure without knowing the
// engine it runs in: the engine fills a port with its notifier, the title of
// its boxes and the message-box switch of its configuration as it stands at
// the call, and the layer hands it the text.
//
// A plain value over a borrowed notifier, which must outlive it; as
// thread-safe as the notifier.
#include <string_view>

#include "platform/notifier.h"

namespace qvt::engine {

struct DicReportPort {
  platform::Notifier& notifier;
  std::string_view title;  // the engine library's name
  bool show_messages;      // the configuration's ShowMessages

  // The warning beep, then `text` in a box with the warning icon when the
  // configuration shows boxes. An empty text reports nothing.
  void Warn(std::string_view text) const;
};

}  // namespace qvt::engine
