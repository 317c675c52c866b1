/*
 * Drives the New, Save, Save As, recent-file and Exit commands through a real CommandRouter,
 * against a test document whose host answers by script. The fixture's callbacks record what was
 * opened and how often the window was asked to close. Each case builds a fresh fixture, so no
 * document, folder or counter carries over.
 */
#include "editor/app/document_commands.h"

#include <sys/stat.h>
#include <gtest/gtest.h>

#include "editor/app/doc_test_support.h"
#include "editor/app/qvt_app.h"

namespace qvt::editor {
namespace {

struct Commands : testing::TestDocument {
  testing::TempFolder folder;
  RecentFileList recent;
  std::vector<std::string> opened;
  int closes = 0;
  // Built after recent, because DocumentCommands keeps a reference to it.
  DocumentCommands commands{doc, recent,
                            [this](const std::string& path) {
                              opened.push_back(path);
                              recent.Add(path);  // as a real open does
                              return true;
                            },
                            [this] { ++closes; }};
  platform::CommandRouter router;

  Commands() { router.set_chain({&commands.commands()}); }
};

TEST(DocumentCommands, NewReplacesTheDocumentOnlyOnceTheOldOneMayGo) {
  // Cancel must leave text, path and modified flag alone; No must clear all three.
  for (const SaveChanges answer : {SaveChanges::Cancel, SaveChanges::No}) {
    Commands c;
    c.doc.SetPathName(c.folder.File("a.jkt"));
    c.doc.Text(0, kJapaneseText) = "text";
    c.doc.SetModifiedFlag();
    c.host.save_answer = answer;
    ASSERT_TRUE(c.router.execute(kCmdFileNew));
    const bool replaced = answer == SaveChanges::No;
    EXPECT_EQ(c.doc.Text(0, kJapaneseText).empty(), replaced);
    EXPECT_EQ(c.doc.PathName().empty(), replaced);
    EXPECT_EQ(c.doc.IsModified(), !replaced);
  }
  Commands busy;
  busy.host.busy = true;  // a run in progress keeps the document
  busy.doc.Text(0, kJapaneseText) = "text";
  busy.router.execute(kCmdFileNew);
  EXPECT_EQ(busy.doc.Text(0, kJapaneseText), "text");
}

TEST(DocumentCommands, SaveWritesTheNamedFileAndAsksForANameOtherwise) {
  struct Case {
    const char* what;
    bool named, read_only;
    platform::CommandId command;
    bool asks;
  };
  // A dialog is expected for Save As, and for a plain Save that has no name or no writable file.
  const Case cases[] = {
      {"named", true, false, kCmdFileSave, false},
      {"unnamed", false, false, kCmdFileSave, true},
      {"read-only file", true, true, kCmdFileSave, true},
      {"save as", true, false, kCmdFileSaveAs, true},
  };
  for (const Case& c : cases) {
    Commands d;
    const std::string path = d.folder.File("a.jkt");
    d.doc.m_nSaveType = 1;  // a bilingual file
    d.doc.SetTitle("a.jkt");
    if (c.named) d.doc.SetPathName(path);
    if (c.read_only) {
      testing::WriteBytes(path, "old");
      ::chmod(path.c_str(), 0444);
    }
    // The dialog is cancelled, so the asking cases only count dialogs and the read-only file must
    // keep its old bytes.
    d.host.prepare_dialog = [](testing::ScriptedFileDialog& dialog) { dialog.ok = false; };
    ASSERT_TRUE(d.router.execute(c.command)) << c.what;
    EXPECT_EQ(d.host.saving_dialogs, c.asks ? 1 : 0) << c.what;
    EXPECT_EQ(d.host.dialogs_made, d.host.saving_dialogs) << c.what;
    if (!c.asks) {
      EXPECT_NE(testing::ReadBytes(path), "") << c.what;
    }
    if (c.read_only) {
      EXPECT_EQ(testing::ReadBytes(path), "old") << c.what;
    }
  }
}

TEST(DocumentCommands, RecentFilesOpenTheirEntryAndExitClosesTheWindow) {
  Commands c;
  c.recent.Add("/d/one.txt");
  c.recent.Add("/d/two.txt");  // now first
  // Offset 1 is the second entry, and the newest file is listed first, so this picks one.txt.
  ASSERT_TRUE(c.router.execute(kCmdFirstRecentFile + 1));
  EXPECT_EQ(c.opened, std::vector<std::string>{"/d/one.txt"});
  // The command still counts as handled, but nothing more may be opened.
  ASSERT_TRUE(c.router.execute(kCmdFirstRecentFile + 3));  // no such entry
  EXPECT_EQ(c.opened.size(), 1u);
  ASSERT_TRUE(c.router.execute(kCmdAppExit));
  EXPECT_EQ(c.closes, 1);
}

}  // namespace
}  // namespace qvt::editor
