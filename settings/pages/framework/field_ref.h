#pragma once
// Names of settings-record fields as values, so that a page can declare the
// fields it edits (`Field<&SETTINGS::MaxiCode, &MaxiCodeValues::read>()`) and
// one mechanism can read and write them.
#include <cstdint>
#include <type_traits>

#include "settings/core/record/settings_record.h"

namespace tarnel {

// An int-valued setting (int32 or byte fields alike).
struct FieldRef {
  int (*get)(const SETTINGS&) = nullptr;
  void (*set)(SETTINGS&, int) = nullptr;
  explicit operator bool() const { return get != nullptr; }
};

template <auto GroupMember, auto ValueMember>
constexpr FieldRef Field() {
  return FieldRef{
      [](const SETTINGS& s) -> int { return static_cast<int>((s.*GroupMember).*ValueMember); },
      [](SETTINGS& s, int v) {
        auto& f = (s.*GroupMember).*ValueMember;
        f = static_cast<std::remove_reference_t<decltype(f)>>(v);
      }};
}

// An availability byte of the applied model.
using AvailRef = bool (*)(const SETTINGS&);

template <auto GroupMember, auto AvailMember>
constexpr AvailRef Avail() {
  return [](const SETTINGS& s) { return ((s.*GroupMember).*AvailMember) != 0; };
}

// A character-cell string of the record.
struct CellsRef {
  CHAR_CELL* (*cells)(SETTINGS&) = nullptr;
  int count = 0;
};

template <auto GroupMember, auto CellsMember>
constexpr CellsRef Cells() {
  using Array =
      std::remove_reference_t<decltype(std::declval<SETTINGS&>().*GroupMember.*CellsMember)>;
  return CellsRef{[](SETTINGS& s) -> CHAR_CELL* { return (s.*GroupMember).*CellsMember; },
                  static_cast<int>(std::extent_v<Array>)};
}

}  // namespace tarnel
