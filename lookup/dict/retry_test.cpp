/*
 * Makes positioning in the key data fail a set number of times and checks that the dictionary set
 * reopens its files, waits and reads in the end. The last test covers reopening when no folder, or
 * an unusable one, was given.
 */
#include <gtest/gtest.h>

#include "lookup/dict/dict_test_support.h"
#include "lookup/dict/hit_cursor.h"

namespace qvt::lookup {
namespace {

TEST(DictRetryTest, FailedPositioningReopensWaitsAndReads) {
  auto dict = test::OpenedDictionary(test::PlainKeys(kJapaneseDirection, {u"あい", u"かき"}));
  const int opens_before = dict->files.opens();
  dict->files.FailSeeks(test::FilePath(kJapaneseDirection, DictFileId::KeyData), 2);
  EXPECT_EQ(dict->set.Key(kJapaneseDirection, false, 1), u"かき");
  EXPECT_EQ(dict->set.reopens(), 2);
  // Each reopen opens 14 files again, so two failures cost 28 opens, and two waits of 500 ms make
  // the 1000 below.
  EXPECT_EQ(dict->files.opens() - opens_before, 2 * 14);
  EXPECT_EQ(dict->clock.slept_ms(), 1000);
}

TEST(DictRetryTest, AfterSevenFailuresReadsWhatComes) {
  auto dict = test::OpenedDictionary(test::PlainKeys(kJapaneseDirection, {u"あい"}));
  // A hundred failures outlast the seven tries, so no positioning succeeds: 7 * 500 ms gives the
  // 3500 below.
  dict->files.FailSeeks(test::FilePath(kJapaneseDirection, DictFileId::KeyData), 100);
  std::u16string key = dict->set.Key(kJapaneseDirection, false, 0);
  EXPECT_EQ(dict->set.reopens(), 7);
  EXPECT_EQ(dict->clock.slept_ms(), 3500);
  EXPECT_EQ(key.size(), 2u);  // read from wherever the file stood; no crash
}

TEST(DictRetryTest, ReopenWithoutFolderFails) {
  MemoryFiles files;
  FakeClock clock;
  DictionarySet set(files, clock);
  EXPECT_EQ(set.Reopen().error, DictError::NoFolder);
  EXPECT_EQ(OpenDictionaryFiles(set), 0);
  EXPECT_EQ(OpenDictionaryFiles(set, "/nowhere"), 0);
  EXPECT_EQ(set.Reopen().error, DictError::OpenFailed);  // the folder is remembered
}

}  // namespace
}  // namespace qvt::lookup
