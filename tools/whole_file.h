#pragma once
// Reading a source file whole and writing a built file whole, for every
// builder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::tools {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& p);
bool WriteWholeFile(const std::filesystem::path& p, std::string_view bytes);
bool WriteWholeFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes);

}  // namespace qvt::tools
