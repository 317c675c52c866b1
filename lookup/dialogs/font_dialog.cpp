/*
 * Holds the font dialog's logic over an abstract dialog view. OnInitDialog copies the caller's
 * values into one Side per language, fills the lists and selects the entries that match. OnEvent
 * then routes selection changes to OnFace, OnColor or OnSize, which update a Side and ask for a
 * redraw, and DrawSample paints from that same state. OnInitDialog has to run before events
 * arrive, since the handlers rely on the face entries and combo contents it builds.
 */
#include "lookup/dialogs/font_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace qvt::lookup {
namespace {

// Runs parallel to the first sixteen entries of kColorNames, so both must keep the same order.
// Entry 9, 0x0000FF, is red because the low byte holds red.
constexpr std::array<std::uint32_t, 16> kColors{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};  // 0x00BBGGRR
// The position here doubles as the list index that OnInitDialog selects and OnSize reads back.
constexpr std::array<int, 16> kSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr std::array<std::string_view, 6> kExcludedPrefixes{"ＧＢ", "CW-GB", "CW-B5", "ＫＧ 繁体", "ＫＳ 韓国", "ＫＷ"};
constexpr platform::Color kButtonFace{240, 240, 240};

// The low byte is red, so 0x000080 becomes {128, 0, 0}.
platform::Color ColorFromRef(std::uint32_t ref) {
  return {static_cast<std::uint8_t>(ref & 0xFF), static_cast<std::uint8_t>((ref >> 8) & 0xFF),
          static_cast<std::uint8_t>((ref >> 16) & 0xFF)};
}

}  // namespace

// An index outside 0 to 15 yields the window-text colour: item 16, but also -1 for no selection.
std::uint32_t ColorOfIndex(int index, std::uint32_t window_text) {
  if (index >= 0 && index < static_cast<int>(kColors.size())) return kColors[static_cast<std::size_t>(index)];
  return window_text;
}

// A window-text colour that equals a table entry gets that entry's name: 0x000000 reads 黒, not 自動.
std::string_view ColorNameOf(std::uint32_t color) {
  for (std::size_t i = 0; i < kColors.size(); ++i)
    if (kColors[i] == color) return kColorNames[i];
  return kColorNames[kAutomaticColor];
}

int FindComboItem(const platform::DialogView& view, platform::ControlId combo, std::string_view text) {
  for (int i = 0; i < view.item_count(combo); ++i)
    if (view.item_text(combo, i) == text) return i;
  // The fallback is a valid index into kColorNames, so OnInitDialog can use the result without a
  // range check.
  return kAutomaticColor;
}

bool IsExcludedFace(std::string_view name) {
  // Windows puts '@' before the names of faces turned for vertical writing.
  if (!name.empty() && name.front() == '@') return true;
  // substr stops at the end of a short name, so a name shorter than the prefix simply compares
  // unequal. The comparison is by bytes and case matters.
  return std::any_of(kExcludedPrefixes.begin(), kExcludedPrefixes.end(),
                     [&](std::string_view p) { return name.substr(0, p.size()) == p; });
}

int FontDialogHeight(int size, int dpi) {
  // Adding half the divisor rounds to nearest in integers, and 64 bits leave room for the product.
  // For 16 points at 96 dpi, (307200 + 72) / 144 = 2133, and 2133 / 100 truncates to 21, giving
  // -21.
  const long long r = (static_cast<long long>(size) * 100 * dpi * 2 + 72) / (72 * 2);
  return -static_cast<int>(r / 100);
}

CLookupFontDlg::CLookupFontDlg(platform::DialogView& view, const FontFacePort& faces, std::uint32_t window_text,
                               int dpi, FontDialogValues& values)
    : view_(view), faces_(faces), window_text_(window_text), dpi_(dpi), values_(values) {}

