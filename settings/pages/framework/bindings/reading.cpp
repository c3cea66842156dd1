/*
 * Guards the buttons and check boxes that turn a reading on or off, so that a code type still used
 * elsewhere cannot be switched off. Changed reacts to a click: it either puts the button back with
 * an error or updates the page icon. CheckDefault asks the same question of the model defaults
 * before they are applied, and returns false after showing its own message. The bindings differ in
 * how readings share a code type: one rule each, several variants together, a single check box, or
 * defaults only.
 */
#include "settings/pages/framework/bindings/reading.h"

#include <algorithm>

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

constexpr int kTextRefuseDisable = 10530;
constexpr int kTextRefuseDefault = 10694;

bool UsedElsewhere(PageContext& ctx, int codeType) {
  // kNoCodeType answers false without asking the host, so such a rule is never refused.
  return codeType != kNoCodeType &&
         ctx.host.IsCodeTypeUsedElsewhere(ctx.host.CurrentSettings(), codeType);
}

// The refusal puts the button that was on back on.
void Refuse(PageContext& ctx, int restoreId) {
  ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(kTextRefuseDisable),
                           plat::MsgButtons::Ok, kTextRefuseDisable);
  // Only the given button is checked here; clearing its partner is not part of this function.
  ctx.controls.SetChecked(restoreId, true);
}

void RefuseDefault(PageContext& ctx) {
  ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(kTextRefuseDefault),
                           plat::MsgButtons::Ok, kTextRefuseDefault);
}

class ReadingBinding : public Binding {
 public:
  ReadingBinding(std::vector<ReadingRule> rules, bool commit)
      : rules_(std::move(rules)), commit_(commit) {}

  std::vector<int> Controls() const override {
    std::vector<int> out;
    for (const ReadingRule& r : rules_) out.insert(out.end(), {r.disabledId, r.enabledId});
    return out;
  }
  std::vector<int> TextIds() const override { return {kTextRefuseDisable, kTextRefuseDefault}; }

  void Changed(int id, PageContext& ctx) const override {
    for (const ReadingRule& r : rules_) {
      // A button counts only while it is checked, so the one that loses its tick in the same click
      // does nothing.
      if (id == r.disabledId && ctx.controls.Checked(id)) Disabled(r, ctx);
      if (id == r.enabledId && ctx.controls.Checked(id)) {
        ctx.host.SetPageIcon(ctx.page, 1);
        // Only turning a reading on commits the page; turning one off leaves that to the page's
        // usual course.
        if (commit_) ctx.host.CommitCurrentPage();
      }
    }
  }

  bool CheckDefault(PageContext& ctx) const override {
    for (const ReadingRule& r : rules_) {
      // Off is whatever offValue says, so a field with inverted meaning works too. The first
      // conflict ends the loop, which shows one message even if several rules conflict.
      if (r.reading.get(ctx.host.ModelDefaults()) == r.offValue && UsedElsewhere(ctx, r.codeType)) {
        RefuseDefault(ctx);
        return false;
      }
    }
    return true;
  }

 private:
  void Disabled(const ReadingRule& r, PageContext& ctx) const {
    if (UsedElsewhere(ctx, r.codeType) ||
        (r.alsoCodeType >= 0 && UsedElsewhere(ctx, r.alsoCodeType))) {
      Refuse(ctx, r.enabledId);
      return;
    }
    // The icon stands for the whole page: with two rules, turning one off while the other is still
    // on keeps icon 1, and only the last one off gives 0.
    const bool any = std::any_of(rules_.begin(), rules_.end(), [&](const ReadingRule& o) {
      return ctx.controls.Checked(o.enabledId);
    });
    ctx.host.SetPageIcon(ctx.page, any ? 1 : 0);
  }

  std::vector<ReadingRule> rules_;
  bool commit_;
};

// Several variants share one code type, so a variant may be turned off freely while another is
// still on. Only turning off the last one is checked against other uses.
class SiblingBinding : public Binding {
 public:
  SiblingBinding(int codeType, std::vector<SiblingReading> variants, bool checksDefault,
                 bool commit)
      : codeType_(codeType),
        variants_(std::move(variants)),
        checksDefault_(checksDefault),
        commit_(commit) {}

  std::vector<int> Controls() const override {
    std::vector<int> out;
    for (const SiblingReading& v : variants_) out.insert(out.end(), {v.disabledId, v.enabledId});
    return out;
  }
  std::vector<int> TextIds() const override { return {kTextRefuseDisable, kTextRefuseDefault}; }

