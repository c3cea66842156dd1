/*
 * Works out from the settings record whether a page's tree icon is shown as on. PageIconOn first
 * tries a switch for pages that need their own logic, mainly the interface pages, and then
 * searches the table from ReadingIcons, whose rows name the record fields to evaluate. A page
 * found in neither place gets no value, which is different from off.
 */
#include "settings/window/page_icons.h"

#include <vector>

#include "settings/pages/framework/field_ref.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/window/record_roles.h"

namespace tarnel {
namespace {

// Takes the group in SETTINGS and the member inside it as template arguments, so a wrong pairing
// of group and field fails to compile.
template <auto G, auto M>
constexpr FieldRef F() {
  return Field<G, M>();
}

struct IconRow {
  int page;
  IconRule rule;
};

// Pages whose icon is the sum of their reading values.
const std::vector<IconRow>& ReadingIcons() {
  // Built on the first call and kept, since PageIconOn may come here once for every page of a
  // tree.
  static const std::vector<IconRow> rows = {
      {5, {{F<&SETTINGS::QrCode, &QrCodeValues::readOff>()}, true}},
      {6, {{F<&SETTINGS::TessikCode, &TessikCodeValues::read>()}}},
      {7,
       {{F<&SETTINGS::oLV, &oLVValues::readSquare>(), F<&SETTINGS::oLV, &oLVValues::readRect>()}}},
      {8, {{F<&SETTINGS::Pdf, &PdfValues::read>(), F<&SETTINGS::Pdf, &PdfValues::readMicro>()}}},
      {9,
       {{F<&SETTINGS::DataMatrix, &DataMatrixValues::readSquare>(),
         F<&SETTINGS::DataMatrix, &DataMatrixValues::readRect>()}}},
      {10, {{F<&SETTINGS::MaxiCode, &MaxiCodeValues::read>()}}},
      {11,
       {{F<&SETTINGS::Aztec, &AztecValues::readFull>(),
         F<&SETTINGS::Aztec, &AztecValues::readCompact>(),
         F<&SETTINGS::Aztec, &AztecValues::readRunes>()}}},
      {12,
       {{F<&SETTINGS::Upcean, &UpceanValues::readUpcaEan13>(),
         F<&SETTINGS::Upcean, &UpceanValues::readUpce>(),
         F<&SETTINGS::Upcean, &UpceanValues::readEan8>()}}},
      {13,
       {{F<&SETTINGS::UpceanAddon, &UpceanAddonValues::readAddon2>(),
         F<&SETTINGS::UpceanAddon, &UpceanAddonValues::readAddon5>()}}},
      {14, {{F<&SETTINGS::Code128, &Code128Values::read>()}}},
      {15, {{F<&SETTINGS::Ean128, &Ean128Values::read>()}}},
      {16, {{F<&SETTINGS::ISBT128, &ISBT128Values::read>()}}},
      {17, {{F<&SETTINGS::Codabar, &CodabarValues::read>()}}},
      {18, {{F<&SETTINGS::Code39, &Code39Values::read>()}}},
      {19, {{F<&SETTINGS::Interleaved, &InterleavedValues::read>()}}},
      {20, {{F<&SETTINGS::Standard, &StandardValues::read>()}}},
      {21, {{F<&SETTINGS::Code93, &Code93Values::read>()}}},
      {23, {{F<&SETTINGS::Composite, &CompositeValues::read>()}}},
      {24,
       {{F<&SETTINGS::Ocr, &OcrValues::readIsbn>(), F<&SETTINGS::Ocr, &OcrValues::readT>(),
         F<&SETTINGS::Ocr, &OcrValues::passportRead>()}}},
      {54, {{F<&SETTINGS::Gtin, &GtinValues::convert>()}}},
  };
  return rows;
}

}  // namespace

std::optional<bool> PageIconOn(const SETTINGS& s, int page) {
  const bool cradle = roles::ViaCradle(s);
  const int kind = roles::InterfaceKind(s);
  const bool sub = roles::CradleSubMode(s) != 0;
  switch (page) {
    // With kind 0 over the cradle, sub-mode 0 turns page 1 off and page 4 on, and any other
    // sub-mode does the reverse. Without the cradle and with sub-mode 0, both are on.
    case 1:
      return kind == 0 && (!cradle || sub);
    case 2:
      return cradle ? (sub && kind == 1) : (kind == 1 && s.Head.availKey);
    case 3:
      return !sub && kind == 1;
    case 4:
      return !sub && kind == 0;
    case 77:
      return kind == 0;
    case 22: {
      const auto& r = s.Rss;
      // availRssDetail chooses which fields count. With groupStacked at 1 and the others at 0, the
      // icon is on while availRssDetail is 0 and off once it is set, because the group fields are
      // then ignored.
      int sum = r.availRssDetail
                    ? r.dataBar + r.stacked + r.limited + r.expanded + r.expandedStacked
                    : r.groupNonStacked + r.groupStacked;
      return sum != 0;
    }
    case 70:
      // Pages 70 to 72 compare the same value, so at most one of them is on; a value of 1 leaves
      // all three off.
      return roles::AdapterHostInterface(s) == 0;
    case 71:
      return roles::AdapterHostInterface(s) == 2;
    case 72:
      return roles::AdapterHostInterface(s) == 3;
  }
  for (const IconRow& row : ReadingIcons())
    if (row.page == page) return row.rule.IsOn(s);
  return std::nullopt;
}

}  // namespace tarnel
