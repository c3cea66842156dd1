/*
 * Finds the settings page that belongs to a code type by scanning one fixed table of pairs.
 */
#include "settings/pages/symbology/symbology_page_of.h"

#include <utility>

#include "settings/core/vocab/symbology_list.h"

namespace tarnel {

PageId SymbologyPageOf(int codeType) {
  using P = PageId;
  static constexpr std::pair<int, PageId> kPages[] = {
      {kQr, P::QrCode},         {kOlv, P::oLV},
      {kPdf417, P::Pdf},        {kDataMatrix, P::DataMatrix},
      {kMaxiCode, P::MaxiCode}, {kAztec, P::Aztec},
      {kUpcaEan13, P::Upcean},  {kCode128, P::Code128},
      {kGs1_128, P::Ean128},    {kCodabar, P::Codabar},
      {kCode39, P::Code39},     {kItf, P::Interleaved},
      {kStf, P::Standard},      {kCode93, P::Code93},
      {kGs1DataBar, P::Rss},    {kGs1Composite, P::Composite},
      {kOcr, P::Ocr},
  };
  // The first match wins, so a code type listed twice would reach only its earlier page.
  for (const auto& [code, page] : kPages)
    if (code == codeType) return page;
  // Callers must expect None for a code type without a table entry.
  return P::None;
}

}  // namespace tarnel
