/*
 * Copies, deletes and swaps whole sets of dictionary files that share a stem. The two entry points
 * at the end follow one path: reserve a working stem beside the target, let the job work there,
 * then rename the results over the target. The swap keeps a backup name for each existing target
 * file until every rename has succeeded. A failed run deletes its working files.
 */
#include "engine/user_dic/dic_file_set.h"

#include <cstdint>
#include <vector>

namespace qvt::user_dic {
namespace {

std::string with(std::string_view stem, std::string_view extension) {
  std::string path(stem);
  path += extension;
  return path;
}

// Copies one file; 0 or a CopyDicFiles code.
int copy_file(DicFileOps& files, const std::string& from, const std::string& to) {
  auto in = files.open_read(from);
  if (!in) return kCopySourceMissing;
  auto out = files.create(to, in->permissions());
  if (!out) return kCopyTargetWrite;
  std::vector<std::uint8_t> block(64 * 1024);
  for (;;) {
    const std::int64_t n = in->read(block);
    if (n < 0) return kCopySourceRead;
    if (n == 0) break;
    if (!out->write(std::span(block).first(static_cast<std::size_t>(n)))) return kCopyTargetWrite;
  }
  // A failed close fails the copy, because that is when late write errors show up.
  return out->close() ? 0 : kCopyTargetWrite;
}

}  // namespace

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // "dic/my.DDB" gives "dic/", so a file name can be appended directly.
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string DicStemOf(std::string_view path) {
  const std::size_t name = path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1;
  const std::size_t dot = path.rfind('.');
  // A dot ahead of the last slash belongs to a folder: in "v1.2/my" the dot is at 2 and the name
  // starts at 5, so the path is returned whole.
  if (dot == std::string_view::npos || dot < name) return std::string(path);
  return std::string(path.substr(0, dot));
}

std::optional<std::string> MakeWorkingStem(DicFileOps& files, std::string_view target_stem) {
  // Staying in the target's folder keeps both names on one file system, which the later rename
  // needs.
  return files.create_unique(FolderOf(target_stem) + "$$temp$$", ".DDB");
}

int CopyDicFiles(DicFileOps& files, DicExtensions extensions, std::string_view source_stem,
                 std::string_view target_stem) {
  for (std::string_view ext : extensions)
    if (int rc = copy_file(files, with(source_stem, ext), with(target_stem, ext)); rc != 0) return rc;
  return 0;
}

void DeleteDicFiles(DicFileOps& files, DicExtensions extensions, std::string_view stem) {
  for (std::string_view ext : extensions) files.remove(with(stem, ext));
}

bool ReplaceDicFiles(DicFileOps& files, DicExtensions extensions, std::string_view stem,
                     std::string_view working_stem) {
  // Every file of the old set gets a second name first, so that the files
  // already replaced can be put back when a later rename fails.
  const std::string backup_stem = std::string(working_stem) + "-old";
  struct Slot {
    std::string target, working, backup;
    bool had_original = false;
    bool replaced = false;
  };
  std::vector<Slot> slots(extensions.size());
  auto drop_backups = [&] {
    for (Slot& s : slots)
      if (s.had_original) files.remove(s.backup);
  };
  for (std::size_t i = 0; i < slots.size(); ++i) {
    Slot& s = slots[i];
    s.target = with(stem, extensions[i]);
    s.working = with(working_stem, extensions[i]);
    s.backup = with(backup_stem, extensions[i]);
    // The job may have written these files by other means, so they are forced to disk before any
    // of them takes over a target's name.
    if (!files.sync(s.working)) {
      drop_backups();
      return false;
    }
    if (!files.exists(s.target)) continue;
    // link() does not overwrite an existing name, so a leftover backup has to go first.
    files.remove(s.backup);
    // Where the file system has no hard links, a copy serves as well.
    if (!files.link(s.target, s.backup) && copy_file(files, s.target, s.backup) != 0) {
      files.remove(s.backup);
      drop_backups();
      return false;
    }
    // Set only once the backup is complete, since drop_backups and the restore below rely on it.
    s.had_original = true;
  }

  for (Slot& s : slots) {
    if (files.rename(s.working, s.target)) {
      s.replaced = true;
      continue;
    }
    bool restored = true;
    for (Slot& r : slots) {
      if (!r.replaced) continue;
      // A target that did not exist before has no backup; undoing its replacement means removing
      // it.
      const bool back = r.had_original ? files.rename(r.backup, r.target) : files.remove(r.target);
      if (back && r.had_original) r.had_original = false;  // its backup is its name again
      restored = restored && back;
    }
    // A backup whose restore failed is the only copy of that file left:
    // keep it rather than lose the user's words.
    if (restored) drop_backups();
    return false;
  }
  drop_backups();
  return true;
}

int ChangeOnWorkingCopy(DicFileOps& files, DicExtensions extensions, std::string_view stem,
                        const WorkingCopyJob& job) {
  const auto working = MakeWorkingStem(files, stem);
  if (!working) return kWorkingWrite;
  // The copy overwrites the empty .DDB that reserved the stem.
  if (int rc = CopyDicFiles(files, extensions, stem, *working); rc != 0) {
    DeleteDicFiles(files, extensions, *working);
    return WorkingCopyFailure(rc);
  }
  int rc = job(*working);
  // Here any result from 0 up is a success, because the job may return a count; it is passed on
  // unchanged unless the swap fails.
  if (rc >= 0 && !ReplaceDicFiles(files, extensions, stem, *working)) rc = kWorkingWrite;
  if (rc < 0) DeleteDicFiles(files, extensions, *working);
  return rc;
}

int BuildOnWorkingCopy(DicFileOps& files, DicExtensions extensions, std::string_view new_stem, int failure,
                       const WorkingCopyJob& job) {
  const auto working = MakeWorkingStem(files, new_stem);
  if (!working) return failure;
  int rc = job(*working);
  // Unlike in ChangeOnWorkingCopy, only 0 is a success: a positive result also leaves the target
  // alone and has the working files deleted.
  if (rc == 0 && !ReplaceDicFiles(files, extensions, new_stem, *working)) rc = failure;
  if (rc != 0) DeleteDicFiles(files, extensions, *working);
  return rc;
}

}  // namespace qvt::user_dic
