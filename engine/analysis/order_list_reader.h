#pragma once
// Reads, during one transfer, the user's order of the translations of
// system-dictionary words from the engine's translation-order file
// (`Index`: OrderIndex_JK or OrderIndex_KJ). The file is opened at the first
// word that asks and kept open for the others; every read holds the file's
// lock, and Finish closes it under that lock.
//
// One per analysis object, used by its thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/analysis_host.h"
#include "platform/notifier.h"

namespace qvt::engine {

template <typename Index>
class OrderListReader {
 public:
  // Looks whether the file exists (once per call, see AnalysisHost).
  void Begin(AnalysisHost& host) { exists_ = host.OrderFileExists(); }

  // False once the file is known to be missing: no Read lists anything, and
  // a caller may leave its candidates as they are without asking.
  bool MayList() const { return exists_; }

  // The record numbers the file lists for `key`, in its order; empty when
  // the file or the key is missing. False after a file error, which has
  // been reported: the word keeps the analysis order.
  bool Read(AnalysisHost& host, std::string_view key, std::vector<std::int32_t>& ids) {
    ids.clear();
    std::int32_t rc = 0;
    if (!exists_) return true;
    {
      std::lock_guard lock(host.OrderFileLock());
      if (!index_) {
        auto index = std::make_unique<Index>(host.OrderFileFolder(), host.SystemDicFolder());
        if (!index->Exists()) {
          exists_ = false;
          return true;
        }
        rc = index->Open("rb");
        if (rc == 0) index_ = std::move(index);
      }
      if (index_) {
        index_->Current().key = std::string(key);
        for (rc = index_->Find(); rc == 1 && index_->Found().key == key; rc = index_->Next())
          ids.push_back(index_->Found().value);
      }
    }
    if (rc >= 0) return true;
    host.Report(Index::ErrorMessage(rc), platform::BeepKind::Warning, platform::NotifyIcon::Warning);
    return false;
  }

  void Finish(AnalysisHost& host) {
    if (!index_) return;
    std::lock_guard lock(host.OrderFileLock());
    index_.reset();
  }

 private:
  bool exists_ = false;
  std::unique_ptr<Index> index_;
};

}  // namespace qvt::engine
