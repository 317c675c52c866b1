// The one export of libCharsetpick.so.
#include "outside/charsetpick/charsetpick.h"

extern "C" int Charsetpick(const unsigned char* buffer, int mask, int length) {
  return qvt::charsetpick::Detect(buffer, mask, length);
}
