// UPC/EAN add-on page: 2- and 5-digit add-on reading, add-on only reading,
// the add-on check level and five specified add-on entries (a code type and
// up to three leading digits each). Add-ons are read only with a UPC/EAN
// reading, which the UPC/EAN page edits.
#include <string>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"

namespace tarnel {
namespace {

// Lays out the add-on page and binds it to the UpceanAddon group, with two binding classes of its
// own for the digit boxes and the add-on radios. UpceanAddonPage builds the declaration once from
// UpceanAddonControls and UpceanAddonBindings, which meet only through the control ids named here.
// The five entries live in one flat array, addonData, with four values each: the code type, then
// three digits. The readings of the Upcean group are consulted but not changed; they decide
// whether an add-on can be switched on and whether its settings are usable.
constexpr int kAddon2Off = 1051, kAddon2On = 1052, kAddon5Off = 1053, kAddon5On = 1054;
constexpr int kSettingGroup = 1178, kAddonOnly = 1213, kUpceanAddonLevelGroup = 1278,
              kUpceanAddonLevel = 1002;
constexpr int kDataGroup = 1240, kNotes = 1147;
constexpr int kTextNoUpcean = 10531;
// This table and the next two run in parallel: index i gives the group box, the type combo and the
// digit boxes of the same entry. The loops over them stop at a fixed 5.
constexpr int kEntryGroups[] = {1229, 1231, 1233, 1235, 1237};
constexpr int kEntryTypes[] = {1230, 1232, 1234, 1236, 1238};
// One row for each entry, one column for each digit position. The first column has ids from
// another range, so an id cannot be computed from the start of its row.
constexpr int kEntryDigits[5][3] = {{5045, 1427, 1428},
                                    {5046, 1429, 1430},
                                    {5047, 1431, 1432},
                                    {5048, 1433, 1434},
                                    {5049, 1435, 1436}};

// True when at least one of the three readings is on. The refusal in AddonReadingsBinding and the
// gate of the add-on settings both ask here, so they keep the same rule.
bool AnyUpceanRead(const SETTINGS& s) {
  return s.Upcean.readUpcaEan13 || s.Upcean.readUpce || s.Upcean.readEan8;
}

using AddonRefs = GroupRefs<&SETTINGS::UpceanAddon>;

// The index is a template argument and must be known at compile time, so a loop variable cannot be
// used; that is why UpceanAddonBindings spells out all twenty.
template <int I>
constexpr FieldRef Entry() {
  return AddonRefs::FieldAt<&UpceanAddonValues::addonData, I>();
}

// One leading digit of an entry: an empty box (any digit) holds 0, a digit
// d holds d + 1. A keystroke that leaves anything but one digit is undone.
class DigitBoxBinding : public Binding {
 public:
  DigitBoxBinding(int id, FieldRef field) : id_(id), field_(field) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<FieldRef> Fields() const override { return {field_}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const int v = field_.get(s);
    // A stored 1 shows as 0 and a stored 10 as 9. A value outside 1 to 10 shows as an empty box,
    // and a later Store then writes 0 for it.
    const std::string text = v >= 1 && v <= 10 ? std::to_string(v - 1) : std::string();
    ctx.controls.SetText(id_, text);
    // The kept text serves twice: Changed puts it back after a bad keystroke, and its presence
    // tells Store that the box was loaded.
    ctx.controls.Kept(id_) = text;
  }
  // A box never loaded leaves its field as it is.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (!ctx.controls.Kept(id_).has_value()) return;
    const std::string text = ctx.controls.Text(id_);
    // The text 0 becomes 1 and 9 becomes 10, which leaves 0 free for the empty box. Only the first
    // character is used and it is not tested here: Store relies on Changed having let nothing but
    // one digit stand.
    field_.set(s, text.empty() ? 0 : text[0] - '0' + 1);
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id != id_) return;
    const std::string text = ctx.controls.Text(id_);
    // Empty text has to pass, since it is a value in its own right. Otherwise 7 is accepted and
    // remembered, while 12 or x goes on to the undo below.
    if (text.empty() || (text.size() == 1 && text[0] >= '0' && text[0] <= '9')) {
      ctx.controls.Kept(id_) = text;
      return;
    }
    // The pointer form of any_cast gives null instead of throwing when nothing is kept or the type
    // differs; the box is then emptied.
    const std::string* kept = std::any_cast<std::string>(&ctx.controls.Kept(id_));
    ctx.controls.SetText(id_, kept ? *kept : std::string());
  }
  // For a sum that is not negative this gives 0 to 10, the full set of values a box can store.
  // Adding the id makes neighbouring boxes differ: with shift 0, id 1427 gives 8 and id 1428 gives
  // 9.
  void Sample(SETTINGS& s, int shift) const override { field_.set(s, (shift + id_) % 11); }

