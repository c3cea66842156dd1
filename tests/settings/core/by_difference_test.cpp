// A table written as a base table plus changes: each change finds its row by
// id, changes keep the base's order, and a change naming a missing row is
// refused rather than dropped.
#include "settings/core/by_difference.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tarnel {
namespace {

struct Row {
  int id;
  std::string text;
  bool operator==(const Row&) const = default;
};

constexpr int IdOf(const Row& row) { return row.id; }
using Changes = ByDifference<Row, &IdOf>;

const std::vector<Row> kBase = {{1, "one"}, {2, "two"}, {3, "three"}};

struct Case {
  const char* name;
  std::vector<Changes::Change> changes;
  std::vector<Row> want;
};

TEST(ByDifference, EachChangeActsOnTheRowOfItsIdInPlace) {
  const Case cases[] = {
      {"none", {}, kBase},
      {"replace", {Changes::Replace(2, {2, "TWO"})}, {{1, "one"}, {2, "TWO"}, {3, "three"}}},
      {"edit keeps the other fields",
       {Changes::Edit(3, [](Row& r) { r.text += "!"; })},
       {{1, "one"}, {2, "two"}, {3, "three!"}}},
      {"remove", {Changes::Remove(1)}, {{2, "two"}, {3, "three"}}},
      {"add after",
       {Changes::AddAfter(1, {9, "nine"})},
       {{1, "one"}, {9, "nine"}, {2, "two"}, {3, "three"}}},
      {"add after the last",
       {Changes::AddAfter(3, {9, "nine"})},
       {{1, "one"}, {2, "two"}, {3, "three"}, {9, "nine"}}},
      {"add before the first",
       {Changes::AddBefore(1, {9, "nine"})},
       {{9, "nine"}, {1, "one"}, {2, "two"}, {3, "three"}}},
      {"append",
       {Changes::Append({9, "nine"})},
       {{1, "one"}, {2, "two"}, {3, "three"}, {9, "nine"}}},
      // A row taken out and given back elsewhere: the way to move one.
      {"move",
       {Changes::Remove(1), Changes::AddAfter(3, {1, "one"})},
       {{2, "two"}, {3, "three"}, {1, "one"}}},
      {"a later change sees an added row",
       {Changes::Append({9, "nine"}), Changes::Edit(9, [](Row& r) { r.text = "NINE"; })},
       {{1, "one"}, {2, "two"}, {3, "three"}, {9, "NINE"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Changes::Apply(kBase, c.changes), c.want);
  }
}

TEST(ByDifference, AChangeNamingAMissingRowIsRefused) {
  const std::vector<Changes::Change> cases[] = {
      {Changes::Replace(7, {7, "seven"})},
      {Changes::Edit(7, [](Row&) {})},
      {Changes::Remove(7)},
      {Changes::AddAfter(7, {9, "nine"})},
      {Changes::AddBefore(7, {9, "nine"})},
      // Removed first, so no longer there for the second change.
      {Changes::Remove(2), Changes::Edit(2, [](Row&) {})},
  };
  for (const auto& changes : cases) EXPECT_THROW(Changes::Apply(kBase, changes), std::logic_error);
}

TEST(ByDifference, AListOfIdsIsItsOwnKey) {
  using Ids = ByDifference<int, &RowIsKey<int>>;
  const std::vector<int> base = {10, 20, 30};
  EXPECT_EQ(Ids::Apply(base, {Ids::Remove(20), Ids::AddAfter(30, 25)}),
            (std::vector<int>{10, 30, 25}));
}

}  // namespace
}  // namespace tarnel
