/*
 * Turns a list of sentences into the bytes of a bilingual file and back. After a lead 0x00 the
 * file is a run of texts, each ended by 0x00: signature, sentence count, separator and Korean text
 * in turn for each sentence, then the Japanese texts, then the third-pane texts if one was shown.
 * Nothing but this order tells the texts apart, so encoder and decoder must change together. The
 * decoder walks the bytes once through a single cursor and stops at the first error.
 */
#include "editor/app/bilingual_file.h"

#include <array>
#include <optional>

namespace qvt::editor {
namespace {

// Eight bytes long; the offsets 8, 10 and 12 used on the signature field count on that length.
constexpr std::string_view kSignatureHead = "t_Mirel/";

// The first digit says whether third-pane texts follow, and it is the only one the decoder keeps:
// it learns that a pane was there, not which kind.
std::string_view FlagDigits(ThirdPaneKind shown) {
  switch (shown) {
    case ThirdPaneKind::None: return "000000000000";
    case ThirdPaneKind::Confirmation: return "100000000000";
    case ThirdPaneKind::Katakana: return "101011000000";
    case ThirdPaneKind::Memory: return "101100000000";
  }
  return "000000000000";
}

bool IsAcceptedSignature(std::string_view field) {
  // The 14 bytes are head 8, direction 2, " #" 2 and two flags. Checking the length first makes
  // the indexing below valid; the ten flags after these are not examined, so a shorter row of
  // flags is accepted too.
  if (field.size() < 14 || field.substr(0, 8) != kSignatureHead) return false;
  const std::string_view direction = field.substr(8, 2);
  if (direction != "JK" && direction != "KJ") return false;
  if (field.substr(10, 2) != " #") return false;
  const auto is_flag = [](char c) { return c == '0' || c == '1'; };
  return is_flag(field[12]) && is_flag(field[13]);
}

// Reads the texts of the file one after the other, each ended by 0x00.
class TextCursor {
 public:
  explicit TextCursor(std::string_view bytes) : rest_(bytes) {}

  bool at_end() const { return rest_.empty(); }

  // The next text and whether its 0x00 was found; a text longer than the
  // document's limit sets `too_long` and is not returned.
  struct Text {
    // A view into the bytes given to the cursor, so it must be copied before they go away.
    std::string_view bytes;
    bool terminated = false;
    // Next fills `bytes` even when this is set, so callers test the flag before using them.
    bool too_long = false;
  };
  // From "ab", 0x00, "cd" the first call gives "ab", terminated, and the second "cd", not
  // terminated. A lone 0x00 is an empty text that is terminated, while a call at the end gives an
  // empty one that is not; this is how a missing text is told from an empty one.
  Text Next() {
    Text text;
    const std::size_t end = rest_.find('\0');
    text.terminated = end != std::string_view::npos;
    text.bytes = rest_.substr(0, text.terminated ? end : rest_.size());
    text.too_long = text.bytes.size() > kMaxTextBytes;
    rest_.remove_prefix(text.terminated ? end + 1 : rest_.size());
    return text;
  }

 private:
  std::string_view rest_;
};

// The leading decimal digits of the count text; nothing beyond the limit.
std::optional<int> ParseCount(std::string_view text) {
  // "12x" reads as 12, and text with no leading digit as 0, which makes a document without
  // sentences.
  long count = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    count = count * 10 + (c - '0');
    // Tested after each digit, so a long row of digits stops at the first value over the limit,
    // before the caller sizes its list by it.
    if (count > kMaxSentences) return std::nullopt;
  }
  return static_cast<int>(count);
}

}  // namespace

std::string BilingualFileSignature(int direction, ThirdPaneKind shown) {
  std::string field(kSignatureHead);
  // Direction 0 is JK and any other value KJ. Direction 0 with the Memory pane gives "t_Mirel/JK
  // #101100000000".
  field += direction == 0 ? "JK" : "KJ";
  field += " #";
  field += FlagDigits(shown);
  return field;
}

std::string EncodeBilingualFile(const std::vector<Sentence>& sentences, int direction, ThirdPaneKind shown) {
  std::string file;
  // The texts carry no length, so a 0x00 inside one would end it early on reading and shift those
  // after it.
  const auto put = [&file](std::string_view text) {
    file += text;
    file += '\0';
  };
  // DecodeBilingualFile expects its caller to have taken this byte off already.
  file += '\0';
  put(BilingualFileSignature(direction, shown));
  put(std::to_string(sentences.size()));
  for (const Sentence& s : sentences) {
    put(s.text(kSeparatorText));
    put(s.text(kKoreanText));
  }
  for (const Sentence& s : sentences) put(s.text(kJapaneseText));
  if (shown != ThirdPaneKind::None) {
    for (const Sentence& s : sentences) put(s.text(kThirdPaneText));
  }
  return file;
}

DecodedBilingualFile DecodeBilingualFile(std::string_view after_lead) {
  DecodedBilingualFile result;
  TextCursor cursor(after_lead);
  const TextCursor::Text field = cursor.Next();
  if (!field.terminated || !IsAcceptedSignature(field.bytes)) {
    result.error = BilingualFileError::BadSignature;
    return result;
  }
  result.direction = field.bytes.substr(8, 2) == "JK" ? 0 : 1;
  result.had_third_pane = field.bytes[12] == '1';

  const TextCursor::Text count_text = cursor.Next();
  // A count without its 0x00 may have lost digits, as "120" cut to "12", so it is refused.
  if (!count_text.terminated) {
    result.error = BilingualFileError::Truncated;
    return result;
  }
  const std::optional<int> count = ParseCount(count_text.bytes);
  if (!count) {
    result.error = BilingualFileError::BadCount;
    return result;
  }
  std::vector<Sentence> sentences(static_cast<std::size_t>(*count));

  // Blocks 5 and 6 must be whole: a missing or overlong text there would
  // move every later text into another sentence.
  const auto read_required = [&cursor](std::string& into) {
    const TextCursor::Text text = cursor.Next();
    // Length is tested first, so an overlong text that also lacks its 0x00 is reported as
    // TextTooLong.
    if (text.too_long) return BilingualFileError::TextTooLong;
    if (!text.terminated) return BilingualFileError::Truncated;
    into.assign(text.bytes);
    return BilingualFileError::None;
  };
  for (Sentence& s : sentences) {
    // The kinds must stand in the order EncodeBilingualFile puts them.
    for (const int kind : {kSeparatorText, kKoreanText}) {
      if (const BilingualFileError e = read_required(s.text(kind)); e != BilingualFileError::None) {
        result.error = e;
        return result;
      }
    }
  }
  for (Sentence& s : sentences) {
    if (const BilingualFileError e = read_required(s.text(kJapaneseText)); e != BilingualFileError::None) {
      result.error = e;
      return result;
    }
  }
  // Block 7 may be missing or cut short: what is missing reads as empty.
  if (result.had_third_pane) {
    for (Sentence& s : sentences) {
      // The sentences not reached keep an empty third-pane text; a last text without its 0x00 is
      // taken as far as it goes.
      if (cursor.at_end()) break;
      const TextCursor::Text text = cursor.Next();
      if (text.too_long) {
        result.error = BilingualFileError::TextTooLong;
        return result;
      }
      s.text(kThirdPaneText).assign(text.bytes);
    }
  }
  // Handed over only here, so a failed decode returns no half-filled sentences. Bytes left after
  // the last expected text are ignored.
  result.sentences = std::move(sentences);
  return result;
}

}  // namespace qvt::editor
