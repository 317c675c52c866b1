/*
 * Runs CopyUserDicFileSet on real files in a fresh temporary directory, with the old set at the
 * top and the new one under Reload. The tests prepare the two places, run the copy, then compare
 * the directory's names and the files' bytes. Failures come from FailingIo, which hands calls on
 * to the real operations unless they match its kind and marker. The rule under test is all or
 * nothing: a failed copy must leave the destination names and contents as they were.
 */
#include "editor/app/user_dic_file_set.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace qvt::editor {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFive = {".CCT", ".DB1", ".DC1", ".DDB", ".DIC"};

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_all(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// Real file operations, one of which can be made to fail: the n-th call of
// a kind on a path containing a marker.
class FailingIo : public FileSetIo {
 public:
  enum class Op { None, Open, Read, Write, RenameInto };
  // With None no call fails. Otherwise every call of this kind whose path matches the marker
  // fails, not just the first.
  Op fail = Op::None;
  std::string marker;  // part of the path the failing call is about

  int open_read(const std::string& path) override {
    if (fail == Op::Open && path.find(marker) != std::string::npos) {
      errno = EACCES;
      return -1;
    }
    const int fd = FileSetIo::open_read(path);
    // read and write get only a descriptor, so its path is kept here for their marker test. A
    // reused descriptor number overwrites its old entry.
    paths_[fd] = path;
    return fd;
  }
  int create_temp(std::string& path_template) override {
    const int fd = FileSetIo::create_temp(path_template);
    // Stored after the call, so the map holds the template as the call left it.
    paths_[fd] = path_template;
    return fd;
  }
  ssize_t read(int fd, void* buf, std::size_t n) override {
    if (fail == Op::Read && paths_[fd].find(marker) != std::string::npos) {
      errno = EIO;
      return -1;
    }
    return FileSetIo::read(fd, buf, n);
  }
  ssize_t write(int fd, const void* buf, std::size_t n) override {
    if (fail == Op::Write && paths_[fd].find(marker) != std::string::npos) {
      errno = ENOSPC;
      return -1;
    }
    return FileSetIo::write(fd, buf, n);
  }
  int rename(const std::string& from, const std::string& to) override {
    // The test on the source name limits the failure to putting a new file in place. A rename that
    // brings a backup home to USER.DDB would match the marker too, and it has to succeed for the
    // rollback to be observed.
    if (fail == Op::RenameInto && to.ends_with(marker) && from.find(".new.") != std::string::npos) {
      errno = EACCES;
      return -1;
    }
    return FileSetIo::rename(from, to);
  }

 private:
  std::map<int, std::string> paths_;
};

class CopyUserDicFileSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "qvt_dicset_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    fs::create_directory(dir_ / "Reload");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Old files hold 7 bytes, such as old.CCT, and new ones 3004, so the two cannot be confused. A
  // second call rewrites both places, which lets a loop of cases start each time from the same
  // state.
  void make_set(const std::vector<std::string>& extensions) {
    for (const auto& ext : extensions) {
      write_all(dir_ / ("USER" + ext), "old" + ext);
      write_all(dir_ / "Reload" / ("USER" + ext), std::string(3000, 'n') + ext);  // several chunks
    }
  }

  std::string destination() const { return (dir_ / "USER").string(); }
  std::string source() const { return (dir_ / "Reload" / "USER").string(); }

  std::set<std::string> files() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

TEST_F(CopyUserDicFileSetTest, FailuresLeaveEveryDestinationAsItWas) {
  struct Case {
    const char* what;
    FailingIo::Op op;
    std::string marker;
    int expected;
  };
  // Each marker selects one phase: Reload/ paths are the sources, the .new name is a temporary,
  // and USER.DDB is a final name with three components of kFive ahead of it.
  const Case cases[] = {
      {"missing second source", FailingIo::Op::Open, "Reload/USER.DB1", kFileSetSourceMissing},
      {"read error", FailingIo::Op::Read, "Reload/USER.DC1", kFileSetReadFailed},
      {"write error on the third component", FailingIo::Op::Write, "USER.DC1.new", kFileSetWriteFailed},
      {"placing the fourth component fails", FailingIo::Op::RenameInto, "USER.DDB", kFileSetWriteFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    make_set(kFive);
    const auto before = files();
    FailingIo io;
    io.fail = c.op;
    io.marker = c.marker;
    EXPECT_EQ(CopyUserDicFileSet(destination(), source(), kFiveFileSet, io), c.expected);
    EXPECT_EQ(files(), before);  // no temporary or backup left
    // Names alone would not reveal a replaced file, since it keeps its name.
    for (const auto& ext : kFive) EXPECT_EQ(read_all(dir_ / ("USER" + ext)), "old" + ext) << ext;
  }
}

TEST_F(CopyUserDicFileSetTest, MissingSourceFile) {
  make_set(kFive);
  fs::remove(dir_ / "Reload" / "USER.DB1");
  const auto before = files();
  EXPECT_EQ(CopyUserDicFileSet(destination(), source(), kFiveFileSet), kFileSetSourceMissing);
  EXPECT_EQ(files(), before);
  for (const auto& ext : kFive) EXPECT_EQ(read_all(dir_ / ("USER" + ext)), "old" + ext);
}

TEST_F(CopyUserDicFileSetTest, SuccessReplacesEveryFileAndLeavesStaleBackupsAlone) {
  make_set(kFive);
  write_all(dir_ / "$$temp$$.DDB", "stale");
  const auto before = files();
  EXPECT_EQ(CopyUserDicFileSet(destination(), source(), kFiveFileSet), kFileSetCopied);
  EXPECT_EQ(files(), before);
  EXPECT_EQ(read_all(dir_ / "$$temp$$.DDB"), "stale");
  for (const auto& ext : kFive) EXPECT_EQ(read_all(dir_ / ("USER" + ext)), std::string(3000, 'n') + ext);
}

TEST_F(CopyUserDicFileSetTest, TwoFileSetCreatesMissingDestinations) {
  for (const auto& ext : {std::string(".DDB"), std::string(".DIC")}) {
    write_all(dir_ / "Reload" / ("USER" + ext), "new" + ext);
  }
  // Only .DDB has an old file, so one run covers both replacing and creating. The .CCT file lies
  // outside the set and has to survive.
  write_all(dir_ / "USER.DDB", "old.DDB");
  write_all(dir_ / "USER.CCT", "not part of the set");
  EXPECT_EQ(CopyUserDicFileSet(destination(), source(), kTwoFileSet), kFileSetCopied);
  EXPECT_EQ(files(), (std::set<std::string>{"Reload", "USER.CCT", "USER.DDB", "USER.DIC"}));
  EXPECT_EQ(read_all(dir_ / "USER.DDB"), "new.DDB");
  EXPECT_EQ(read_all(dir_ / "USER.DIC"), "new.DIC");
  EXPECT_EQ(read_all(dir_ / "USER.CCT"), "not part of the set");
}

TEST_F(CopyUserDicFileSetTest, RollbackRemovesDestinationsThatDidNotExist) {
  for (const auto& ext : {std::string(".DDB"), std::string(".DIC")}) {
    write_all(dir_ / "Reload" / ("USER" + ext), "new" + ext);
  }
  FailingIo io;
  io.fail = FailingIo::Op::RenameInto;
  io.marker = "USER.DIC";
  EXPECT_EQ(CopyUserDicFileSet(destination(), source(), kTwoFileSet, io), kFileSetWriteFailed);
  // Nothing existed before, so undoing means deleting: a .DDB already placed has no old file to
  // return to.
  EXPECT_EQ(files(), (std::set<std::string>{"Reload"}));
}

TEST_F(CopyUserDicFileSetTest, AnOpenOldFileKeepsItsBytes) {
  make_set(kFive);
  // Opened before the copy but read after it. Renaming a new file over the name leaves the old one
  // readable through this stream, whereas rewriting it in place would show up here.
  std::ifstream held(dir_ / "USER.DDB", std::ios::binary);  // an engine reading the old dictionary
  EXPECT_EQ(CopyUserDicFileSet(destination(), source(), kFiveFileSet), kFileSetCopied);
  std::ostringstream s;
  s << held.rdbuf();
  EXPECT_EQ(s.str(), "old.DDB");
}

}  // namespace
}  // namespace qvt::editor
