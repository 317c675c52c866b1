#pragma once
// The checks a direction's files pass before the engine reads them: list
// lengths, counts, and every offset, length and index the lists hold.
#include <array>
#include <cstdint>
#include <memory>

#include "lookup/dict/dictionary_set.h"

namespace qvt::lookup {

struct CheckedCounts {
  std::int32_t keys = 0;
  std::int32_t ids = 0;
};

// Reads the three record lists whole (no retry: a failed read fails the
// check) and checks them against the sizes of the data files.
DictOpenResult CheckDirectionFiles(int direction, std::array<std::unique_ptr<DictFile>, kDictFileCount>& files,
                                   CheckedCounts& counts);

}  // namespace qvt::lookup
