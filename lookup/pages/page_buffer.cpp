/*
 * Builds one page at a time in a bounded buffer and hands it to the pane chosen at the start.
 */
#include "lookup/pages/page_buffer.h"

#include <algorithm>

namespace qvt::lookup {

void PageBuffer::BeginPage(HtmlPane* target) {
  page_.clear();
  page_.reserve(kPageCapacity);
  target_ = target;
}

void PageBuffer::AppendHtml(std::u16string_view text) {
  // The page never outgrows the capacity, so this subtraction cannot wrap.
  std::size_t room = kPageCapacity - page_.size();
  page_.append(text.substr(0, std::min(room, text.size())));
}

void PageBuffer::FinishPage() {
  if (target_ != nullptr) target_->SetHtml(page_);
  page_.clear();
  target_ = nullptr;
}

}  // namespace qvt::lookup
