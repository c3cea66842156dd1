// Decoder page, family A: the shared decoder page without the third
// reading mode, the margin groups and the late options, with its own
// decode level box, PosCode value, a fourth option group and the texts of
// family A. Options 16 and 18 keep the keys and captions the models give
// them, though one of the two pairs may be swapped.
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"

namespace tarnel {

// The shared decoder page that Delta below is applied to. The delta names that page's controls and
// texts by number, so renumbering a control there also means changing dropControls, dropTexts and
// captions here.
const PageDeclaration& DecodePage();

namespace {

using K = ControlKind;
namespace a = ids::a;

// An availability flag of one of the five late options. These flags live in DecodeA, while the
// page's other flags are read from Decode.
template <auto M>
constexpr AvailRef LateKey() {
  return Avail<&SETTINGS::DecodeA, M>();
}
template <int I>
constexpr FieldRef Later() {
  return FieldAt<&SETTINGS::DecodeA, &DecodeAValues::laterOption, I>();
}

BindingPtr DecodeShown(std::vector<int> ids, std::vector<AvailRef> anyOf) {
  return Gate(std::move(ids), WhenAvail(std::move(anyOf)), GateMode::Hide);
}

// The same flag that shows 1240 and kDecodeLevel. As the condition of ValidateIf it keeps the
// range 1 to 9 from being enforced on a box the model does not show.
bool DecodeLevelShown(const SETTINGS& s) { return s.Decode.availDcdlevel != 0; }

constexpr int kDecodeLevel = 1035, kFp1 = 1036, kDecodeReadingGroup = 1463, kFourthGroup = 1270;
// Walked in step with lateTexts and lateKeys in Delta, so the three lists need the same length.
constexpr int kLateIds[] = {1037, 1040, 1041, 1042, 1043};

family_a::PageDelta Delta() {
  constexpr auto kLevelField = Field<&SETTINGS::Decode, &DecodeValues::level>();
  constexpr auto kMode = Field<&SETTINGS::Decode, &DecodeValues::readingMode>();
  const AvailRef lateKeys[] = {
      LateKey<&DecodeAAvail::availWidebar>(), LateKey<&DecodeAAvail::availQrpixless>(),
      LateKey<&DecodeAAvail::availLightAuto2>(), LateKey<&DecodeAAvail::availFpdetectAuto>(),
      LateKey<&DecodeAAvail::availLcdmode2>()};
  // 1035, 1019 and 1037 are dropped from the shared page and then used again for new controls, so
  // the drops must reach the shared controls and not the added ones.
  family_a::PageDelta d{
      // The shared level box and QR option change numbers; 1019 holds
      // family A's own PosCode value.
      .dropControls = {1037, 1035, 1019, 1432, 1008, 1184, 1108, 1465, 1038, 1485, 1473, 1474, 1475,
                       1476, 1477, 1002, 1479, 1480, 1481},
      .dropTexts = {11843, 11838},
      .captions = {{1240, a::kDecodeLevel},
                   {1031, a::kPosClassicRead},
                   {1006, a::kGeneralMode},
                   {1007, a::kGlossyMode}},
      .addControls = {{kDecodeLevel, K::NumberBox, 0, 9, 10, 24, 12, 1},
                      {1019, K::NumberBox, 0, 91, 38, 24, 12, 2},
                      {kFp1, K::CheckBox, a::kQrFp1, 9, 219, 148, 10},
                      {kDecodeReadingGroup, K::GroupBox, a::kReadingMode, 164, 148, 160, 38},
                      {kFourthGroup, K::GroupBox, 0, 164, 190, 160, 70}},
      .firstBindings = {ValidateIf(DecodeLevelShown, Number(kDecodeLevel, kLevelField, 1, 9))},
      .added = {
          Number(1019, Field<&SETTINGS::DecodeA, &DecodeAValues::posCode>(), 0, 15),
          Check(kFp1, Later<0>()), Radios({1006, 1007}, kMode),
          SuffixCaption(kFourthGroup, 11060, "4"), FocusNote(kDecodeLevel, a::kDecodeLevelNote),
          Note(1007, a::kGlossyNote), LoadNote(kMode, {0}, a::kGlossyNote),
          DecodeShown({1240, kDecodeLevel},
                      {Avail<&SETTINGS::Decode, &DecodeAvail::availDcdlevel>()}),
          DecodeShown({1238, 1019}, {Avail<&SETTINGS::Decode, &DecodeAvail::availMaxicode>()}),
          DecodeShown({kFp1}, {AvailAt<&SETTINGS::Decode, &DecodeAvail::availDecop3, 4>()}),
          DecodeShown({kDecodeReadingGroup, 1006, 1007},
                      {Avail<&SETTINGS::Decode, &DecodeAvail::availMetering>()}),
          DecodeShown({kFourthGroup}, {std::begin(lateKeys), std::end(lateKeys)})}};
  const int lateTexts[] = {a::kWideBar, a::kQrPixless, a::kLcdMode2, a::kFpDetectAuto,
                           a::kLightAuto2};
  for (int i = 0; i < 5; ++i) {
    // Rows are 12 units apart: the first box stands at 201 and the fifth at 249, ending at 259,
    // just inside the fourth group, which runs from 190 to 260. A sixth row would need a taller
    // group.
    d.addControls.push_back({kLateIds[i], K::CheckBox, lateTexts[i], 173, 201 + 12 * i, 148, 10});
    d.added.push_back(DecodeShown({kLateIds[i]}, {lateKeys[i]}));
  }
  // Written out by hand because the slot is a template argument, which the loop variable i cannot
  // supply.
  d.added.insert(d.added.end(),
                 {Check(1037, Later<1>()), Check(1040, Later<2>()), Check(1041, Later<3>()),
                  Check(1042, Later<4>()), Check(1043, Later<5>())});
  return d;
}

}  // namespace

const PageDeclaration& FamilyADecodePage() {
  // Built on the first call and kept for the whole run, since the page set stores the address of
  // the returned page.
  static const PageDeclaration page = family_a::Form(DecodePage(), Delta());
  return page;
}

}  // namespace tarnel
