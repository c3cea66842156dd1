// QR Code page: QR Code reading (0 = read), structured-append edit mode, the
// QR Code and Micro QR version ranges (the QR range shared with Tessik),
// soiled QR scanning with the service options, and VEQA reading with its key
// groups. While QR Code is not read every other control is greyed.
#include <any>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"

namespace tarnel {
namespace {

constexpr int kReadGroup = 1426, kReadOn = 1241, kReadOff = 1239;
// Control ids need to be unique only within a page: 1047 is kBatch here and kMicroOff on the
// PDF417 page.
constexpr int kEditGroup = 1210, kNonEdit = 1211, kEdit = 1212, kBatch = 1047;
// QR Code versions run from 1 to 40, the limits given to the DigitPair of kMin and kMax.
constexpr int kVersions = 1213, kMinLabel = 1214, kMaxLabel = 1215, kMin = 1015, kMax = 1016;
constexpr int kMicroGroup = 1216, kQrCodeMicroOff = 1217, kQrCodeMicroOn = 1218;
constexpr int kMicroVersions = 1219, kMicroMinLabel = 1220, kMicroMaxLabel = 1221;
// Micro QR has only the four versions M1 to M4, so this pair is limited to 1 to 4.
constexpr int kMicroMin = 1017, kMicroMax = 1018;
constexpr int kSoiledGroup = 1238, kSoiledOn = 1237, kSoiledOff = 1236;
constexpr int kVeqaGroup = 1222, kVeqaOff = 1223, kVeqaOnly = 1224, kVeqaOn = 1225;
constexpr int kMismatchGroup = 1226, kNoSend = 1228, kPublicOnly = 1229;
constexpr int kMatchGroup = 1240, kQrCodeBoth = 1114, kPrivateOnly = 1115;
constexpr int kKeyControlGroup = 1227, kBackupAllowed = 1230, kBackupRefused = 1231;
// Shows text 19954, the same one kEditionNote uses on the GS1 DataBar page. Both stand beside
// radios that a Never() gate keeps greyed because no parameter byte backs them.
constexpr int kKeyControlNote = 1232;
constexpr int kTextKeySettings = 11433;

// Asks the radios as they stand now, not the record, so the key groups can follow a click before
// anything is stored. Both VEQA choices count; only kVeqaOff makes it false.
bool VeqaRead(const PageControls& c) { return c.Checked(kVeqaOnly) || c.Checked(kVeqaOn); }

// Choosing a VEQA reading while the key-mismatch group is hidden first
// points the user to the VEQA key settings; the groups then show.
class VeqaKeysBinding : public Binding {
 public:
  std::vector<int> Controls() const override { return {kVeqaOnly, kVeqaOn, kMismatchGroup}; }
  // The warning text belongs to no control in the page table, so its id is named here.
  std::vector<int> TextIds() const override { return {kTextKeySettings}; }
  void Changed(int id, PageContext& ctx) const override {
    // Only a VEQA radio that has just become checked matters. The Checked test drops a
    // notification for the button that lost its mark.
    if ((id != kVeqaOnly && id != kVeqaOn) || !ctx.controls.Checked(id)) return;
    // The pointer form of any_cast gives null instead of throwing when the slot is empty or holds
    // another type. Before the first Enable the group therefore counts as hidden, and choosing a
    // VEQA reading shows the warning.
    const bool* shown = std::any_cast<bool>(&ctx.controls.Kept(kMismatchGroup));
    // The slot must still hold the state from before this click. Going from kVeqaOff to kVeqaOnly
    // finds false and warns; going on to kVeqaOn finds the true that Enable has stored since and
    // stays silent, provided availUnmatch is set. If Enable ran ahead of Changed, the first choice
    // would already find true and the warning would be lost.
    if (shown && *shown) return;
    ctx.host.Messages().Show(plat::MsgKind::Warning, LoadResString(kTextKeySettings),
                             plat::MsgButtons::Ok, kTextKeySettings);
  }
  // Remembers whether the key-mismatch group shows now.
  void Enable(const SETTINGS&, const SETTINGS& current, PageContext& ctx) const override {
    // Repeats the condition that keyGroup builds for the kMismatchGroup gate, availability in the
    // current record plus a VEQA reading, so the two must change together. The value has to be a
    // plain bool, because any_cast<bool> in Changed matches no other type. It is kept with the
    // page's controls since the binding itself is const and shared by the static page.
    ctx.controls.Kept(kMismatchGroup) = current.QrCode.availUnmatch != 0 && VeqaRead(ctx.controls);
  }
};

// The encryption key control: no byte of the reader's parameters carries
// it, so the group only shows the first choice, greyed, with a note.
class KeyControlShown : public Binding {
 public:
  std::vector<int> Controls() const override { return {kBackupAllowed, kBackupRefused}; }
  // No Radios entry of the page covers these two buttons, so this binding declares itself that
  // they exclude each other.
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {{kBackupAllowed, kBackupRefused}};
  }
  // Ignores the record on purpose: there is no field to read, so each load puts the mark back on
  // the first choice.
  void Load(const SETTINGS&, PageContext& ctx) const override {
    ctx.controls.SetChecked(kBackupAllowed, true);
  }
};

}  // namespace

