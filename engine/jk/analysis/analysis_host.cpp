/*
 * Checks for the order file through an index object built per call.
 */
#include "engine/jk/analysis/analysis_host.h"

#include "engine/common/order_index.h"

namespace qvt::jk {

bool AnalysisHost_JK::OrderFileExistsLocked() const {
  return engine::OrderIndex_JK(OrderFileFolder(), SystemDicFolder()).Exists();
}

}  // namespace qvt::jk