 private:
  int id_;
  FieldRef field_;
};

// Enabling an add-on without any UPC/EAN reading is refused with a warning;
// with add-on settings offered, the icon follows the add-on readings.
class AddonReadingsBinding : public Binding {
 public:
  // The same four radios also belong to the two Radios bindings. This class only reacts to their
  // changes and overrides neither Load nor Store.
  std::vector<int> Controls() const override {
    return {kAddon2Off, kAddon2On, kAddon5Off, kAddon5On};
  }
  std::vector<int> TextIds() const override { return {kTextNoUpcean}; }
  void Changed(int id, PageContext& ctx) const override {
    const SETTINGS& s = ctx.host.CurrentSettings();
    const PageId page = PageId::UpceanAddon;
    if ((id == kAddon2On || id == kAddon5On) && ctx.controls.Checked(id)) {
      // The UPC/EAN readings come from the current record, because their radios are on another
      // page.
      if (!AnyUpceanRead(s)) {
        ctx.host.Messages().Show(plat::MsgKind::Warning, LoadResString(kTextNoUpcean),
                                 plat::MsgButtons::Ok, kTextNoUpcean);
        // Both add-ons are set to off, not just the one clicked, as neither can be read without a
        // UPC/EAN reading.
        ctx.controls.SetChecked(kAddon2Off, true);
        ctx.controls.SetChecked(kAddon5Off, true);
      } else if (s.UpceanAddon.availSetAddon) {
        ctx.host.SetPageIcon(page, 1);
      }
    }
    // The icon goes off only when both add-ons are off: switching off the 2-digit one while the
    // 5-digit one is on leaves it as it is.
    if ((id == kAddon2Off || id == kAddon5Off) && s.UpceanAddon.availSetAddon &&
        ctx.controls.Checked(kAddon2Off) && ctx.controls.Checked(kAddon5Off))
      ctx.host.SetPageIcon(page, 0);
  }
};

std::vector<ControlDecl> UpceanAddonControls() {
  std::vector<ControlDecl> c = {
      {1142, ControlKind::GroupBox, 10480, 0, 0, 170, 34},
      {kAddon2Off, ControlKind::Radio, 10221, 9, 10, 80, 10},
      {kAddon2On, ControlKind::Radio, 10222, 9, 21, 80, 10},
      {1143, ControlKind::GroupBox, 10481, 174, 0, 170, 34},
      {kAddon5Off, ControlKind::Radio, 10221, 183, 10, 80, 10},
      {kAddon5On, ControlKind::Radio, 10222, 183, 21, 80, 10},
      {kSettingGroup, ControlKind::GroupBox, 10482, 0, 39, 170, 28},
      {kAddonOnly, ControlKind::CheckBox, 10483, 9, 51, 158, 10},
      {kUpceanAddonLevelGroup, ControlKind::GroupBox, 11262, 174, 39, 170, 28},
      {kUpceanAddonLevel, ControlKind::Combo, 0, 183, 50, 100, 12},
      {kDataGroup, ControlKind::GroupBox, 11689, 0, 72, 344, 100},
      {kNotes, ControlKind::Static, 11693, 0, 176, 340, 10},
      {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 340, 40}};
  // The entries stand three to a row: the first three at x 5, 118 and 231 with y 83, the last two
  // at x 5 and 118 with y 127. The lower row ends at 167, inside the data group, which ends at
  // 172.
  for (int i = 0; i < 5; ++i) {
    const int x = 5 + i % 3 * 113, y = 83 + i / 3 * 44;
    c.push_back({kEntryGroups[i], ControlKind::GroupBox, 0, x, y, 109, 40});
    c.push_back({kEntryTypes[i], ControlKind::Combo, 0, x + 5, y + 10, 99, 12});
    // The digit boxes are 14 wide and start 18 apart, which leaves a gap of 4.
    for (int d = 0; d < 3; ++d)
      c.push_back(
          {kEntryDigits[i][d], ControlKind::NumberBox, 0, x + 5 + d * 18, y + 25, 14, 12, 1});
  }
  return c;
}

