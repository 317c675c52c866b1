// A stand-in of the Korean-to-Japanese engine for the editor program's
// tests: the editor's exports of it, accepting every configuration and
// translating nothing.
#include <cstdint>

#define TEST_EXPORT extern "C" __attribute__((visibility("default")))

TEST_EXPORT int KJ_Transfer(int, int, int, const char*, char* output, std::int32_t* size, void*, std::int32_t* count) {
  if (output != nullptr && size != nullptr && *size > 0) output[0] = '\0';
  if (count != nullptr) *count = 0;
  return 0;
}
TEST_EXPORT int Set_KJTrans_Configure(...) { return 1; }
TEST_EXPORT int CheckIfUDicFile_KJ(const char*) { return 0; }
TEST_EXPORT int QKKJ_ReWaModerate(char* output, int size, void*) {
  if (output != nullptr && size > 0) output[0] = '\0';
  return 0;
}
TEST_EXPORT int nReadKJDicData(const char*, int, void*, char*, int, int, int) { return 0; }
TEST_EXPORT int UserDicRecover_KJ(const char*) { return 0; }