// Keeps side.entries and the visible list in the same order, because OnFace uses the list's
// selection as an index into entries.
void CLookupFontDlg::FillFaces(Side& side, platform::ControlId list, int charset) {
  for (const FontFace& f : faces_.Faces()) {
    if (f.charset != charset || !f.scalable || IsExcludedFace(f.name)) continue;
    // Drops only faces marked variable (2); a face with neither pitch bit set stays in the list.
    if (values_.fixed_pitch == 1 && (f.pitch_and_family & 3) == 2) continue;
    // A name is listed once, and the first face reported under it supplies the pitch.
    if (std::any_of(side.entries.begin(), side.entries.end(), [&](const FontFace& e) { return e.name == f.name; }))
      continue;
    side.entries.push_back(f);
  }
  std::sort(side.entries.begin(), side.entries.end(),
            [](const FontFace& a, const FontFace& b) { return a.name < b.name; });
  view_.clear_items(list);
  for (const FontFace& f : side.entries) view_.insert_item(list, platform::DialogView::kNone, f.name);
  // Selects the first sorted name that begins with the stored one, so "IPA" can select
  // "IPAGothic". The empty check is needed because an empty string is a prefix of every name.
  for (std::size_t i = 0; i < side.entries.size(); ++i)
    if (!side.font.face.empty() && side.entries[i].name.starts_with(side.font.face)) {
      view_.set_selection(list, static_cast<int>(i));
      break;
    }
}

void CLookupFontDlg::OnInitDialog() {
  // Carries over four fields; the others stay 0 in the working copy.
  auto take = [](const LogFont& in) {
    LogFont kept;
    kept.height = in.height;
    kept.charset = in.charset;
    kept.pitch_and_family = in.pitch_and_family;
    kept.face = in.face;
    return kept;
  };
  japanese_.font = take(values_.japanese);
  korean_.font = take(values_.korean);
  japanese_.color = values_.japanese_color;
  korean_.color = values_.korean_color;
  size_ = values_.size;

  for (platform::ControlId combo : {font_id::kJapaneseColor, font_id::kKoreanColor}) {
    view_.clear_items(combo);
    for (std::string_view name : kColorNames) view_.insert_item(combo, platform::DialogView::kNone, name);
  }
  // Must follow the copying above, since FillFaces selects by side.font.face.
  FillFaces(japanese_, font_id::kJapaneseFaces, 128);
  FillFaces(korean_, font_id::kKoreanFaces, 129);
  // A colour outside the table is shown as 自動, while side->color keeps its value until a face or
  // colour is picked.
  for (auto [side, combo] : {std::pair{&japanese_, font_id::kJapaneseColor}, {&korean_, font_id::kKoreanColor}}) {
    const int index = FindComboItem(view_, combo, ColorNameOf(side->color));
    view_.set_selection(combo, index);
    side->color_name = std::string(kColorNames[static_cast<std::size_t>(index)]);
  }
  view_.clear_items(font_id::kSizes);
  for (int s : kSizes) view_.insert_item(font_id::kSizes, platform::DialogView::kNone, std::to_string(s));
  // A size missing from kSizes selects nothing (-1), but size_ keeps it, so OK hands it back
  // unless another is picked.
  const auto size = std::find(kSizes.begin(), kSizes.end(), size_);
  view_.set_selection(font_id::kSizes, size == kSizes.end() ? -1 : static_cast<int>(size - kSizes.begin()));
}

// Rereads the colour combo as well as the face; item 16 or no selection there resolves to the
// window-text colour. A list index outside entries changes nothing.
void CLookupFontDlg::OnFace(Side& side, platform::ControlId list, platform::ControlId colors,
                            platform::ControlId sample) {
  const int index = view_.selection(list);
  if (index < 0 || index >= static_cast<int>(side.entries.size())) return;
  side.font.face = side.entries[static_cast<std::size_t>(index)].name;
  side.font.pitch_and_family = side.entries[static_cast<std::size_t>(index)].pitch_and_family;
  side.color = ColorOfIndex(view_.selection(colors), window_text_);
  view_.redraw(sample);
}

void CLookupFontDlg::OnColor(Side& side, platform::ControlId colors, platform::ControlId sample) {
  const int index = view_.selection(colors);
  // Unlike OnFace, stops when the combo has no selection, so the colour and its name change
  // together.
  if (index < 0) return;
  side.color = ColorOfIndex(index, window_text_);
  side.color_name = view_.item_text(colors, index).value_or("");
  view_.redraw(sample);
}

