// The library as the engine sees it: loaded by full path, three functions
// found by name, nothing else visible.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outside/lexcut/jpn_parse.h"
#include "outside/lexcut/lexcut.h"
#include "outside/lexcut/test_sentence.h"

namespace qvt::lexcut {
namespace {

// Opens the library anew for each test and binds its three functions, so the tests go through the
// C boundary as a caller would.
class LoadedLexcut : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW makes an unresolved symbol fail here instead of at the first call; RTLD_LOCAL keeps
    // the library's symbols out of the global scope.
    handle_ = dlopen(LEXCUT_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    init_ = reinterpret_cast<engine::InitJpnParseFn>(dlsym(handle_, "InitJpnParse"));
    parse_ = reinterpret_cast<engine::JpnParseFn>(dlsym(handle_, "JpnParse"));
    terminate_ = reinterpret_cast<engine::TerminateJpnParseFn>(dlsym(handle_, "TerminateJpnParse"));
    ASSERT_TRUE(init_ && parse_ && terminate_);
  }
  void TearDown() override {
    if (handle_) dlclose(handle_);
  }

  void* handle_ = nullptr;
  engine::InitJpnParseFn init_ = nullptr;
  engine::JpnParseFn parse_ = nullptr;
  engine::TerminateJpnParseFn terminate_ = nullptr;
};

TEST_F(LoadedLexcut, StartsParsesAndStops) {
  // The path does not exist, which shows that start-up does not depend on the dictionary folder.
  EXPECT_EQ(init_("/nonexistent/systemdic/Jkfrdic"), 0);
  std::string text = testing::morpheme_text({{"本", "06010000"}, {"を", "09010000"}, {"読む", "02000202"}});
  std::vector<char> out(engine::kWorkBufferSize, 'x');
  ASSERT_EQ(parse_(0, text.c_str(), out.data(), 0, 0, 1, 0), 0);
  // The same sentence goes through parse_sentence directly, and both texts must agree.
  std::vector<char> direct(engine::kWorkBufferSize);
  ASSERT_EQ(parse_sentence(text, direct, *shipped_rules()), ParseStatus::Parsed);
  EXPECT_STREQ(out.data(), direct.data());

  // out still holds the previous result, so the empty text afterwards proves that a refusal clears
  // it.
  EXPECT_NE(parse_(0, "E\n", out.data(), 0, 0, 1, 0), 0);
  EXPECT_STREQ(out.data(), "");
  EXPECT_NE(parse_(0, nullptr, out.data(), 0, 0, 1, 0), 0);
  EXPECT_NE(parse_(0, text.c_str(), nullptr, 0, 0, 1, 0), 0);
  EXPECT_EQ(terminate_(), 0);
}

TEST_F(LoadedLexcut, ExportsOnlyTheParserFunctions) {
  // Mangled C++ names of shipped_rules and read_morpheme_words, two internal functions that must
  // stay hidden.
  EXPECT_EQ(dlsym(handle_, "_ZN3qvt6lexcut13shipped_rulesEv"), nullptr);
  EXPECT_EQ(dlsym(handle_, "_ZN3qvt6engine19read_morpheme_wordsESt17basic_string_viewIcSt11char_traitsIcEE"), nullptr);
}

}  // namespace
}  // namespace qvt::lexcut
