#pragma once
// References into one symbology's group of the record, so a declaration
// names its group once: `using R = GroupRefs<&SETTINGS::Rss>;` then
// `R::Field<&RssValues::read>()`.
#include "settings/core/record/field_ref.h"

namespace tarnel {

template <auto Group>
struct GroupRefs {
  template <auto Member>
  static constexpr FieldRef Field() {
    return tarnel::Field<Group, Member>();
  }
  template <auto ArrayMember, int I>
  static constexpr FieldRef FieldAt() {
    return tarnel::FieldAt<Group, ArrayMember, I>();
  }
  template <auto Member>
  static constexpr AvailRef Avail() {
    return tarnel::Avail<Group, Member>();
  }
  template <auto Member>
  static constexpr CellsRef Cells() {
    return tarnel::Cells<Group, Member>();
  }
};

}  // namespace tarnel
