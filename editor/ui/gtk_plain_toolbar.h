#pragma once
// The main toolbar as a plain GtkToolbar: a button per command (an icon
// where the desktop has one for it, else its label), the direction selector
// as a drop-down list in its place. It keeps no arrangement of its own, so
// restoring, saving and customising do nothing. For the GTK thread; its
// widget lives in the area it was given.
#include <gtk/gtk.h>

#include <functional>
#include <map>

#include "editor/app/frame_toolbar.h"

namespace qvt::editor {

class GtkPlainToolbar final : public FrameToolbar {
 public:
  // `command` runs a button's command, or the selector's when the user
  // picks an item.
  GtkPlainToolbar(GtkBox* area, std::function<void(platform::CommandId)> command);
  GtkPlainToolbar(const GtkPlainToolbar&) = delete;
  GtkPlainToolbar& operator=(const GtkPlainToolbar&) = delete;

  GtkWidget* widget() const { return bar_; }
  GtkWidget* selector() const { return selector_; }
  // The item of command `id`, or null.
  GtkWidget* item(platform::CommandId id) const;

  bool Create(std::span<const ToolbarButton> buttons) override;
  bool InsertSelector(platform::CommandId id, int width, int drop_height,
                      std::span<const char* const> items) override;
  int ItemHeight(int index) const override;
  bool SetSelectorFont(const platform::FontSpec& font) override;
  void SetSelection(int item) override;
  int Selection() const override;
  void SetCaption(const std::string& text) override { caption_ = text; }
  void LoadButtonTexts() override {}
  void SyncButtonTable() override {}
  void RestoreState() override {}
  void SaveState() override {}
  void Customize() override {}
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetButtonState(platform::CommandId id, const platform::CommandState& state) override;

 private:
  static void on_clicked(GtkToolButton* button, gpointer self);
  static void on_selector_changed(GtkComboBox* combo, gpointer self);

  GtkBox* area_;
  std::function<void(platform::CommandId)> command_;
  GtkWidget* bar_ = nullptr;
  GtkWidget* selector_ = nullptr;
  platform::CommandId selector_id_ = 0;
  std::map<platform::CommandId, GtkToolItem*> items_;
  std::string caption_;
  bool setting_selection_ = false;
};

}  // namespace qvt::editor
