// The library's exported functions over the one process-wide engine.
#include "engine/kj/engine_kj.h"
#include "engine/kj/qkkjdll.h"
#include "engine/kj/user_dic/dic_exports_kj.h"

namespace qvt::kj {
namespace {

using LibraryEngine_KJ = frame::LibraryEngine<Engine_KJ, StartFailure_KJ>;

// Built on the first call and shared by all later callers. Initialisation of a function-local
// static is thread-safe, so two simultaneous first calls still get one instance.
LibraryEngine_KJ& library_engine() {
  static LibraryEngine_KJ instance;
  return instance;
}

platform::Notifier& library_notifier() {
  static platform::StderrNotifier notifier;
  return notifier;
}

Engine_KJ* started_engine() {
  return library_engine().Started([](StartStatus_KJ& status) {
    StartInputs_KJ inputs;
    // The address of KJ_Transfer lies inside this library, so the lookup yields the library's
    // folder and not the host program's. Without a result, inputs.folder keeps its default.
    if (auto folder = platform::library_folder_of(reinterpret_cast<const void*>(&KJ_Transfer))) inputs.folder = *folder;
    inputs.notifier = &library_notifier();
    return Engine_KJ::Start(std::move(inputs), status);
  });
}

template <typename Work>
int with_engine(int failure, Work work) {
  return frame::WithEngine(started_engine, failure, work);
}

}  // namespace

user_dic::DicHost* LibraryDicHost() { return started_engine(); }

}  // namespace qvt::kj

using qvt::kj::Engine_KJ;

// An exception must not cross the C boundary, so it is dropped here and the answer is read from
// the status afterwards.
int QKKJ_Start() {
  try {
    qvt::kj::started_engine();
  } catch (...) {
  }
  return static_cast<int>(qvt::kj::library_engine().status().failure);
}

// Starting first means the message describes a finished attempt, even when this is the first
// export called.
int QKKJ_StartMessage(char* out, int size) {
  QKKJ_Start();
  return qvt::frame::CopyBoundedText(qvt::kj::library_engine().status().message, out, size);
}

int KJ_Transfer(int mode, int input_code_page, int output_code_page, const char* source, char* output,
                std::int32_t* output_size, qvt::engine::PosRecord* table, std::int32_t* table_capacity) {
  return qvt::kj::with_engine(qvt::kj::kEngineUnavailable_KJ, [&](Engine_KJ& e) {
    return e.Transfer(mode, input_code_page, output_code_page, source, output, output_size, table, table_capacity);
  });
}

// The failure value is 0 here, not kEngineUnavailable_KJ, because a successful call returns 1.
int Set_KJTrans_Configure(qvt::kj::TransConfig_KJ config) {
  return qvt::kj::with_engine(0, [&](Engine_KJ& e) { return e.Configure(config); });
}

int QKKJ_ReWaModerate(char* out, int out_size, qvt::engine::PosRecord* table) {
  return qvt::kj::with_engine(qvt::kj::kEngineUnavailable_KJ,
                              [&](Engine_KJ& e) { return e.regenerate()(out, out_size, table); });
}
