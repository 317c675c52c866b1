// The main frame's real window and toolbar on a virtual display, driven by
// the frame's model over fakes of everything else.
#include "editor/ui/gtk_main_frame.h"

#include <gtest/gtest.h>

#include "editor/app/frame_resources.h"
#include "editor/app/frame_test_support.h"
#include "editor/ui/gtk_plain_toolbar.h"
#include "platform/gtk/widget_font.h"
#include "platform/window_directory.h"

namespace qvt::editor {
namespace {

void Pump() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

struct GtkBars {
  platform::GtkEventLoop loop;
  std::string error;
  std::unique_ptr<platform::WindowDirectory> directory = platform::WindowDirectory::open(loop, error);
  std::function<void(platform::CommandId)> run;  // set by the rig
  GtkMainFrameWindow window{loop, *directory, [](const platform::Message&) -> std::int64_t { return 0; },
                            [this](platform::CommandId id) { run(id); }};
  GtkPlainToolbar toolbar{window.toolbar_area(), [this](platform::CommandId id) { run(id); }};
};

struct GtkFrame : GtkBars, testing::FrameRig {
  GtkFrame() : FrameRig(window, toolbar) {
    run = [this](platform::CommandId id) { router.execute(id); };
  }
};

TEST(GtkMainFrameWindow, ShowsTheToolbarWithTheSelectorAndTheMenus) {
  GtkFrame f;
  f.shell.inhouse = true;
  ASSERT_EQ(f.frame.OnCreate(), 0);
  f.frame.ActivateFrame(1);
  f.window.Show();
  f.ShowCommandStates();
  Pump();

  // The bar: every button of the table, the selector in the first place.
  GtkToolbar* bar = GTK_TOOLBAR(f.toolbar.widget());
  EXPECT_TRUE(gtk_widget_is_visible(f.toolbar.widget()));
  ASSERT_EQ(gtk_toolbar_get_n_items(bar), static_cast<int>(MainToolbarButtons().size()));
  ASSERT_NE(f.toolbar.selector(), nullptr);
  EXPECT_EQ(gtk_widget_get_parent(f.toolbar.selector()), GTK_WIDGET(gtk_toolbar_get_nth_item(bar, 0)));
  EXPECT_EQ(f.toolbar.Selection(), 0);
  const platform::FontSpec font = platform::widget_font(f.toolbar.selector());
  EXPECT_EQ(font.face, "ＭＳ Ｐゴシック");
  EXPECT_GT(font.height, 0);
  EXPECT_FALSE(gtk_widget_get_sensitive(f.toolbar.item(32774)));  // nobody handles it yet
  EXPECT_TRUE(gtk_widget_get_sensitive(f.toolbar.item(kCmdDirectionSelector)));

  // The menus, with the recovery item of an in-house run.
  GList* tops = gtk_container_get_children(GTK_CONTAINER(f.window.menu_bar().widget()));
  EXPECT_EQ(g_list_length(tops), MainMenu().size());
  g_list_free(tops);
  ASSERT_NE(f.window.menu_bar().item(kCmdDicRecover), nullptr);
  EXPECT_STREQ(gtk_menu_item_get_label(GTK_MENU_ITEM(f.window.menu_bar().item(kCmdDicRecover))),
               "辞書リカバリー(_V)...");
  EXPECT_TRUE(f.window.MenuItemChecked(kCmdViewToolbar));

  // Choosing the other direction in the selector asks the view to switch.
  gtk_combo_box_set_active(GTK_COMBO_BOX(f.toolbar.selector()), 1);
  EXPECT_EQ(f.view.calls, (std::vector<std::string>{"TakeFocus", "Swap1"}));

  // The toolbar item of the view menu hides the bar and clears its mark,
  // and shows it again.
  GtkWidget* toggle = f.window.menu_bar().item(kCmdViewToolbar);
  gtk_menu_item_activate(GTK_MENU_ITEM(toggle));
  EXPECT_FALSE(gtk_widget_get_visible(f.toolbar.widget()));
  EXPECT_FALSE(f.window.MenuItemChecked(kCmdViewToolbar));
  gtk_menu_item_activate(GTK_MENU_ITEM(toggle));
  EXPECT_TRUE(gtk_widget_get_visible(f.toolbar.widget()));
  EXPECT_TRUE(f.window.MenuItemChecked(kCmdViewToolbar));
}

TEST(GtkMainFrameWindow, StatusPanesAreSizedOnTheirSampleTexts) {
  GtkFrame f;
  ASSERT_EQ(f.frame.OnCreate(), 0);
  int widths[4] = {};
  for (int pane = 1; pane <= 3; ++pane) {
    gtk_widget_get_size_request(f.window.status_pane(pane), &widths[pane], nullptr);
  }
  // Measured in the status bar's font: the four characters of the
  // direction are the narrowest of the three samples.
  EXPECT_GT(widths[1], widths[3]);
  EXPECT_GT(widths[2], widths[3]);
  EXPECT_GT(widths[3], 0);
}

TEST(GtkMainFrameWindow, SavedHiddenBarsStayHiddenWhenTheWindowShows) {
  GtkFrame f;
  f.settings.WriteInt("Window size", "tool", 0);
  f.settings.WriteInt("Window size", "status", 0);
  ASSERT_EQ(f.frame.OnCreate(), 0);
  f.frame.ActivateFrame(1);
  f.window.Show();
  Pump();
  EXPECT_FALSE(gtk_widget_get_visible(f.toolbar.widget()));
  EXPECT_FALSE(f.window.StatusBarVisible());
  f.ShowCommandStates();
  EXPECT_FALSE(f.window.MenuItemChecked(kCmdViewToolbar));
}

}  // namespace
}  // namespace qvt::editor
