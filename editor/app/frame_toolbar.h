#pragma once
// The main toolbar as the main frame uses it: a row of command buttons with
// the translation-direction selector in the place of one of them.
//
// The frame makes, fills and saves the bar only through this port, so the
// customisable toolbar can take the place of the plain one without the
// frame changing. User-interface thread.
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/command_router.h"

namespace qvt::editor {

struct ToolbarButton {
  platform::CommandId id;  // 0: a separator
  const char* label;       // the command's short name, also its tool tip
};

class FrameToolbar {
 public:
  virtual ~FrameToolbar() = default;

  // Makes the bar with these buttons in this order; false when it cannot be made.
  virtual bool Create(std::span<const ToolbarButton> buttons) = 0;
  // Puts a drop-down list of `items` in the place of command `id`'s button;
  // false when that fails (the button stays).
  virtual bool InsertSelector(platform::CommandId id, int width, int drop_height,
                              std::span<const char* const> items) = 0;
  // Height in pixels of the bar's item in place `index`.
  virtual int ItemHeight(int index) const = 0;
  // False when no such font can be made; the selector keeps its font then.
  virtual bool SetSelectorFont(const platform::FontSpec& font) = 0;
  virtual void SetSelection(int item) = 0;
  virtual int Selection() const = 0;  // -1 without a selector or a choice
  // The bar's caption while it floats.
  virtual void SetCaption(const std::string& text) = 0;

  // Labels from the commands, the table of what is on the bar and the
  // arrangement saved at the last exit, in this order after creation.
  virtual void LoadButtonTexts() = 0;
  virtual void SyncButtonTable() = 0;
  virtual void RestoreState() = 0;
  virtual void SaveState() = 0;
  virtual void Customize() = 0;

  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetButtonState(platform::CommandId id, const platform::CommandState& state) = 0;
};

}  // namespace qvt::editor
