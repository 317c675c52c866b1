#pragma once
// What the look-up window asks of the program around it: keeping its lists
// and settings between runs, the settings dialogs, the about box, printing a
// pane and switching the keyboard. The program implements it; tests record.
#include <string>

#include "lookup/dict/hit_cursor.h"

namespace qvt::lookup {

class LookupHost {
 public:
  virtual ~LookupHost() = default;
  // Word books, histories and settings: read once the window is made,
  // written at every close.
  virtual void LoadLists() = 0;
  virtual void SaveAll() = 0;
  // The shown entry of a direction goes to the top of its history.
  virtual void AddToHistory(int direction, const HitCursor& hit) = 0;
  // `word` (the direction's code page) goes to the top of its box's history.
  virtual void AddToInputHistory(int direction, const std::string& word) = 0;
  // Button 1006: registers the entry shown, or deletes the selected entry
  // of the word book.
  virtual void RegisterWord(int direction) = 0;
  virtual void DeleteWord(int direction) = 0;
  virtual void FontDialog() = 0;
  virtual void InputDialog() = 0;
  virtual void SpeechDialog() = 0;
  virtual void About() = 0;
  virtual void PrintPane(int pane) = 0;
  // An input box got the focus: its language's keyboard.
  virtual void ActivateKeyboard(int direction) = 0;
};

}  // namespace qvt::lookup