void CLookupFontDlg::OnSize() {
  const int index = view_.selection(font_id::kSizes);
  if (index < 0 || index >= static_cast<int>(kSizes.size())) return;
  size_ = kSizes[static_cast<std::size_t>(index)];
  // One size serves both languages. Until this runs the heights are the caller's; index 6 gives 16
  // points, or -21 at 96 dpi.
  japanese_.font.height = korean_.font.height = FontDialogHeight(size_, dpi_);
  view_.redraw(font_id::kJapaneseSample);
  view_.redraw(font_id::kKoreanSample);
}

void CLookupFontDlg::OnOk() {
  // Builds a fresh record with regular weight, so fields not copied here go out as 0 whatever the
  // caller passed in.
  auto give = [](const LogFont& kept) {
    LogFont out;
    out.height = kept.height;
    out.weight = 400;
    out.charset = kept.charset;
    out.pitch_and_family = kept.pitch_and_family;
    out.face = kept.face;
    return out;
  };
  values_.japanese = give(japanese_.font);
  values_.korean = give(korean_.font);
  values_.japanese_color = japanese_.color;
  values_.korean_color = korean_.color;
  values_.japanese_color_name = japanese_.color_name;
  values_.korean_color_name = korean_.color_name;
  values_.size = size_;
  // Comes last so that the values are complete before the dialog is told to end.
  view_.end(platform::kDialogOk);
}

// Returns true for the events it handles and false for the rest, including selection changes from
// other controls.
bool CLookupFontDlg::OnEvent(const platform::DialogEvent& event) {
  using Kind = platform::DialogEventKind;
  if (event.kind == Kind::Clicked && event.id == platform::kDialogOk) {
    OnOk();
  } else if (event.kind == Kind::Clicked && event.id == platform::kDialogCancel) {
    view_.end(platform::kDialogCancel);
  } else if (event.kind == Kind::SelectionChanged) {
    switch (event.id) {
      case font_id::kJapaneseFaces:
        OnFace(japanese_, event.id, font_id::kJapaneseColor, font_id::kJapaneseSample);
        break;
      case font_id::kKoreanFaces:
        OnFace(korean_, event.id, font_id::kKoreanColor, font_id::kKoreanSample);
        break;
      case font_id::kJapaneseColor:
        OnColor(japanese_, event.id, font_id::kJapaneseSample);
        break;
      case font_id::kKoreanColor:
        OnColor(korean_, event.id, font_id::kKoreanSample);
        break;
      case font_id::kSizes:
        OnSize();
        break;
      default:
        return false;
    }
  } else {
    return false;
  }
  return true;
}

void CLookupFontDlg::DrawSample(platform::ControlId id, platform::Canvas& canvas, platform::Extent size) const {
  // An id other than the Korean sample's draws the Japanese side.
  const bool korean = id == font_id::kKoreanSample;
  const Side& side = korean ? korean_ : japanese_;
  canvas.fill_rect({0, 0, size.width, size.height}, kButtonFace);
  // OnSize stores negative heights, hence the absolute value: -21 selects 21. The font has to be
  // selected before the text is measured.
  canvas.select_font({side.font.face, std::abs(side.font.height), 400, side.font.charset});
  // The sample text is raw bytes in this code page, so the same value must accompany it when
  // measuring and when drawing.
  const platform::CodePage code = korean ? platform::CodePage::Cp949 : platform::CodePage::Cp932;
  // "문자" in code page 949, "文字" in code page 932, then "Sample".
  const std::string text = korean ? std::string("\xB9\xAE\xC0\xDA") + "Sample" : std::string("\x95\xB6\x8E\x9A") + "Sample";
  const platform::Extent extent = canvas.text_extent(text, code);
  canvas.set_background(std::nullopt);
  canvas.set_text_color(ColorFromRef(side.color));
  // Centres the text: 60 wide in a sample 190 wide starts at x = 65. Text larger than the sample
  // gets a negative start.
  canvas.draw_text((size.width - extent.width) / 2, (size.height - extent.height) / 2, text, code);
}

}  // namespace qvt::lookup
