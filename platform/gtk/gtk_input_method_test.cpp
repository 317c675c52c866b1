/*
 * Checks that activating a layout and opening an input method leave the port answering 0 and
 * closed as before.
 */
#include "platform/gtk/gtk_input_method.h"

#include <gtest/gtest.h>

namespace qvt::platform {
namespace {

TEST(GtkInputMethod, ListsNoLayoutsAndChangesNothing) {
  GtkInputMethod ime;
  EXPECT_TRUE(ime.layouts(100).empty());
  ime.activate_layout(kJapaneseLayout);
  EXPECT_EQ(ime.current_layout(), 0u);
  ime.set_open(1, true);
  EXPECT_FALSE(ime.is_open(1));
}

}  // namespace
}  // namespace qvt::platform
