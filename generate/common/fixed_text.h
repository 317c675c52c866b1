#pragma once
// A text field of fixed width inside a generator's word or slot record.
//
// The record fields have the widths of the word-position table and of the
// intermediate lines, so every text a rule builds is bounded by its field.
// FixedText keeps that bound in one place: the bytes always end with a NUL
// inside the field, and assign/append cut double-byte text only at character
// boundaries (engine code and Shift-JIS share the lead-byte test). A plain
// value type; not synchronised.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/text_bounds.h"

namespace qvt::gen {

template <std::size_t N>
class FixedText {
  static_assert(N >= 2);

 public:
  static constexpr std::size_t kMaxBytes = N - 1;

  FixedText() = default;

  std::string_view view() const { return {data_, size()}; }
  const char* c_str() const { return data_; }
  std::size_t size() const { return strnlen(data_, kMaxBytes); }
  bool empty() const { return data_[0] == '\0'; }
  // The byte at `i`, or NUL at and beyond the end of the text. Only the
  // bytes up to `i` are looked at: rules ask for the first byte or two of
  // every code.
  char at(std::size_t i) const {
    if (i >= kMaxBytes) return '\0';
    for (std::size_t k = 0; k < i; ++k)
      if (data_[k] == '\0') return '\0';
    return data_[i];
  }

  // The text and `other` are the same. Rules compare every morpheme with
  // many words, and most differ in their first character: its bytes (two
  // for the kana and kanji most words begin with) are compared in line, the
  // rest before the text's length is taken.
  bool operator==(std::string_view other) const {
    if (other.empty()) return empty();
    if (other.size() > kMaxBytes || data_[0] != other[0]) return false;
    if (other.size() == 1) return other[0] != '\0' && data_[1] == '\0';
    if (data_[1] != other[1]) return false;
    if (other.size() > 2 && std::memcmp(data_ + 2, other.data() + 2, other.size() - 2) != 0) return false;
    return data_[other.size()] == '\0' && size() == other.size();
  }
  bool starts_with(std::string_view prefix) const { return view().starts_with(prefix); }

  void clear() { std::fill(std::begin(data_), std::end(data_), '\0'); }

  // Takes as much of `text` (up to a NUL in it) as fits; true when all of it did.
  // Every byte behind the text is cleared, as in a new field.
  bool assign(std::string_view text) {
    text = text.substr(0, std::min(text.size(), text.find('\0')));
    const std::size_t take = platform::sjis_bounded_length(text, kMaxBytes);
    if (take != 0) std::memmove(data_, text.data(), take);  // `text` may be a view of this field
    std::fill(data_ + take, std::end(data_), '\0');
    return take == text.size();
  }

  // Appends as much of `text` as fits without splitting a character; true
  // when all of it did.
  bool append(std::string_view text) {
    text = text.substr(0, std::min(text.size(), text.find('\0')));
    std::size_t used = size();
    std::size_t take = platform::sjis_bounded_length(text, kMaxBytes - used);
    if (take != 0) std::memcpy(data_ + used, text.data(), take);
    data_[used + take] = '\0';
    return take == text.size();
  }

  // Appends `text` only when all of it fits; a text that would be cut (half
  // an adverb, half an ending) is not appended at all.
  bool append_whole(std::string_view text) {
    if (size() + text.size() > kMaxBytes) return false;
    return append(text);
  }

  // Keeps the first `length` bytes (no character check: callers cut at
  // positions they found by walking characters).
  void truncate(std::size_t length) {
    if (length < size()) data_[length] = '\0';
  }

  // Writes one byte at `i` of the text; a position past the end extends the
  // text with blanks up to it. Positions outside the field are ignored.
  void set_at(std::size_t i, char c) {
    if (i >= kMaxBytes) return;
    std::size_t used = size();
    for (std::size_t k = used; k < i; ++k) data_[k] = ' ';
    data_[i] = c;
    if (i >= used) data_[i + 1] = '\0';
    if (c == '\0') std::fill(data_ + i, std::end(data_), '\0');
  }

  // The byte at position `i` of the field, also behind the terminating NUL:
  // a code field is read by position, and a rule may end the text early
  // while keeping a later position (a code whose subclass is cleared keeps
  // its ending class).
  char byte(std::size_t i) const { return i < kMaxBytes ? data_[i] : '\0'; }

  // Writes the byte at position `i` and leaves every other byte as it is,
  // even when `c` is a NUL inside the text.
  void set_byte(std::size_t i, char c) {
    if (i < kMaxBytes) data_[i] = c;
  }

  // The whole field, as stored in a record.
  std::span<const char, N> bytes() const { return std::span<const char, N>(data_); }

  // Fills the field from raw record bytes; the last byte of the field is
  // always the terminator, whatever the record held.
  void assign_bytes(std::span<const char> bytes) {
    clear();
    std::size_t n = std::min(bytes.size(), kMaxBytes);
    std::memcpy(data_, bytes.data(), n);
  }

 private:
  char data_[N]{};
};

}  // namespace qvt::gen
