#pragma once
// The sentence-by-sentence translation both engines make of a text: cut the
// working copy into sentences, keep the separators between them, and
// append each sentence's output whatever its result.
#include <algorithm>
#include <new>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/exchange/exchange_formats.h"
#include "engine/frame/call_reporter.h"
#include "engine/frame/sentence_splitter.h"

namespace qvt::frame {

// `translate(sentence, sentence_output, sentence_capacity)` translates one
// sentence (sentence_capacity is null without a table) and returns its
// result; a negative one ends the loop, which returns it with the output
// emptied. Otherwise the result is 555 when some sentence's records did not
// fit the table (the capacity then asks for the room the largest one
// needs), else 0 with the count of the table's last sentence, whose records
// the table holds.
template <typename Translate>
int TranslateSentences(std::string_view working_copy, const SplitRules& rules, std::string& output,
                       std::int32_t* capacity, Translate translate) {
  SentenceSplitter splitter(working_copy, rules);
  std::string separator, sentence, sentence_output;
  // Every sentence refills the caller's table from its start, so each one is
  // given the whole of it: the count a sentence writes back is what it
  // needed, not room the caller has.
  const std::int32_t table_capacity = capacity != nullptr ? *capacity : 0;
  std::int32_t last_count = table_capacity;
  std::int32_t most_needed = 0;
  bool table_too_small = false;
  for (;;) {
    const bool exhausted = splitter.NextSentence(separator, sentence);
    output += separator;
    std::int32_t sentence_capacity = table_capacity;
    sentence_output.clear();
    const int result = translate(std::string_view(sentence), sentence_output,
                                 capacity != nullptr ? &sentence_capacity : nullptr);
    if (result < 0) {
      output.clear();
      return result;
    }
    output += sentence_output;
    last_count = sentence_capacity;
    if (result == engine::kResultTableTooSmall) {
      table_too_small = true;
      most_needed = std::max(most_needed, sentence_capacity);
    }
    if (exhausted) break;
  }
  if (capacity != nullptr) *capacity = table_too_small ? most_needed : last_count;
  return table_too_small ? engine::kResultTableTooSmall : engine::kResultOk;
}

// Modes 1 and 2 of a translation call over `text`: the working copy
// (999 and its message when it cannot be made), then TranslateSentences;
// a negative sentence result ends the call with 100 and its message.
template <typename Translate>
int TranslateBySentence(std::string_view text, const SplitRules& rules, std::string& output, std::int32_t* capacity,
                        const CallReporter& reporter, Translate translate) {
  std::string working;
  try {
    working = MakeWorkingCopy(text);
  } catch (const std::bad_alloc&) {
    return reporter.Fail(engine::kResultNoMemory, platform::BeepKind::Error, platform::NotifyIcon::Error,
                         kNoWorkingMemory);
  }
  const int result = TranslateSentences(working, rules, output, capacity, translate);
  if (result >= 0) return result;
  return reporter.Fail(engine::kResultNoAnalysisMemory, platform::BeepKind::Error, platform::NotifyIcon::Error,
                       kCannotTranslate);
}

}  // namespace qvt::frame
