/*
 * Finds the controls a page shows disabled under the not-held tooltip, then tests that claim by
 * changing the fields behind a control and comparing saved blocks byte for byte. GreyedAsNotHeld
 * gathers the control ids, and ExpectNotSaved tries one id against the same kind of state. Both
 * walk the bindings in the page's declaration, and a difference becomes a test failure.
 */
#include "tests/settings/window/greyed_not_held.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <memory>
#include <set>

#include "settings/core/image/held_fields_probe.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/page_set.h"
#include "tests/settings/window/saved_block.h"

namespace tarnel::testing {
namespace {

// "Not held by the scanner: shown only."
constexpr int kNotHeldNote = 19954;

// The sample values of a binding tried: its page's first four.
constexpr int kShifts = 4;

}  // namespace

std::vector<int> GreyedAsNotHeld(CPrjTarnelDlg& w, FramePage& page, const SETTINGS& state) {
  const QString note = QString::fromStdString(LoadResString(kNotHeldNote));
  std::set<int> choiceGreyed;
  HeldFieldsProbe& probe = w.HeldProbe(state);
  for (const BindingPtr& b : page.Declaration().bindings) {
    const std::vector<FieldChoice> choices = b->Choices();
    // One choice the probe holds is enough to keep the binding's controls as candidates.
    if (choices.empty() || std::any_of(choices.begin(), choices.end(),
                                       [&](const auto& c) { return probe.HoldsChoice(c); }))
      continue;
    for (int id : b->Controls()) choiceGreyed.insert(id);
  }
  std::vector<int> out;
  for (const ControlDecl& c : page.Declaration().controls) {
    const QWidget* control = page.Control(c.id);
    if (control && control->isVisibleTo(&page) && !control->isEnabled() &&
        control->toolTip() == note && !choiceGreyed.count(c.id))
      out.push_back(c.id);
  }
  return out;
}

int ExpectNotSaved(CPrjTarnelDlg& w, FramePage& page, int control, const SETTINGS& state,
                   const std::string& where) {
  const std::vector<uint8_t> saved = SavedBlock(w, state);
  auto varied = std::make_unique<SETTINGS>();
  int bindings = 0;
  for (const BindingPtr& b : page.Declaration().bindings) {
    const std::vector<int> ids = b->Controls();
    const std::vector<FieldRef> fields = b->Fields();
    if (fields.empty() || std::find(ids.begin(), ids.end(), control) == ids.end()) continue;
    ++bindings;
    // Each trial starts again from state, so changes never add up.
    const auto vary = [&](auto change, const std::string& how) {
      *varied = state;
      change(*varied);
      BringFollowersIntoStep(w.Pages().pages, *varied);
      const std::vector<uint8_t> block = SavedBlock(w, *varied);
      if (block == saved) return true;
      const size_t at =
          std::mismatch(block.begin(), block.end(), saved.begin()).first - block.begin();
      // The offset is folded into half the block: in 200 bytes, a difference at 130 is reported as
      // byte 30.
      ADD_FAILURE() << where << ": control " << control << " is greyed as not held, but " << how
                    << " changes byte " << at % (saved.size() / 2) << " of the saved block";
      return false;
    };
    // The first difference ends this binding's trials, so a binding adds at most one failure.
    bool true_ = true;
    for (int shift = 0; shift < kShifts && true_; ++shift)
      true_ = vary([&](SETTINGS& r) { b->Sample(r, shift); },
                   "the page's sample value " + std::to_string(shift));
    // A sample may equal the value in state, but the XOR always passes a different one: 5 gives 4,
    // 7 and 1.
    for (FieldRef f : fields)
      for (int flip : {1, 2, 4})
        if (true_)
          true_ = vary([&](SETTINGS& r) { f.set(r, f.get(r) ^ flip); },
                       "its field's bit " + std::to_string(flip));
  }
  // Zero means no binding with fields names the control, so nothing was compared and nothing
  // failed.
  return bindings;
}

}  // namespace tarnel::testing
