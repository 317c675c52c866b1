#include "engine/analysis/conjugation_table.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/analysis/grammar_text.h"

namespace qvt::engine {

namespace {
constexpr std::string_view kNoEnding = "*";
}

Loaded<ConjugationTable> ConjugationTable::Parse(std::span<const std::uint8_t> text,
                                                 ConjugationTableShape shape) {
  ConjugationTable t;
  if (shape.forms > kMaxForms) return TableError{"KATUYOU_TBL", "more than " + std::to_string(kMaxForms) + " forms"};
  t.shape_ = shape;
  t.type_names_.resize(static_cast<std::size_t>(shape.types));
  t.cells_.resize(static_cast<std::size_t>(shape.types) * static_cast<std::size_t>(shape.forms));
  auto err = ForEachGrammarLine(text, [&](const GrammarTextLine& l) -> std::optional<std::string> {
    if (l.group >= shape.types) return "more than " + std::to_string(shape.types) + " types";
    if (l.index >= shape.forms) return "more than " + std::to_string(shape.forms) + " forms in a type";
    auto items = SplitItems(l.text);
    if (items[0].size() >= ConjugationForm::kNameWidth)
      return "name longer than " + std::to_string(ConjugationForm::kNameWidth - 1) + " bytes";
    if (l.index == 0) {
      t.type_names_[static_cast<std::size_t>(l.group)] = std::string(items[0]);
      return std::nullopt;
    }
    if (items.size() < 2) return std::string("a form needs a name and an ending");
    std::string_view ending = items[1] == kNoEnding ? std::string_view() : items[1];
    if (ending.size() >= ConjugationForm::kEndingWidth)
      return "ending longer than " + std::to_string(ConjugationForm::kEndingWidth - 1) + " bytes";
    ConjugationForm& f = t.cells_[static_cast<std::size_t>(l.group) * shape.forms + l.index];
    std::memcpy(f.name, items[0].data(), items[0].size());
    if (!ending.empty()) std::memcpy(f.ending, ending.data(), ending.size());
    f.name_length = static_cast<std::uint8_t>(strnlen(f.name, ConjugationForm::kNameWidth));
    f.ending_length = static_cast<std::uint8_t>(strnlen(f.ending, ConjugationForm::kEndingWidth));
    return std::nullopt;
  });
  if (err) return TableError{"KATUYOU_TBL", *err};
  t.ending_lengths_.reserve(t.cells_.size());
  for (const ConjugationForm& f : t.cells_) t.ending_lengths_.push_back(f.ending_length);
  t.form_counts_.assign(static_cast<std::size_t>(shape.types), 0);
  t.endless_forms_.assign(static_cast<std::size_t>(shape.types), 0);
  t.one_byte_types_.assign(static_cast<std::size_t>(shape.types), false);
  std::size_t endings = 0;
  for (int type = 0; type < shape.types; ++type) {
    int& n = t.form_counts_[static_cast<std::size_t>(type)];
    while (n + 1 < shape.forms && !t.form_name(type, n + 1).empty()) ++n;
    endings += static_cast<std::size_t>(n);
  }
  // At most half full, so that a start not there is told in a step or two.
  t.forms_by_start_.assign(std::bit_ceil(2 * endings + 2), {});
  for (int type = 0; type < shape.types; ++type) {
    for (int form = 1; form <= t.form_counts_[static_cast<std::size_t>(type)]; ++form) {
      const std::string_view ending = t.ending(type, form);
      const std::uint64_t bit = std::uint64_t{1} << form;
      if (ending.empty()) {
        t.endless_forms_[static_cast<std::size_t>(type)] |= bit;
        continue;
      }
      if (ending.size() == 1) t.one_byte_types_[static_cast<std::size_t>(type)] = true;
      FormsByStart& start = t.Place(type, Head(ending.substr(0, 2)));
      (ending.size() <= 2 ? start.whole : start.longer) |= bit;
    }
  }
  return t;
}

ConjugationTable::FormsByStart& ConjugationTable::Place(int type, std::int32_t head) {
  const std::uint32_t key = StartKey(type, head);
  const std::size_t size = forms_by_start_.size();
  for (std::size_t i = StartSlot(key, size);; i = (i + 1) & (size - 1)) {
    FormsByStart& s = forms_by_start_[i];
    if (s.key == key) return s;
    if (s.key == 0) {
      s.key = key;
      return s;
    }
  }
}

std::string ConjugationTable::Write(std::span<const ConjugationTypeSource> types) {
  std::vector<std::vector<std::string>> lines;
  for (const auto& type : types) {
    auto& out = lines.emplace_back();
    out.push_back(type.name);
    for (const auto& [name, ending] : type.forms)
      out.push_back(name + " " + (ending.empty() ? std::string(kNoEnding) : ending));
  }
  const std::string comments[] = {" conjugation table: type name, then form name and ending",
                                  " generated from the grammar sources; do not edit"};
  return WriteGrammarText(comments, lines);
}

std::string_view ConjugationTable::type_name(int type) const {
  if (type < 0 || type >= shape_.types) return {};
  return type_names_[static_cast<std::size_t>(type)];
}

}  // namespace qvt::engine
