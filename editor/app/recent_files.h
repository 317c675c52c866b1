#pragma once
// The recent-file list of the File menu: four paths, newest first, kept in
// the settings under the instance's profile name ("QVTDesk.INI",
// "QVTDesk2.INI"...) so each DDE instance keeps its own list.
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/settings_store.h"

namespace qvt::editor {

class RecentFileList {
 public:
  static constexpr std::size_t kEntries = 4;

  void Load(const CSettingsStore& store, std::string_view profile);
  bool Save(CSettingsStore& store, std::string_view profile) const;
  // Puts the path first, removing an older entry of the same path.
  void Add(const std::string& path);
  const std::vector<std::string>& entries() const { return entries_; }

 private:
  static std::string Section(std::string_view profile);
  std::vector<std::string> entries_;
};

}  // namespace qvt::editor
