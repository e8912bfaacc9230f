// What every skill family does with its table of rows: finds the row of a skill at compile time,
// so a class template over a skill that has no row does not build, and walks every row, each as a
// compile-time constant, for the family's registration.
//
// A row is keyed by `id`, the skill whose cast makes it (for what a companion fires, the
// companion's). A skill that makes more than one kind of object of one family numbers them in the
// rows' `n`: 0 for what the cast makes, 1 for what that makes in turn.
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace skirmish::kit {

template <typename Row>
constexpr int KindOf(const Row& row) {
  if constexpr (requires { row.n; })
    return row.n;
  else
    return 0;
}

template <typename Table>
consteval const auto& RowOf(const Table& table, int id, int n = 0) {
  for (const auto& row : table)
    if (row.id == id && KindOf(row) == n) return row;
  throw "no row for this skill id";
}

// Calls `f` with the index of each row of `Table`, as a `std::integral_constant`.
template <const auto& Table, typename F>
void ForEachRow(F&& f) {
  [&f]<std::size_t... I>(std::index_sequence<I...>) {
    (f(std::integral_constant<std::size_t, I>{}), ...);
  }
  (std::make_index_sequence<std::size(Table)>{});
}

}  // namespace skirmish::kit
