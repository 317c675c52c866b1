#pragma once
// CLookupFontDlg, template 154 "ﾌｫﾝﾄ設定": the faces, colours and size of
// the look-up program's Japanese and Korean text. A model over a dialog
// view; the installed faces come from a port (fontconfig for real). The
// caller's values are written only on OK.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/dialog_view.h"

namespace qvt::lookup {

// A font record as the dialog reads and writes it; every field it does not
// fill stays 0.
struct LogFont {
  int height = 0, width = 0, escapement = 0, orientation = 0, weight = 0;
  int italic = 0, underline = 0, strike_out = 0, charset = 0;
  int out_precision = 0, clip_precision = 0, quality = 0, pitch_and_family = 0;
  std::string face;  // UTF-8
  bool operator==(const LogFont&) const = default;
};

struct FontFace {
  std::string name;  // UTF-8
  int charset = 128;
  int pitch_and_family = 0;  // low bits: 1 fixed, 2 variable pitch
  bool scalable = true;      // TrueType or OpenType
};

class FontFacePort {
 public:
  virtual ~FontFacePort() = default;
  // Every face of every character set, one entry per face and set.
  virtual std::vector<FontFace> Faces() const = 0;
};

struct FontDialogValues {
  LogFont japanese, korean;
  std::uint32_t japanese_color = 0, korean_color = 0;  // 0x00BBGGRR
  std::string japanese_color_name, korean_color_name;
  int size = 16;        // points
  int fixed_pitch = 0;  // 1: only fixed-pitch faces
};

namespace font_id {
inline constexpr int kJapaneseFaces = 1014;
inline constexpr int kJapaneseColor = 1012;
inline constexpr int kJapaneseSample = 1037;
inline constexpr int kKoreanFaces = 1063;
inline constexpr int kKoreanColor = 1011;
inline constexpr int kKoreanSample = 1038;
inline constexpr int kSizes = 1017;
}  // namespace font_id

inline constexpr int kAutomaticColor = 16;
inline constexpr std::array<std::string_view, 17> kColorNames{
    "黒", "茶色", "緑", "オリーブ", "紺", "紫", "青緑", "灰色", "銀色", "赤", "黄緑", "黄", "青", "赤紫", "水色", "白", "自動"};

// The colour of list item `index`; item 16 is the window-text colour.
std::uint32_t ColorOfIndex(int index, std::uint32_t window_text);
// The name of one of the sixteen colours, "自動" for any other.
std::string_view ColorNameOf(std::uint32_t color);
// The index of the item reading `text`, 16 when none does.
int FindComboItem(const platform::DialogView& view, platform::ControlId combo, std::string_view text);
bool IsExcludedFace(std::string_view name);
// -(R / 100) with R = size x 100 x dpi / 72 rounded.
int FontDialogHeight(int size, int dpi);

class CLookupFontDlg {
 public:
  CLookupFontDlg(platform::DialogView& view, const FontFacePort& faces, std::uint32_t window_text, int dpi,
                 FontDialogValues& values);

  void OnInitDialog();
  bool OnEvent(const platform::DialogEvent& event);
  // Draws sample 1037 or 1038 on a canvas of `size`.
  void DrawSample(platform::ControlId id, platform::Canvas& canvas, platform::Extent size) const;

 private:
  struct Side {
    LogFont font;
    std::uint32_t color = 0;
    std::string color_name;
    std::vector<FontFace> entries;  // in list order
  };
  void FillFaces(Side& side, platform::ControlId list, int charset);
  void OnFace(Side& side, platform::ControlId list, platform::ControlId colors, platform::ControlId sample);
  void OnColor(Side& side, platform::ControlId colors, platform::ControlId sample);
  void OnSize();
  void OnOk();

  platform::DialogView& view_;
  const FontFacePort& faces_;
  std::uint32_t window_text_;
  int dpi_;
  FontDialogValues& values_;
  Side japanese_, korean_;
  int size_ = 16;
};

}  // namespace qvt::lookup
