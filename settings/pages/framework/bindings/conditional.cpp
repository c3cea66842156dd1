/*
 * Wraps one binding in another to change when it loads, stores or checks, with PassThrough handing
 * on what a wrapper does not override. Conditions come from a test on a record or from the present
 * state of a control. The step wrappers share one load that shows an adjusted copy of the record
 * and differ in what they store: one writes the adjusted values, the other writes nothing while
 * its test holds. BringFollowersIntoStep finds the first kind by its type in the page lists and
 * applies it without any page controls.
 */
#include "settings/pages/framework/bindings/conditional.h"

#include <functional>
#include <memory>

#include "settings/pages/framework/bindings/pass_through.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

// Passes every operation to the inner binding except the guarded one.
class Guarded : public PassThrough {
 public:
  Guarded(RecordTest when, BindingPtr inner, bool guardsStore)
      : PassThrough(std::move(inner)), when_(when), guardsStore_(guardsStore) {}
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    if (guardsStore_ || when_(s)) inner_->Load(s, ctx);
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // The test sees the record being stored into, so a field that another binding has already
    // stored there counts.
    if (!guardsStore_ || when_(s)) inner_->Store(s, ctx);
  }
  void Sample(SETTINGS& s, int shift) const override {
    if (when_(s)) inner_->Sample(s, shift);
  }

 private:
  RecordTest when_;
  // True puts the test on stores and leaves loads free; false does the opposite. Samples are under
  // the test either way.
  bool guardsStore_;
};

// Where the test holds, the inner binding shows the record as `bring`
// leaves it.
class StepShowing : public PassThrough {
 public:
  StepShowing(RecordTest when, std::function<void(SETTINGS&)> bring, BindingPtr inner)
      : PassThrough(std::move(inner)), when_(when), bring_(std::move(bring)) {}
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    if (!when_(s)) {
      inner_->Load(s, ctx);
      return;
    }
    // The caller's record must stay as it is, so bring_ works on a copy; holding it on the heap
    // keeps a whole record off the stack.
    const auto shown = std::make_unique<SETTINGS>(s);
    bring_(*shown);
    inner_->Load(*shown, ctx);
  }

 protected:
  RecordTest when_;
  std::function<void(SETTINGS&)> bring_;
};

// The record keeps what the page shows: the step's values go into it.
class FollowingBinding : public StepShowing {
 public:
  using StepShowing::StepShowing;
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // The inner store comes first: it may write the followed field from its box, and run after
    // bring_ it would overwrite the followed value. The test is then made on the record as just
    // stored.
    inner_->Store(s, ctx);
    BringIntoStep(s);
  }
  // A record the page can show holds the followed value already.
  void Sample(SETTINGS& s, int shift) const override {
    inner_->Sample(s, shift);
    BringIntoStep(s);
  }
  // Public because BringFollowersIntoStep calls it outside of any store.
  void BringIntoStep(SETTINGS& s) const {
    if (when_(s)) bring_(s);
  }
};

// The block settles the values on its way out: while the test holds the
// record keeps the user's own, for when it no longer does.
class SettledShowing : public StepShowing {
 public:
  using StepShowing::StepShowing;
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // While the test holds, the boxes may show settled values, which must not reach the record.
    if (!when_(s)) inner_->Store(s, ctx);
  }
};

// Has no control and no load: a store writes the same value whatever the page shows.
class ConstantBinding : public Binding {
 public:
  ConstantBinding(FieldRef field, int value) : field_(field), value_(value) {}
  void Store(SETTINGS& s, PageContext&) const override { field_.set(s, value_); }
  void Sample(SETTINGS& s, int) const override { field_.set(s, value_); }

 private:
  FieldRef field_;
  int value_;
};

// Silences the inner checks while Skipped holds: leaving the box then does nothing and both
// validations report success. Loads and stores are not affected.
class UncheckedValidation : public PassThrough {
 public:
  UncheckedValidation(int buttonId, BindingPtr inner, bool whileTicked)
      : PassThrough(std::move(inner)), buttonId_(buttonId), whileTicked_(whileTicked) {}
  void FocusLeft(int id, PageContext& ctx) const override {
    if (!Skipped(ctx)) inner_->FocusLeft(id, ctx);
  }
  bool ValidateFocused(PageContext& ctx) const override {
    return Skipped(ctx) || inner_->ValidateFocused(ctx);
  }
  bool Validate(PageContext& ctx) const override { return Skipped(ctx) || inner_->Validate(ctx); }

 private:
  bool Skipped(PageContext& ctx) const {
    // The visibility test replaces the ticked one, so whileTicked_ has no effect once whileShown_
    // is set.
    if (whileShown_) return !ctx.controls.Shown(buttonId_);
    // With whileTicked_ false, a ticked button gives true != false and skips the checks; with
    // whileTicked_ true, a clear button does.
    return ctx.controls.Checked(buttonId_) != whileTicked_;
  }
  int buttonId_;
  bool whileTicked_;

 public:
  bool whileShown_ = false;
};

// Moves the inner page check into the focused check, so that a box without the focus cannot hold
// the page.
class FocusedValidation : public PassThrough {
 public:
  FocusedValidation(int id, BindingPtr inner) : PassThrough(std::move(inner)), id_(id) {}
  bool ValidateFocused(PageContext& ctx) const override {
    // Without the focus this passes at once. With it, the inner focused check runs first, and its
    // failure keeps the inner page check from running as well.
    return !ctx.controls.HasFocus(id_) || (inner_->ValidateFocused(ctx) && inner_->Validate(ctx));
  }
  // Must stay a plain pass: handing this on would check the box without the focus too.
  bool Validate(PageContext&) const override { return true; }

