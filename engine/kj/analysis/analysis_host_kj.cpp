/*
 * Asks the order index, over the order-file and system dictionary folders, whether it exists.
 */
#include "engine/kj/analysis/analysis_host_kj.h"

#include "engine/common/order_index.h"

namespace qvt::kj {

bool AnalysisHost_KJ::OrderFileExistsLocked() const {
  return engine::OrderIndex_KJ(OrderFileFolder(), SystemDicFolder()).Exists();
}

}  // namespace qvt::kj
