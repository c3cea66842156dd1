#pragma once
// A table written as another table plus its differences. Rows are keyed by
// an id; each change replaces, edits or removes the row of an id, or adds a
// row after or before the row of an id, or at the end. A family that is
// another family with a few differences lists only those, so that what it
// does differently is all its table says, and the base family's later rows
// reach it without an edit.
//
// A change that names an id the base table lacks is a fault of the table,
// not a quiet no-op: Apply throws, and the family's table tests fail.
#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarnel {

// The key of a table whose rows are their own ids (a list of page ids).
template <class T>
constexpr T RowIsKey(const T& row) {
  return row;
}

template <class Row, auto KeyOf>
class ByDifference {
 public:
  using Key = std::remove_cvref_t<decltype(KeyOf(std::declval<const Row&>()))>;
  using Editor = void (*)(Row&);

  enum class Kind { Replace, Edit, Remove, AddAfter, AddBefore, Append };

  struct Change {
    Kind kind;
    Key at;
    Row row;
    Editor edit;
  };

  static constexpr Change Replace(Key at, Row row) { return {Kind::Replace, at, row, nullptr}; }
  // Keeps the row and changes the fields the editor sets.
  static constexpr Change Edit(Key at, Editor edit) { return {Kind::Edit, at, Row{}, edit}; }
  static constexpr Change Remove(Key at) { return {Kind::Remove, at, Row{}, nullptr}; }
  static constexpr Change AddAfter(Key at, Row row) { return {Kind::AddAfter, at, row, nullptr}; }
  static constexpr Change AddBefore(Key at, Row row) { return {Kind::AddBefore, at, row, nullptr}; }
  static constexpr Change Append(Row row) { return {Kind::Append, Key{}, row, nullptr}; }

  // The base rows with the changes applied in their order; a later change
  // sees the rows the earlier ones left.
  static std::vector<Row> Apply(std::span<const Row> base, std::span<const Change> changes) {
    std::vector<Row> rows(base.begin(), base.end());
    for (const Change& c : changes) {
      if (c.kind == Kind::Append) {
        rows.push_back(c.row);
        continue;
      }
      auto it =
          std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return KeyOf(r) == c.at; });
      if (it == rows.end()) throw std::logic_error("a table change names a row the base lacks");
      switch (c.kind) {
        case Kind::Replace:
          *it = c.row;
          break;
        case Kind::Edit:
          c.edit(*it);
          break;
        case Kind::Remove:
          rows.erase(it);
          break;
        case Kind::AddAfter:
          rows.insert(it + 1, c.row);
          break;
        case Kind::AddBefore:
          rows.insert(it, c.row);
          break;
        case Kind::Append:
          break;
      }
    }
    return rows;
  }
  static std::vector<Row> Apply(std::span<const Row> base, std::initializer_list<Change> changes) {
    return Apply(base, std::span<const Change>(changes.begin(), changes.size()));
  }
};

}  // namespace tarnel
