#pragma once
// Which settings fields the model's parameter block holds. A model whose
// block is shorter than the family's image, or whose converters do not run
// for a group its pages show, keeps some fields neither in the reader nor
// in a setting file: a row names the field (if only to read it), no row
// that writes this record places it inside the model's lines, and a change
// of it leaves those lines as they were.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "settings/core/record/field_ref.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

struct ImageFamily;
struct ParamImageEnv;

// One value of a setting that a control stands for (a radio of a list):
// held where the block written with it differs from the block written with
// each of `others`, the setting's other values.
struct FieldChoice {
  FieldRef field;
  int value = 0;
  std::vector<int> others;
};

class BlockHeldFields {
 public:
  // Holds every field: no model, or a window that does not ask.
  BlockHeldFields() = default;
  // `others`: the images of the other families; a field their rows convert
  // and no row of this family writes is not held either.
  static BlockHeldFields Of(const SETTINGS& record, const ParamImageEnv& env,
                            std::span<const ImageFamily* const> others = {});

  // False only for a field the converters name and none writes inside the
  // block; a field no row names is left to its page.
  bool Holds(FieldRef field) const;
  bool HoldsAt(size_t offset) const;
  // False only for a choice asked of the probe that the block cannot tell.
  bool HoldsChoice(const FieldChoice& choice) const;

 private:
  friend class HeldFieldsProbe;
  explicit BlockHeldFields(std::vector<size_t> lost,
                           std::vector<std::pair<size_t, int>> lostChoices = {})
      : lost_(std::move(lost)), lostChoices_(std::move(lostChoices)) {}

  std::vector<size_t> lost_;  // where each lost field starts in SETTINGS, in order
  std::vector<std::pair<size_t, int>> lostChoices_;  // field offset and value, in order
};

// Where the field lies in the record (the first byte its setter writes).
size_t FieldOffset(FieldRef field);

}  // namespace tarnel