 private:
  int id_;
};

// Checks that run only while the current record passes a test, or that
// warn and correct without holding the page.
class CheckGuard : public PassThrough {
 public:
  CheckGuard(RecordTest when, BindingPtr inner, bool warnOnly)
      : PassThrough(std::move(inner)), when_(when), warnOnly_(warnOnly) {}
  void FocusLeft(int id, PageContext& ctx) const override {
    if (Runs(ctx)) inner_->FocusLeft(id, ctx);
  }
  bool ValidateFocused(PageContext& ctx) const override {
    // The inner check stands before warnOnly_, so it still runs with its warnings and corrections,
    // and only its refusal is turned into a pass.
    return !Runs(ctx) || inner_->ValidateFocused(ctx) || warnOnly_;
  }
  bool Validate(PageContext& ctx) const override {
    return !Runs(ctx) || inner_->Validate(ctx) || warnOnly_;
  }

 private:
  // A null test, as WarnOnly passes it, means that the checks run for any record.
  bool Runs(PageContext& ctx) const { return !when_ || when_(ctx.host.CurrentSettings()); }
  RecordTest when_;
  bool warnOnly_;
};

// Controls that mean nothing without other fields go by those fields where
// the page asks which fields the model's block holds.
class HeldWith : public PassThrough {
 public:
  HeldWith(std::vector<FieldRef> fields, BindingPtr inner)
      : PassThrough(std::move(inner)), fields_(std::move(fields)) {}
  // Replaces the inner binding's list and does not add to it, so a field of the inner binding
  // counts only if it is named here too.
  std::vector<FieldRef> Fields() const override { return fields_; }

 private:
  std::vector<FieldRef> fields_;
};

// Only declares: it names the controls and the choice they stand for, and has no load, store or
// check of its own.
class HeldAsChoice : public Binding {
 public:
  HeldAsChoice(std::vector<int> controls, FieldChoice choice)
      : controls_(std::move(controls)), choice_(std::move(choice)) {}
  std::vector<int> Controls() const override { return controls_; }
  std::vector<FieldChoice> Choices() const override { return {choice_}; }

 private:
  std::vector<int> controls_;
  FieldChoice choice_;
};

}  // namespace

BindingPtr OfferedAsChoice(std::vector<int> controls, FieldRef field, int value,
                           std::vector<int> others) {
  return std::make_shared<HeldAsChoice>(std::move(controls),
                                        FieldChoice{field, value, std::move(others)});
}

BindingPtr OfferedWith(std::vector<FieldRef> fields, BindingPtr inner) {
  return std::make_shared<HeldWith>(std::move(fields), std::move(inner));
}

BindingPtr ValidateUnlessChecked(int buttonId, BindingPtr inner) {
  return std::make_shared<UncheckedValidation>(buttonId, std::move(inner), false);
}

BindingPtr ValidateWhileShown(int id, BindingPtr inner) {
  auto b = std::make_shared<UncheckedValidation>(id, std::move(inner), true);
  b->whileShown_ = true;
  return b;
}

BindingPtr ValidateWhileChecked(int buttonId, BindingPtr inner) {
  return std::make_shared<UncheckedValidation>(buttonId, std::move(inner), true);
}

BindingPtr ValidateWhileFocused(int id, BindingPtr inner) {
  return std::make_shared<FocusedValidation>(id, std::move(inner));
}

BindingPtr ValidateIf(RecordTest when, BindingPtr inner) {
  return std::make_shared<CheckGuard>(when, std::move(inner), false);
}

BindingPtr WarnOnly(BindingPtr inner) {
  return std::make_shared<CheckGuard>(nullptr, std::move(inner), true);
}

// Turns the field and the value function into a bring step. The function reads the record at the
// moment of the step, and its result goes into that same record, which is the displayed copy
// during a load and the real one during a store.
BindingPtr Follows(RecordTest when, FieldRef field, int (*value)(const SETTINGS&),
                   BindingPtr inner) {
  return std::make_shared<FollowingBinding>(
      when, [field, value](SETTINGS& s) { field.set(s, value(s)); }, std::move(inner));
}

BindingPtr FollowsStep(RecordTest when, void (*bring)(SETTINGS&), BindingPtr inner) {
  return std::make_shared<FollowingBinding>(when, bring, std::move(inner));
}

BindingPtr ShowsSettled(RecordTest when, void (*settle)(SETTINGS&), BindingPtr inner) {
  return std::make_shared<SettledShowing>(when, settle, std::move(inner));
}

// Works in page order, then list order, so a follower that reads another follower's field sees it
// in step only if that one comes earlier. The cast finds following bindings that stand directly in
// a page's list; one held inside another wrapper is passed over. The page pointers must not be
// null.
void BringFollowersIntoStep(const std::vector<const PageDeclaration*>& pages, SETTINGS& s) {
  for (const PageDeclaration* page : pages)
    for (const BindingPtr& b : page->bindings)
      if (const auto* following = dynamic_cast<const FollowingBinding*>(b.get()))
        following->BringIntoStep(s);
}

BindingPtr StoreConstant(FieldRef field, int value) {
  return std::make_shared<ConstantBinding>(field, value);
}

BindingPtr StoreIf(RecordTest when, BindingPtr inner) {
  return std::make_shared<Guarded>(when, std::move(inner), true);
}

BindingPtr LoadIf(RecordTest when, BindingPtr inner) {
  return std::make_shared<Guarded>(when, std::move(inner), false);
}

}  // namespace tarnel
