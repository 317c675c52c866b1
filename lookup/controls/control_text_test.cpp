/*
 * Drives the code-page helpers against FakeComboEditPort and checks both sides of each conversion:
 * the UTF-8 the control ends up holding and the code page 932 or 949 bytes the caller gets back.
 * Expected texts start as UTF-16 literals, so a character count in a test is a count of the units
 * that the helpers cut by. The fake's control state is also set or read directly where a helper
 * offers no way to it.
 */
#include "lookup/controls/control_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "lookup/controls/fake_combo_edit_port.h"
#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

constexpr int kBox = 1001;

std::string Cp(int code_page, const std::u16string& s) {
  return platform::from_utf16(s, code_page == 949 ? platform::CodePage::Cp949 : platform::CodePage::Cp932).bytes;
}
std::string Utf8(const std::u16string& s) { return platform::from_utf16(s, platform::CodePage::Utf8).bytes; }
std::u16string Units(int code_page, const char* s) {
  return platform::to_utf16(s, code_page == 949 ? platform::CodePage::Cp949 : platform::CodePage::Cp932).text;
}

TEST(ControlTextTest, TextsCrossBetweenCodePagesAndControls) {
  FakeComboEditPort port;
  SetWindowTextCP(port, kBox, 932, Cp(932, u"読む"));
  EXPECT_EQ(port.Text(kBox), Utf8(u"読む"));
  EXPECT_EQ(AddComboStringCP(port, kBox, 949, Cp(949, u"읽다")), 0);
  EXPECT_EQ(AddComboStringCP(port, kBox, 949, Cp(949, u"가다")), 1);
  EXPECT_EQ(InsertComboStringCP(port, kBox, 949, 0, Cp(949, u"오다")), 0);
  EXPECT_EQ(GetComboCount(port, kBox), 3);
  // Inserting at 0 moved this item from index 1 to 2.
  EXPECT_EQ(FindComboStringExactCP(port, kBox, 949, -1, Cp(949, u"가다")), 2);
  EXPECT_EQ(FindComboStringExactCP(port, kBox, 949, -1, Cp(949, u"없다")), ComboEditPort::kError);
  std::array<char, 128> item{};
  // The length is in bytes without the terminator: two Hangul at two bytes each.
  EXPECT_EQ(GetComboItemTextCP(port, kBox, 949, 1, item), 4);
  EXPECT_EQ(std::string(item.data()), Cp(949, u"읽다"));
  EXPECT_EQ(GetComboItemTextCP(port, kBox, 949, 7, item), ComboEditPort::kError);
  // The result is the number of items left, not the index removed.
  EXPECT_EQ(DeleteComboString(port, kBox, 0), 2);
  EXPECT_EQ(SendComboSetCurSel(port, kBox, 1), 1);
  EXPECT_EQ(port.control(kBox).current, 1);
}

TEST(ControlTextTest, LimitsOfTheConversionBuffers) {
  FakeComboEditPort port;
  std::u16string seventy(70, u'한');
  port.control(kBox).items = {Utf8(seventy)};
  std::array<char, 256> item{};
  // Seventy characters are cut to 63, which take 126 bytes in code page 949; the buffer has room
  // for more, so the character limit decides.
  EXPECT_EQ(GetComboItemTextCP(port, kBox, 949, 0, item), 126);
  EXPECT_EQ(Units(949, item.data()), std::u16string(63, u'한'));

  port.SetText(kBox, Utf8(std::u16string(100, u'あ')));
  std::array<char, 256> text{};
  // 256 / 4 - 1 = 63 characters of two bytes each.
  EXPECT_EQ(GetWindowTextCP(port, kBox, 932, text), 126);
  EXPECT_EQ(Units(932, text.data()).size(), 63u);
  std::array<char, 16> small{};
  EXPECT_EQ(GetWindowTextCP(port, kBox, 932, small), 6);  // 16 / 4 - 1 = 3 characters

  SetWindowTextCP(port, kBox, 932, std::string(300, 'a'));
  EXPECT_EQ(port.Text(kBox).size(), 255u);  // the 255-character send buffer
}

TEST(ControlTextTest, SelectionAndReplacement) {
  FakeComboEditPort port;
  port.SetText(kBox, Utf8(u"日本語"));
  // Units 1 to 2 cover the middle character alone, so the two inserted characters go between the
  // outer ones.
  port.control(kBox).selection_start = 1;
  port.control(kBox).selection_end = 2;
  int start = -1, end = -1;
  GetEditSelection(port, kBox, &start, &end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 2);
  ReplaceEditSelectionCP(port, kBox, 932, Cp(932, u"ほん"));
  EXPECT_EQ(port.Text(kBox), Utf8(u"日ほん語"));
  EXPECT_TRUE(port.control(kBox).last_replace_undoable);
}

}  // namespace
}  // namespace qvt::lookup
