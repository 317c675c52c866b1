#pragma once
// A tree of settings keys with typed values, the store that programs keep
// their persistent settings in.
//
// A key path is a list of names joined by backslashes, as in
// "VARNOTEK\ORVIK_DESK\DUOPANE\Setting"; key and value names compare
// without regard to ASCII case and keep the spelling they were first written
// with. A key exists when it was created or when a key below it exists. Values are a 32-bit `dword`, an `sz`
// text (any bytes but NUL; the store adds no terminator) or `binary` bytes.
//
// SettingsRegistry is the port; MemorySettingsRegistry is the fake and
// FileSettingsRegistry keeps one root (the user's or the machine's) in a text
// file. Implementations are used from one thread at a time per object; the
// file one is safe against other processes writing the same file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::platform {

enum class SettingType { Dword, Sz, Binary };

struct SettingValue {
  SettingType type = SettingType::Sz;
  std::uint32_t dword = 0;  // Dword
  std::string bytes;        // Sz and Binary

  static SettingValue of_dword(std::uint32_t v) { return {SettingType::Dword, v, {}}; }
  static SettingValue of_sz(std::string_view text) { return {SettingType::Sz, 0, std::string(text)}; }
  static SettingValue of_binary(std::string_view data) { return {SettingType::Binary, 0, std::string(data)}; }
  bool operator==(const SettingValue&) const = default;
};

// True when `a` and `b` are equal without regard to ASCII case.
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b);

// A key path is valid when it has at least one name and every name is
// non-empty UTF-8 without control characters, '[' or ']'.
bool is_valid_key_path(std::string_view path);

// The whole tree as lines of text, kept exactly as read: the keys and values
// a program changes are the only lines that change, so comments, hand edits
// and lines this version cannot read survive every write. Lines that do not
// parse are ignored for reading.
//
// Format (UTF-8):
//   [VARNOTEK\ORVIK_DESK\DUOPANE\Setting]
//   "UNICODE"=dword:0
//   "FontColor"=sz:"自動"
//   "Customize1"=binary:0102ff
// Dwords are unsigned decimal. Names and texts are quoted with \\ and \" and
// every byte that is not printable UTF-8 written as \xHH, so any byte string
// survives. Blank lines and lines starting with ';' or '#' are comments.
class SettingsDocument {
 public:
  // What an edit did: nothing to write, a change, or a refusal of a key
  // path or name that cannot be stored.
  enum class Edit { Unchanged, Changed, Invalid };

  static SettingsDocument parse(std::string_view text);
  std::string serialize() const;

  bool key_exists(std::string_view key) const;
  std::optional<SettingValue> get(std::string_view key, std::string_view name) const;

  Edit create_key(std::string_view key);
  // Removes the key's sections and those of the keys below it, with every
  // line in them.
  Edit remove_key(std::string_view key);
  // Changes the first value of that name in place (keeping its spelling), or
  // adds it after the last value of the key's first section.
  Edit set(std::string_view key, std::string_view name, const SettingValue& value);
  // Removes every value of that name in the key.
  Edit remove_value(std::string_view key, std::string_view name);

 private:
  struct Line {
    enum class Kind { Header, Value, Other } kind = Kind::Other;
    std::string raw;      // the line as read or written, without its end
    std::string key;      // Header: the key path
    std::string name;     // Value
    SettingValue value;   // Value
  };

  // For every line, the index of the header line above it (npos before the
  // first header).
  std::vector<std::size_t> owners() const;
  void append(Line line);
  static Line header_line(std::string_view key);
  static Line value_line(std::string_view name, const SettingValue& value);

  std::vector<Line> lines_;
  bool final_newline_ = true;
};

// The port. Reads and changes go through one document; an implementation
// says where the document comes from and how a change is stored.
class SettingsRegistry {
 public:
  virtual ~SettingsRegistry() = default;

  bool key_exists(std::string_view key);
  std::optional<SettingValue> get(std::string_view key, std::string_view name);
  // Creates the key and the keys above it; true when it exists afterwards.
  bool create_key(std::string_view key);
  // Removes the key with its values and every key below it; true when it is
  // gone afterwards (also when it never existed).
  bool remove_key(std::string_view key);
  // Sets a value, creating the key; false when the store cannot be written.
  bool set(std::string_view key, std::string_view name, const SettingValue& value);
  // True when the value is gone afterwards; false only on a write failure.
  bool remove_value(std::string_view key, std::string_view name);

 protected:
  using Change = std::function<SettingsDocument::Edit(SettingsDocument&)>;
  // The settings as they are now; null when they cannot be read.
  virtual const SettingsDocument* current() = 0;
  // Applies `change` to the newest settings and stores the result when it
  // changed anything; false when the change is refused or cannot be stored.
  virtual bool edit(const Change& change) = 0;
};

// The fake: a SettingsDocument in memory. `fail_writes` makes every change
// fail as a read-only store would.
class MemorySettingsRegistry final : public SettingsRegistry {
 public:
  MemorySettingsRegistry() = default;
  explicit MemorySettingsRegistry(std::string_view text) : doc_(SettingsDocument::parse(text)) {}

  void fail_writes(bool fail) { fail_writes_ = fail; }
  std::string text() const { return doc_.serialize(); }

 protected:
  const SettingsDocument* current() override { return &doc_; }
  bool edit(const Change& change) override;

 private:
  SettingsDocument doc_;
  bool fail_writes_ = false;
};

}  // namespace qvt::platform
