#pragma once
// The installed faces as fontconfig knows them: a family covering Japanese
// counts for character set 128, one covering Korean for 129; TrueType and
// OpenType faces are scalable; monospaced ones have fixed pitch.
#include "lookup/dialogs/font_dialog.h"

namespace qvt::lookup {

class FontconfigFaces final : public FontFacePort {
 public:
  std::vector<FontFace> Faces() const override;
};

}  // namespace qvt::lookup
