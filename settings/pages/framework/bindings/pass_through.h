/*
 * Forwards each call unchanged to one wrapped binding, so that a wrapper can change a single
 * operation and keep the rest. It holds no state besides the pointer to that binding. An operation
 * added to Binding with a default body needs a forwarder here too, or wrapped bindings would
 * silently fall back to that default.
 */
#pragma once
// A binding that hands every operation to another; wrappers override what they change.
#include <utility>
#include <vector>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// Hands every operation to the inner binding; a wrapper overrides the ones
// it guards.
class PassThrough : public Binding {
 public:
  // The inner binding must not be null, because the forwarders dereference it without a test.
  explicit PassThrough(BindingPtr inner) : inner_(std::move(inner)) {}
  std::vector<int> Controls() const override { return inner_->Controls(); }
  std::vector<int> TextIds() const override { return inner_->TextIds(); }
  std::vector<FieldRef> Fields() const override { return inner_->Fields(); }
  std::vector<FieldChoice> Choices() const override { return inner_->Choices(); }
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return inner_->ExclusiveGroups();
  }
  void Build(PageControls& c) const override { inner_->Build(c); }
  void Load(const SETTINGS& s, PageContext& ctx) const override { inner_->Load(s, ctx); }
  void Store(SETTINGS& s, PageContext& ctx) const override { inner_->Store(s, ctx); }
  void Texts(int link, PageContext& ctx) const override { inner_->Texts(link, ctx); }
  void Enable(const SETTINGS& p, const SETTINGS& c, PageContext& ctx) const override {
    inner_->Enable(p, c, ctx);
  }
  void Changed(int id, PageContext& ctx) const override { inner_->Changed(id, ctx); }
  void FocusLeft(int id, PageContext& ctx) const override { inner_->FocusLeft(id, ctx); }
  void FocusEntered(int id, PageContext& ctx) const override { inner_->FocusEntered(id, ctx); }
  bool ValidateFocused(PageContext& ctx) const override { return inner_->ValidateFocused(ctx); }
  bool Validate(PageContext& ctx) const override { return inner_->Validate(ctx); }
  bool CheckDefault(PageContext& ctx) const override { return inner_->CheckDefault(ctx); }
  // Range and step queries are forwarded like the checks, so a wrapped number box still reports
  // its limits to whoever asks by control id.
  std::optional<NumberRange> RangeOf(int id, PageContext& ctx) const override {
    return inner_->RangeOf(id, ctx);
  }
  std::optional<int> StepOf(int id) const override { return inner_->StepOf(id); }
  void Sample(SETTINGS& s, int shift) const override { inner_->Sample(s, shift); }

 protected:
  // Protected so that an override can do its own work and then call the inner operation itself.
  BindingPtr inner_;
};

}  // namespace tarnel
