// Adapter Bluetooth page: the adapter's role on the Bluetooth link, the
// destination it connects to as central, and its link options.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text_codec.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/adapter/uo_bluetooth_destination.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

using V = UoBluetoothValues;
using A = UoBluetoothAvail;

// Binds a member of the Bluetooth values to its place in SETTINGS at compile time, so the binding
// list names just the field.
template <auto M>
constexpr FieldRef F() {
  return Field<&SETTINGS::UoBluetooth, M>();
}
// The counterpart of F for availability flags: M points into A here, not into V.
template <auto M>
constexpr AvailRef On() {
  return Avail<&SETTINGS::UoBluetooth, M>();
}

constexpr int kNeither = 1111, kCentral = 1112, kPeripheral = 1113;
constexpr int kDestinationGroup = 1223, kDestination = 1244, kAddress = 1224;

int LimitFor(bool address) {
  return address ? uo_bluetooth::kAddressDigits : uo_bluetooth::kNameChars;
}

// The record's text, bounded by its array whether or not it ends in NUL.
std::string Destination(const V& v) {
  return std::string(v.destination, strnlen(v.destination, sizeof v.destination - 1));
}

// The box's text in the record's code page, cut at a character boundary to
// the array (its last byte stays NUL).
void PutDestination(V& v, const std::string& utf8) {
  const std::string bytes = plat::Utf8ToCp932(utf8);
  size_t n = 0;
  while (n < bytes.size()) {
    const size_t step = plat::IsCp932LeadByte(static_cast<unsigned char>(bytes[n])) ? 2 : 1;
    // A two-byte character is taken whole or not at all: with room for 16 bytes, 15 letters
    // followed by such a character stop at n = 15.
    if (n + step > sizeof v.destination - 1) break;
    n += step;
  }
  // Clearing the whole array removes the tail of a longer earlier text and supplies the closing
  // NUL that memcpy does not copy.
  std::memset(v.destination, 0, sizeof v.destination);
  // A lead byte standing alone at the end still counts as two, which puts n one past the text; the
  // min keeps the read inside bytes.
  std::memcpy(v.destination, bytes.data(), std::min(n, bytes.size()));
}

// The destination box with its text limit, the role a store falls back to,
// and the destination check while the adapter is central.
class DestinationRules : public Binding {
 public:
  std::vector<int> Controls() const override {
    return {kNeither, kCentral, kPeripheral, kDestination, kAddress, ctl::kNoteBox};
  }
  std::vector<int> TextIds() const override {
    return {uo_bluetooth::kNeedAddress, uo_bluetooth::kNeedName};
  }
  // No record is at hand yet, so the box starts with the limit for a name.
  void Build(PageControls& c) const override { c.SetTextLimit(kDestination, LimitFor(false)); }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const std::string text = plat::Cp932ToUtf8(Destination(s.UoBluetooth));
    // A longer text loaded is shown whole, never cut by the box.
    const int limit = LimitFor(s.UoBluetooth.destinationIsAddress == 1);
    // size() counts UTF-8 bytes, so it is never below the number of characters: eight three-byte
    // characters give 24, and the limit rises from 16 to 24.
    c.SetTextLimit(kDestination, std::max(limit, static_cast<int>(text.size())));
    c.Edit(kDestination)->SetText(text);
    c.SetText(ctl::kNoteBox, {});
    c.Kept(kDestination) = true;
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    // Without a preceding Load the box holds nothing from the record, and storing it would wipe
    // the destination.
    if (!c.Kept(kDestination).has_value()) return;
    // kNeither is hidden at start, so the user may see no role selected; ticking it gives the
    // Radios binding over the same three buttons a definite choice.
    if (!c.Checked(kCentral) && !c.Checked(kPeripheral)) c.SetChecked(kNeither, true);
    // Stored whatever the role, so the destination of a peripheral adapter is kept as well.
    PutDestination(s.UoBluetooth, c.Edit(kDestination)->GetText());
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id != kAddress) return;
    PageControls& c = ctx.controls;
    // The old text goes before the limit changes: a 16-character name would not fit the 12 digits
    // of an address.
    c.Edit(kDestination)->SetText({});
    c.SetTextLimit(kDestination, LimitFor(c.Checked(kAddress)));
  }
  // A refused destination is emptied and taken for a name; the box keeps
  // its text limit until "Address" is clicked again.
  bool Validate(PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    // The box is hidden unless kCentral is checked, so in other roles the user is not held up by a
    // text out of sight.
    if (!c.Checked(kCentral)) return true;
    // Worked out before kAddress is cleared below, so the message fits what the user had entered.
    const int refusal =
        uo_bluetooth::CheckDestination(c.Edit(kDestination)->GetText(), c.Checked(kAddress));
    if (refusal == 0) return true;
    c.SetChecked(kAddress, false);
    c.Edit(kDestination)->SetText({});
    ShowResMessage(ctx.Ui(), plat::MsgKind::Error, refusal, LoadResString(refusal));
    return false;
  }
  void Sample(SETTINGS& s, int shift) const override {
    static const char* const kTexts[] = {"00A0C9F1E2D3", "Desk reader #16!", "Lab"};
    std::memset(s.UoBluetooth.destination, 0, sizeof s.UoBluetooth.destination);
    // The samples cover a full address of 12 digits, a name of all 16 characters and a short one;
    // shift 4 gives the second. The array must hold 17 bytes for the longest.
    std::strcpy(s.UoBluetooth.destination, kTexts[shift % 3]);
  }
};

}  // namespace

