// The communications adapter's RS-232C page: the line the adapter speaks to
// the host. The UO52 takes no 7 data bits without parity, so while it is the
// adapter being set up the page refuses that pair.
#include "settings/core/checks/adapter_support.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/comm_lists.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

// Only parity passes a code table to its Combo below. Its positions and stored codes differ, while
// baud rate, data bits and stop bits go without one.
constexpr auto kBaud = Field<&SETTINGS::UoSerial, &UoSerialValues::baudIndex>();
constexpr auto kDataBits = Field<&SETTINGS::UoSerial, &UoSerialValues::dataBitsIndex>();
constexpr auto kStopBits = Field<&SETTINGS::UoSerial, &UoSerialValues::stopBitsIndex>();
constexpr auto kParity = Field<&SETTINGS::UoSerial, &UoSerialValues::parityIndex>();
constexpr auto kCts = Field<&SETTINGS::UoSerial, &UoSerialValues::ctsMonitoring>();

// These ids tie together the control table, the Combo, Note and Gate bindings and the tests in
// Changed. None of those places repeats the number, so a control is renumbered here alone.
constexpr int kBaudList = 1028;
constexpr int kParityList = 1029;
constexpr int kDataBitsList = 1030;
constexpr int kStopBitsList = 1005;
// The list shows NONE, EVEN, ODD; the adapter counts NONE, ODD, EVEN.
const std::vector<int> kParityCodes = {0, 2, 1};
constexpr int kRefusedText = 11857;

// The data-bits and parity lists go back to their last accepted positions
// when the new pair is one the UO52 cannot take.
class SevenBitsRefusal : public Binding {
 public:
  // The one id serves twice: as the resource string shown in the warning and as the message id
  // handed over with it.
  explicit SevenBitsRefusal(int refusedText) : refusedText_(refusedText) {}
  std::vector<int> TextIds() const override { return {refusedText_}; }
  // Lists that hold numbers only, filled once.
  void Build(PageControls& c) const override {
    // The Combo bindings of these three lists get no texts, so their items come from here.
    // Position 0 of the data-bits list is 7 and position 1 is 8; Changed passes that position, not
    // the number of bits, to the pair check.
    c.SetItems(kBaudList, std::vector<std::string>(kBaudRates9.begin(), kBaudRates9.end()));
    c.SetItems(kDataBitsList, {"7", "8"});
    c.SetItems(kStopBitsList, {"1", "2"});
  }
  // Takes the pair the record brought as accepted without testing it. It reads the positions from
  // the lists, so the Combo bindings that set them stand before this one in the page's binding
  // list.
  void Load(const SETTINGS&, PageContext& ctx) const override {
    ctx.controls.SetText(ctl::kNoteBox, {});
    Accept(ctx);
  }
  // Tests the pair after each change of either list. With 7 bits and EVEN the positions are 0 and
  // 1, and the parity code is kParityCodes[1] = 2. Choosing NONE gives position 0 and code 0; on a
  // UO52 that pair is refused, and the parity list goes back to position 1.
  void Changed(int id, PageContext& ctx) const override {
    if (id != kDataBitsList && id != kParityList) return;
    PageControls& c = ctx.controls;
    c.SetText(ctl::kNoteBox, {});
    const int parity = c.Index(kParityList);
    // The parity >= 0 test has to come before the lookup: a list without a selection gives a
    // negative position, which would index outside kParityCodes.
    const bool refused = ctx.host.ChosenAdapter() == AdapterModel::Uo52 && parity >= 0 &&
                         SevenBitsWithoutParity(c.Index(kDataBitsList), kParityCodes[parity]);
    if (!refused) {
      Accept(ctx);
      return;
    }
    ctx.host.Messages().Show(plat::MsgKind::Warning, LoadResString(refusedText_),
                             plat::MsgButtons::Ok, refusedText_);
    // Only the list that was just changed goes back. The other one still stands at its accepted
    // position, because the change before it was either accepted for both lists or undone. The
    // pointer form of any_cast gives null for an empty slot, and the list is then left alone.
    if (const int* kept = std::any_cast<int>(&c.Kept(AcceptedKey(id)))) c.SetIndex(id, *kept);
  }

