#pragma once
// DialogView over plain values, for tests: every control id holds a text,
// items, a selection, its flags and where it was placed. Tests read and set
// them directly; the list rows that fit are set per control (default 10),
// and the top row follows the selection the way a list scrolls.
#include <map>
#include <string>
#include <vector>

#include "platform/dialog_view.h"

namespace qvt::platform {

class FakeDialogView final : public DialogView {
 public:
  struct Control {
    std::string text;
    std::vector<std::string> items;
    int selection = kNone;
    int top = 0;
    int rows = 10;
    bool enabled = true;
    bool visible = true;
    Rect rect;
    FontSpec font;
    TabLook tab_look;
    int edit_start = 0;
    int edit_end = 0;
  };

  Control& control(ControlId id) { return controls_[id]; }
  const std::string& caption() const { return caption_; }
  // The result the dialog ended with, kNone while it runs.
  int ended() const { return ended_; }

  void set_caption(std::string_view text) override { caption_ = text; }
  void set_text(ControlId id, std::string_view text) override;
  std::string text(ControlId id) const override;
  void enable(ControlId id, bool on) override { controls_[id].enabled = on; }
  bool enabled(ControlId id) const override;
  void show(ControlId id, bool on) override { controls_[id].visible = on; }
  bool visible(ControlId id) const override;
  void set_focus(ControlId id) override { focus_ = id; }
  ControlId focus() const override { return focus_; }
  void place(ControlId id, const Rect& rect) override { controls_[id].rect = rect; }
  void set_font(ControlId id, const FontSpec& font) override { controls_[id].font = font; }

  int item_count(ControlId id) const override;
  std::optional<std::string> item_text(ControlId id, int index) const override;
  int insert_item(ControlId id, int index, std::string_view text) override;
  bool delete_item(ControlId id, int index) override;
  void clear_items(ControlId id) override;
  void set_selection(ControlId id, int index) override;
  int selection(ControlId id) const override;
  int top_index(ControlId id) const override;
  int visible_rows(ControlId id) const override;
  std::pair<int, int> edit_selection(ControlId id) const override;
  void replace_edit_selection(ControlId id, std::string_view text, bool can_undo) override;
  void set_tab_look(ControlId id, const TabLook& look) override { controls_[id].tab_look = look; }
  void end(int result) override { ended_ = result; }

 private:
  const Control* find(ControlId id) const;

  std::map<ControlId, Control> controls_;
  std::string caption_;
  ControlId focus_ = kNone;
  int ended_ = kNone;
};

}  // namespace qvt::platform
