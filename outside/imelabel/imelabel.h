#pragma once
// libImelabel.so: the names of a language's text services. This system has
// no text services per language, so it answers that there are none.
#ifdef __cplusplus
extern "C" {
#endif

/* The number of text services of `language` (0x0411, 0x0412...), with the
   active one's name, terminated, in `name` (at most `size` UTF-16 units). */
int GetTsfName(int language, char16_t* name, int size);

#ifdef __cplusplus
}
#endif
