// UPC/EAN page: reading of the three UPC/EAN groups (each a code type of its
// own) and what the reader transmits and converts for each code.
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"

namespace tarnel {
namespace {

// Declares the UPC/EAN page as one static object: three pairs of radios for the readings and check
// boxes for what is transmitted or converted. Every option box has a gate on its own availability,
// and the frame around a group has a gate on the availabilities of all the boxes in it. Readings
// connects the radio pairs to the code types 7, 8 and 9. LastReadingOffBinding reaches beyond the
// page: when no reading is left it clears the add-on readings in the current record. The three ids
// named here are the ones that binding needs; the others are plain numbers that must agree between
// the controls and the bindings.
constexpr int kUpcaOff = 1211, kUpceOff = 1047, kEan8Off = 1049;

// With the last UPC/EAN reading off no add-on can be read: the add-on page's
// icon goes off and both add-on readings become 0 in the current record.
// The model's availability bytes stay as the model gives them.
class LastReadingOffBinding : public Binding {
 public:
  // This class overrides Changed alone, so it names no controls or fields of its own and has to
  // pick out the ids that concern it.
  void Changed(int id, PageContext& ctx) const override {
    if (id != kUpcaOff && id != kUpceOff && id != kEan8Off) return;
    // One off radio that is not checked ends the call: switching EAN-8 off while UPC-E is still
    // read changes nothing on the add-on side.
    for (int off : {kUpcaOff, kUpceOff, kEan8Off})
      if (!ctx.controls.Checked(off)) return;
    ctx.host.SetPageIcon(PageId::UpceanAddon, 0);
    // This must stay a reference; with a copy the two zeros below would never reach the current
    // record.
    SETTINGS& s = ctx.host.CurrentSettings();
    // Without this the record could still hold an add-on reading with no UPC/EAN reading behind
    // it, a state that AddonReadingsBinding refuses when the user tries to set it.
    s.UpceanAddon.readAddon2 = s.UpceanAddon.readAddon5 = 0;
  }
};

}  // namespace

const PageDeclaration& UpceanPage() {
  using G = GroupRefs<&SETTINGS::Upcean>;
  using V = UpceanValues;
  using A = UpceanAvail;
  // Each of these three read fields is used for the icon, for a pair of radios and for an entry in
  // Readings, so all three follow the same value.
  constexpr auto kUpca = G::Field<&V::readUpcaEan13>();
  constexpr auto kUpce = G::Field<&V::readUpce>();
  constexpr auto kEan8 = G::Field<&V::readEan8>();
  // Shortens the gates that depend on a single availability; the gates of the option frames call
  // WhenAvail with their whole list.
  auto avail = [](AvailRef a) { return WhenAvail({a}); };
  // Each of the availabilities named from here on is used twice, in the gate of its check box and
  // in the gate of the frame around it. An option added to a group has to go into both, or the
  // frame would not take account of it.
  constexpr auto kCdUpca = G::Avail<&A::availChkdigitUpcaEan13>();
  constexpr auto kNsUpca = G::Avail<&A::availNumberUpcaEan13>();
  constexpr auto kLeadUpca = G::Avail<&A::availRegulateUpcaEan13>();
  constexpr auto kCdUpce = G::Avail<&A::availChkdigitUpce>();
  constexpr auto kNsUpce = G::Avail<&A::availNumberUpce>();
  constexpr auto kLeadUpce = G::Avail<&A::availRegulateUpce>();
  // Despite the order of the codes in its name, this one governs box 1182, which is bound to
  // upceToUpca.
  constexpr auto kToUpca = G::Avail<&A::availUpcaUpce>();
  // EAN-13 shares its reading with UPC-A through readUpcaEan13, so it has an option group of its
  // own below but no radios.
  constexpr auto kCdEan13 = G::Avail<&A::availChkdigitEan13>();
  constexpr auto kCountry = G::Avail<&A::availCountryEan13>();
  constexpr auto kIsbn = G::Avail<&A::availIsbnEan13>();
  constexpr auto kCdEan8 = G::Avail<&A::availChkdigitEan8>();
  // Governs box 1107, which is bound to ean8ToEan13.
  constexpr auto kToEan13 = G::Avail<&A::availEan13Ean0>();
  const GateMode hide = GateMode::Hide;
  // Controls and bindings meet by id and not by position: box 1183 is the last row of its group,
  // yet its gate comes second there. The option frames are 13 high plus 11 for each row, so three
  // rows give 46 and four give 57, and the next frame starts 5 below. A new row therefore means a
  // taller frame and a shift of everything under it.
  static const PageDeclaration page{
      .id = PageId::Upcean,
      .className = "CFrameUpcean",
      .dialogId = 137,
      .treeTextId = 10115,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::Own,
      .icon = {{kUpca, kUpce, kEan8}},
      .widthDu = 347,
      .heightDu = 317,
      .controls = {{1210, ControlKind::GroupBox, 10477, 0, 0, 112, 34},
                   {kUpcaOff, ControlKind::Radio, 10221, 9, 10, 80, 10},
                   {1212, ControlKind::Radio, 10222, 9, 21, 80, 10},
                   {1140, ControlKind::GroupBox, 10478, 116, 0, 112, 34},
                   {kUpceOff, ControlKind::Radio, 10221, 125, 10, 80, 10},
                   {1048, ControlKind::Radio, 10222, 125, 21, 80, 10},
                   {1141, ControlKind::GroupBox, 10479, 232, 0, 112, 34},
                   {kEan8Off, ControlKind::Radio, 10221, 241, 10, 80, 10},
                   {1050, ControlKind::Radio, 10222, 241, 21, 80, 10},
                   {1173, ControlKind::GroupBox, 10001, 0, 39, 344, 46},
                   {1177, ControlKind::CheckBox, 10235, 9, 50, 320, 10},
                   {1014, ControlKind::CheckBox, 10236, 9, 61, 320, 10},
                   {1179, ControlKind::CheckBox, 10237, 9, 72, 320, 10},
                   {1174, ControlKind::GroupBox, 10002, 0, 90, 344, 57},
                   {1180, ControlKind::CheckBox, 10235, 9, 101, 320, 10},
                   {1181, ControlKind::CheckBox, 10237, 9, 112, 320, 10},
                   {1182, ControlKind::CheckBox, 10238, 9, 123, 320, 10},
                   {1183, ControlKind::CheckBox, 10236, 9, 134, 320, 10},
                   {1175, ControlKind::GroupBox, 10003, 0, 152, 344, 46},
                   {1103, ControlKind::CheckBox, 10235, 9, 163, 320, 10},
                   {1104, ControlKind::CheckBox, 10239, 9, 174, 320, 10},
                   {1105, ControlKind::CheckBox, 10240, 9, 185, 320, 10},
                   {1176, ControlKind::GroupBox, 10004, 0, 203, 344, 35},
                   {1106, ControlKind::CheckBox, 10235, 9, 214, 320, 10},
                   {1107, ControlKind::CheckBox, 10241, 9, 225, 320, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 250, 340, 40}},
      .bindings = {Radios({kUpcaOff, 1212}, kUpca),
                   Radios({kUpceOff, 1048}, kUpce),
                   Radios({kEan8Off, 1050}, kEan8),
                   Check(1177, G::Field<&V::upcaCheckDigit>()),
                   Check(1014, G::Field<&V::upcaNumberSystem>()),
                   Check(1179, G::Field<&V::upcaLeadingZero>()),
                   Check(1180, G::Field<&V::upceCheckDigit>()),
                   Check(1181, G::Field<&V::upceLeadingZero>()),
                   Check(1182, G::Field<&V::upceToUpca>()),
                   Check(1183, G::Field<&V::upceNumberSystem>()),
                   Check(1103, G::Field<&V::ean13CheckDigit>()),
                   Check(1104, G::Field<&V::ean13CountryCode>()),
                   Check(1105, G::Field<&V::ean13ToIsbn>()),
                   Check(1106, G::Field<&V::ean8CheckDigit>()),
                   Check(1107, G::Field<&V::ean8ToEan13>()),
                   Gate({1210, kUpcaOff, 1212}, avail(G::Avail<&A::availReadUpcean>()), hide),
                   Gate({1140, kUpceOff, 1048}, avail(G::Avail<&A::availReadUpce>()), hide),
                   Gate({1141, kEan8Off, 1050}, avail(G::Avail<&A::availReadEan8>()), hide),
                   Gate({1177}, avail(kCdUpca), hide),
                   Gate({1014}, avail(kNsUpca), hide),
                   Gate({1179}, avail(kLeadUpca), hide),
                   Gate({1173}, WhenAvail({kCdUpca, kNsUpca, kLeadUpca}), hide),
                   Gate({1180}, avail(kCdUpce), hide),
                   Gate({1183}, avail(kNsUpce), hide),
                   Gate({1181}, avail(kLeadUpce), hide),
                   Gate({1182}, avail(kToUpca), hide),
                   Gate({1174}, WhenAvail({kCdUpce, kNsUpce, kLeadUpce, kToUpca}), hide),
                   Gate({1103}, avail(kCdEan13), hide),
                   Gate({1104}, avail(kCountry), hide),
                   Gate({1105}, avail(kIsbn), hide),
                   Gate({1175}, WhenAvail({kCdEan13, kCountry, kIsbn}), hide),
                   Gate({1106}, avail(kCdEan8), hide),
                   Gate({1107}, avail(kToEan13), hide),
                   Gate({1176}, WhenAvail({kCdEan8, kToEan13}), hide),
                   Readings({{kUpcaOff, 1212, 7, kUpca},
                             {kUpceOff, 1048, 8, kUpce},
                             {kEan8Off, 1050, 9, kEan8}},
                            true),
                   std::make_shared<LastReadingOffBinding>()},
  };
  return page;
}

}  // namespace tarnel
