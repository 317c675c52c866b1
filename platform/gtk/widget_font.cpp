/*
 * Converts between Pango's font descriptions and the canvas's FontSpec for GTK widgets. Reading
 * asks the widget's style context for the font of its current state. Writing goes the other way
 * through a CSS provider kept on the widget, so later calls rewrite that provider's rules instead
 * of stacking new ones.
 */
#include "platform/gtk/widget_font.h"

#include <cstdlib>

namespace qvt::platform {
namespace {

constexpr const char* kProviderKey = "qvt-font-provider";

}  // namespace

FontSpec widget_font(GtkWidget* widget) {
  FontSpec spec;
  PangoFontDescription* description = nullptr;
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  gtk_style_context_get(style, gtk_style_context_get_state(style), GTK_STYLE_PROPERTY_FONT, &description, nullptr);
  if (description == nullptr) return spec;
  if (const char* family = pango_font_description_get_family(description)) spec.face = family;
  const double size = pango_font_description_get_size(description) / static_cast<double>(PANGO_SCALE);
  // Points at the screen's resolution, unless the size is absolute already.
  double dpi = gdk_screen_get_resolution(gtk_widget_get_screen(widget));
  // GDK reports -1 when no resolution is set, and 96 then stands in. With it, 12 points become 12
  // * 96 / 72 = 16 pixels; the added 0.5 makes the cast round to the nearest pixel.
  if (dpi <= 0) dpi = 96;
  spec.height = static_cast<int>(pango_font_description_get_size_is_absolute(description) ? size + 0.5
                                                                                          : size * dpi / 72 + 0.5);
  spec.weight = pango_font_description_get_weight(description);
  pango_font_description_free(description);
  return spec;
}

void set_widget_font(GtkWidget* widget, const FontSpec& font) {
  auto* provider = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(widget), kProviderKey));
  if (provider == nullptr) {
    provider = gtk_css_provider_new();
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The widget's data takes over the creation reference while the style context holds its own,
    // so nothing here has to release the provider.
    g_object_set_data_full(G_OBJECT(widget), kProviderKey, provider, g_object_unref);
  }
  char* css = font.height == 0
                  ? g_markup_printf_escaped("* { font-family: \"%s\"; font-weight: %d; }", font.face.c_str(),
                                            font.weight)
                  : g_markup_printf_escaped("* { font-family: \"%s\"; font-size: %dpx; font-weight: %d; }",
                                            font.face.c_str(), std::abs(font.height), font.weight);
  gtk_css_provider_load_from_data(provider, css, -1, nullptr);
  g_free(css);
}

}  // namespace qvt::platform
