#pragma once
// What the Japanese analysis uses of the engine it runs in: what both
// engines' analyses reach (dic_access_host.h), the loaded grammar, the
// options of the call and whether the translation-order file exists.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/frame/dic_access_host.h"
#include "engine/jk/trans_config.h"

namespace qvt::engine {
struct EngineGrammar_JK;
}

namespace qvt::jk {

class AnalysisHost_JK : public frame::DicAccessHost {
 public:
  // The tables and fixed parts of speech; nullptr when the engine has none.
  virtual const engine::EngineGrammar_JK* grammar() const = 0;
  virtual const EngineOptions& options() const = 0;

  // Whether the translation-order file exists, looked at once, when first
  // asked: a file made meanwhile counts from the next call.
  bool OrderFileExists();

 private:
  std::optional<bool> order_file_exists_;
};

}  // namespace qvt::jk