 private:
  // The lists' own kept slots hold their loaded values.
  static int AcceptedKey(int id) { return -id; }
  // Keeps both positions at once, even if one list changed, so that the two kept values always
  // describe a pair that stood together.
  static void Accept(PageContext& ctx) {
    for (int id : {kDataBitsList, kParityList})
      ctx.controls.Kept(AcceptedKey(id)) = ctx.controls.Index(id);
  }
  int refusedText_;
};

}  // namespace

// The page, refusing the pair with the family's text.
PageDeclaration UoSerialPageRefusing(int refusedText) {
  // Each flag gates a group box together with the controls inside it, so a box and its contents
  // change state as one.
  constexpr auto kAvailBps = Avail<&SETTINGS::UoSerial, &UoSerialAvail::availBps>();
  constexpr auto kAvailParity = Avail<&SETTINGS::UoSerial, &UoSerialAvail::availParity>();
  constexpr auto kAvailDataBits = Avail<&SETTINGS::UoSerial, &UoSerialAvail::availDatabit>();
  constexpr auto kAvailStopBits = Avail<&SETTINGS::UoSerial, &UoSerialAvail::availStopbit>();
  constexpr auto kAvailCts = Avail<&SETTINGS::UoSerial, &UoSerialAvail::availCts>();
  // The icon test holds while the adapter's host interface is 0, the code of this page's line.
  // SevenBitsRefusal comes after the four Combo entries because its Load reads what they have
  // selected.
  return {
      .id = PageId::UoSerial,
      .className = "CFrameUoSerial",
      .dialogId = 201,
      .treeTextId = 10110,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::NotCalled,
      .icon = {{}, false, [](const SETTINGS& s) { return roles::AdapterHostInterface(s) == 0; }},
      .widthDu = 335,
      .heightDu = 263,
      .controls = {{1121, ControlKind::GroupBox, 10134, 0, 0, 80, 32},
                   {kBaudList, ControlKind::Combo, 0, 8, 13, 64, 12},
                   {1122, ControlKind::GroupBox, 10135, 84, 0, 80, 32},
                   {kParityList, ControlKind::Combo, 0, 92, 13, 64, 12},
                   {1123, ControlKind::GroupBox, 10136, 168, 0, 80, 32},
                   {kDataBitsList, ControlKind::Combo, 0, 176, 13, 64, 12},
                   {1124, ControlKind::GroupBox, 10137, 252, 0, 80, 32},
                   {kStopBitsList, ControlKind::Combo, 0, 260, 13, 64, 12},
                   {1169, ControlKind::GroupBox, 10475, 0, 38, 164, 40},
                   {ctl::kDisabled, ControlKind::Radio, 10223, 8, 50, 150, 10},
                   {ctl::kEnabled, ControlKind::Radio, 10224, 8, 62, 150, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Combo(kBaudList, kBaud, {}),
                   Combo(kParityList, kParity, {10145, 10146, 10147}, {.codes = kParityCodes}),
                   Combo(kDataBitsList, kDataBits, {}), Combo(kStopBitsList, kStopBits, {}),
                   Radios({ctl::kDisabled, ctl::kEnabled}, kCts),
                   std::make_shared<SevenBitsRefusal>(refusedText), Note(kBaudList, 0),
                   Note(kStopBitsList, 0), Gate({1121, kBaudList}, WhenAvail({kAvailBps})),
                   Gate({1122, kParityList}, WhenAvail({kAvailParity})),
                   Gate({1123, kDataBitsList}, WhenAvail({kAvailDataBits})),
                   Gate({1124, kStopBitsList}, WhenAvail({kAvailStopBits})),
                   Gate({1169, ctl::kDisabled, ctl::kEnabled}, WhenAvail({kAvailCts}))},
  };
}

// The declaration is built on the first call and lives until the program ends, so callers may keep
// the reference.
const PageDeclaration& UoSerialPage() {
  static const PageDeclaration page = UoSerialPageRefusing(kRefusedText);
  return page;
}

}  // namespace tarnel
