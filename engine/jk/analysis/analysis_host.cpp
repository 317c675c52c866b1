#include "engine/jk/analysis/analysis_host.h"

#include "engine/common/order_index.h"

namespace qvt::jk {

bool AnalysisHost_JK::OrderFileExists() {
  if (!order_file_exists_) {
    std::lock_guard lock(OrderFileLock());
    order_file_exists_ = engine::OrderIndex_JK(OrderFileFolder(), SystemDicFolder()).Exists();
  }
  return *order_file_exists_;
}

}  // namespace qvt::jk
