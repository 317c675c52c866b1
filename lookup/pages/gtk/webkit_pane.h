#pragma once
// A look-up pane on a WebKit view. Pages are loaded as HTML text with the
// data folder as their base, so icons resolve; "app:" links never navigate
// but become the program's actions; scripts inside pages never run (the data
// is markup, not program) while the program may still query the page; keys
// and menu entries of a browser are taken away.
#include <string>

#include "lookup/pages/html_pane.h"
#include "lookup/pages/pane_actions.h"

typedef struct _GtkWidget GtkWidget;
typedef struct _GCancellable GCancellable;

namespace qvt::lookup {

class WebKitPane final : public HtmlPane {
 public:
  WebKitPane(const std::string& data_folder, PaneActions& actions);
  ~WebKitPane() override;
  WebKitPane(const WebKitPane&) = delete;
  WebKitPane& operator=(const WebKitPane&) = delete;

  void SetHtml(std::u16string page) override;

  GtkWidget* widget() const { return view_; }
  bool ready() const { return document_.ready(); }
  PaneActions& actions() { return actions_; }
  // Looks up the current selection of the page, as the menu entry does.
  void LookUpSelection();

 private:
  void Write(const std::u16string& page);

  std::string base_uri_;
  PaneActions& actions_;
  PaneDocument document_;
  GtkWidget* view_ = nullptr;
  GCancellable* pending_ = nullptr;  // cancelled when the pane goes
};

}  // namespace qvt::lookup
