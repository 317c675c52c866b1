/*
 * Turns an engine's identity and folder into its set of paths: dictionaries are looked up beside
 * the library, while logs and the order file follow the per-user switch read from the INI file.
 */
#include "engine/frame/engine_folders.h"

#include <cstdlib>
#include <system_error>

#include "platform/private_profile.h"

namespace qvt::frame {
namespace {

std::filesystem::path per_user_folder(std::string_view library) {
  const char* state = std::getenv("XDG_STATE_HOME");
  std::filesystem::path root;
  // A relative or empty XDG_STATE_HOME is passed over for HOME; with neither, the root becomes
  // /tmp/.local/state.
  if (state != nullptr && state[0] == '/') {
    root = state;
  } else {
    const char* home = std::getenv("HOME");
    root = std::filesystem::path(home != nullptr ? home : "/tmp") / ".local" / "state";
  }
  return root / "qvt" / library;
}

}  // namespace

EngineFolders EngineFolders::Resolve(const EngineIdentity& identity, const std::filesystem::path& engine_folder) {
  EngineFolders f;
  f.engine = engine_folder;
  f.dictionary = engine_folder / "systemdic";
  const bool per_user =
      platform::private_profile_int(engine_folder / (std::string(identity.library) + ".INI"), "Folders", "PerUserFiles", 0) != 0;
  f.writable = per_user ? per_user_folder(identity.library) : engine_folder;
  f.log = f.writable / "Log";
  f.order_file = (per_user ? f.writable / "systemdic" : f.dictionary) / identity.order_file;
  f.system_dictionary_stem = f.dictionary / identity.system_dic;
  f.error_log = f.writable / "errorlog.txt";
  std::error_code ignored;
  // Errors land in `ignored`, so the paths come back even when a folder could not be created.
  std::filesystem::create_directories(f.log, ignored);
  if (per_user) std::filesystem::create_directories(f.order_file.parent_path(), ignored);
  return f;
}

}  // namespace qvt::frame
