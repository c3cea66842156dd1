#pragma once
// The readable-length group of a symbology page: a group box holding the
// minimum and maximum digit boxes with their labels and, below them, a note.
// Each part shows where the model offers its key; the group and the note
// where it offers both. What differs between pages (and families) is
// passed in: the places, the captions, the keys and how a gate hides.
#include <initializer_list>
#include <vector>

#include "settings/core/record/field_ref.h"
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// A place in dialog units.
struct Place {
  int x, y, w, h;
};

struct LengthGroupLayout {
  Place group, minLabel, minBox, maxLabel, maxBox;
  Place note{};  // w == 0: the group has no note
  int noteTextId = 0;
  int groupTextId = 10220, minTextId = 10227, maxTextId = 10228;
  int boxChars = 2;
};

// The group beside a column of option groups 120 units wide, and beside one
// 150 units wide.
inline constexpr LengthGroupLayout kLengthBesideNarrow{.group = {124, 0, 174, 81},
                                                       .minLabel = {133, 15, 125, 8},
                                                       .minBox = {263, 13, 24, 12},
                                                       .maxLabel = {133, 32, 125, 8},
                                                       .maxBox = {263, 29, 24, 12},
                                                       .note = {134, 50, 151, 24}};
inline constexpr LengthGroupLayout kLengthBesideWide{.group = {156, 0, 180, 81},
                                                     .minLabel = {165, 15, 130, 8},
                                                     .minBox = {300, 13, 24, 12},
                                                     .maxLabel = {165, 32, 130, 8},
                                                     .maxBox = {300, 29, 24, 12},
                                                     .note = {166, 50, 160, 24}};

constexpr LengthGroupLayout WithNote(LengthGroupLayout layout, int noteTextId) {
  layout.noteTextId = noteTextId;
  return layout;
}

// The group's controls, in tab order.
std::vector<ControlDecl> LengthGroupControls(const LengthGroupLayout& layout);

struct LengthGroupKeys {
  AvailRef min, max;
  GateMode mode = GateMode::Grey;
  // Whether the group box and the note follow the two keys; false where the
  // page shows the group by a rule of its own.
  bool groupFollowsKeys = true;
};

// The gates of the digit boxes (and of the group and its note).
std::vector<BindingPtr> LengthGroupGates(const LengthGroupKeys& keys);

// A page's vectors built from pieces, in order (shared blocks spliced between
// the page's own entries).
template <class T>
std::vector<T> Joined(std::initializer_list<std::vector<T>> parts) {
  std::vector<T> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The digit pair of the group's two boxes.
DigitPairDecl LengthPair(FieldRef min, FieldRef max, int low, int high);

}  // namespace tarnel
