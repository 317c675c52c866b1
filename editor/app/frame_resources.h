#pragma once
// The main frame's toolbar and menu bar as the program defines them: which
// commands they offer, in which order, under which names.
#include <span>

#include "editor/app/frame_toolbar.h"
#include "platform/menu.h"

namespace qvt::editor {

// The buttons of the main toolbar, the direction selector's place first.
std::span<const ToolbarButton> MainToolbarButtons();

// The main menu bar. The recent files take the place of the item of the
// first one, which says there are none.
platform::MenuBar MainMenu();
inline constexpr const char* kNoRecentFilesText = "最近使ったファイル";

}  // namespace qvt::editor
