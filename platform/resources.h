#pragma once
// Data compiled into a library (grammar, code and spelling tables), looked up
// by (type, name) the way a module's own resources are. Each library owns one
// table, generated at build time by qvt_embed_resources(); the bytes are
// immutable and live as long as the library, so any thread may read them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qvt::platform {

struct ResourceEntry {
  const char* type;
  const char* name;
  std::span<const std::uint8_t> bytes;
};

class ResourceTable {
 public:
  constexpr ResourceTable(const ResourceEntry* entries, std::size_t count)
      : entries_(entries, count) {}

  // Types and names compare without regard to ASCII case, as resource ids do.
  std::optional<std::span<const std::uint8_t>> find(std::string_view type,
                                                    std::string_view name) const;

 private:
  std::span<const ResourceEntry> entries_;
};

}  // namespace qvt::platform
