#pragma once
// How a translation call tells the user of a failure: a beep always, a
// message box only while the call's options show messages.
#include <string_view>

#include "platform/notifier.h"

namespace qvt::frame {

inline constexpr std::string_view kCannotTranslate = "翻訳できませんでした。";
inline constexpr std::string_view kNoWorkingMemory = "使用可能なメモリ領域が十分ではありません。";
inline constexpr std::string_view kMorphNoMemory = "Memory Out!!!(Morph)";

struct CallReporter {
  platform::Notifier* notifier = nullptr;  // none: nothing is told
  std::string_view library;                // the title of the box: "QKJKDLL", "QKKJDLL"
  bool show_messages = true;

  // Tells of the failure and returns `result`.
  int Fail(int result, platform::BeepKind beep, platform::NotifyIcon icon, std::string_view text) const {
    if (notifier != nullptr) {
      notifier->beep(beep);
      if (show_messages) notifier->message_box(library, text, icon);
    }
    return result;
  }
};

}  // namespace qvt::frame
