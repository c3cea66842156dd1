#pragma once
// Names of settings-record fields as values, so that a page can declare the
// fields it edits (`Field<&SETTINGS::MaxiCode, &MaxiCodeValues::read>()`) and
// one mechanism can read and write them.
#include <cstdint>
#include <type_traits>

#include "settings/core/record/settings_record.h"

namespace tarnel {

namespace detail {
template <class T>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Class = C;
  using Type = T;
};
template <class G>
struct GroupParts;
template <class V, class A>
struct GroupParts<Group<V, A>> {
  using Values = V;
  using Avail = A;
};
// The part of the group (values or availability bytes) a member belongs to.
template <auto GroupMember, auto Member>
using GroupOf = GroupParts<typename MemberOf<decltype(GroupMember)>::Type>;
template <auto GroupMember, auto Member>
inline constexpr bool kIsValueField = std::is_same_v<typename MemberOf<decltype(Member)>::Class,
                                                     typename GroupOf<GroupMember, Member>::Values>;
template <auto GroupMember, auto Member>
inline constexpr bool kIsAvailField = std::is_same_v<typename MemberOf<decltype(Member)>::Class,
                                                     typename GroupOf<GroupMember, Member>::Avail>;
}  // namespace detail

// An int-valued setting (int32 or byte fields alike).
struct FieldRef {
  int (*get)(const SETTINGS&) = nullptr;
  void (*set)(SETTINGS&, int) = nullptr;
  explicit operator bool() const { return get != nullptr; }
};

template <auto GroupMember, auto ValueMember>
constexpr FieldRef Field() {
  // Availability bytes belong to the model; a page never writes them.
  static_assert(detail::kIsValueField<GroupMember, ValueMember>,
                "a page edits value fields of its group only");
  return FieldRef{
      [](const SETTINGS& s) -> int { return static_cast<int>((s.*GroupMember).*ValueMember); },
      [](SETTINGS& s, int v) {
        auto& f = (s.*GroupMember).*ValueMember;
        f = static_cast<std::remove_reference_t<decltype(f)>>(v);
      }};
}

// One element of an int array of the record (`FieldAt<&SETTINGS::Option,
// &OptionValues::bits, 3>()`).
template <auto GroupMember, auto ArrayMember, int I>
constexpr FieldRef FieldAt() {
  static_assert(detail::kIsValueField<GroupMember, ArrayMember>,
                "a page edits value fields of its group only");
  return FieldRef{
      [](const SETTINGS& s) -> int { return static_cast<int>(((s.*GroupMember).*ArrayMember)[I]); },
      [](SETTINGS& s, int v) {
        auto& f = ((s.*GroupMember).*ArrayMember)[I];
        f = static_cast<std::remove_reference_t<decltype(f)>>(v);
      }};
}

// An availability byte of the applied model.
using AvailRef = bool (*)(const SETTINGS&);

template <auto GroupMember, auto AvailMember>
constexpr AvailRef Avail() {
  static_assert(detail::kIsAvailField<GroupMember, AvailMember>,
                "availability rules read availability bytes");
  return [](const SETTINGS& s) { return ((s.*GroupMember).*AvailMember) != 0; };
}

// One byte of an array of availability bytes.
template <auto GroupMember, auto ArrayMember, int I>
constexpr AvailRef AvailAt() {
  static_assert(detail::kIsAvailField<GroupMember, ArrayMember>,
                "availability rules read availability bytes");
  return [](const SETTINGS& s) { return ((s.*GroupMember).*ArrayMember)[I] != 0; };
}

// A character-cell string of the record. Where a field is asked (which
// fields the model's block holds), the string goes by its first cell's code,
// as the rows that write the string name it.
struct CellsRef {
  CHAR_CELL* (*cells)(SETTINGS&) = nullptr;
  int count = 0;
  FieldRef first;
};

namespace detail {
// A single cell is a string of one.
template <auto GroupMember, auto CellsMember>
CHAR_CELL* CellsOf(SETTINGS& s) {
  auto& cells = (s.*GroupMember).*CellsMember;
  if constexpr (std::is_array_v<std::remove_reference_t<decltype(cells)>>)
    return cells;
  else
    return &cells;
}
}  // namespace detail

template <auto GroupMember, auto CellsMember>
constexpr CellsRef Cells() {
  static_assert(detail::kIsValueField<GroupMember, CellsMember>,
                "a page edits value fields of its group only");
  using Array =
      std::remove_reference_t<decltype(std::declval<SETTINGS&>().*GroupMember.*CellsMember)>;
  constexpr int count = std::is_array_v<Array> ? static_cast<int>(std::extent_v<Array>) : 1;
  using detail::CellsOf;
  return CellsRef{
      &CellsOf<GroupMember, CellsMember>, count,
      FieldRef{[](const SETTINGS& s) -> int {
                 return CellsOf<GroupMember, CellsMember>(const_cast<SETTINGS&>(s))->code;
               },
               [](SETTINGS& s, int v) { CellsOf<GroupMember, CellsMember>(s)->code = v; }}};
}

// A text field of the record (a NUL-terminated character array).
struct CharsRef {
  char* (*chars)(SETTINGS&) = nullptr;
  int size = 0;
};

template <auto GroupMember, auto CharsMember>
constexpr CharsRef Chars() {
  static_assert(detail::kIsValueField<GroupMember, CharsMember>,
                "a page edits value fields of its group only");
  using Array =
      std::remove_reference_t<decltype(std::declval<SETTINGS&>().*GroupMember.*CharsMember)>;
  static_assert(std::is_same_v<std::remove_extent_t<Array>, char>, "a text field is a char array");
  return CharsRef{[](SETTINGS& s) -> char* { return (s.*GroupMember).*CharsMember; },
                  static_cast<int>(std::extent_v<Array>)};
}

}  // namespace tarnel
