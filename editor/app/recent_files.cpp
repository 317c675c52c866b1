/*
 * Keeps the list in step with the numbered settings File1 to File4; Add changes only the memory
 * copy, so Save must follow for it to last.
 */
#include "editor/app/recent_files.h"

#include <algorithm>

namespace qvt::editor {

std::string RecentFileList::Section(std::string_view profile) {
  return std::string(profile) + "\\Recent File List";
}

// Empty values are skipped, so a gap closes up and later paths move forward.
void RecentFileList::Load(const CSettingsStore& store, std::string_view profile) {
  entries_.clear();
  for (std::size_t i = 1; i <= kEntries; ++i) {
    std::string path = store.GetString(Section(profile), "File" + std::to_string(i));
    if (!path.empty()) entries_.push_back(std::move(path));
  }
}

bool RecentFileList::Save(CSettingsStore& store, std::string_view profile) const {
  bool ok = true;
  for (std::size_t i = 1; i <= kEntries; ++i) {
    const std::string entry = "File" + std::to_string(i);
    const std::string_view path = i <= entries_.size() ? std::string_view(entries_[i - 1]) : std::string_view();
    // Unused slots are written empty to clear stale paths, and a failed write doesn't stop the
    // rest.
    ok = store.WriteString(Section(profile), std::string_view(entry), path) && ok;
  }
  return ok;
}

void RecentFileList::Add(const std::string& path) {
  std::erase(entries_, path);
  entries_.insert(entries_.begin(), path);
  if (entries_.size() > kEntries) entries_.resize(kEntries);
}

}  // namespace qvt::editor
