/*
 * Turns a file error code into a Japanese message around the path; index, data and bitmap codes of
 * the same kind of failure share one text.
 */
#include "engine/common/dic_file_error.h"

namespace qvt::engine {

std::string DicFileErrorMessage(std::int32_t code, std::string_view path) {
  std::string_view tail;
  switch (code) {
    case -10:
    case -20:
    case -50:
      tail = ")が オープンできません！";
      break;
    case -11:
    case -21:
    case -51:
      tail = ")の 読み込みでエラーが発生しました！";
      break;
    case -12:
    case -22:
    case -52:
      tail = ")の 書き込みでエラーが発生しました！";
      break;
    case -40:
      tail = ")の ファイル内容が不正です！";
      break;
    // Record numbers and 0 also end here.
    default:
      return {};
  }
  std::string text = "辞書(";
  text += path;
  text += tail;
  return text;
}

}  // namespace qvt::engine
