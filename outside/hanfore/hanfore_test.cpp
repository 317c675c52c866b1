/*
 * Loads the built library at run time and calls its one function through a pointer, so the
 * exported name is tested along with the behaviour. Each test gets a fresh handle from the
 * fixture.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/exchange/exchange_formats.h"

namespace {

// The library as the engine loads it: by full path, bound by name.
class HanForeLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = dlopen(HANFORE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    process_ = reinterpret_cast<qvt::engine::HanForeProcessFn>(dlsym(handle_, "HanForeProcess"));
    ASSERT_NE(process_, nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when the handle may be null.
    if (handle_ != nullptr) dlclose(handle_);
  }
  void* handle_ = nullptr;
  qvt::engine::HanForeProcessFn process_ = nullptr;
};

TEST_F(HanForeLibrary, LeavesTheSentenceAndClosesTheListBeyondIt) {
  const std::string sentence = "\x88\x9f\x88\xa0 abc";
  std::string buffer = sentence + std::string(4, '\0');
  std::array<std::int32_t, 128> pairs;
  // The filler -7 is a value the function does not write, so untouched slots can be told apart.
  pairs.fill(-7);
  process_(buffer.data(), pairs.data(), 128);
  EXPECT_EQ(std::string(buffer.c_str()), sentence);
  EXPECT_EQ(pairs[0], static_cast<std::int32_t>(sentence.size()));
  EXPECT_EQ(pairs[1], 0);
  EXPECT_EQ(pairs[2], -7) << "nothing beyond the closing pair is written";
}

TEST_F(HanForeLibrary, WritesNothingWithoutRoomForAPair) {
  char sentence[] = "a";
  std::array<std::int32_t, 2> pairs{-1, -1};
  process_(sentence, pairs.data(), 1);
  EXPECT_EQ(pairs[0], -1);
  // A null list must simply be survived; the next call shows that a null sentence yields position
  // 0.
  process_(sentence, nullptr, 128);
  process_(nullptr, pairs.data(), 2);
  EXPECT_EQ(pairs[0], 0);
}

}  // namespace