// Built on the first call and shared by later ones. The destination controls sit under two gates,
// one for the adapter's availability flag and one that hides them unless kCentral is checked.
const PageDeclaration& UoBluetoothPage() {
  constexpr auto C = RecordChoice::Current;
  static const PageDeclaration page{
      .id = PageId::UoBluetooth,
      .className = "CFrameUoBluetooth",
      .dialogId = 200,
      .treeTextId = 10962,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::NotCalled,
      .storeOnClick = {1017, 1018},
      .widthDu = 335,
      .heightDu = 240,
      .controls = {{1153, ControlKind::GroupBox, 10953, 0, 0, 164, 34},
                   {kCentral, ControlKind::Radio, 10954, 8, 11, 74, 10},
                   {kPeripheral, ControlKind::Radio, 10955, 84, 11, 74, 10},
                   {kNeither, ControlKind::Radio, 0, 8, 22, 74, 10},
                   {kDestinationGroup, ControlKind::GroupBox, 10956, 0, 38, 164, 42},
                   {kDestination, ControlKind::LineBox, 0, 8, 50, 148, 12},
                   {kAddress, ControlKind::CheckBox, 10957, 8, 66, 148, 10},
                   {1232, ControlKind::GroupBox, 11118, 0, 84, 164, 22},
                   {1234, ControlKind::Radio, 10034, 8, 94, 74, 10},
                   {1233, ControlKind::Radio, 10033, 84, 94, 74, 10},
                   {1017, ControlKind::CheckBox, 11119, 0, 110, 332, 10},
                   {1018, ControlKind::CheckBox, 11120, 0, 122, 332, 10},
                   {1225, ControlKind::CheckBox, 0, 0, 134, 100, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 148, 330, 20}},
      .bindings =
          {std::make_shared<DestinationRules>(),
           Radios({kNeither, kCentral, kPeripheral}, F<&V::linkRole>()),
           Check(kAddress, F<&V::destinationIsAddress>()), Check(1225, F<&V::iwtc>(), 0, 1),
           Radios({1234, 1233}, F<&V::splitPackets>()), Check(1017, F<&V::clearBufferOnBreak>()),
           Check(1018, F<&V::seriesCommOff>(), 0, 1), HiddenAtStart({kNeither, 1225}),
           Gate({1153, kNeither, kCentral, kPeripheral, 1225},
                WhenAvail({On<&A::availBluetoothMode>()}, C)),
           Gate({kDestinationGroup, kDestination, kAddress},
                WhenAvail({On<&A::availBluetoothConnectdev>()}, C)),
           Gate({kDestinationGroup, kDestination, kAddress}, WhenChecked(kCentral), GateMode::Hide),
           Gate({1232, 1234, 1233}, WhenAvail({On<&A::availBluetoothRecPacket>()}, C),
                GateMode::Hide),
           Gate({1017}, WhenAvail({On<&A::availBluetoothBuffClear>()}, C), GateMode::Hide),
           Gate({1018}, WhenAvail({On<&A::availBluetoothCommRv41>()}, C), GateMode::Hide),
           Note(1233, 11121), Note(1234, 0), CheckNote(1017, 11113, 0), CheckNote(1018, 11122, 0)},
  };
  return page;
}

}  // namespace tarnel
