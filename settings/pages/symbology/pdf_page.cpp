// PDF417 page: PDF417 and MicroPDF417 are one code type read in two
// variants; the maker's LoftPDF variant is read only with both.
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"

namespace tarnel {
namespace {

// LoftPdfBinding::Changed tests these four ids as one range, so they must stay consecutive, 1045
// to 1048, in this order.
constexpr int kPdfOff = 1045, kPdfOn = 1046, kMicroOff = 1047, kMicroOn = 1048;
constexpr int kLoftGroup = 1141, kLoftOff = 1049, kLoftOn = 1050;

// LoftPDF shows only with the service options, and is switched off and
// greyed unless PDF417 and MicroPDF417 are both read. Declared after the
// radios, so that it sees what a load put there.
class LoftPdfBinding : public Binding {
 public:
  std::vector<int> Controls() const override { return {kLoftGroup, kLoftOff, kLoftOn}; }
  // Without availLoftpdf the three controls are hidden and their checked state is left alone.
  // Update is skipped then, because it sets visibility itself and could show them again.
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    if (s.Pdf.availLoftpdf)
      Update(ctx);
    else
      for (int id : Controls()) ctx.controls.SetVisible(id, false);
  }
  void Changed(int id, PageContext& ctx) const override {
    // The availability test is repeated here for the same reason as in Load: a click on a PDF417
    // radio must not bring back controls that Load has hidden.
    if (id >= kPdfOff && id <= kMicroOn && ctx.host.CurrentSettings().Pdf.availLoftpdf) Update(ctx);
  }

 private:
  static void Update(PageContext& ctx) {
    const bool shown = ctx.host.Model().serviceOptions;
    const bool both = ctx.controls.Checked(kPdfOn) && ctx.controls.Checked(kMicroOn);
    // With kPdfOn checked and kMicroOn not, both is false, so kLoftOff is checked and the group
    // greyed. Checking kMicroOn later enables the group but leaves it off, as the earlier choice
    // is not kept. This runs whether or not the group is shown, so a hidden LoftPDF is switched
    // off too.
    if (!both) ctx.controls.SetChecked(kLoftOff, true);
    for (int id : {kLoftGroup, kLoftOff, kLoftOn}) {
      ctx.controls.SetVisible(id, shown);
      ctx.controls.SetEnabled(id, both);
    }
  }
};

}  // namespace

const PageDeclaration& PdfPage() {
  using G = GroupRefs<&SETTINGS::Pdf>;
  // Both fields feed the radios, the sibling readings and the page icon; naming each once keeps
  // all three on the same field.
  constexpr auto kRead = G::Field<&PdfValues::read>();
  constexpr auto kMicro = G::Field<&PdfValues::readMicro>();
  constexpr int kCodeType = 3;
  // Built on the first call and shared by later ones, so nothing in it may depend on one record.
  // Bindings get the record through SETTINGS and PageContext.
  static const PageDeclaration page{
      .id = PageId::Pdf,
      .className = "CFramePdf",
      .dialogId = 172,
      .treeTextId = 10508,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::Own,
      .icon = {{kRead, kMicro}},
      .widthDu = 339,
      .heightDu = 263,
      .controls = {{ctl::kReadingGroup, ControlKind::GroupBox, 10430, 0, 0, 150, 34},
                   {kPdfOff, ControlKind::Radio, 10221, 9, 10, 80, 10},
                   {kPdfOn, ControlKind::Radio, 10222, 9, 21, 80, 10},
                   {1140, ControlKind::GroupBox, 10614, 0, 39, 150, 34},
                   {kMicroOff, ControlKind::Radio, 10221, 9, 49, 80, 10},
                   {kMicroOn, ControlKind::Radio, 10222, 9, 60, 80, 10},
                   {kLoftGroup, ControlKind::GroupBox, 11565, 0, 78, 150, 34},
                   {kLoftOff, ControlKind::Radio, 10221, 9, 88, 80, 10},
                   {kLoftOn, ControlKind::Radio, 10222, 9, 99, 80, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({kPdfOff, kPdfOn}, kRead), Radios({kMicroOff, kMicroOn}, kMicro),
                   Radios({kLoftOff, kLoftOn}, G::Field<&PdfValues::readLoftPdf>()),
                   Gate({ctl::kReadingGroup, kPdfOff, kPdfOn},
                        WhenAvail({G::Avail<&PdfAvail::availRead>()})),
                   Gate({1140, kMicroOff, kMicroOn},
                        WhenAvail({G::Avail<&PdfAvail::availMicropdf>()})),
                   SiblingReadings(kCodeType,
                                   {{kPdfOff, kPdfOn, kRead}, {kMicroOff, kMicroOn, kMicro}}, true),
                   std::make_shared<LoftPdfBinding>()},
  };
  return page;
}

}  // namespace tarnel
