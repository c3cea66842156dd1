#pragma once
// One kind of page behaviour tied to controls: a field edited by radios, a
// gate that greys controls, a caption chosen by the link type... A page
// declares a list of bindings; the page runs every operation over the list,
// so a new kind is one new class and needs no edit of the page mechanism.
#include <memory>
#include <optional>
#include <vector>

#include "settings/core/record/field_ref.h"
#include "settings/core/record/settings_record.h"
#include "settings/pages/framework/page_controls.h"
#include "settings/pages/framework/page_host.h"
#include "settings/pages/framework/page_id.h"

namespace tarnel {

struct PageContext {
  PageControls& controls;
  IPageHost& host;
  PageId page;
  // What the core checks report through: the window's message box.
  plat::UiServices Ui() const { return plat::UiServices{&host.Messages()}; }
};

// A range of a number box and the characters it takes; a box that takes
// only multiples of a step says so (0: any number).
struct NumberRange {
  int low, high, chars;
  int step = 0;
};

class Binding {
 public:
  virtual ~Binding() = default;
  // The control ids and text ids it uses (checked by the generic page tests).
  virtual std::vector<int> Controls() const { return {}; }
  virtual std::vector<int> TextIds() const { return {}; }
  // The record fields its controls edit: where the model's block holds none
  // of them, the page greys the controls.
  virtual std::vector<FieldRef> Fields() const { return {}; }
  // The values its controls stand for: where the block cannot tell them
  // from the setting's other values, the page greys the controls.
  virtual std::vector<FieldChoice> Choices() const { return {}; }
  // Buttons of which at most one is checked (radios of one field).
  virtual std::vector<std::vector<int>> ExclusiveGroups() const { return {}; }
  // Once, after the controls exist: ranges and fixed contents.
  virtual void Build(PageControls&) const {}
  virtual void Load(const SETTINGS&, PageContext&) const {}
  virtual void Store(SETTINGS&, PageContext&) const {}
  virtual void Texts(int /*linkType*/, PageContext&) const {}
  // From the record passed by the window (the model's availability) and the
  // current record; re-run after every change of a control.
  virtual void Enable(const SETTINGS& /*passed*/, const SETTINGS& /*current*/, PageContext&) const {
  }
  // The user changed control `id` (a click, a new item).
  virtual void Changed(int /*id*/, PageContext&) const {}
  // Control `id` took the focus.
  virtual void FocusEntered(int /*id*/, PageContext&) const {}
  // Control `id` lost the focus.
  virtual void FocusLeft(int /*id*/, PageContext&) const {}
  // The check of the control holding the focus runs before every other one.
  virtual bool ValidateFocused(PageContext&) const { return true; }
  virtual bool Validate(PageContext&) const { return true; }
  virtual bool CheckDefault(PageContext&) const { return true; }
  // The range number box `id` takes now, where this binding checks it.
  virtual std::optional<NumberRange> RangeOf(int /*id*/, PageContext&) const {
    return std::nullopt;
  }
  // The step the number in box `id` must be a multiple of, where this
  // binding checks it.
  virtual std::optional<int> StepOf(int /*id*/) const { return std::nullopt; }
  // Writes into `s` values the page can show, varied by `shift`.
  virtual void Sample(SETTINGS& /*s*/, int /*shift*/) const {}
};

using BindingPtr = std::shared_ptr<const Binding>;

// Which record a gate or a rule reads.
enum class RecordChoice { Passed, Current };

}  // namespace tarnel
