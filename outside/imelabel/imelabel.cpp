/*
 * Reports zero text services, with an empty name if there is room.
 */
#include "outside/imelabel/imelabel.h"

extern "C" __attribute__((visibility("default"))) int GetTsfName(int, char16_t* name, int size) {
  if (name != nullptr && size > 0) name[0] = u'\0';
  return 0;
}
