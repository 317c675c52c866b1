/*
 * Runs the real dialog with its models and acts as the user from the shown hook, which fires
 * inside the modal loop. The hook records what it sees in local variables and then sends a cancel
 * response, without which RunModal would not return. The expectations are checked after the run.
 */
#include "editor/ui/gtk_file_dialog.h"

#include <gtest/gtest.h>

#include "editor/app/file_dialogs.h"

namespace qvt::editor {
namespace {

TEST(GtkFileDialogView, SaveAsShowsFiltersAndCodesAndAFilterChangeRewritesTheExtension) {
  FileCodeState codes;
  codes.save_as_type = 1;
  GtkFileDialogView view(nullptr, true);
  CCustomFileDialog model(view, codes);
  view.SetTitle("名前を付けて保存");
  view.SetFolder(g_get_tmp_dir());
  view.SetFileName("doc");
  int filters = 0;
  bool code_enabled_at_start = true;
  std::string name_after_change;
  int code_items = 0;
  view.SetShownHookForTesting([&](GtkDialog* dialog) {
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    GSList* list = gtk_file_chooser_list_filters(chooser);
    filters = static_cast<int>(g_slist_length(list));
    // Read before the filter changes, because the model may enable or disable the combo in
    // response to the change.
    code_enabled_at_start = gtk_widget_get_sensitive(GTK_WIDGET(view.CodeComboForTesting()));
    gtk_file_chooser_set_current_name(chooser, "doc.JKT");
    // Position 2 in the list is the third filter, hence the index 3 expected below. The signal is
    // handled before this call returns, so FileName() can be read right after it.
    gtk_file_chooser_set_filter(chooser, GTK_FILE_FILTER(g_slist_nth_data(list, 2)));
    g_slist_free(list);
    name_after_change = view.FileName();
    GtkTreeModel* items = gtk_combo_box_get_model(GTK_COMBO_BOX(view.CodeComboForTesting()));
    code_items = gtk_tree_model_iter_n_children(items, nullptr);
    gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
  });
  EXPECT_FALSE(view.RunModal(model));
  EXPECT_EQ(filters, 4);
  EXPECT_FALSE(code_enabled_at_start);
  EXPECT_EQ(name_after_change, "doc.TXT");
  EXPECT_EQ(code_items, 4);
  EXPECT_EQ(view.FilterIndex(), 3);
  // The run was cancelled, yet the type is kept: the model records a filter change at once, not on
  // OK.
  EXPECT_EQ(codes.save_as_type, 3);
  EXPECT_EQ(view.ExtraSelection(), 0);
}

TEST(GtkFileDialogView, OpenShowsTheEightCodesWithTheCurrentChoice) {
  FileCodeState codes;
  codes.input_code_choice = 6;
  codes.unicode_choice = 1;
  GtkFileDialogView view(nullptr, false);
  CFileDlgCustom2 model(view, codes);
  view.SetTitle("開く");
  view.SetFolder(g_get_tmp_dir());
  std::vector<std::string> items;
  int active = -1;
  view.SetShownHookForTesting([&](GtkDialog* dialog) {
    GtkComboBox* combo = GTK_COMBO_BOX(view.CodeComboForTesting());
    GtkTreeModel* model_items = gtk_combo_box_get_model(combo);
    GtkTreeIter it;
    for (gboolean ok = gtk_tree_model_get_iter_first(model_items, &it); ok;
         ok = gtk_tree_model_iter_next(model_items, &it)) {
      // The model hands out a copy of the text in column 0, which has to be freed after use.
      gchar* text = nullptr;
      gtk_tree_model_get(model_items, &it, 0, &text, -1);
      items.emplace_back(text != nullptr ? text : "");
      g_free(text);
    }
    // Position 6 comes from input_code_choice and shows that the selection survived the filling of
    // the list.
    active = gtk_combo_box_get_active(combo);
    gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
  });
  EXPECT_FALSE(view.RunModal(model));
  EXPECT_EQ(items, CFileDlgCustom2::CodeNames());
  EXPECT_EQ(active, 6);
}

}  // namespace
}  // namespace qvt::editor
