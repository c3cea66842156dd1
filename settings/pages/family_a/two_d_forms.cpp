// Family A's QR Code and Data Matrix pages: the landed pages laid out for
// WP43 (the QR Code page's top groups by model elsewhere too), and the QR
// version note that never names Tessik (family A has none).
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/family_a/places_by_model.h"
#include "settings/pages/framework/bindings/gate.h"

namespace tarnel {

const PageDeclaration& QrCodePage();
const PageDeclaration& DataMatrixPage();
BindingPtr FamilyAQrGroups();

namespace {

constexpr int kQrVersionNote = 10561;

// WP43 has no SPQR group: Micro QR takes its corner, and the VEQA reading
// and key-match groups close up the left column.
constexpr family_a::Spot kQrWp43[] = {
    {1216, 0, 0},   {1217, 9, 10},  {1218, 9, 21},                   // Micro QR
    {1222, 0, 107}, {1223, 9, 117}, {1224, 9, 128}, {1225, 9, 139},  // VEQA
    {1240, 0, 157}, {1114, 9, 167}, {1115, 9, 178},                  // key match
};

bool Wp43(const GateScope& g) { return g.model.In(a_rule::kWp43Layout); }

bool QrWp43(const GateScope& g) { return Wp43(g) && g.passed.QrCode.availSpqr == 0; }

// WP43 reads the rectangle right under the square: the reading groups stand
// in the left column with the rectangle's sizes below them, the code-number
// groups and multiple reading in the right, the square sizes underneath.
constexpr family_a::Spot kDataMatrixWp43[] = {
    {1221, 0, 39},    {1047, 9, 49},    {1048, 9, 60},    // rectangle reading
    {1228, 0, 78},                                        // rectangle sizes
    {1141, 156, 51},  {1224, 165, 66},  {1226, 306, 64},  // rectangle code numbers
    {1225, 165, 81},  {1227, 306, 79},                    //
    {1271, 156, 102}, {1006, 165, 112}, {1007, 165, 123}, {1008, 165, 134},  // multiple
    {1272, 165, 146},                                                        //
    {1027, 0, 163},                                                          // square sizes
};

}  // namespace

const PageDeclaration& FamilyAQrCodePage() {
  static const PageDeclaration page = family_a::Form(
      QrCodePage(),
      {.bindings = {{{ctl::kNoteStatic}, nullptr}},
       .captions = {{ctl::kNoteStatic, kQrVersionNote}},
       .added = {family_a::PlacesWhile(QrCodePage(), QrWp43, kQrWp43), FamilyAQrGroups()}});
  return page;
}

const PageDeclaration& FamilyADataMatrixPage() {
  static const PageDeclaration page =
      family_a::Form(DataMatrixPage(),
                     {.added = {family_a::PlacesWhile(DataMatrixPage(), Wp43, kDataMatrixWp43)}});
  return page;
}

}  // namespace tarnel
