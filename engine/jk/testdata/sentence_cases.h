#pragma once
// Tables of whole sentences and the exact Korean the built engine must give
// for each, through JK_Transfer.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/jk/testdata/built_engine_library.h"

namespace qvt::jk::test {

struct SentenceCase {
  const char* item;
  const char* japanese;
  const char* korean;
};

// The Korean of one sentence, without the blank the generator ends it with.
inline std::string TranslateTrimmed(const char* japanese, int mode = 0) {
  std::string korean = BuiltEngineLibrary::Get().Translate(japanese, mode);
  while (!korean.empty() && korean.back() == ' ') korean.pop_back();
  return korean;
}

inline void ExpectSentences(std::span<const SentenceCase> cases, int mode = 0) {
  ASSERT_TRUE(BuiltEngineLibrary::Get().loaded()) << dlerror();
  for (const SentenceCase& c : cases) EXPECT_EQ(TranslateTrimmed(c.japanese, mode), c.korean) << c.item << ": " << c.japanese;
}

}  // namespace qvt::jk::test
