/*
 * Queries fontconfig for the installed fonts and turns them into the entries the font dialog
 * filters. A family covering both Japanese and Korean yields two entries, one per character set.
 */
#include "lookup/dialogs/gtk/fontconfig_faces.h"

#include <fontconfig/fontconfig.h>

#include <set>
#include <utility>

namespace qvt::lookup {

std::vector<FontFace> FontconfigFaces::Faces() const {
  std::vector<FontFace> faces;
  FcPattern* pattern = FcPatternCreate();
  // Only the properties named here come back, so reading another one below means adding it here.
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_LANG, FC_SPACING, FC_FONTFORMAT, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  std::set<std::pair<std::string, int>> seen;
  const FcChar8* japanese = reinterpret_cast<const FcChar8*>("ja");
  const FcChar8* korean = reinterpret_cast<const FcChar8*>("ko");
  for (int i = 0; set != nullptr && i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) continue;
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch) continue;
    FcChar8* format = nullptr;
    std::string kind;
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch) kind = reinterpret_cast<char*>(format);
    // Stands when the font states no spacing.
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
    FontFace face;
    // Copies the name, because the string belongs to the pattern and dies with the font set.
    face.name = reinterpret_cast<char*>(family);
    face.scalable = kind == "TrueType" || kind == "CFF";
    face.pitch_and_family = spacing == FC_MONO || spacing == FC_CHARCELL ? 1 : 2;
    for (auto [language, charset] : {std::pair{japanese, 128}, std::pair{korean, 129}}) {
      // A language match that differs only in territory still counts as coverage.
      if (FcLangSetHasLang(languages, language) == FcLangDifferentLang) continue;
      // Several patterns can share a family; the first one per character set decides its pitch and
      // format.
      if (!seen.insert({face.name, charset}).second) continue;
      face.charset = charset;
      faces.push_back(face);
    }
  }
  if (set != nullptr) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return faces;
}

}  // namespace qvt::lookup
