// The run driver over the real Japanese-to-Korean engine of the build.
#include <gtest/gtest.h>

#include "editor/app/engine_libraries.h"
#include "editor/app/run_driver.h"
#include "editor/app/shell_test_support.h"

namespace qvt::editor {
namespace {

TEST(RealJkEngine, TranslatesASentenceWithWordPositions) {
  std::string error;
  std::unique_ptr<JkEngine> jk = OpenJkEngine(QVT_ENGINE_FOLDER, error);
  ASSERT_NE(jk, nullptr) << error;
  ShellState shell;
  testing::FakeKjEngine kj;
  testing::FakeWindows windows;
  platform::RecordingNotifier notifier;
  testing::FakeStreamTranslator translator;
  testing::RecordingView view;
  RunDriver driver(shell, {*jk, kj, windows, notifier, translator, [] { return false; }, [&] { return &view; }, {}});
  // "雨です。" in Shift-JIS.
  driver.RunTranslation(std::string("\x89\x4A\x82\xC5\x82\xB7\x81\x42"), kRequestNew, &view);
  ASSERT_EQ(view.results.size(), 1u);
  EXPECT_EQ(view.results[0].code, kResultTranslated);
  EXPECT_FALSE(view.results[0].text.empty());
  EXPECT_GE(view.results[0].positions.size(), 2u);
  // Code page 949 text: every byte of 0x80 and above comes in lead-trail pairs.
  const std::string& text = view.results[0].text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x81) {
      ASSERT_LT(i + 1, text.size());
      ++i;
    }
  }
}

TEST(RealJkEngine, MissingLibraryIsNamed) {
  std::string error;
  EXPECT_EQ(OpenKjEngine("/nonexistent-folder", error), nullptr);
  EXPECT_NE(error.find("libQKKJDLL.so"), std::string::npos);
}

}  // namespace
}  // namespace qvt::editor
