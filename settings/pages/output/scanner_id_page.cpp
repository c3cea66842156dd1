// Scanner id page: whether the reader's id goes into every message after
// the header, above the message-layout strip.
#include "settings/pages/framework/bindings/format_strip.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& ScannerIdPage() {
  constexpr auto kOutput = Field<&SETTINGS::ScannerId, &ScannerIdValues::scanMode>();
  // The flag governs the group box and both radios together, and GateMode::Hide takes them out of
  // sight, so no empty frame is left.
  constexpr auto kScanMode = Avail<&SETTINGS::ScannerId, &ScannerIdAvail::availScanMode>();
  // One object serves the whole run, since CreatePage compares declaration addresses when it looks
  // for a page's class.
  static const PageDeclaration page = [&] {
    PageDeclaration p{
        .id = PageId::ScannerId,
        .className = "CFrameScannerId",
        .dialogId = 220,
        .treeTextId = 11462,
        .validate = CheckKind::AlwaysTrue,
        .checkDefault = CheckKind::AlwaysTrue,
        .widthDu = 335,
        .heightDu = 263,
        .controls = {{1240, ControlKind::GroupBox, 11279, 0, 0, 130, 34},
                     {1114, ControlKind::Radio, 10221, 9, 10, 100, 10},
                     {1115, ControlKind::Radio, 10222, 9, 21, 100, 10}},
        .bindings = {Radios({1114, 1115}, kOutput),
                     Gate({1240, 1114, 1115}, WhenAvail({kScanMode}), GateMode::Hide),
                     FormatStrip()},
    };
    // The group box takes 34 units from the top, so the strip at 40 leaves a gap of 6 below it.
    for (const ControlDecl& c : FormatStripControls(40)) p.controls.push_back(c);
    return p;
  }();
  return page;
}

}  // namespace tarnel
