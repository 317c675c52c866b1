#pragma once
// Where an engine finds its files and where it may write.
//
// The dictionary folder (systemdic/ beside the library) is only read. Files
// the engine writes — the task log folder, the translation-order file
// (SYSTEM_JK.IDX, SYSTEM_KJ.IDX) and errorlog.txt — sit in the engine folder
// by default; an installed engine folder is read-only, so the setting
// "PerUserFiles=1" in section "Folders" of the library's INI file beside it
// (QKJKDLL.INI, QKKJDLL.INI) moves them to the user's state folder
// ($XDG_STATE_HOME/qvt/<library>, else ~/.local/state/qvt/<library>). Plain
// value, immutable after start.
#include <filesystem>

#include "engine/frame/engine_identity.h"

namespace qvt::frame {

struct EngineFolders {
  std::filesystem::path engine;       // the library's own folder
  std::filesystem::path dictionary;   // engine/systemdic: the system dictionary (and the parser's)
  std::filesystem::path writable;     // engine folder, or the per-user folder
  std::filesystem::path log;          // writable/Log
  std::filesystem::path order_file;   // the translation-order file in systemdic/ of the writable root
  std::filesystem::path system_dictionary_stem;  // dictionary/JKMAIN or dictionary/KJMAIN
  std::filesystem::path error_log;    // writable/errorlog.txt

  // The parser's dictionary stem, dictionary/Jkfrdic.
  std::filesystem::path parser_dictionary() const { return dictionary / "Jkfrdic"; }
  // The system dictionary stem.
  std::filesystem::path system_dictionary() const { return system_dictionary_stem; }

  // Resolves the folders of an engine in `engine_folder` and creates the log
  // folder when it is missing (a failure is no error: entries are dropped).
  static EngineFolders Resolve(const EngineIdentity& identity, const std::filesystem::path& engine_folder);
};

}  // namespace qvt::frame
