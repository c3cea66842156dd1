// Front/rear reversal page: mirror-image codes, the automatic detection of
// reversed QR codes and, on models that offer it, a choice per symbology.
// On "MIRROR" models the two radios exchange their captions, and with them
// which one is refused while travel documents are read.
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/refusal.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/reading/reversal_rules.h"

namespace tarnel {

namespace {

// Read by both FlagCaption bindings, so the two radios change captions on the same flag. The
// RefuseChoice lambdas test Head.availMirror directly and have to stay in step with it.
constexpr auto kMirror = Avail<&SETTINGS::Head, &HeadAvail::availMirror>();
// The gate's form of the flag that Individual tests as a plain function. Both have to name the
// same field, or the combos could be shown on a model for which they are neither loaded nor
// stored.
constexpr auto kIndividual =
    Avail<&SETTINGS::FrReversal, &FrReversalAvail::availIndivisualFbinverse>();

bool Individual(const SETTINGS& s) { return s.FrReversal.availIndivisualFbinverse != 0; }

template <int I>
BindingPtr PerCode(int id) {
  // Both directions carry the condition: without the individual choice the combo is not filled
  // from the record, and the record's entry is not overwritten by a combo the user cannot see.
  return StoreIf(
      Individual,
      LoadIf(Individual,
             Combo(id, FieldAt<&SETTINGS::FrReversal, &FrReversalValues::individual, I>(),
                   {10454, 10455, 12024})));
}

}  // namespace

// The eight combos follow their ids: the array index is the id minus 1002, so 1005 goes with entry
// 3 and 1009 with entry 7. Radios 1045 and 1046 have text id 0 in the controls list because
// FlagCaption gives them their captions, from the same two texts in opposite order. The refusal
// lambdas likewise name opposite radios: 1046 then 1045 without the mirror flag, 1045 then 1046
// with it.
const PageDeclaration& FrontRearReversalPage() {
  // The automatic-reversal group is gated twice on the same flag, once in the default mode and
  // once with Hide, so a change to its ids or condition has to be made in both gates.
  static const PageDeclaration page{
      .id = PageId::FrReversal,
      .className = "CFrameFrReversal",
      .dialogId = 180,
      .treeTextId = 10514,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1139, ControlKind::GroupBox, 10453, 0, 0, 220, 38},
                   {1045, ControlKind::Radio, 0, 9, 11, 150, 10},
                   {1046, ControlKind::Radio, 0, 9, 23, 150, 10},
                   {1140, ControlKind::GroupBox, 12003, 0, 42, 220, 26},
                   {1047, ControlKind::Radio, 10034, 9, 53, 90, 10},
                   {1048, ControlKind::Radio, 10033, 110, 53, 90, 10},
                   {1484, ControlKind::GroupBox, 12023, 0, 72, 260, 120},
                   {1480, ControlKind::Static, 10763, 9, 86, 70, 8},
                   {1002, ControlKind::Combo, 0, 85, 84, 160, 12},
                   {60001, ControlKind::Static, 10765, 9, 99, 70, 8},
                   {1003, ControlKind::Combo, 0, 85, 97, 160, 12},
                   {60003, ControlKind::Static, 10764, 9, 112, 70, 8},
                   {1004, ControlKind::Combo, 0, 85, 110, 160, 12},
                   {60004, ControlKind::Static, 19779, 9, 125, 70, 8},
                   {1005, ControlKind::Combo, 0, 85, 123, 160, 12},
                   {60005, ControlKind::Static, 19780, 9, 138, 70, 8},
                   {1006, ControlKind::Combo, 0, 85, 136, 160, 12},
                   {1481, ControlKind::Static, 19781, 9, 151, 70, 8},
                   {1007, ControlKind::Combo, 0, 85, 149, 160, 12},
                   {1482, ControlKind::Static, 19782, 9, 164, 70, 8},
                   {1008, ControlKind::Combo, 0, 85, 162, 160, 12},
                   {1483, ControlKind::Static, 19783, 9, 177, 70, 8},
                   {1009, ControlKind::Combo, 0, 85, 175, 160, 12},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {Radios({1045, 1046}, Field<&SETTINGS::FrReversal, &FrReversalValues::mode>()),
           Radios({1047, 1048}, Field<&SETTINGS::FrReversal, &FrReversalValues::qrAutoReverse>()),
           PerCode<0>(1002), PerCode<1>(1003), PerCode<2>(1004), PerCode<3>(1005), PerCode<4>(1006),
           PerCode<5>(1007), PerCode<6>(1008), PerCode<7>(1009),
           FlagCaption(1045, kMirror, 10454, 10455), FlagCaption(1046, kMirror, 10455, 10454),
           RefuseChoice({[](const SETTINGS& s) { return s.Head.availMirror ? 1045 : 1046; },
                         [](const SETTINGS& s) { return s.Head.availMirror ? 1046 : 1045; },
                         reversal::TravelDocumentsRead, reversal::kTextRefused}),
           Gate({1139, 1045, 1046},
                WhenAvail({Avail<&SETTINGS::FrReversal, &FrReversalAvail::availRead>()})),
           Gate({1140, 1047, 1048},
                WhenAvail({Avail<&SETTINGS::FrReversal, &FrReversalAvail::availQrautoreverse>()})),
           Gate({1140, 1047, 1048},
                WhenAvail({Avail<&SETTINGS::FrReversal, &FrReversalAvail::availQrautoreverse>()}),
                GateMode::Hide),
           Gate({1484, 1480, 60001, 60003, 60004, 60005, 1481, 1482, 1483, 1002, 1003, 1004, 1005,
                 1006, 1007, 1008, 1009},
                WhenAvail({kIndividual}), GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
