/*
 * Computes the window's rectangles from the sizes handed in, without touching a control. LayOut
 * settles the width and the splitter first, because the list, pane and input halves are all
 * measured from them.
 */
#include "lookup/window/lookup_layout.h"

#include <algorithm>

namespace qvt::lookup {
namespace {

constexpr int kSplitterMargin = 50;

platform::Rect At(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

}  // namespace

LookupLayout LayOut(const LayoutInput& in) {
  platform::Rect window = in.client;
  // A window narrower than the initial width is laid out as if it had that width.
  if (window.width() < in.initial_width) window.right = window.left + in.initial_width;
  const int inner = window.width() - 2 * in.cx;

  LookupLayout out;
  // With the defaults inner is 594 - 6 = 588, so the list gets at most 538.
  out.list_width = std::min(in.list_width, inner - kSplitterMargin);
  out.kind_tab = At(window.left, in.kind_tab_top, window.width(), in.kind_tab_height);
  const int height = window.height() - in.lists_top - 2 * in.cy;
  out.list = At(in.cx, in.lists_top, out.list_width - 2, height);
  out.pane = At(out.list_width + 5, in.lists_top, window.right - out.list_width - 10, height);
  out.examples_pane = At(0, in.lists_top, inner + 1, height);

  const int half = window.width() / 2;
  for (int side = 0; side < 2; ++side) {
    const int x0 = window.left + side * half;
    out.groups[side] = {x0 + half * 5 / 100, in.group_top, x0 + half * 95 / 100, in.group_top + in.group_height};
    const int button_right = x0 + half * 90 / 100;
    const int box_top = in.group_top + in.group_height / 3 + 2;
    out.buttons[side] = {button_right - in.button_width, box_top, button_right, box_top + in.box_height};
    out.boxes[side] = {x0 + half * 10 / 100, box_top, out.buttons[side].left - half * 5 / 100,
                       box_top + in.box_height};
  }
  return out;
}

platform::Extent MinimumTrackingSize(int initial_width, int cx) { return {initial_width + 4 * cx, 300}; }

int ClampSplitter(int x, int window_width) {
  // std::clamp needs an upper bound not below the lower one: a width of 80 would give 30, and the
  // max raises it to 50.
  return std::clamp(x, kSplitterMargin, std::max(kSplitterMargin, window_width - kSplitterMargin));
}

}  // namespace qvt::lookup
