// The word-position table through the whole built pipeline: whatever the
// capacity, nothing is written past it, a call that answers 0 reports the
// records its table really holds, and one that answers 555 asks for more.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/jk/testdata/built_engine_library.h"

namespace qvt::jk {
namespace {

using engine::PosRecord;

TEST(BuiltEngineTable, RegressionASentenceThatJustFitsReportsTheRecordsItHolds) {
  // The generator counts one record more per sentence than the sentence's
  // records take, so the table a sentence just fits came back with a count
  // one above its capacity.
  const test::BuiltEngineLibrary& library = test::BuiltEngineLibrary::Get();
  ASSERT_TRUE(library.loaded()) << dlerror();
  constexpr std::size_t kGuard = 4;
  constexpr unsigned char kFill = 0x5A;
  const char* const texts[] = {"私は学生です。", "私は学生です。彼は先生です。"};
  for (const char* text : texts) {
    for (int mode : {0, 1}) {
      int fitted = 0;
      for (std::int32_t size = 1; size <= 40; ++size) {
        SCOPED_TRACE(::testing::Message() << text << " mode " << mode << " capacity " << size);
        std::vector<PosRecord> table(static_cast<std::size_t>(size) + kGuard);
        std::memset(static_cast<void*>(table.data()), kFill, table.size() * sizeof(PosRecord));
        std::int32_t capacity = size;
        const int result = library.TransferWithTable(mode, text, table.data(), &capacity);
        const auto* guard = reinterpret_cast<const unsigned char*>(table.data() + size);
        EXPECT_TRUE(std::all_of(guard, guard + kGuard * sizeof(PosRecord), [](unsigned char b) { return b == kFill; }));
        if (result == 555) {
          EXPECT_GT(capacity, size);
          continue;
        }
        ASSERT_EQ(result, 0);
        ++fitted;
        EXPECT_LE(capacity, size);
        EXPECT_EQ(capacity, table[0].target_offset + 1);
      }
      EXPECT_GT(fitted, 0);
    }
  }
}

}  // namespace
}  // namespace qvt::jk
