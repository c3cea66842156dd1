// Header and terminator page: what the reader sends before and after every
// message, from a list or as a user-defined string, in one form for serial
// output and one for keyboard output sharing one place; the receive
// terminator of a "NONE" terminator; the message-layout strip below.
#include <utility>

#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/format_strip.h"
#include "settings/pages/framework/bindings/picked_cells.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

constexpr auto kHeader = Field<&SETTINGS::HeadTerm, &HeadTermValues::header>();
constexpr auto kHeaderUser = Field<&SETTINGS::HeadTerm, &HeadTermValues::headerUser>();
constexpr auto kTerminator = Field<&SETTINGS::HeadTerm, &HeadTermValues::terminator>();
constexpr auto kTerminatorUser = Field<&SETTINGS::HeadTerm, &HeadTermValues::terminatorUser>();
constexpr auto kKeyHeader = Field<&SETTINGS::HeadTerm, &HeadTermValues::keyboardHeader>();
constexpr auto kKeyHeaderUser = Field<&SETTINGS::HeadTerm, &HeadTermValues::keyboardHeaderUser>();
constexpr auto kKeyTerminator = Field<&SETTINGS::HeadTerm, &HeadTermValues::keyboardTerminator>();
constexpr auto kKeyTerminatorUser =
    Field<&SETTINGS::HeadTerm, &HeadTermValues::keyboardTerminatorUser>();

constexpr auto kHeaderChars = Cells<&SETTINGS::HeadTerm, &HeadTermValues::headerChars>();
constexpr auto kTerminatorChars = Cells<&SETTINGS::HeadTerm, &HeadTermValues::terminatorChars>();
constexpr auto kKeyHeaderChars = Cells<&SETTINGS::HeadTerm, &HeadTermValues::keyboardHeaderChars>();
constexpr auto kKeyTerminatorChars =
    Cells<&SETTINGS::HeadTerm, &HeadTermValues::keyboardTerminatorChars>();

constexpr int kTerminatorList = 1010;
constexpr int kNone = 4;  // the "NONE" item of the serial terminator list
constexpr int kReceive[] = {1216, 1007, 1008, 1009};
constexpr int kReceiveGroup = 1122;
constexpr int kReceiveTexts[] = {10397, 10396, 10398, 10399};

// One header or terminator part of one form, and what its user-defined
// choice says when it has no character.
struct Part {
  int group, list, check, box, select, clear;
  bool keyboard;
  int emptyText;
};
constexpr int kEmptyHeaderText = 19992;
constexpr int kEmptyTerminatorText = 19993;
constexpr Part kParts[] = {
    {1119, 1005, 1018, 1024, 1034, 1037, false, kEmptyHeaderText},
    {1120, 1010, 1020, 1025, 1038, 1039, false, kEmptyTerminatorText},
    {1159, 1003, 1017, 1023, 1026, 1027, true, kEmptyHeaderText},
    {1160, 1004, 1019, 1022, 1028, 1029, true, kEmptyTerminatorText},
};

bool KeyboardOutput(const SETTINGS& s) { return roles::InterfaceKind(s) != 0; }
bool UserSelect(const SETTINGS& s, bool keyboard) {
  return keyboard ? s.Keyboard.availUserselect : s.Markdig.availUserselect;
}

PickedCellsDecl Picked(const Part& p, CellsRef cells) {
  PickedCellsDecl d{.boxId = p.box, .selectId = p.select, .clearId = p.clear, .cells = cells};
  d.options.capacity = 4;
  d.options.end255 = true;
  d.options.tableSwitch = p.keyboard;
  // A user-defined choice with no character would send none (and the
  // charger's copy reads it as "NONE").
  d.sentWhileChecked = p.check;
  d.emptyWarningId = p.emptyText;
  return d;
}

