#pragma once
// The look-up program keeps Japanese text in code page 932 and Korean text
// in code page 949 while its controls hold Unicode. These helpers carry text
// between the two, so the rest of the program works in the code pages. The
// limits of the program's conversion buffers stay: a text sent to a control
// is cut to 255 characters, an item read back to 63, a window text to
// size / 4 - 1 characters for a buffer of `size` bytes. Cuts never split a
// character. `code_page` is 932 or 949.
#include <span>
#include <string_view>

#include "lookup/controls/combo_edit_port.h"

namespace qvt::lookup {

inline constexpr std::size_t kSendUnits = 255;      // characters a text sent to a control keeps
inline constexpr std::size_t kItemTextUnits = 63;   // characters an item read back keeps

int SendComboSetCurSel(ComboEditPort& port, int control, int index);
// The index of the item equal to `text`, or ComboEditPort::kError.
int FindComboStringExactCP(ComboEditPort& port, int control, int code_page, int start, std::string_view text);
void SetWindowTextCP(ComboEditPort& port, int control, int code_page, std::string_view text);
// Writes the item, terminated, into `buffer`; returns its length in bytes,
// or ComboEditPort::kError for no such item.
int GetComboItemTextCP(ComboEditPort& port, int control, int code_page, int index, std::span<char> buffer);
int GetComboCount(ComboEditPort& port, int control);
int InsertComboStringCP(ComboEditPort& port, int control, int code_page, int index, std::string_view text);
int AddComboStringCP(ComboEditPort& port, int control, int code_page, std::string_view text);
int DeleteComboString(ComboEditPort& port, int control, int index);
// Clears `buffer`, then writes the control's text, terminated; returns its
// length in bytes.
int GetWindowTextCP(ComboEditPort& port, int control, int code_page, std::span<char> buffer);
void GetEditSelection(ComboEditPort& port, int control, int* start, int* end);
// Replaces the selection; the change can be undone.
void ReplaceEditSelectionCP(ComboEditPort& port, int control, int code_page, std::string_view text);

}  // namespace qvt::lookup