// The two lambdas below run only while the static page is being built, on the first call. Later
// calls return the same object, so the conditions stored in it must not refer to locals of this
// function.
const PageDeclaration& QrCodePage() {
  using G = GroupRefs<&SETTINGS::QrCode>;
  using V = QrCodeValues;
  using A = QrCodeAvail;
  // The field says "off", so 0 means that QR Code is read. Radios receives ids without values, so
  // their order carries the meaning: kReadOn stands first here, whereas the PDF417 page lists
  // kPdfOff first. Swapping the two would invert the setting.
  constexpr auto kReadOffField = G::Field<&V::readOff>();
  // An availability flag, unlike the kRead of the PDF417 page, which is the stored reading. The
  // edit-mode gates depend on it.
  constexpr auto kRead = G::Avail<&A::availRead>();
  constexpr auto kCode = 1;
  // Each edit-mode radio needs its own flag as well as kRead. With kRead available and only
  // availEditmode2 missing, kEdit alone disappears, while the frame stays because its gate asks
  // just for kRead.
  auto editMode = [&](AvailRef key) { return AllOf({WhenAvail({key}), WhenAvail({kRead})}); };
  // A key group shows when its flag is set in the current record and a VEQA reading is checked.
  // With availOutput set and kVeqaOff checked, kMatchGroup is hidden; checking kVeqaOnly shows it.
  // The inner lambda captures nothing and takes the controls from the GateScope at each
  // evaluation, so it can outlive this call.
  auto keyGroup = [](AvailRef key) {
    return AllOf({WhenAvail({key}, RecordChoice::Current),
                  [](const GateScope& g) { return VeqaRead(g.controls); }});
  };
  const GateMode hide = GateMode::Hide;
  // Many controls stand in two gates: one hides them when the model lacks the feature, and the
  // long WhenChecked(kReadOn) gate greys them while QR Code is off. That list is written out by
  // hand, so a control added to the page has to be added there too if it should follow kReadOn.
  static const PageDeclaration page{
      .id = PageId::QrCode,
      .className = "CFrameQrCode",
      .dialogId = 171,
      .treeTextId = 10507,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .icon = {{kReadOffField}, true},
      .widthDu = 347,
      .heightDu = 300,
      .controls = {{kReadGroup, ControlKind::GroupBox, 11745, 0, 0, 170, 34},
                   {kReadOn, ControlKind::Radio, 10222, 9, 10, 80, 10},
                   {kReadOff, ControlKind::Radio, 10221, 9, 21, 80, 10},
                   {kSoiledGroup, ControlKind::GroupBox, 11450, 0, 39, 170, 34},
                   {kSoiledOn, ControlKind::Radio, 10222, 9, 49, 80, 10},
                   {kSoiledOff, ControlKind::Radio, 10221, 9, 60, 80, 10},
                   {kVersions, ControlKind::GroupBox, 10425, 174, 0, 170, 73},
                   {kMinLabel, ControlKind::Static, 10426, 182, 15, 125, 8},
                   {kMin, ControlKind::NumberBox, 0, 312, 13, 24, 12, 2},
                   {kMaxLabel, ControlKind::Static, 10427, 182, 30, 125, 8},
                   {kMax, ControlKind::NumberBox, 0, 312, 28, 24, 12, 2},
                   {ctl::kNoteStatic, ControlKind::Static, 0, 182, 44, 156, 26},
                   {kEditGroup, ControlKind::GroupBox, 10421, 0, 78, 344, 24},
                   {kNonEdit, ControlKind::Radio, 10422, 9, 89, 100, 10},
                   {kEdit, ControlKind::Radio, 10423, 115, 89, 100, 10},
                   {kBatch, ControlKind::Radio, 10424, 221, 89, 110, 10},
                   {kMicroGroup, ControlKind::GroupBox, 10428, 0, 107, 170, 34},
                   {kQrCodeMicroOff, ControlKind::Radio, 10221, 9, 117, 80, 10},
                   {kQrCodeMicroOn, ControlKind::Radio, 10222, 9, 128, 80, 10},
                   {kMicroVersions, ControlKind::GroupBox, 10429, 174, 107, 170, 46},
                   {kMicroMinLabel, ControlKind::Static, 10426, 182, 122, 125, 8},
                   {kMicroMin, ControlKind::NumberBox, 0, 312, 120, 24, 12, 1},
                   {kMicroMaxLabel, ControlKind::Static, 10427, 182, 137, 125, 8},
                   {kMicroMax, ControlKind::NumberBox, 0, 312, 135, 24, 12, 1},
                   {kVeqaGroup, ControlKind::GroupBox, 11405, 0, 158, 170, 45},
                   {kVeqaOff, ControlKind::Radio, 10221, 9, 168, 150, 10},
                   {kVeqaOnly, ControlKind::Radio, 11406, 9, 179, 150, 10},
                   {kVeqaOn, ControlKind::Radio, 10222, 9, 190, 150, 10},
                   {kMismatchGroup, ControlKind::GroupBox, 11407, 174, 158, 170, 34},
                   {kNoSend, ControlKind::Radio, 11409, 182, 168, 150, 10},
                   {kPublicOnly, ControlKind::Radio, 11408, 182, 179, 150, 10},
                   {kKeyControlGroup, ControlKind::GroupBox, 11410, 174, 196, 170, 46},
                   {kBackupAllowed, ControlKind::Radio, 11412, 182, 206, 150, 10},
                   {kBackupRefused, ControlKind::Radio, 11411, 182, 217, 150, 10},
                   {kKeyControlNote, ControlKind::Static, 19954, 182, 229, 158, 10},
                   {kMatchGroup, ControlKind::GroupBox, 11413, 0, 208, 170, 34},
                   {kQrCodeBoth, ControlKind::Radio, 11479, 9, 218, 155, 10},
                   {kPrivateOnly, ControlKind::Radio, 11480, 9, 229, 155, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 250, 340, 40}},
      .bindings =
          {Radios({kReadOn, kReadOff}, kReadOffField),
           Radios({kNonEdit, kEdit, kBatch}, G::Field<&V::editMode>()),
           Radios({kQrCodeMicroOff, kQrCodeMicroOn}, G::Field<&V::readMicro>()),
           Radios({kSoiledOn, kSoiledOff}, G::Field<&V::soiledScan>()),
           Radios({kVeqaOff, kVeqaOnly, kVeqaOn}, G::Field<&V::readVeqa>()),
           Radios({kNoSend, kPublicOnly}, G::Field<&V::keyMismatch>()),
           Radios({kQrCodeBoth, kPrivateOnly}, G::Field<&V::keyMatch>()),
           DigitPair({kMin, kMax, G::Field<&V::minVersion>(), G::Field<&V::maxVersion>(), 1, 40}),
           DigitPair({kMicroMin, kMicroMax, G::Field<&V::microMinVersion>(),
                      G::Field<&V::microMaxVersion>(), 1, 4}),
           FlagCaption(ctl::kNoteStatic,
                       Avail<&SETTINGS::TessikCode, &TessikCodeAvail::availRead>(), 10561, 11880),
           Gate({kReadGroup, kReadOn, kReadOff}, WhenAvail({G::Avail<&A::availSpqr>()}), hide),
           Gate({kEditGroup}, WhenAvail({kRead}), hide),
           Gate({kNonEdit}, editMode(G::Avail<&A::availEditmode1>()), hide),
           Gate({kEdit}, editMode(G::Avail<&A::availEditmode2>()), hide),
           Gate({kBatch}, editMode(G::Avail<&A::availEditmode3>()), hide),
           Gate({kVersions, kMinLabel, kMaxLabel, kMin, kMax, ctl::kNoteStatic},
                WhenAvail({G::Avail<&A::availVersion>()}), hide),
           Gate({kMicroGroup, kQrCodeMicroOff, kQrCodeMicroOn},
                WhenAvail({G::Avail<&A::availReadMicro>()}), hide),
           Gate({kMicroVersions, kMicroMinLabel, kMicroMaxLabel, kMicroMin, kMicroMax},
                WhenAvail({G::Avail<&A::availMicroVersion>()}), hide),
           ServiceOptionsGate({kSoiledGroup, kSoiledOn, kSoiledOff},
                              WhenAvail({G::Avail<&A::availDcdqrSlaena>()}), Never()),
           Gate({kVeqaGroup, kVeqaOff, kVeqaOnly, kVeqaOn},
                WhenAvail({G::Avail<&A::availReadVeqa>()}), hide),
           Gate({kMismatchGroup, kNoSend, kPublicOnly}, keyGroup(G::Avail<&A::availUnmatch>()),
                hide),
           Gate({kMatchGroup, kQrCodeBoth, kPrivateOnly}, keyGroup(G::Avail<&A::availOutput>()),
                hide),
           Gate({kKeyControlGroup, kBackupAllowed, kBackupRefused, kKeyControlNote},
                keyGroup(G::Avail<&A::availAdmin>()), hide),
           Gate({kBackupAllowed, kBackupRefused}, Never()), std::make_shared<KeyControlShown>(),
           // Not reading QR Code makes every other setting of the page moot.
           Gate({kEditGroup,     kNonEdit,        kEdit,          kBatch,         kVersions,
                 kMinLabel,      kMaxLabel,       kMin,           kMax,           ctl::kNoteStatic,
                 kMicroGroup,    kQrCodeMicroOff, kQrCodeMicroOn, kMicroVersions, kMicroMinLabel,
                 kMicroMaxLabel, kMicroMin,       kMicroMax,      kSoiledGroup,   kSoiledOn,
                 kSoiledOff,     kVeqaGroup,      kVeqaOff,       kVeqaOnly,      kVeqaOn,
                 kMismatchGroup, kNoSend,         kPublicOnly,    kMatchGroup,    kQrCodeBoth,
                 kPrivateOnly},
                WhenChecked(kReadOn)),
           Readings({{kReadOff, kReadOn, kCode, kReadOffField, 1}}),
           std::make_shared<VeqaKeysBinding>(),
           LoadNote(G::Field<&V::editMode>(), {10558, 10559, 10560}, 0), Note(kNonEdit, 10558),
           Note(kEdit, 10559), Note(kBatch, 10560), Note(kQrCodeMicroOff, 0),
           Note(kQrCodeMicroOn, 0), Note(kSoiledOff, 0), Note(kSoiledOn, 11457), Note(kReadOn, 0),
           ChoiceNote(kReadOff, 11746), Note(kVeqaOff, 0), Note(kVeqaOnly, 0), Note(kVeqaOn, 0)},
  };
  return page;
}

}  // namespace tarnel