std::vector<BindingPtr> UpceanAddonBindings() {
  using V = UpceanAddonValues;
  using A = UpceanAddonAvail;
  // The flat view of addonData. Entry i starts at i * 4, so the third entry has its type at 8 and
  // its digits at 9 to 11.
  const FieldRef entries[20] = {Entry<0>(),  Entry<1>(),  Entry<2>(),  Entry<3>(),  Entry<4>(),
                                Entry<5>(),  Entry<6>(),  Entry<7>(),  Entry<8>(),  Entry<9>(),
                                Entry<10>(), Entry<11>(), Entry<12>(), Entry<13>(), Entry<14>(),
                                Entry<15>(), Entry<16>(), Entry<17>(), Entry<18>(), Entry<19>()};
  constexpr auto kSetAddon = AddonRefs::Avail<&A::availSetAddon>();
  // The ids of the add-on settings and the check level stand in two gates: one for what the model
  // offers, which hides them, and one for the current readings, which is given no mode and takes
  // the default of Gate.
  std::vector<BindingPtr> b = {
      Radios({kAddon2Off, kAddon2On}, AddonRefs::Field<&V::readAddon2>()),
      Radios({kAddon5Off, kAddon5On}, AddonRefs::Field<&V::readAddon5>()),
      Check(kAddonOnly, AddonRefs::Field<&V::addonOnly>()),
      Combo(kUpceanAddonLevel, AddonRefs::Field<&V::checkLevel>(),
            {10034, 11263, 11264, 11265, 11266}),
      Gate({1142, kAddon2Off, kAddon2On}, WhenAvail({AddonRefs::Avail<&A::availReadAddon2>()}),
           GateMode::Hide),
      Gate({1143, kAddon5Off, kAddon5On}, WhenAvail({AddonRefs::Avail<&A::availReadAddon5>()}),
           GateMode::Hide),
      Gate({kSettingGroup, kAddonOnly}, WhenAvail({kSetAddon}), GateMode::Hide),
      Gate({kUpceanAddonLevelGroup, kUpceanAddonLevel},
           WhenAvail({AddonRefs::Avail<&A::availLevelAddon>()}), GateMode::Hide),
      // The add-on settings mean something only while a UPC/EAN reading is
      // on and, where the model offers them, an add-on is read.
      Gate({kSettingGroup, kAddonOnly, kUpceanAddonLevelGroup, kUpceanAddonLevel},
           [](const GateScope& g) {
             // Where availSetAddon is 0 the add-on radios do not count and a UPC/EAN reading is
             // enough. The radios are asked directly rather than through the record, so the result
             // follows what the page shows at that moment.
             return AnyUpceanRead(g.current) &&
                    (!g.passed.UpceanAddon.availSetAddon || g.controls.Checked(kAddon2On) ||
                     g.controls.Checked(kAddon5On));
           }),
      std::make_shared<AddonReadingsBinding>(),
      ReadingDefaults({{7, Field<&SETTINGS::Upcean, &UpceanValues::readUpcaEan13>()},
                       {8, Field<&SETTINGS::Upcean, &UpceanValues::readUpce>()},
                       {9, Field<&SETTINGS::Upcean, &UpceanValues::readEan8>()}})};
  // Collects the ids of the whole data block as the loop adds its controls, so that one gate can
  // cover them all.
  std::vector<int> dataIds = {kDataGroup, kNotes};
  for (int i = 0; i < 5; ++i) {
    // All five captions share one text and differ by the suffix, a blank and 1 to 5.
    b.push_back(SuffixCaption(kEntryGroups[i], 11691, " " + std::to_string(i + 1)));
    b.push_back(Combo(kEntryTypes[i], entries[i * 4], {11688, 10767, 10769, 10768}));
    dataIds.insert(dataIds.end(), {kEntryGroups[i], kEntryTypes[i]});
    for (int d = 0; d < 3; ++d) {
      // The extra 1 steps over the code type: for the second entry and its last digit, box 1430
      // goes with element 7.
      b.push_back(std::make_shared<DigitBoxBinding>(kEntryDigits[i][d], entries[i * 4 + 1 + d]));
      dataIds.push_back(kEntryDigits[i][d]);
    }
  }
  // The FieldRef is made by hand with a getter and a null setter, so it can only be read. The gate
  // looks for the value 1 itself, in the passed record.
  b.push_back(Gate(
      dataIds,
      WhenValue(
          FieldRef{[](const SETTINGS& s) -> int { return s.UpceanAddon.availDataAddon; }, nullptr},
          {1}, RecordChoice::Passed),
      GateMode::Hide));
  return b;
}

}  // namespace

// The icon is declared over the two add-on readings, the same pair whose radios
// AddonReadingsBinding watches to update it while the page is open.
const PageDeclaration& UpceanAddonPage() {
  static const PageDeclaration page{
      .id = PageId::UpceanAddon,
      .className = "CFrameUpceanAddon",
      .dialogId = 219,
      .treeTextId = 11261,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::Own,
      .icon = {{AddonRefs::Field<&UpceanAddonValues::readAddon2>(),
                AddonRefs::Field<&UpceanAddonValues::readAddon5>()}},
      .widthDu = 347,
      .heightDu = 250,
      .controls = UpceanAddonControls(),
      .bindings = UpceanAddonBindings(),
  };
  return page;
}

}  // namespace tarnel
