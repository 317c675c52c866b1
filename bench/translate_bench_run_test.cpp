#include "bench/translate_bench_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace qvt::bench {
namespace {

// An engine that answers from a script, one reply per call (the last one
// repeated), and keeps the buffer size and table capacity of each call.
struct Reply {
  int result;
  std::int32_t size = 0;      // the size it asks for on 333
  std::int32_t capacity = 0;  // the capacity it asks for on 555
};
std::vector<Reply> script;
std::vector<std::pair<std::int32_t, std::int32_t>> calls;

int ScriptedTransfer(int, int, int, const char*, char* out, std::int32_t* size, engine::PosRecord*,
                     std::int32_t* capacity) {
  calls.emplace_back(*size, capacity != nullptr ? *capacity : -1);
  const Reply& reply = script[std::min(calls.size(), script.size()) - 1];
  std::strcpy(out, reply.result == engine::kResultOk ? "done" : "");
  if (reply.size != 0) *size = reply.size;
  if (reply.capacity != 0 && capacity != nullptr) *capacity = reply.capacity;
  return reply.result;
}

TEST(TranslateBench, GrowsTheBufferOn333AndTheTableOn555) {
  struct Case {
    const char* name;
    std::vector<Reply> script;
    int result;
    std::string written;
    std::vector<std::pair<std::int32_t, std::int32_t>> calls;  // size and capacity given
  };
  // The first buffer holds four bytes a character and some more (68 for "a").
  const Case cases[] = {
      {"fits", {{0}}, 0, "done", {{68, 600}}},
      {"output too small", {{333, 5000}, {0}}, 0, "done", {{68, 600}, {5000, 600}}},
      {"table too small", {{555, 0, 900}, {0}}, 0, "done", {{68, 600}, {68, 900}}},
      {"both in turn", {{333, 200}, {555, 0, 700}, {0}}, 0, "done", {{68, 600}, {200, 600}, {200, 700}}},
      {"asks for no more room: no second call", {{333, 10}}, 333, "", {{68, 600}}},
      {"a failure writes an empty line", {{999}}, 999, "", {{68, 600}}},
  };
  for (const Case& c : cases) {
    script = c.script;
    calls.clear();
    std::vector<char> out;
    std::vector<engine::PosRecord> table(600);
    const int result = TranslateLine(ScriptedTransfer, 0, "a", out, &table);
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(LineOutput(result, out), c.written) << c.name;
    EXPECT_EQ(calls, c.calls) << c.name;
  }
}

}  // namespace
}  // namespace qvt::bench
