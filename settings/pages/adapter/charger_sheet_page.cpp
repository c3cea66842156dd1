// The heading sheet of the charger settings: how settings reach the
// communications adapter (UO), and the two buttons that choose the adapter
// model to set up. It stores nothing; the window and the adapter pages read
// which button is pressed.
#include <iterator>
#include <string>

#include "settings/pages/adapter/charger_sheet.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

constexpr int kUo42Uo41 = 1026;
constexpr int kUo52 = 1027;
constexpr int kExplanation = 1147;
// The step pictures, and the alternatives this family keeps hidden.
constexpr int kSteps[] = {1316, 1278, 1279, 1280};
constexpr int kAlternatives[] = {1315, 1317, 1318};
// Step numbers and the arrows between the steps have no ids of their own
// in the dialog; these are the page's.
constexpr int kStepLabels[] = {2001, 2002, 2003, 2004};
constexpr int kArrows[] = {2011, 2012, 2013};

// Pressing one button releases the other; the window opens the adapter
// pages and brings the settings in line with the chosen adapter, or closes
// the pages when the pressed button is released.
class AdapterChoice : public Binding {
 public:
  std::vector<int> Controls() const override { return {kUo42Uo41, kUo52}; }
  void Build(PageControls& c) const override {
    for (size_t i = 0; i < std::size(kStepLabels); ++i)
      c.SetText(kStepLabels[i], "(" + std::to_string(i + 1) + ")");
  }
  void Texts(int, PageContext& ctx) const override {
    for (int id : kAlternatives) ctx.controls.SetVisible(id, false);
    for (int id : kSteps) ctx.controls.SetVisible(id, true);
    ctx.controls.SetChecked(kUo42Uo41, false);
    ctx.controls.SetChecked(kUo52, false);
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id != kUo42Uo41 && id != kUo52) return;
    const bool ticked = ctx.controls.Checked(id);
    if (ticked) ctx.controls.SetChecked(id == kUo42Uo41 ? kUo52 : kUo42Uo41, false);
    AdapterTick tick{ticked};
    RunPageDialog(ctx.host, kAdapterChoiceStep, tick);
  }
};

constexpr int kPictureTop = 186, kPictureWidth = 56, kPictureHeight = 44;
constexpr int kStepPitch = 78;  // a picture, the arrow and the gaps

std::vector<ControlDecl> Controls() {
  std::vector<ControlDecl> out = {
      {kUo42Uo41, ControlKind::PushCheck, 11184, 0, 0, 140, 16},
      {kUo52, ControlKind::PushCheck, 11858, 146, 0, 140, 16},
      {kExplanation, ControlKind::Static, 0, 0, 22, 332, 148},
  };
  const int bitmaps[] = {206, 192, 193, 195};
  for (int i = 0; i < 4; ++i) {
    const int x = i * kStepPitch;
    out.push_back({kStepLabels[i], ControlKind::Static, 0, x, kPictureTop - 12, 24, 9});
    out.push_back({kSteps[i], ControlKind::Picture, 0, x, kPictureTop, kPictureWidth,
                   kPictureHeight, 0, bitmaps[i]});
    if (i < 3)
      out.push_back({kArrows[i], ControlKind::Picture, 0, x + kPictureWidth + 4, kPictureTop + 14,
                     14, 16, 0, 207});
  }
  const int alternatives[] = {235, 237, 235};
  for (int i = 0; i < 3; ++i)
    out.push_back({kAlternatives[i], ControlKind::Picture, 0, i * kStepPitch, kPictureTop,
                   kPictureWidth, kPictureHeight, 0, alternatives[i]});
  return out;
}

}  // namespace

const PageDeclaration& ChargerSheetPage() {
  static const PageDeclaration page{
      .id = PageId::ChargerSheet,
      .className = "CFrameUO41",
      .dialogId = 214,
      // The category item carries the name.
      .treeText = [](const SETTINGS&, const std::string&) { return std::string(); },
      .validate = CheckKind::NotCalled,
      .checkDefault = CheckKind::NotCalled,
      // The buttons choose which adapter pages open.
      .viewOnly = {kUo42Uo41, kUo52},
      .widthDu = 335,
      .heightDu = 263,
      .controls = Controls(),
      .bindings = {std::make_shared<AdapterChoice>(),
                   SoundWordCaption(kExplanation, 11868, WordCase::Lower),
                   HiddenAtStart(
                       std::vector<int>(std::begin(kAlternatives), std::end(kAlternatives)))},
  };
  return page;
}

AdapterModel ChosenAdapterOf(const PageControls& sheet) {
  if (sheet.Checked(kUo42Uo41)) return AdapterModel::Uo42Uo41;
  if (sheet.Checked(kUo52)) return AdapterModel::Uo52;
  return AdapterModel::None;
}

}  // namespace tarnel
