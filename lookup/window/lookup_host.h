#pragma once
// What the look-up window asks of the program around it: the settings
// dialogs, the about box and printing a pane. The program implements it;
// tests record.
#include "lookup/window/lookup_settings.h"

namespace qvt::lookup {

class LookupHost {
 public:
  virtual ~LookupHost() = default;
  // The font and input-system dialogs change `settings`; true on OK.
  virtual bool FontDialog(LookupSettings& settings) = 0;
  virtual bool InputDialog(LookupSettings& settings) = 0;
  virtual void SpeechDialog() = 0;
  virtual void About() = 0;
  virtual void PrintPane(int pane) = 0;
};

}  // namespace qvt::lookup
