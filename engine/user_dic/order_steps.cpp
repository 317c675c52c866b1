/*
 * Reads and stores runs of records that share a key in the order index, both by the same walk.
 * Current carries the key into Find, and Found shows the record that Find or Next reached. A run
 * ends at the first record with another key or at the end of the index. A missing file reads as no
 * order, while storing creates it.
 */
#include "engine/user_dic/order_steps.h"

namespace qvt::user_dic {

std::int32_t ReadOrderRuns(engine::OrderIndex& index, std::span<const std::string> keys, std::vector<std::int32_t>& order) {
  if (!index.Exists()) return 0;
  if (std::int32_t rc = index.Open("rb"); rc != 0) return rc;
  std::int32_t flags = kOrderFileExists;
  for (const std::string& key : keys) {
    if (key.empty()) continue;
    index.Current().key = key;
    std::int32_t rc = index.Find();
    if (rc < 0) return rc;
    if (rc > 0) flags |= kOrderApplied;
    while (rc > 0 && index.Found().key == key) {
      order.push_back(index.Found().value);
      rc = index.Next();
    }
    if (rc < 0) return rc;
  }
  return flags;
}

int StoreOrderRun(engine::OrderIndex& index, const std::string& key, std::span<const std::int32_t> values) {
  if (!index.Exists() && index.Create() != 0) return -1;
  if (index.Open("r+b") != 0) return -1;
  index.Current().key = key;
  std::int32_t rc = index.Find();
  if (rc < 0) return -1;
  if (rc == 0) {
    for (std::int32_t value : values) {
      index.Current() = {key, value};
      if (index.Insert() != 0) return -1;
    }
    return 0;
  }
  // With three values and a run of two, the second Next reaches another key or no record, and the
  // call returns -1 with both old records unchanged.
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0 && index.Next() != 1) return -1;
    if (index.Found().key != key) return -1;
  }
  // The checking pass moved the position along the run, so the search is repeated to rewrite from
  // its first record.
  if (index.Find() != 1) return -1;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0 && index.Next() != 1) return -1;
    if (index.Found().key != key) return -1;
    index.Current() = {key, values[i]};
    if (index.Rewrite() != 0) return -1;
  }
  return 0;
}

}  // namespace qvt::user_dic
