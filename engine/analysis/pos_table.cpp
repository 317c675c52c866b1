#include "engine/analysis/pos_table.h"

#include <charconv>
#include <cstring>

#include "engine/analysis/grammar_text.h"

namespace qvt::engine {

namespace {

std::optional<std::int32_t> parse_int(std::string_view s) {
  std::int32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

Loaded<PartOfSpeechTable> PartOfSpeechTable::Parse(std::span<const std::uint8_t> text, PosTableShape shape) {
  PartOfSpeechTable t;
  t.shape_ = shape;
  t.cells_.resize(static_cast<std::size_t>(shape.groups) * static_cast<std::size_t>(shape.entries));
  auto err = ForEachGrammarLine(text, [&](const GrammarTextLine& l) -> std::optional<std::string> {
    if (l.group >= shape.groups) return "more than " + std::to_string(shape.groups) + " groups";
    if (l.index >= shape.entries) return "more than " + std::to_string(shape.entries) + " entries in a group";
    auto items = SplitItems(l.text);
    if (items.size() < 3) return std::string("an entry needs a name, a cost and a conjugation flag");
    auto cost = parse_int(items[1]);
    auto flag = parse_int(items[2]);
    if (!cost || !flag) return std::string("cost and flag must be integers");
    if (items[0].size() >= PosCell::kNameWidth) return "name longer than " + std::to_string(PosCell::kNameWidth - 1) + " bytes";
    PosCell& c = t.cells_[static_cast<std::size_t>(l.group) * shape.entries + l.index];
    std::memcpy(c.name, items[0].data(), items[0].size());
    c.cost = *cost;
    c.conjugates = *flag;
    return std::nullopt;
  });
  if (err) return TableError{"HINSI_TBL", *err};
  t.traits_.reserve(t.cells_.size());
  for (const PosCell& c : t.cells_) t.traits_.push_back({c.cost, c.conjugates != 0});
  return t;
}

std::string PartOfSpeechTable::Write(std::span<const std::vector<PosSource>> groups) {
  std::vector<std::vector<std::string>> lines;
  for (const auto& g : groups) {
    auto& out = lines.emplace_back();
    for (const auto& e : g)
      out.push_back(e.name + " " + std::to_string(e.cost) + " " + (e.conjugates ? "1" : "0"));
  }
  const std::string comments[] = {" part-of-speech table: name cost conjugation-flag",
                                  " generated from the grammar sources; do not edit"};
  return WriteGrammarText(comments, lines);
}

std::string_view PartOfSpeechTable::name(int major, int minor) const {
  const PosCell* c = cell(major, minor);
  if (!c) return {};
  return std::string_view(c->name, strnlen(c->name, PosCell::kNameWidth));
}

}  // namespace qvt::engine