  void Changed(int id, PageContext& ctx) const override {
    for (size_t i = 0; i < variants_.size(); ++i) {
      const SiblingReading& v = variants_[i];
      if (id == v.enabledId && ctx.controls.Checked(id)) {
        ctx.host.SetPageIcon(ctx.page, 1);
        if (commit_) ctx.host.CommitCurrentPage();
      }
      if (id != v.disabledId || !ctx.controls.Checked(id)) continue;
      // While another variant is on, neither the refusal nor the icon change applies.
      const bool othersOff = OthersOff(i, ctx);
      if (othersOff && codeType_ >= 0 && UsedElsewhere(ctx, codeType_)) {
        // Cleared before Refuse checks the enabled button, so that the two are not left checked
        // together.
        ctx.controls.SetChecked(v.disabledId, false);
        Refuse(ctx, v.enabledId);
      } else if (othersOff) {
        ctx.host.SetPageIcon(ctx.page, 0);
      }
    }
  }

  bool CheckDefault(PageContext& ctx) const override {
    if (!checksDefault_) return true;
    // One variant that is on by default is enough to keep the code type, so the host is asked only
    // when all defaults are 0.
    for (const SiblingReading& v : variants_)
      if (v.reading.get(ctx.host.ModelDefaults()) != 0) return true;
    if (!UsedElsewhere(ctx, codeType_)) return true;
    RefuseDefault(ctx);
    return false;
  }

 private:
  // Tells whether each variant except self is off. One that the current record does not offer
  // counts as off whatever its buttons show; a null offered means it is judged by its button
  // alone.
  bool OthersOff(size_t self, PageContext& ctx) const {
    for (size_t i = 0; i < variants_.size(); ++i) {
      if (i == self) continue;
      const SiblingReading& o = variants_[i];
      const bool off = ctx.controls.Checked(o.disabledId) ||
                       (o.offered && !o.offered(ctx.host.CurrentSettings()));
      if (!off) return false;
    }
    return true;
  }

  int codeType_;
  std::vector<SiblingReading> variants_;
  bool checksDefault_;
  bool commit_;
};

class ReadingCheckBinding : public Binding {
 public:
  ReadingCheckBinding(int id, int codeType, FieldRef field)
      : id_(id), codeType_(codeType), field_(field) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<int> TextIds() const override { return {kTextRefuseDisable, kTextRefuseDefault}; }
  void Changed(int id, PageContext& ctx) const override {
    // Refusing ticks the same box again, as there is no separate button for the enabled state.
    if (id == id_ && !ctx.controls.Checked(id_) && UsedElsewhere(ctx, codeType_)) Refuse(ctx, id_);
  }
  bool CheckDefault(PageContext& ctx) const override {
    if (field_.get(ctx.host.ModelDefaults()) != 0 || !UsedElsewhere(ctx, codeType_)) return true;
    RefuseDefault(ctx);
    return false;
  }

 private:
  int id_, codeType_;
  FieldRef field_;
};

// Overrides no click handling; it only checks defaults, for readings whose buttons need no guard
// from this binding.
class ReadingDefaultsBinding : public Binding {
 public:
  explicit ReadingDefaultsBinding(std::vector<ReadingDefault> r) : readings_(std::move(r)) {}
  std::vector<int> TextIds() const override { return {kTextRefuseDefault}; }
  bool CheckDefault(PageContext& ctx) const override {
    for (const ReadingDefault& r : readings_) {
      // Here 0 is the fixed off value, unlike ReadingRule, which names its own.
      if (r.reading.get(ctx.host.ModelDefaults()) == 0 && UsedElsewhere(ctx, r.codeType)) {
        RefuseDefault(ctx);
        return false;
      }
    }
    return true;
  }

 private:
  std::vector<ReadingDefault> readings_;
};

}  // namespace

BindingPtr ReadingDefaults(std::vector<ReadingDefault> readings) {
  return std::make_shared<ReadingDefaultsBinding>(std::move(readings));
}

BindingPtr SiblingReadings(int codeType, std::vector<SiblingReading> variants, bool checksDefault,
                           bool commitOnEnable) {
  return std::make_shared<SiblingBinding>(codeType, std::move(variants), checksDefault,
                                          commitOnEnable);
}

BindingPtr ReadingCheck(int checkId, int codeType, FieldRef field) {
  return std::make_shared<ReadingCheckBinding>(checkId, codeType, field);
}

BindingPtr Readings(std::vector<ReadingRule> rules, bool commitOnEnable) {
  return std::make_shared<ReadingBinding>(std::move(rules), commitOnEnable);
}

}  // namespace tarnel
