#pragma once
// The editor saves its files through the platform's atomic save.
#include "platform/atomic_save.h"

namespace qvt::editor {

using platform::FileWriter;
using platform::SaveFileAtomically;
using platform::SaveOutcome;

}  // namespace qvt::editor
