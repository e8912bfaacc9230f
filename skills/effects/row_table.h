// The one lookup every effect table shares: the row of a skill id, at compile time, so a class
// that names a missing row does not build.
#pragma once

#include <cstddef>

namespace skirmish::effects::tuning {

template <typename Row, std::size_t N>
constexpr const Row& RowOf(const Row (&table)[N], int id) {
  for (const Row& row : table)
    if (row.id == id) return row;
  throw "no row for this skill id";
}

}  // namespace skirmish::effects::tuning
