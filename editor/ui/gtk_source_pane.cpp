/*
 * Fills a read-only text view with the document's sentences in the source language of the current
 * direction. Refresh rebuilds the whole text each time, and nothing here watches the document or
 * the shell state, so whoever changes either has to call it.
 */
#include "editor/ui/gtk_source_pane.h"

#include "platform/code_page.h"

namespace qvt::editor {

GtkSourcePane::GtkSourcePane(GtkBox* parent, const CQVTDoc& doc, const ShellState& shell,
                             std::function<void(int)> swap_direction)
    : doc_(doc), shell_(shell), swap_direction_(std::move(swap_direction)), text_(gtk_text_view_new()) {
  gtk_text_view_set_editable(GTK_TEXT_VIEW(text_), FALSE);
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(text_), GTK_WRAP_CHAR);
  GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_container_add(GTK_CONTAINER(scroller), text_);
  gtk_box_pack_start(parent, scroller, TRUE, TRUE, 0);
}

void GtkSourcePane::Refresh() {
  const bool korean = shell_.direction == kDirectionKJ;
  const platform::CodePage code_page = korean ? platform::CodePage::Cp949 : platform::CodePage::Cp932;
  std::string shown;
  for (const Sentence& s : doc_.Sentences()) {
    // The separator before a sentence is read as Cp932 in both directions; only the sentence
    // follows the direction, as Cp949 for kDirectionKJ.
    shown += platform::convert(s.text(kSeparatorText), platform::CodePage::Cp932, platform::CodePage::Utf8).bytes;
    shown += platform::convert(s.text(korean ? kKoreanText : kJapaneseText), code_page, platform::CodePage::Utf8).bytes;
  }
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(text_)), shown.c_str(),
                           static_cast<gint>(shown.size()));
}

}  // namespace qvt::editor
