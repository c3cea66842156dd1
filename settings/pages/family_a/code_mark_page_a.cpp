// Family A's form of the code mark and digits page: the grid lists the
// model group's rows with the marks of the chosen type, the type radios are
// worded by model, the BCC group follows its key alone and the HN series
// shows the position group only when its key is off.
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/family_a/code_mark_lists.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/output/code_mark_dialogs.h"

namespace tarnel {

const PageDeclaration& CodeMarkPage();

namespace {

constexpr int kCodeMarkATypeRadios[] = {1036, 1037, 1038, 1039, 1040};
constexpr int kSecondDigits = 1023;

family_a::MarkModel MarkModelOf(const PageModel& m) {
  if (!m.rules) return {};
  return {m.rules->Answer(a_rule::kCodeMarkGroup, m.Series()), m.In(a_rule::kCodeMarkNewType)};
}

CodeMarkHooks Hooks() {
  return {.rows =
              [](PageContext& ctx, const SETTINGS& s, const CHAR_CELL* marks, int type) {
                return family_a::CodeMarkGridRows(ctx.host.Profile(), MarkModelOf(ctx.host.Model()),
                                                  s, marks, type);
              },
          .bccShown = [](const SETTINGS& passed,
                         const SETTINGS&) { return passed.Markdig.availBccTrans != 0; },
          .iapTakesNoBcc = false,
          .gridShape = [](PageContext& ctx, const SETTINGS& s) -> CodeMarkGridShape {
            family_a::MarkGridShape shape =
                family_a::CodeMarkGridShape(MarkModelOf(ctx.host.Model()), s);
            return {std::move(shape.colWidths), shape.heightDu};
          }};
}

// The five type radios and the second digits radio, worded by model.
class MarkCaptions : public Binding {
 public:
  std::vector<int> Controls() const override {
    return {1036, 1037, 1038, 1039, 1040, kSecondDigits};
  }
  std::vector<int> TextIds() const override {
    return {11310, 11276, 10329, 11277, 11036, 10326, 10519, 10327, 10332, 10400};
  }
  void Texts(int, PageContext& ctx) const override {
    constexpr int kNewType[] = {11310, 11276, 10329, 11277, 11036};
    constexpr int kOther[] = {10326, 10519, 10327, 11277, 11036};
    const bool newType = ctx.host.Model().In(a_rule::kCodeMarkNewType);
    for (int i = 0; i < 5; ++i)
      ctx.controls.SetText(kCodeMarkATypeRadios[i],
                           LoadResString(newType ? kNewType[i] : kOther[i]));
    ctx.controls.SetText(kSecondDigits, LoadResString(newType ? 10332 : 10400));
  }
};

// On the HN series the position key hides the group instead of showing it.
GateCondition PositionShown() {
  return [](const GateScope& g) {
    const bool key = g.passed.Markdig.availPosition != 0;
    const bool hn =
        g.model.rules && g.model.rules->Answer(a_rule::kCodeMarkGroup, g.model.Series()) == "HN";
    return hn ? !key : key;
  };
}

// The older models' fourth type shows the AIM marks of their second, and
// the reader has one code for both: it would come back as the second type.
GateCondition FourthTypeShown() {
  constexpr auto kAvailType4 = Avail<&SETTINGS::Markdig, &MarkdigAvail::availCodetype4>();
  return AllOf({WhenAvail({kAvailType4}),
                [](const GateScope& g) { return g.model.In(a_rule::kCodeMarkNewType); }});
}

family_a::PageDelta MarkDelta() {
  family_a::PageDelta d;
  d.captions = {{1148, ids::a::kCodeMarkHelpNote}};
  d.bindings = {
      {{1191, 1185, 1044, 1148, 1014, 1015, 1166, 1024, 1025, 1147}, CodeMarkRulesBinding(Hooks())},
      {{1163, 1014, 1015}, Gate({1163, 1014, 1015}, PositionShown(), GateMode::Hide)},
      {{kCodeMarkATypeRadios[3]},
       Gate({kCodeMarkATypeRadios[3]}, FourthTypeShown(), GateMode::Hide)},
  };
  // The older models' tables have no code for the user-defined type: the
  // reader would get the first type instead.
  constexpr auto kType = Field<&SETTINGS::Markdig, &MarkdigValues::markType>();
  d.added = {std::make_shared<MarkCaptions>(),
             OfferedAsChoice({kCodeMarkATypeRadios[4]}, kType, 4, {0, 1, 2, 3})};
  return d;
}

// On the older models the user's marks are not offered: the reader keeps the
// marks it holds.
int HeldNote(const PageModel& m) {
  return m.In(a_rule::kCodeMarkNewType) ? 0 : ids::a::kMarksKeptByScanner;
}

}  // namespace

const PageDeclaration& FamilyACodeMarkPage() {
  static const PageDeclaration page = [] {
    PageDeclaration p = family_a::Form(CodeMarkPage(), MarkDelta());
    p.heldNote = HeldNote;
    return p;
  }();
  return page;
}

}  // namespace tarnel
