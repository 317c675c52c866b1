/*
 * Words a loader failure as the message LoadCompanion stores in its status, depending on whether
 * an export was missing.
 */
#include "engine/frame/library_start.h"

namespace qvt::frame {

std::string LoadFailureText(const platform::LoadFailure& failure) {
  if (failure.kind == platform::LoadFailureKind::ExportMissing)
    return failure.file.string() + " lacks the export " + failure.detail;
  return failure.file.string() + " cannot be loaded: " + failure.detail;
}

}  // namespace qvt::frame
