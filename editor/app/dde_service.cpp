/*
 * Turns a poked text into the reply that clients can fetch. DdeTranslation marks the shared shell
 * state busy, then either carries out a reload command at once through DdeDicChange or hands the
 * text to the run driver, whose successful run comes back to TransDdeContinue and the result file.
 * Outcomes that have something to say pass through SetReply, which also triggers the advise. An
 * unset reply means that nothing was poked yet, a job is running, or the job ended without a
 * result.
 */
#include "editor/app/dde_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "editor/app/file_byte_reader.h"
#include "editor/app/translation_log.h"

namespace qvt::editor {
namespace {

// Fills a fixed path array of an engine configuration. The array is cleared first, so no tail of a
// longer earlier path remains, and at most N - 1 bytes are copied, so the last byte stays zero:
// with N = 8, a 10-byte path keeps its first 7 bytes.
template <std::size_t N>
void SetPathField(char (&field)[N], const std::string& path) {
  std::memset(field, 0, N);
  std::memcpy(field, path.data(), std::min(path.size(), N - 1));
}

}  // namespace

std::string DdeReloadCommand(int digit) {
  return std::string("\x1b\x1b\x1bReload") + static_cast<char>('0' + digit) + "\x1b\x1b\x1b";
}

std::string ReloadSourcePath(const std::string& dictionary_path) {
  const std::filesystem::path path(dictionary_path);
  return (path.parent_path() / "Reload" / path.filename()).string();
}

void DdeService::Log(std::string_view text) const { WriteTranslationLog(shell_.log_file_path, text); }

void DdeService::SetReply(std::string reply) {
  // Stored before the advise goes out, because the server reads the text back through Reply().
  reply_ = std::move(reply);
  if (ports_.advise) ports_.advise();
}

void DdeService::DdeTranslation(std::string text) {
  if (shell_.dde_busy) {
    SetReply(kDdeBusyReply);
    return;
  }
  shell_.dde_busy = true;
  reply_.reset();
  Log(text);
  for (int digit = 0; digit <= 3; ++digit) {
    if (text == DdeReloadCommand(digit)) {
      DdeDicChange(digit);
      shell_.dde_busy = false;
      return;
    }
  }
  shell_.dde_run = true;
  // The work-file run clears the busy flag and, on success, comes back
  // through TransDdeContinue.
  ports_.driver.RunFileTranslation(std::move(text), kRequestNew);
}

void DdeService::TransDdeContinue() {
  const std::filesystem::path path = shell_.work_folder / shell_.names.result_work;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ports_.notifier.beep(platform::BeepKind::Warning);
    Log(shell_.names.result_work + " " + kCannotOpenMessage);
    shell_.dde_run = false;
    return;
  }
  std::string reply;
  FileByteReader reader(fd);
  while (const std::optional<unsigned char> b = reader.Next()) reply += static_cast<char>(*b);
  // Next() ends the loop on a read error as well as at the end of the file; this flag tells the
  // two apart, so that a partial result is not sent as a reply.
  const bool failed = reader.failed();
  ::close(fd);
  shell_.dde_run = false;
  if (failed) {
    ports_.notifier.beep(platform::BeepKind::Warning);
    Log(shell_.names.result_work + " " + kCannotOpenMessage);
    return;
  }
  SetReply(std::move(reply));
}

void DdeService::DdeDicChange(int digit) {
  reply_.reset();
  const int direction = ports_.direction ? ports_.direction() : shell_.direction;
  FileSetIo default_io;
  FileSetIo& io = ports_.file_io != nullptr ? *ports_.file_io : default_io;
  std::optional<std::string> reply;
  std::string dictionary;
  int files = kTwoFileSet;
  if (direction == kDirectionKJ) {
    if (digit == 0) {
      SetReply(kDdeMainDicNotSupported);
      return;
    }
    // Digits 1 to 3 select paths[0] to paths[2].
    dictionary = shell_.user_dics[1].paths[static_cast<std::size_t>(digit - 1)];
  } else if (digit == 0) {
    // The main dictionary lives in the system dictionary folder.
    dictionary = shell_.system_dic_folder + "JKMAIN";
  } else {
    dictionary = shell_.user_dics[0].paths[static_cast<std::size_t>(digit - 1)];
    files = kFiveFileSet;
  }
  if (dictionary.empty()) {
    SetReply("ERROR1");
    return;
  }
  const int copied = CopyUserDicFileSet(dictionary, ReloadSourcePath(dictionary), files, io);
  // The engine is configured whatever the copy returned, and a refusal here outranks the copy's
  // own result in the reply.
  if (digit != 0) {
    // The engine reopens its user dictionaries only when configured again.
    UserDicList& dics = shell_.user_dics[direction == kDirectionKJ ? 1 : 0];
    int accepted;
    if (direction == kDirectionKJ) {
      SetPathField(shell_.config_kj.UserDicPath0, dics.paths[0]);
      SetPathField(shell_.config_kj.UserDicPath1, dics.paths[1]);
      SetPathField(shell_.config_kj.UserDicPath2, dics.paths[2]);
      accepted = ports_.kj.Set_KJTrans_Configure(shell_.config_kj);
    } else {
      SetPathField(shell_.config_jk.UserDicPath0, dics.paths[0]);
      SetPathField(shell_.config_jk.UserDicPath1, dics.paths[1]);
      SetPathField(shell_.config_jk.UserDicPath2, dics.paths[2]);
      accepted = ports_.jk.Set_JKTrans_Configure(shell_.config_jk);
    }
    // Only the low byte decides: 0x100 counts as a refusal, 0x101 does not.
    if ((accepted & 0xFF) == 0) reply = "ERROR1";
  }
  if (!reply) {
    switch (copied) {
      case kFileSetCopied:
        reply = "OK";
        break;
      case kFileSetSourceMissing:
        reply = "ERROR2";
        break;
      case kFileSetReadFailed:
        reply = "ERROR3";
        break;
      default:
        reply = "ERROR4";
        break;
    }
  }
  SetReply(std::move(*reply));
}

}  // namespace qvt::editor
