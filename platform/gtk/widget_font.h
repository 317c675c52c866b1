#pragma once
// Fonts of GTK widgets in the canvas's terms: the font a widget shows its
// text in, and a font given to a widget (a face fontconfig lacks falls back
// to one that covers the text). For the GTK thread.
#include <gtk/gtk.h>

#include "platform/canvas.h"

namespace qvt::platform {

// The widget's font; its height in pixels.
FontSpec widget_font(GtkWidget* widget);
// Replaces the font the widget was last given; a height of 0 keeps the
// theme's size, a negative one counts like a positive one.
void set_widget_font(GtkWidget* widget, const FontSpec& font);

}  // namespace qvt::platform
