// QVTDesk, the bilingual translation editor.
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "editor/ui/qvt_desk.h"

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  return qvt::editor::RunQvtDesk(std::vector<std::string>(argv + 1, argv + argc));
}
