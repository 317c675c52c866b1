#pragma once
// The geometry of the look-up window, as a pure function of its size: the
// hit lists and panes split at the splitter, the kind tab above them, and
// the two input halves. Rectangles are in the window's client coordinates.
#include "platform/canvas.h"

namespace qvt::lookup {

// What the template fixes and what the window is now.
struct LayoutInput {
  platform::Rect client;       // the window's client area now
  int initial_width = 594;     // the template's width, also the narrowest layout
  int cx = 3, cy = 3;          // widths of a dialog frame
  int list_width = 200;        // the splitter position
  int lists_top = 128;         // top edge of the hit lists
  int kind_tab_top = 94;
  int kind_tab_height = 32;
  int group_top = 2;
  int group_height = 56;
  int box_height = 30;
  int button_width = 60;
};

struct LookupLayout {
  int list_width = 0;          // the splitter position used
  platform::Rect list;         // every hit list
  platform::Rect pane;         // the panes of kinds with a list
  platform::Rect examples_pane;
  platform::Rect kind_tab;
  platform::Rect groups[2];    // [0] Korean (left half), [1] Japanese (right half)
  platform::Rect boxes[2];
  platform::Rect buttons[2];
};

LookupLayout LayOut(const LayoutInput& in);

// The smallest size the window may be dragged to.
platform::Extent MinimumTrackingSize(int initial_width, int cx);

// Where a splitter drag ends: at least 50 pixels inside both sides.
int ClampSplitter(int x, int window_width);

}  // namespace qvt::lookup
