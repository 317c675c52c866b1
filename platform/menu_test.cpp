/*
 * Checks the menu searches against one small bar with commands at two depths, a separator and a
 * check item.
 */
#include "platform/menu.h"

#include <gtest/gtest.h>

namespace qvt::platform {
namespace {

// Command 10 lies directly in a top popup, 20 and 21 one popup deeper.
MenuBar Sample() {
  return {
      menu_popup("ファイル(&F)", {menu_command("開く(&O)...", 10), menu_separator(),
                                  menu_popup("再読込み", {menu_command("A", 20), menu_command("B", 21)})}),
      menu_popup("表示", {menu_check("ツールバー", 30)}),
  };
}

TEST(Menu, ItemsAreFoundByCommandAtAnyDepth) {
  MenuBar bar = Sample();
  ASSERT_NE(find_popup_holding(bar, 10), nullptr);
  EXPECT_EQ(find_popup_holding(bar, 10)->text, "ファイル(&F)");
  // The innermost popup is returned, not the top one around it.
  EXPECT_EQ(find_popup_holding(bar, 21)->text, "再読込み");
  EXPECT_EQ(find_popup_holding(bar, 30)->text, "表示");
  EXPECT_EQ(find_popup_holding(bar, 99), nullptr);
  EXPECT_EQ(find_popup_holding(bar, 0), nullptr);  // a separator is no command
  ASSERT_NE(find_item(bar, 30), nullptr);
  EXPECT_TRUE(find_item(bar, 30)->check);
  EXPECT_EQ(find_item(bar, 0), nullptr);
  // Neither separators nor popups add an entry.
  EXPECT_EQ(menu_commands(bar), (std::vector<CommandId>{10, 20, 21, 30}));
}

}  // namespace
}  // namespace qvt::platform
