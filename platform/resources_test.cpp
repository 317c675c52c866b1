/*
 * Checks lookups in a small embedded table, both hits and misses.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

namespace qvt::platform::test {
const ResourceTable& resources();
}

namespace qvt::platform {
namespace {

TEST(Resources, FindsByTypeAndNameIgnoringCase) {
  auto bytes = test::resources().find("text", "Sample");
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 4u);
  EXPECT_EQ((*bytes)[0], 'A');
  // The last byte is a control character, so the data must arrive unaltered.
  EXPECT_EQ((*bytes)[3], 0x1A);
}

// Each lookup gets one half of the pair wrong.
TEST(Resources, AbsentEntryIsNothing) {
  EXPECT_FALSE(test::resources().find("CVDATA", "SAMPLE"));
  EXPECT_FALSE(test::resources().find("TEXT", "OTHER"));
}

}  // namespace
}  // namespace qvt::platform