// The form the output takes, each part in list or user-defined mode (a
// model without user-defined strings hides the choice and keeps it), the
// serial terminator with its receive terminator.
class HeadTermRules : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids{kReceiveGroup};
    for (int id : kReceive) ids.push_back(id);
    for (const Part& p : kParts)
      for (int id : {p.group, p.list, p.check, p.box, p.select, p.clear}) ids.push_back(id);
    return ids;
  }
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {{std::begin(kReceive), std::end(kReceive)}};
  }
  std::vector<int> TextIds() const override { return {10396, 10397, 10398, 10399, 10145, 11201}; }
  void Build(PageControls& c) const override {
    for (const Part& p : kParts) {
      for (int id : {p.box, p.select, p.clear}) c.SetVisible(id, false);
      if (p.keyboard)
        for (int id : {p.group, p.list, p.check}) c.SetVisible(id, false);
    }
    c.SetVisible(kReceiveGroup, false);
    for (int id : kReceive) c.SetVisible(id, false);
  }
  void Texts(int, PageContext& ctx) const override {
    const SETTINGS& s = ctx.host.CurrentSettings();
    std::vector<std::string> items;
    for (int id : {10396, 10397, 10398, 10399}) items.push_back(LoadResString(id));
    if (s.Markdig.availTerminatornone) items.push_back(LoadResString(10145));
    const int current = ctx.controls.Index(kTerminatorList);
    ctx.controls.SetItems(kTerminatorList, items);
    ctx.controls.SetIndex(kTerminatorList, current);
    for (int i = 0; i < 4; ++i) ctx.controls.SetText(kReceive[i], LoadResString(kReceiveTexts[i]));
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    c.Kept(kReceiveGroup).reset();  // a page shown again may hold once more
    const int t = kTerminator.get(s);
    c.Kept(kTerminatorList) = t;
    const bool none = t >= 4 && t <= 7;
    c.SetIndex(kTerminatorList, t >= 0 && t < 4 ? t : none ? kNone : -1);
    for (int i = 0; i < 4; ++i) c.SetChecked(kReceive[i], none ? i == t - 4 : i == 0);
    // A model without user-defined strings shows the choice clear, so a
    // store writes 0.
    for (const Part& p : kParts)
      if (!UserSelect(s, p.keyboard)) c.SetChecked(p.check, false);
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const int index = c.Index(kTerminatorList);
    if (index >= 0 && index < kNone) {
      kTerminator.set(s, index);
    } else if (index == kNone) {
      for (int i = 0; i < 4; ++i)
        if (c.Checked(kReceive[i])) kTerminator.set(s, kNone + i);
    } else if (const int* kept = std::any_cast<int>(&c.Kept(kTerminatorList))) {
      kTerminator.set(s, *kept);  // a value the model's list does not show
    }
    // How the charger converts the header and terminator it sends is
    // settled by the block on its way out, not stored here: the adapter
    // page keeps the user's own conversion for a direct link.
  }
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const bool keyboard = KeyboardOutput(current);
    for (const Part& p : kParts) {
      const bool form = p.keyboard == keyboard;
      const bool user = UserSelect(passed, p.keyboard);
      const bool picked = form && user && c.Checked(p.check);
      c.SetVisible(p.group, form);
      c.SetVisible(p.list, form && !picked);
      c.SetVisible(p.check, form && user);
      for (int id : {p.box, p.select, p.clear}) c.SetVisible(id, picked);
    }
    // The serial strings cannot reach an iPhone or iPad over iAP.
    const bool iap = current.Bluetooth.settingsChange == 0 &&
                     current.Bluetooth.connectionDevice == 2 && current.Bluetooth.service == 2;
    const auto& k = passed.Keyboard;
    const auto& m = passed.Markdig;
    for (int i = 0; i < 2; ++i) {
      const Part& serial = kParts[i];
      const bool on = !iap && (i == 0 ? k.availHeader : k.availTerminator);
      for (int id : {serial.check, serial.box, serial.select, serial.clear}) c.SetEnabled(id, on);
      c.SetEnabled(serial.list, on && (i == 0 ? m.availHeader : m.availTerminator));
      c.SetEnabled(serial.group, i == 0 ? m.availHeader : m.availTerminator);
      const Part& key = kParts[i + 2];
      for (int id : {key.group, key.list, key.check, key.box, key.select, key.clear})
        c.SetEnabled(id, i == 0 ? k.availHeader : k.availTerminator);
    }
    const bool receive = ctx.host.Model().serviceOptions && !keyboard && m.availTerminatornoneR &&
                         c.Index(kTerminatorList) == kNone;
    c.SetVisible(kReceiveGroup, receive);
    for (int id : kReceive) c.SetVisible(id, receive);
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id == kTerminatorList && ReceiveTerminatorUnseen(ctx)) TellReceiveTerminator(ctx);
  }
  // Leaving the page while "NONE" is chosen in the focused list is held
  // once and says why; the next try leaves. That the page has held is kept
  // with the page, not read from the focus: a window that is not the active
  // one cannot take the focus away from the list, and would hold the page
  // on every try.
  bool ValidateFocused(PageContext& ctx) const override {
    if (!ReceiveTerminatorUnseen(ctx) || !ctx.controls.HasFocus(kTerminatorList) || HeldOnce(ctx))
      return true;
    ctx.controls.Kept(kReceiveGroup) = true;
    TellReceiveTerminator(ctx);
    ctx.host.RunHostCommand(HostCommand::FocusPageTree);
    return false;
  }
  void Sample(SETTINGS& s, int shift) const override { kTerminator.set(s, shift % 4); }

 private:
  // Without the service options the receive-terminator radios are hidden,
  // yet the reader still expects a terminator on what it receives with
  // "NONE": the user is told which.
  static bool ReceiveTerminatorUnseen(PageContext& ctx) {
    return !ctx.host.Model().serviceOptions &&
           ctx.host.CurrentSettings().Markdig.availTerminatornoneR &&
           ctx.controls.Index(kTerminatorList) == kNone;
  }
  static bool HeldOnce(PageContext& ctx) { return ctx.controls.Kept(kReceiveGroup).has_value(); }
  // The receive terminator the reader expects with "NONE": the radio's, the
  // first where none is ticked.
  static void TellReceiveTerminator(PageContext& ctx) {
    int chosen = 0;
    for (int i = 0; i < 4; ++i)
      if (ctx.controls.Checked(kReceive[i])) chosen = i;
    ShowResMessage(ctx.Ui(), plat::MsgKind::Information, 11201,
                   FormatResString(11201, {LoadResString(kReceiveTexts[chosen])}));
  }
};

