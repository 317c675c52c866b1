/*
 * Answers each call with an empty change list, whatever the sentence.
 */
#include "outside/hanfore/hanfore.h"

#include <cstring>
#include <limits>

extern "C" __attribute__((visibility("default"))) int HanForeProcess(char* sentence, std::int32_t* pairs,
                                                                     std::int32_t count) {
  if (pairs == nullptr || count < 2) return 0;
  const std::size_t length = sentence != nullptr ? std::strlen(sentence) : 0;
  constexpr auto kMost = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  // Capped so that an enormous length cannot turn into a negative position; a null sentence counts
  // as length 0.
  pairs[0] = static_cast<std::int32_t>(length < kMost ? length : kMost);
  pairs[1] = 0;
  return 0;
}
