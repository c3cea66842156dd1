#pragma once
// Which fields a model's parameter block holds for one record, found as
// they are asked. One traced write tells the fields a row writes inside the
// block; a field some row names but none writes there is probed on its
// first question: its bit flipped, the block written again and compared.
// The answers stay while the record and the model do, so a window asks as
// often as it likes and pays only when either changes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "settings/core/image/block_held_fields.h"
#include "settings/core/image/param_image_env.h"
#include "settings/core/image/row_changes.h"

namespace tarnel {

class HeldFieldsProbe {
 public:
  // `others`: the images of the other families; a field only their rows
  // name may still be converted by a row function of this one.
  explicit HeldFieldsProbe(std::vector<const ImageFamily*> others = {});
  ~HeldFieldsProbe();
  HeldFieldsProbe(const HeldFieldsProbe&) = delete;
  HeldFieldsProbe& operator=(const HeldFieldsProbe&) = delete;

  // The record and model the next questions are about; the same bytes and
  // model as last time keep the answers found so far. A library record in
  // `env` is taken to be `record` itself. Without a family every field is
  // held.
  void Use(const SETTINGS& record, const ParamImageEnv& env);

  bool Holds(FieldRef field);
  bool HoldsAt(size_t offset);
  // Whether the block tells the choice from the setting's other values: the
  // block is written with each of them and compared.
  bool HoldsChoice(const FieldChoice& choice);
  // The answers for `fields` and `choices`, or for every field a row names.
  BlockHeldFields Answers(std::span<const FieldRef> fields,
                          std::span<const FieldChoice> choices = {});
  BlockHeldFields AllAnswers();
  // The block bits a change of the record in use to `changed` moves, by the
  // row that writes them: both written over a blank and over a filled block,
  // and each row's change compared, so that bits a later row writes again
  // still count for the row that wrote them first, and that later row is
  // named as writing them over.
  std::vector<RowBits> Moved(const SETTINGS& changed);

 private:
  bool SameModel(const ParamImageEnv& env) const;
  void TakeModel(const ParamImageEnv& env);
  void NameFields();
  void TraceWrite();
  // True when the block stays as it was with the field changed.
  bool Probe(size_t offset);
  // The block written with the field at `value` into `out`.
  void WriteWith(FieldRef field, int value, std::vector<uint8_t>& out);

  std::vector<const ImageFamily*> others_;
  // The model as last used, with copies of what its environment points to.
  std::optional<ParamImageEnv> env_;
  std::string series_, pin_;
  std::optional<SpUsbValues> spUsb_;
  const ImageFamily* namedFor_ = nullptr;    // the family `named_` was made for
  std::unique_ptr<SETTINGS> record_, work_;  // the record asked about, and the one probed
  std::vector<uint8_t> named_;               // per record byte: some row's field starts here
  std::vector<uint8_t> held_;    // per record byte: a row writes its field inside the block
  std::vector<uint8_t> answer_;  // per record byte: 0 not asked yet, 1 held, 2 lost
  std::map<std::pair<size_t, int>, bool> choices_;  // by field offset and value: held
  std::vector<uint8_t> base_, image_, probe_, chosen_;
  // The record's own write row by row, over a blank and a filled block;
  // made on the first question of Moved.
  std::optional<std::array<RowChanges, 2>> rowChanges_;
  std::unique_ptr<SETTINGS> moved_;
  int blockBytes_ = 0;
};

}  // namespace tarnel
