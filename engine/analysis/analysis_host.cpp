/*
 * Answers whether the order file exists, looking once and keeping the result for later calls.
 */
#include "engine/analysis/analysis_host.h"

namespace qvt::engine {

bool AnalysisHost::OrderFileExists() {
  if (!order_file_exists_) {
    std::lock_guard lock(OrderFileLock());
    order_file_exists_ = OrderFileExistsLocked();
  }
  return *order_file_exists_;
}

}  // namespace qvt::engine
