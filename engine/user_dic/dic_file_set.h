#pragma once
// A user dictionary as a set of files sharing one stem (five for the
// Japanese-to-Korean engine, two for the Korean-to-Japanese one), and the
// whole-set operations of the functions that rebuild a dictionary on a
// working copy and put it in place at the end.
//
// The working copy has a name of its own in the target's folder, so that two
// runs (of this process or another) never share one, and it replaces the
// target by renames, which never leave a file half written. A replacement
// that fails midway puts back the files it had already replaced: the user's
// dictionary is either the old set or the new one, never a mixture.
//
// Free functions over a DicFileOps; no state of their own.
#include <optional>
#include <string>
#include <string_view>

#include <functional>
#include <span>

#include "engine/user_dic/dic_file_ops.h"

namespace qvt::user_dic {

// The extensions of a set's files, in the order in which they are copied
// and replaced; every set has a ".DDB".
using DicExtensions = std::span<const std::string_view>;

// The stem of a dictionary path: the path less the extension of its last
// part ("dic/my.DDB" and "dic/my" give "dic/my").
std::string DicStemOf(std::string_view path);
// The folder part of a path with its trailing slash; empty for a bare name.
std::string FolderOf(std::string_view path);

// A stem for a working copy beside `target_stem`, made unique by creating
// its .DDB; nothing when the folder does not take a new file.
std::optional<std::string> MakeWorkingStem(DicFileOps& files, std::string_view target_stem);

// Results of CopyDicFiles.
inline constexpr int kCopySourceMissing = -1;
inline constexpr int kCopySourceRead = -2;
inline constexpr int kCopyTargetWrite = -3;

// Copies the files; 0 or the code of the first failure (the copies made
// so far stay). Each copy keeps its source's permission bits and is written
// through to the disk.
int CopyDicFiles(DicFileOps& files, DicExtensions extensions, std::string_view source_stem, std::string_view target_stem);
// What the functions that work on a copy of a dictionary return when the
// copy fails: -2 a file of the dictionary does not open, -3 reading it
// failed, -4 writing the copy failed; -4 also when the copy cannot be put
// in place.
inline constexpr int kWorkingWrite = -4;
constexpr int WorkingCopyFailure(int copy_rc) {
  return copy_rc == kCopySourceMissing ? -2 : copy_rc == kCopySourceRead ? -3 : kWorkingWrite;
}

// Removes the files, ignoring failures.
void DeleteDicFiles(DicFileOps& files, DicExtensions extensions, std::string_view stem);
// Puts the files of `working_stem` in place of those of `stem` (which
// need not exist). True when all were replaced and the working files are
// gone; false when the set of `stem` is as it was before (the working files
// then stay for the caller to delete).
bool ReplaceDicFiles(DicFileOps& files, DicExtensions extensions, std::string_view stem,
                     std::string_view working_stem);

// The work of a function that changes a dictionary as a whole: it gets the
// working stem and returns a count (>= 0) or a negative code.
using WorkingCopyJob = std::function<int(const std::string& working_stem)>;

// Copies the set of `stem` to a working copy, runs `job` on it and puts it in
// place of the set when the job succeeded: the job's result, or
// WorkingCopyFailure / kWorkingWrite when the copy or the replacement
// failed. On any failure the set is as it was and the copy is gone.
int ChangeOnWorkingCopy(DicFileOps& files, DicExtensions extensions, std::string_view stem, const WorkingCopyJob& job);

// Runs `job` on a fresh working stem beside `new_stem` (the job makes the
// files) and puts the result in place of the set of `new_stem` when the job
// gave 0: the job's result, or `failure` when no working stem could be made
// or the replacement failed. A failed run leaves any earlier set of
// `new_stem` as it was.
int BuildOnWorkingCopy(DicFileOps& files, DicExtensions extensions, std::string_view new_stem, int failure,
                       const WorkingCopyJob& job);

}  // namespace qvt::user_dic
