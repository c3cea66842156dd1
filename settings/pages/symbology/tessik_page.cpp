// Tessik (framed QR) page: reading, and the readable version range it shares
// with QR Code.
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/format_strip.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Describes the page as one constant object, built on the first call and returned by reference
// from then on. The controls list lays the page out, and the bindings tie the same ids to fields
// of SETTINGS. The radios edit the page's own read flag, but the two number boxes edit the version
// limits stored in the QrCode group, so a change made here also changes them for QR Code. The
// single gate, tied to availRead, covers every control except the note box.
const PageDeclaration& TessikPage() {
  constexpr auto kRead = Field<&SETTINGS::TessikCode, &TessikCodeValues::read>();
  constexpr int kGroup = 1434, kOff = 1432, kOn = 1433;
  // The boxes kMin and kMax are bound as a pair with the bounds 1 and 40, the lowest and highest
  // version QR Code defines.
  constexpr int kVersions = 1213, kMinLabel = 1214, kMaxLabel = 1215, kMin = 1015, kMax = 1016;
  // The static local is initialised once, so its address stays valid for callers that keep a
  // pointer to it.
  static const PageDeclaration page{
      .id = PageId::TessikCode,
      .className = "CFrameTessikCode",
      .dialogId = 300,
      .treeTextId = 11876,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .icon = {{kRead}},
      .widthDu = 345,
      .heightDu = 263,
      .controls = {{kGroup, ControlKind::GroupBox, 11875, 0, 0, 130, 34},
                   {kOff, ControlKind::Radio, 10221, 9, 10, 80, 10},
                   {kOn, ControlKind::Radio, 10222, 9, 21, 80, 10},
                   {kVersions, ControlKind::GroupBox, 11874, 136, 0, 204, 82},
                   {kMinLabel, ControlKind::Static, 10426, 144, 15, 160, 8},
                   {kMin, ControlKind::NumberBox, 0, 308, 13, 24, 12, 2},
                   {kMaxLabel, ControlKind::Static, 10427, 144, 30, 160, 8},
                   {kMax, ControlKind::NumberBox, 0, 308, 28, 24, 12, 2},
                   {ctl::kNoteStatic, ControlKind::Static, 11881, 144, 46, 190, 32},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({kOff, kOn}, kRead),
                   DigitPair({kMin, kMax, Field<&SETTINGS::QrCode, &QrCodeValues::minVersion>(),
                              Field<&SETTINGS::QrCode, &QrCodeValues::maxVersion>(), 1, 40}),
                   Gate({kGroup, kOff, kOn, kVersions, kMinLabel, kMaxLabel, kMin, kMax,
                         ctl::kNoteStatic},
                        WhenAvail({Avail<&SETTINGS::TessikCode, &TessikCodeAvail::availRead>()}),
                        GateMode::Hide),
                   // No other setting uses Tessik: switching it off is never refused.
                   Readings({{kOff, kOn, kNoCodeType, kRead}})},
  };
  return page;
}

}  // namespace tarnel
