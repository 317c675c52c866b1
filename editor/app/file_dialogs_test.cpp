/*
 * Checks the dialog logic on a scripted view, first on the dialog classes alone and then through
 * the document's DoSaveAsDialog. A script stands for the user: its steps choose a type, select a
 * code, type a name or browse, and the tests then read back the view's fields and the shared
 * FileCodeState. Cases that must not meet the overwrite question use a folder that is not expected
 * to exist.
 */
#include "editor/app/file_dialogs.h"

#include <gtest/gtest.h>

#include "editor/app/doc_test_support.h"
#include "editor/app/qvt_doc.h"
#include "platform/settings_registry.h"

namespace qvt::editor {
namespace {

using testing::FakeHost;
using testing::ScriptedFileDialog;
using testing::TempFolder;
using testing::WriteBytes;

// Item order matters here: selecting 3 means UTF-8 in this list.
const std::vector<std::string> kKoreanCodes = {"韓国語(KS)", "Hanquill", "Unicode", "UTF-8"};

// An extension is added only when missing, compared without case, so "note.txt" is not rewritten
// to upper case. The quoted pair shows that such input passes through untouched.
TEST(CCustomFileDialog, TypedNameGetsTheTypesExtension) {
  struct Case {
    int type;
    const char* typed;
    const char* saved;
  };
  const Case cases[] = {
      {2, "note", "note.TXT"},
      {2, "note.txt", "note.txt"},
      {1, "doc", "doc.JKT"},
      {1, "doc.jkt", "doc.jkt"},
      {4, "\"a\" \"b\"", "\"a\" \"b\""},
  };
  for (const Case& c : cases) {
    FileCodeState codes;
    // Set before the dialog is built, because its constructor copies the type into the view's
    // filter index.
    codes.save_as_type = c.type;
    ScriptedFileDialog view;
    view.folder = "/nowhere";
    CCustomFileDialog dialog(view, codes);
    view.steps = {ScriptedFileDialog::TypeName(c.typed)};
    EXPECT_TRUE(view.RunModal(dialog));
    EXPECT_EQ(view.file_name, c.saved);
  }
}

TEST(CCustomFileDialog, TypeChangeSwapsExtensionAndCodeList) {
  FileCodeState codes;
  ScriptedFileDialog view;
  // Construction alone must install the four filters and select the default type, 1.
  CCustomFileDialog dialog(view, codes);
  EXPECT_EQ(view.filters.size(), 4u);
  EXPECT_EQ(view.filter_index, 1);
  dialog.OnInitDialog();
  // A bilingual file has no choice of text code, so the combo is disabled.
  EXPECT_FALSE(view.extra_enabled);
  view.file_name = "doc.JKT";
  // The step is called directly with view and dialog, without a modal run. The old extension must
  // be replaced, not added to: "doc.TXT", never "doc.JKT.TXT".
  ScriptedFileDialog::ChooseType(3)(view, dialog);
  EXPECT_EQ(view.file_name, "doc.TXT");
  EXPECT_EQ(view.extra_items, kKoreanCodes);
  EXPECT_EQ(view.extra_selection, 0);
  EXPECT_TRUE(view.extra_enabled);
  EXPECT_EQ(codes.save_as_type, 3);
  ScriptedFileDialog::ChooseType(1)(view, dialog);
  EXPECT_EQ(view.file_name, "doc.JKT");
  EXPECT_FALSE(view.extra_enabled);
}

TEST(CCustomFileDialog, OverwriteNoKeepsTheDialogOpen) {
  TempFolder folder;
  WriteBytes(folder.File("there.TXT"), "x");
  FileCodeState codes;
  codes.save_as_type = 2;
  ScriptedFileDialog view;
  view.folder = folder.path().string();
  view.file_name = "there";
  view.overwrite_answer = false;
  CCustomFileDialog dialog(view, codes);
  // True means the dialog stays open. The name has its extension by then, so the question shows
  // the full path of the existing file.
  EXPECT_TRUE(dialog.OnFileNameOK());
  EXPECT_EQ(view.file_name, "there.TXT");
  ASSERT_EQ(view.questions.size(), 1u);
  EXPECT_EQ(view.questions[0], folder.File("there.TXT") + "\nこのﾌｧｲﾙはすでに存在します。\n\n上書きしますか?");
  view.overwrite_answer = true;
  // The second OK starts from "there.TXT", which already ends correctly, and Yes lets the dialog
  // close.
  EXPECT_FALSE(dialog.OnFileNameOK());
}

TEST(CCustomFileDialog, SelectionSetsTheCodes) {
  struct Case {
    int type, selection, unicode, korean;
  };
  // Each row is type, selected item, then the expected unicode_choice and korean_output_code. For
  // example {3, 2, 1, 1}: Korean text saved as Unicode gives 1, and the Hanquill choice of 1
  // survives. Row {4, -1, 1, 1} shows bilingual text falling back to UTF-16LE.
  const Case cases[] = {
      {2, 1, 1, 1}, {2, 2, 2, 1}, {2, 0, 0, 1}, {3, 0, 0, 0}, {3, 1, 0, 1}, {3, 2, 1, 1},
      {3, 3, 2, 1}, {4, 0, 1, 1}, {4, 1, 2, 1}, {4, -1, 1, 1}, {1, -1, 0, 1},
  };
  for (const Case& c : cases) {
    FileCodeState codes;
    // Both start away from zero, so a value wrongly left alone or wrongly reset shows up.
    codes.korean_output_code = 1;
    codes.unicode_choice = 2;
    ScriptedFileDialog view;
    view.folder = "/nowhere";
    view.file_name = "x";
    view.filter_index = c.type;
    view.extra_selection = c.selection;
    CCustomFileDialog dialog(view, codes);
    // Set again because the constructor has just put the filter index back to the default save
    // type.
    view.filter_index = c.type;
    EXPECT_FALSE(dialog.OnFileNameOK());
    EXPECT_EQ(codes.unicode_choice, c.unicode) << c.type << "/" << c.selection;
    EXPECT_EQ(codes.korean_output_code, c.korean) << c.type << "/" << c.selection;
  }
}

// Choice 3 is Japanese UTF-8, so moving to 5 must also bring unicode_choice from 2 back to 0,
// Hanquill being multibyte.
TEST(CFileDlgCustom2, HanquillSetsChoiceFiveAndItsFlags) {
  FileCodeState codes;
  codes.input_code_choice = 3;
  codes.unicode_choice = 2;
  ScriptedFileDialog view;
  CFileDlgCustom2 dialog(view, codes);
  dialog.OnInitDialog();
  EXPECT_EQ(view.extra_items.size(), 8u);
  EXPECT_EQ(view.extra_selection, 3);
  view.extra_selection = 5;
  EXPECT_FALSE(dialog.OnFileNameOK());
  EXPECT_EQ(codes.input_code_choice, 5);
  EXPECT_EQ(codes.unicode_choice, 0);
  EXPECT_EQ(codes.input_code_flags, 0x0A);
  ScriptedFileDialog::Browse("/elsewhere")(view, dialog);
  EXPECT_EQ(dialog.m_strFolder, "/elsewhere");
}

using Doc = testing::TestDocument;

// The first run picks Korean text and item 3, which stores unicode_choice 2; the second must turn
// that back into item 3.
TEST(DoSaveAsDialog, ReopensOnTheLastTypeAndCode) {
  Doc d;
  d.host.prepare_dialog = [](ScriptedFileDialog& view) {
    view.steps = {ScriptedFileDialog::ChooseType(3), ScriptedFileDialog::Select(3)};
  };
  std::string name = "/tmp/a";
  ASSERT_TRUE(d.doc.DoSaveAsDialog(name, kSaveAsTitle));
  EXPECT_EQ(d.doc.m_nSaveType, 3);
  EXPECT_EQ(d.codes.unicode_choice, 2);
  // Starting values that differ from the expected ones, so a step that never ran cannot pass.
  int opened_type = 0, opened_item = -1;
  d.host.prepare_dialog = [&](ScriptedFileDialog& view) {
    // The second run is cancelled; its only step records what the dialog opened with.
    view.ok = false;
    view.steps = {[&](ScriptedFileDialog& v, FileDialogEvents&) {
      opened_type = v.filter_index;
      opened_item = v.extra_selection;
    }};
  };
  EXPECT_FALSE(d.doc.DoSaveAsDialog(name, kSaveAsTitle));
  EXPECT_EQ(opened_type, 3);
  EXPECT_EQ(opened_item, 3);
}

TEST(DoSaveAsDialog, ProposedNameLosesTheDocumentExtensions) {
  // The known document extensions are dropped whatever their case. "a.doc" keeps its unknown one,
  // and "KJ" stays because it has no dot and is the whole name.
  const std::pair<const char*, const char*> cases[] = {
      {"a.KJ", "a"}, {"a.krn", "a"}, {"a.Jkt", "a"}, {"a.txt", "a"}, {"a.jpn", "a"}, {"a.doc", "a.doc"}, {"KJ", "KJ"},
  };
  for (const auto& [proposed, shown] : cases) {
    Doc d;
    d.codes.document_folder = "/docs";
    std::string seen, seen_folder;
    d.host.prepare_dialog = [&](ScriptedFileDialog& view) {
      view.ok = false;
      view.steps = {[&](ScriptedFileDialog& v, FileDialogEvents&) {
        seen = v.file_name;
        seen_folder = v.folder;
      }};
    };
    std::string name = proposed;
    EXPECT_FALSE(d.doc.DoSaveAsDialog(name, ""));
    EXPECT_EQ(seen, shown);
    EXPECT_EQ(seen_folder, "/docs");
  }
}

// Item 1 of the Korean list is Hanquill, a change from the default 0, so the first save must write
// the setting. The folder browsed to must also become the next starting folder.
TEST(DoSaveAsDialog, KoreanOutputCodeIsWrittenOnlyWhenChanged) {
  Doc d;
  d.host.prepare_dialog = [](ScriptedFileDialog& view) {
    view.folder = "/nowhere";
    view.steps = {ScriptedFileDialog::ChooseType(3), ScriptedFileDialog::Select(1),
                  ScriptedFileDialog::Browse("/picked")};
  };
  std::string name = "x";
  ASSERT_TRUE(d.doc.DoSaveAsDialog(name, kSaveAsTitle));
  EXPECT_EQ(d.settings.GetInt("Setting", "Output_Korean_Code", -1), 1);
  EXPECT_EQ(d.codes.document_folder, "/picked");
  // A second save with the same choice writes nothing: the value put here
  // stays.
  d.settings.WriteInt("Setting", "Output_Korean_Code", 9);
  ASSERT_TRUE(d.doc.DoSaveAsDialog(name, kSaveAsTitle));
  EXPECT_EQ(d.settings.GetInt("Setting", "Output_Korean_Code", -1), 9);
}

}  // namespace
}  // namespace qvt::editor
