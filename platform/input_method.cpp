/*
 * Keeps scripted layouts and open windows in memory in place of a real system. Activating a layout
 * or opening a window changes that state and appends a step, while install() and set_open_state()
 * change it silently.
 */
#include "platform/input_method.h"

#include <algorithm>

namespace qvt::platform {

std::vector<InstalledLayout> FakeInputMethod::layouts(std::size_t limit) const {
  ++listings_;
  const auto n = std::min(limit, installed_.size());
  return {installed_.begin(), installed_.begin() + static_cast<std::ptrdiff_t>(n)};
}

void FakeInputMethod::activate_layout(KeyboardLayout layout) {
  current_ = layout;
  steps_.push_back({Step::Kind::Activate, layout, 0});
}

bool FakeInputMethod::is_open(ImeWindow window) const {
  return std::find(open_.begin(), open_.end(), window) != open_.end();
}

void FakeInputMethod::set_open(ImeWindow window, bool open) {
  set_open_state(window, open);
  steps_.push_back({open ? Step::Kind::Open : Step::Kind::Close, 0, window});
}

void FakeInputMethod::install(KeyboardLayout layout, std::string ime_file, std::string description) {
  installed_.push_back({layout, std::move(ime_file), std::move(description)});
}

void FakeInputMethod::set_open_state(ImeWindow window, bool open) {
  // Erasing first keeps a window in the list at most once, however often it is opened.
  std::erase(open_, window);
  if (open) open_.push_back(window);
}

}  // namespace qvt::platform
