#pragma once
// What the analysis of one sentence uses of the engine it runs in: the
// loaded grammar, the options of the call, the system dictionary behind its
// lock, the user-dictionary slots with their locks and paths, the
// translation-order file's lock and folder, and the way to tell the user of
// a failure.
//
// One per translation call, used by that call's thread; implementations
// make every method safe against other calls running at the same time.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/jk/trans_config.h"
#include "platform/notifier.h"

namespace qvt::engine {
struct EngineGrammar_JK;
class SysDicVisitor;
}

namespace qvt::jk {

class AnalysisHost_JK {
 public:
  virtual ~AnalysisHost_JK() = default;

  // The tables and fixed parts of speech; nullptr when the engine has none.
  virtual const engine::EngineGrammar_JK* grammar() const = 0;
  virtual const EngineOptions& options() const = 0;
  // Beeps and, when the options show messages, shows `text`.
  virtual void Report(std::string_view text, platform::BeepKind beep, platform::NotifyIcon icon) = 0;

  // Hands the system dictionary's records for `text` to `visitor` under the
  // dictionary's slot lock: 0, kSysDicOutputFull when the visitor ended the
  // search, or a read error, which has been reported (and has closed the
  // dictionary).
  virtual std::int32_t VisitSystemDic(std::string_view text, engine::SysDicVisitor& visitor) = 0;

  // The locks of user slots '0', '1', '2'.
  virtual void LockDicSlot(char slot) = 0;
  virtual void UnlockDicSlot(char slot) = 0;
  // The path stem of user slot 0..2 (empty: no dictionary); the caller
  // holds that slot's lock.
  virtual std::string UserDicPathLocked(int slot) const = 0;
  // A count that moves whenever the files of user slot 0..2 may have been
  // changed since it was last read: the analysis keeps a slot's files open
  // for a whole call and opens them again only when it has moved. The
  // caller holds that slot's lock.
  virtual std::uint64_t UserDicChangesLocked(int slot) const = 0;

  virtual std::mutex& OrderFileLock() = 0;
  // Whether the translation-order file exists, looked at once, when first
  // asked: a file made meanwhile counts from the next call.
  bool OrderFileExists();
  // The folder of SYSTEM_JK.IDX, which may differ from the system
  // dictionary's folder whose JKMAIN time stamp binds it.
  virtual std::string OrderFileFolder() const = 0;
  virtual std::string SystemDicFolder() const = 0;

 private:
  std::optional<bool> order_file_exists_;
};

}  // namespace qvt::jk
