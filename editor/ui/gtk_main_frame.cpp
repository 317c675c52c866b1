/*
 * Builds the main window as a vertical stack of menu bar, toolbar area, client area and status
 * bar, and carries out the frame model's requests on those widgets. The constructor creates
 * everything, so the other methods can use the widgets without null checks. The platform frame
 * owns the top-level window, and the menu view keeps the item states. Placement and metrics are
 * translated between GTK's values and the model's structures.
 */
#include "editor/ui/gtk_main_frame.h"

#include <algorithm>

#include "platform/gtk/cairo_canvas.h"
#include "platform/gtk/widget_font.h"

namespace qvt::editor {

GtkMainFrameWindow::GtkMainFrameWindow(platform::GtkEventLoop& loop, platform::WindowDirectory& directory,
                                       platform::MessageHandler outside,
                                       std::function<void(platform::CommandId)> command)
    : frame_(loop, directory, std::move(outside), kAppTitle), menu_(std::move(command)) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  toolbar_area_ = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  client_ = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  status_bar_ = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
  for (std::size_t i = 0; i < panes_.size(); ++i) {
    panes_[i] = gtk_label_new(" ");
    gtk_label_set_xalign(GTK_LABEL(panes_[i]), 0.0F);
    // Only pane 0 takes the spare width; the other three keep the width given by
    // SetStatusPaneWidth.
    gtk_box_pack_start(GTK_BOX(status_bar_), panes_[i], i == 0, TRUE, 2);
  }
  // Must come before the no-show-all flag: with the flag set, this call would do nothing and the
  // labels would stay hidden even when the bar is shown.
  gtk_widget_show_all(status_bar_);
  // Shown or hidden by the frame alone, not with the rest of the window.
  gtk_widget_set_no_show_all(status_bar_, TRUE);
  gtk_box_pack_start(GTK_BOX(box), menu_.widget(), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), toolbar_area_, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), client_, TRUE, TRUE, 0);
  gtk_box_pack_end(GTK_BOX(box), status_bar_, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(frame_.window()), box);
}

GtkMainFrameWindow::~GtkMainFrameWindow() = default;

void GtkMainFrameWindow::SetStatusText(int pane, const std::string& text) {
  // Valid panes are 0 to 3, and any other number is ignored.
  if (pane >= 0 && pane < static_cast<int>(panes_.size())) gtk_label_set_text(GTK_LABEL(panes_[pane]), text.c_str());
}

void GtkMainFrameWindow::SetWindowText(const std::string& text) { frame_.set_title(text); }

void GtkMainFrameWindow::BringToForeground() {
  // The event's time lets the window manager accept the request as a user action. Outside an event
  // the call yields GDK_CURRENT_TIME.
  gtk_window_present_with_time(frame_.window(), gtk_get_current_event_time());
}

void GtkMainFrameWindow::SetStatusBarVisible(bool visible) { gtk_widget_set_visible(status_bar_, visible); }
bool GtkMainFrameWindow::StatusBarVisible() const { return gtk_widget_get_visible(status_bar_); }

void GtkMainFrameWindow::SetStatusPaneWidth(int pane, int width) {
  if (pane >= 0 && pane < static_cast<int>(panes_.size())) gtk_widget_set_size_request(panes_[pane], width, -1);
}

void GtkMainFrameWindow::SetMenu(const platform::MenuBar& menu) { menu_.set_menu(menu); }

void GtkMainFrameWindow::SetMenuItemState(platform::CommandId id, const platform::CommandState& state) {
  menu_.set_state(id, state);
}

bool GtkMainFrameWindow::MenuItemChecked(platform::CommandId id) const { return menu_.checked(id); }

Placement GtkMainFrameWindow::GetPlacement() const {
  Placement p;
  int x = 0, y = 0, w = 0, h = 0;
  gtk_window_get_position(frame_.window(), &x, &y);
  gtk_window_get_size(frame_.window(), &w, &h);
  // The rectangle stores edges, not sizes: x = 100 and w = 800 give right = 900. SetPlacement
  // subtracts them again.
  p.normal = {x, y, x + w, y + h};
  // Here 3 means maximized and 1 covers all other states. SetPlacement also accepts 2, which
  // minimizes.
  p.show_command = gtk_window_is_maximized(frame_.window()) ? 3 : 1;
  return p;
}

void GtkMainFrameWindow::SetPlacement(const Placement& p) {
  gtk_window_move(frame_.window(), p.normal.left, p.normal.top);
  // GTK requires a positive size, so an empty or inverted rectangle becomes 1 by 1. Position and
  // size are set before maximizing, so that the window has them to return to.
  gtk_window_resize(frame_.window(), std::max(1, p.normal.right - p.normal.left),
                    std::max(1, p.normal.bottom - p.normal.top));
  if (p.show_command == 3) gtk_window_maximize(frame_.window());
  if (p.show_command == 2) gtk_window_iconify(frame_.window());
}

FrameMetrics GtkMainFrameWindow::Metrics() const {
  FrameMetrics m;
  PangoLayout* layout = gtk_widget_create_pango_layout(GTK_WIDGET(frame_.window()), "X");
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  g_object_unref(layout);
  // Dialog base units are a quarter of the average width and an eighth of
  // the height of the window's font.
  m.base_unit_x = std::max(1, w / 4);
  m.base_unit_y = std::max(1, h / 8);
  // These values stand when there is no display or no primary monitor. Otherwise the work area
  // replaces them, which leaves out desktop panels.
  GdkRectangle area{0, 0, 1280, 1024};
  if (GdkDisplay* display = gdk_display_get_default()) {
    if (GdkMonitor* monitor = gdk_display_get_primary_monitor(display)) gdk_monitor_get_workarea(monitor, &area);
  }
  m.screen_width = area.width;
  m.screen_height = area.height;
  return m;
}

std::unique_ptr<platform::Canvas> GtkMainFrameWindow::ClientCanvas() const {
  // The canvas serves to measure text and is not tied to the client widget.
  return platform::CairoCanvas::for_measuring();
}

// The panes are all created alike, so one of them can answer for the bar.
platform::FontSpec GtkMainFrameWindow::StatusBarFont() const { return platform::widget_font(panes_[1]); }

void GtkMainFrameWindow::ShowMessage(const std::string& text) {
  GtkWidget* dialog = gtk_message_dialog_new(frame_.window(), GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING, GTK_BUTTONS_OK,
                                             "%s", text.c_str());
  // Blocks the caller until the box is closed, while a nested main loop keeps handling other
  // events.
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace qvt::editor
