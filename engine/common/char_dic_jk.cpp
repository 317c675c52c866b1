/*
 * Binds the shared dictionary code to the character files' layouts and extensions, and adds
 * opening from memory. OpenImage reads the index and then the data file completely, and hands both
 * images to OpenStorage, after which the inherited look-ups work on them.
 */
#include "engine/common/char_dic_jk.h"

#include "engine/common/dic_file_error.h"
#include "engine/common/dic_file_names.h"
#include "engine/common/dic_layouts.h"

namespace qvt::engine {

namespace {
const DicFileSet kFiles{kCharDataLayout_JK, kCharIndexLayout_JK, kCharHeadwordWidth_JK, kCharDataExt, kCharIndexExt};

// The whole file at `path`, or the code `open_error` / `read_error`.
std::int32_t read_image(const std::string& path, std::int32_t open_error, std::int32_t read_error,
                        std::unique_ptr<DicStorage>& out) {
  auto f = DicFile::open(path, "rb");
  if (!f) return open_error;
  auto bytes = f->read_all();
  if (!bytes) return read_error;
  out = std::make_unique<DicImage>(std::move(*bytes));
  return 0;
}
}  // namespace

CharDic_JK::CharDic_JK() : TypedDic(kFiles) {}

std::int32_t CharDic_JK::OpenImage(std::string_view stem) {
  Close();
  std::string s(stem);
  // Both images stay in these locals until the second read has succeeded, so an early return
  // releases whatever was read. The index comes first, so its error is reported when both files
  // are absent.
  std::unique_ptr<DicStorage> index, data;
  if (std::int32_t rc = read_image(s + std::string(kCharIndexExt), code(DicFileError::IndexOpen),
                                   code(DicFileError::IndexRead), index);
      rc < 0)
    return rc;
  if (std::int32_t rc = read_image(s + std::string(kCharDataExt), code(DicFileError::DataOpen),
                                   code(DicFileError::DataRead), data);
      rc < 0)
    return rc;
  return OpenStorage(stem, std::move(index), std::move(data));
}

}  // namespace qvt::engine
