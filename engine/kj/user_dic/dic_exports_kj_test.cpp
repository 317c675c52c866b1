/*
 * Runs the exported C functions against a test host instead of a loaded library's engine. The
 * LibraryDicHost defined here hands them g_host, which the fixture points at its own host. The
 * test creates a dictionary, adds and looks up one word, then clears g_host to see the failure
 * values.
 */
#include "engine/kj/user_dic/dic_exports_kj.h"

#include <gtest/gtest.h>

#include "engine/kj/user_dic/user_dic_fixture_kj.h"

namespace qvt::kj {
namespace {

// The host the exports find; nullptr plays an engine that did not start.
DicHost* g_host = nullptr;

}  // namespace

// Stays outside the unnamed namespaces, since the exports link to it by its external name.
DicHost* LibraryDicHost() { return g_host; }

namespace {

class DicExportsKJ : public test::UserDicTestKJ {
 protected:
  void SetUp() override {
    UserDicTestKJ::SetUp();
    g_host = &host_;
  }
  // host_ dies with the fixture, so the global must not keep pointing at it.
  void TearDown() override { g_host = nullptr; }
};

TEST_F(DicExportsKJ, ReachTheFunctionsThroughTheLibrarysEngine) {
  const std::string stem = (dics() / "words").string();
  ASSERT_EQ(nCreatUserDic_KJ(stem.c_str()), 0);
  EXPECT_EQ(CheckIfUDicFile_KJ(stem.c_str()), 1);
  host_.Configure(stem);
  UserDicEntry_KJ entry = Entry({"학교", "学校"});
  ASSERT_EQ(nUpdateUserDic_KJ(stem.c_str(), '0', &entry, 0), 0);
  UserDicEntry_KJ found[2];
  LookupSummary_KJ summary{};
  EXPECT_EQ(nReadKJDicData(test::Ks("학교").c_str(), 0, found, &summary, 0, 2, 0), 1);
  char slot = '0';
  char path[516];
  int count = 0;
  EXPECT_EQ(nGetUserDicInfo_KJ(&slot, path, &count), 0);
  EXPECT_EQ(count, 1);
  char log[8];
  const int length = QKKJ_ImportErrorLogPath(log, sizeof log);
  EXPECT_EQ(length, static_cast<int>(host_.folders().error_log.string().size()));
  // Of the 8 bytes in log, 7 hold text and the last the terminator.
  EXPECT_EQ(std::string(log), host_.folders().error_log.string().substr(0, 7));

  // An engine that did not start answers with the failure values.
  g_host = nullptr;
  // The service already exists by now, but the host is tested before it.
  EXPECT_EQ(CheckIfUDicFile_KJ(stem.c_str()), 0);
  EXPECT_EQ(nUpdateUserDic_KJ(stem.c_str(), '0', &entry, 3), -1);
  EXPECT_EQ(nKJDicOrderChange('0', &entry, 1), -1);
  EXPECT_EQ(nRemoveSystemIdx_KJ(), -1);
}

}  // namespace
}  // namespace qvt::kj
