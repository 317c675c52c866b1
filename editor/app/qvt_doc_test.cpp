/*
 * Checks the document's sentence store and its save and open paths against real files in a
 * temporary folder. Each test builds a fresh document whose host stands in for the view and main
 * frame: it records messages, failures, commits and lock clears, and it runs scripted file
 * dialogs. The tests act through the document's public calls, then read back the document, the
 * host's records and the bytes on disk. Store tests come first, then saving and opening.
 */
#include "editor/app/qvt_doc.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "editor/app/bilingual_file.h"
#include "editor/app/doc_test_support.h"
#include "platform/settings_registry.h"

namespace qvt::editor {
namespace {

using testing::FakeHost;
using testing::ReadBytes;
using testing::ScriptedFileDialog;
using testing::TempFolder;
using testing::WriteBytes;

using Doc = testing::TestDocument;

std::unique_ptr<WordInfoBlock> Block(int records) { return std::make_unique<WordInfoBlock>(records); }

TEST(CQVTDocStore, NewDocumentIsOneEmptySentence) {
  Doc d;
  ASSERT_EQ(d.doc.SentenceCount(), 1);
  for (int kind = 0; kind < kTextKinds; ++kind) EXPECT_EQ(d.doc.Text(0, kind), "");
  EXPECT_EQ(d.doc.WordInfo(0), nullptr);
}

// The lock clears are compared with a count taken just before the removal, so clears made while
// the document was being set up don't matter.
TEST(CQVTDocStore, RemovingTheOnlySentenceResetsLocksAndKeptPath) {
  Doc d;
  d.doc.Text(0, kJapaneseText) = "x";
  d.doc.SetKeptPath("/some/file.txt");
  const int clears = d.host.lock_clears;
  d.doc.RemoveSentence(0);
  EXPECT_EQ(d.doc.SentenceCount(), 1);
  EXPECT_EQ(d.doc.Text(0, kJapaneseText), "");
  EXPECT_EQ(d.doc.KeptPath(), "");
  EXPECT_EQ(d.host.lock_clears, clears + 1);
}

// Comparing raw pointers shows that the very same block moved down with its sentence from index 1
// to 0, not a copy of it.
TEST(CQVTDocStore, RemovingSentenceZeroOfTwoKeepsTheOthersBlock) {
  Doc d;
  ASSERT_TRUE(d.doc.InsertSentence(1));
  d.doc.Text(1, kKoreanText) = "second";
  auto block = Block(3);
  const WordInfoBlock* raw = block.get();
  ASSERT_EQ(d.doc.SetWordInfo(1, block), 0);
  d.doc.RemoveSentence(0);
  ASSERT_EQ(d.doc.SentenceCount(), 1);
  EXPECT_EQ(d.doc.Text(0, kKoreanText), "second");
  EXPECT_EQ(d.doc.WordInfo(0), raw);
}

TEST(CQVTDocStore, InsertRefusedAtTheLimitAndNewSentenceShape) {
  Doc d;
  ASSERT_TRUE(d.doc.InsertSentence(0));
  EXPECT_EQ(d.doc.Text(0, kSeparatorText), "\r\n");
  EXPECT_EQ(d.doc.Text(0, kJapaneseText), "");
  EXPECT_EQ(d.doc.WordInfo(0), nullptr);
  EXPECT_FALSE(d.doc.InsertSentence(5));  // past the end
  while (d.doc.SentenceCount() < kMaxSentences) ASSERT_TRUE(d.doc.InsertSentence(d.doc.SentenceCount()));
  // Index 0 is a valid place to insert, so only the sentence limit can cause this refusal.
  EXPECT_FALSE(d.doc.InsertSentence(0));
  EXPECT_EQ(d.doc.SentenceCount(), kMaxSentences);
}

TEST(CQVTDocStore, ReplacedBlockIsFreedAndRefusedBlockStaysWithCaller) {
  Doc d;
  auto first = Block(2);
  auto second = Block(4);
  // The address has to be taken now, because a successful SetWordInfo leaves the caller's pointer
  // null.
  const WordInfoBlock* second_raw = second.get();
  ASSERT_EQ(d.doc.SetWordInfo(0, first), 0);
  EXPECT_EQ(first, nullptr);
  ASSERT_EQ(d.doc.SetWordInfo(0, second), 0);
  EXPECT_EQ(d.doc.WordInfo(0), second_raw);
  auto refused = Block(1);
  // With one sentence, index 1 is already outside the document. The caller's pointer must survive
  // the refusal, or the block would be lost to both sides.
  EXPECT_EQ(d.doc.SetWordInfo(1, refused), -1);
  EXPECT_NE(refused, nullptr);
  EXPECT_EQ(d.doc.RemoveWordInfo(7), -1);
  EXPECT_EQ(d.doc.RemoveWordInfo(0), 0);
  EXPECT_EQ(d.doc.WordInfo(0), nullptr);
}

TEST(CQVTDocStore, ClosingWhileTranslatingIsRefused) {
  Doc d;
  d.host.busy = true;
  EXPECT_FALSE(d.doc.SaveModified());
  // Comparing the whole list also proves that the user is told once, with nothing else shown.
  EXPECT_EQ(d.host.messages, std::vector<std::string>{kBusyClosingMessage});
}

TEST(CQVTDocSave, LanguageTextTypesAskForANameBilingualFileDoesNot) {
  TempFolder folder;
  Doc d;
  d.codes.document_folder = folder.path().string();
  d.doc.Text(0, kJapaneseText) = "j";
  // Each dialog gets the bare name "out"; the final path shows that it was placed in the document
  // folder and given the .TXT extension.
  d.host.prepare_dialog = [](ScriptedFileDialog& dialog) { dialog.steps = {ScriptedFileDialog::TypeName("out")}; };
  d.doc.SetPathName(folder.File("a.JKT"));
  d.doc.m_nSaveType = 1;
  ASSERT_TRUE(d.doc.DoSave(d.doc.PathName(), true));
  EXPECT_EQ(d.host.dialogs_made, 0);
  // Types 2 and 3 ask again even though the document already has a path, which makes one dialog
  // per pass and two in all.
  for (const int type : {2, 3}) {
    d.codes.save_as_type = type;
    d.doc.m_nSaveType = type;
    ASSERT_TRUE(d.doc.DoSave(d.doc.PathName(), true));
  }
  EXPECT_EQ(d.host.dialogs_made, 2);
  EXPECT_EQ(d.doc.PathName(), folder.File("out.TXT"));
}

TEST(CQVTDocSave, ProposedNameIsTheTitleCutAtTheFirstSpecialCharacter) {
  Doc d;
  d.doc.SetPathName("/x/My doc#1.txt");
  d.doc.m_nSaveType = 2;
  std::string proposed;
  d.host.prepare_dialog = [&proposed](ScriptedFileDialog& dialog) {
    // The scripted step captures the name as the dialog opens with it; the dialog then ends as
    // cancelled, so DoSave returns false and nothing is written.
    dialog.steps = {[&proposed](ScriptedFileDialog& view, FileDialogEvents&) { proposed = view.file_name; }};
    dialog.ok = false;
  };
  EXPECT_FALSE(d.doc.DoSave(d.doc.PathName(), true));
  // The blank in "My doc#1.txt" comes before the '#', so the cut falls there and the extension
  // goes too.
  EXPECT_EQ(proposed, "My");
}

TEST(CQVTDocSave, SaveClearsTheImportedFlagAndTextImportForgetsTheSaveType) {
  TempFolder folder;
  Doc d;
  d.doc.m_nSaveType = 4;
  d.doc.OnTextImported();
  EXPECT_EQ(d.doc.m_nSaveType, 0);
  EXPECT_TRUE(d.doc.m_bImportedText);
  ASSERT_TRUE(d.doc.OnSaveDocument(folder.File("a.JKT")));
  EXPECT_FALSE(d.doc.m_bImportedText);
  EXPECT_EQ(d.host.commits, 1);
}

TEST(CQVTDocSave, WriteFailingHalfWayLeavesTheOldFileAndIsReported) {
  TempFolder folder;
  const std::string path = folder.File("doc.JKT");
  WriteBytes(path, "old contents");
  ::chmod(path.c_str(), 0640);
  Doc d;
  d.doc.Text(0, kJapaneseText) = std::string(5000, 'j');
  // Half the bytes really reach the file before the error, as on a disk that fills up, so a save
  // written straight over the old file would damage it.
  d.doc.SetFileWriterForTesting([](int fd, const void* data, std::size_t size) -> ssize_t {
    static_cast<void>(::write(fd, data, size / 2));
    errno = ENOSPC;
    return -1;
  });
  d.doc.m_nSaveType = 1;
  EXPECT_FALSE(d.doc.DoSave(path, true));
  EXPECT_EQ(ReadBytes(path), "old contents");
  ASSERT_EQ(d.host.failures.size(), 1u);
  EXPECT_NE(d.host.failures[0].find(path), std::string::npos);
  // Nothing else is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

  // An empty writer puts normal writing back, so the same document can now be saved to the same
  // path.
  d.doc.SetFileWriterForTesting({});
  ASSERT_TRUE(d.doc.DoSave(path, true));
  EXPECT_EQ(ReadBytes(path), EncodeBilingualFile(d.doc.Sentences(), 0, ThirdPaneKind::None));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The replaced file must keep the permission bits 0640 set on the old one, not take the defaults
  // of a newly created file.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(CQVTDocSave, OpenRefusesDamageAndKeepsTheDocument) {
  TempFolder folder;
  Doc d;
  d.doc.Text(0, kJapaneseText) = "keep";
  // The length is given because the text starts with a zero byte, which would otherwise end the
  // string at once. The second file fails differently: it lacks the zero lead.
  WriteBytes(folder.File("bad.JKT"), std::string("\0t_Mirel/JK #2", 14));
  WriteBytes(folder.File("text.JKT"), "plain text");
  EXPECT_FALSE(d.doc.OpenBilingualFile(folder.File("bad.JKT")));
  EXPECT_FALSE(d.doc.OpenBilingualFile(folder.File("text.JKT")));
  EXPECT_EQ(d.doc.Text(0, kJapaneseText), "keep");
  // A failed open must not leave its path behind, or a later save could overwrite the refused
  // file.
  EXPECT_EQ(d.doc.PathName(), "");

  std::vector<Sentence> one(1);
  one[0].text(kJapaneseText) = "loaded";
  WriteBytes(folder.File("good.JKT"), EncodeBilingualFile(one, 0, ThirdPaneKind::None));
  ASSERT_TRUE(d.doc.OpenBilingualFile(folder.File("good.JKT")));
  EXPECT_EQ(d.doc.Text(0, kJapaneseText), "loaded");
  EXPECT_EQ(d.doc.PathName(), folder.File("good.JKT"));
  EXPECT_EQ(d.doc.Title(), "good.JKT");
}

}  // namespace
}  // namespace qvt::editor