std::vector<int> KeyTexts() {
  std::vector<int> ids{10145};
  for (int id = 10186; id <= 10198; ++id) ids.push_back(id);
  return ids;
}

}  // namespace

const PageDeclaration& HeaderTerminatorPage() {
  using K = ControlKind;
  static const PageDeclaration page = [&] {
    PageDeclaration p{
        .id = PageId::HeadTerm,
        .className = "CFrameHeadTerm",
        .dialogId = 208,
        .treeTextId = 11035,
        .captionSuffix = [](const SETTINGS& s) -> std::string {
          if (!roles::BluetoothViaCradle(s)) return {};
          return " (" + LoadResString(roles::InterfaceKind(s) == 0 ? 11906 : 10081) + ")";
        },
        .validate = CheckKind::Own,
        .checkDefault = CheckKind::AlwaysTrue,
        .widthDu = 335,
        .heightDu = 263,
        .controls = {},
        .bindings = {Combo(1005, kHeader, {10145, 10148}),
                     // A user-defined string whose characters the block cannot hold
                     // is not offered.
                     OfferedWith({kHeaderChars.first}, Check(1018, kHeaderUser)),
                     OfferedWith({kTerminatorChars.first}, Check(1020, kTerminatorUser)),
                     Combo(1003, kKeyHeader, KeyTexts()), Combo(1004, kKeyTerminator, KeyTexts()),
                     OfferedWith({kKeyHeaderChars.first}, Check(1017, kKeyHeaderUser)),
                     OfferedWith({kKeyTerminatorChars.first}, Check(1019, kKeyTerminatorUser)),
                     PickedCells(Picked(kParts[0], kHeaderChars)),
                     PickedCells(Picked(kParts[1], kTerminatorChars)),
                     PickedCells(Picked(kParts[2], kKeyHeaderChars)),
                     PickedCells(Picked(kParts[3], kKeyTerminatorChars)),
                     std::make_shared<HeadTermRules>(), FormatStrip()},
    };
    // Both forms share one place: header above, terminator below.
    const int titles[4] = {10334, 10340, 10138, 10139};
    for (int i = 0; i < 4; ++i) {
      const Part& part = kParts[i];
      const int y = i % 2 == 0 ? 0 : 40;
      p.controls.push_back({part.group, K::GroupBox, titles[i], 0, y, 332, 36});
      p.controls.push_back({part.list, K::Combo, 0, 8, y + 13, 100, 12});
      // The box holds four of the longest cell names ("<NULL>").
      p.controls.push_back({part.check, K::CheckBox, 11036, 122, y + 14, 80, 10});
      p.controls.push_back({part.box, K::CellsBox, 0, 8, y + 13, 110, 12});
      p.controls.push_back({part.select, K::Button, 10290, 206, y + 12, 58, 14});
      p.controls.push_back({part.clear, K::Button, 10291, 268, y + 12, 58, 14});
    }
    p.controls.push_back({kReceiveGroup, K::GroupBox, 11222, 0, 80, 332, 24});
    for (int i = 0; i < 4; ++i)
      p.controls.push_back({kReceive[i], K::Radio, 0, 8 + 62 * i, 91, 58, 10});
    for (const ControlDecl& c : FormatStripControls(108)) p.controls.push_back(c);
    return p;
  }();
  return page;
}

}  // namespace tarnel
