// TemplateTableRow: a row with one column of every kind of cell. Nothing in the game reads it; it
// shows, and its tests check, each cell conversion. Only its tests include it, so its columns stay in
// the class (a game table lists them in its source file; see table_parser.hpp).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/tables/table_parser.hpp"
#include "game/tables/table_types.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

struct TemplateTableRow {
  int32_t id = 0;
  bool bool_field = false;
  int32_t int_field = 0;
  float float_field = 0.0f;
  std::string string_field;
  eTemplateEnumField enum_field = eTemplateEnumField::None;
  Vector3 vector3_field{0.0f};

  static constexpr auto kColumns = std::tuple(
      Column("id", &TemplateTableRow::id), Column("bool_field", &TemplateTableRow::bool_field),
      Column("int_field", &TemplateTableRow::int_field), Column("float_field", &TemplateTableRow::float_field),
      Column("string_field", &TemplateTableRow::string_field), Column("enum_field", &TemplateTableRow::enum_field),
      Column("vector3_field", &TemplateTableRow::vector3_field));
  static constexpr auto kKey = TableKey(&TemplateTableRow::id);
};

using TemplateTableParser = TableParser<TemplateTableRow>;

}  // namespace brevink
