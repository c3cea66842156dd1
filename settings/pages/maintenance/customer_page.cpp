// Customer maintenance page (TEC terminals): an action before the data is
// handled, its delay and separator, and a sound for a label read again.
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Describes the page purely as data: a control list with positions and text ids, and bindings that
// tie those controls to fields of the record's Tec part. Two radio pairs and two combos carry the
// four settings, and the combos get their rows from the fixed items given here. One gate on
// availMode covers all ten controls, so the page is available as a whole or not at all. A control
// added to the list must also be added to that gate.
const PageDeclaration& CustomerPage() {
  using V = TecValues;
  // Created on the first call; later calls return the same object. Group box 1425 has text id 0
  // because SoundWordCaption supplies its caption from text 11743. Both checks are AlwaysTrue, as
  // the radios and fixed lists leave no free text to refuse.
  static const PageDeclaration page{
      .id = PageId::Tec,
      .className = "CFrameTec",
      .dialogId = 285,
      .treeTextId = 11744,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1423, ControlKind::GroupBox, 11740, 0, 0, 200, 26},
                   {1006, ControlKind::Radio, 10221, 9, 11, 80, 10},
                   {1007, ControlKind::Radio, 10222, 100, 11, 80, 10},
                   {1424, ControlKind::GroupBox, 11741, 0, 30, 200, 30},
                   {1002, ControlKind::Combo, 0, 9, 42, 80, 12},
                   {1218, ControlKind::GroupBox, 11742, 0, 64, 200, 30},
                   {1003, ControlKind::Combo, 0, 9, 76, 80, 12},
                   {1425, ControlKind::GroupBox, 0, 0, 98, 260, 26},
                   {1008, ControlKind::Radio, 10221, 9, 109, 80, 10},
                   {1009, ControlKind::Radio, 10222, 100, 109, 80, 10}},
      .bindings = {Radios({1006, 1007}, Field<&SETTINGS::Tec, &V::beforeHandling>()),
                   Combo(1002, Field<&SETTINGS::Tec, &V::delay>(), {},
                         {.fixedItems = {"0", "10", "20", "50", "100", "500", "1000"}}),
                   Combo(1003, Field<&SETTINGS::Tec, &V::separator>(), {10145},
                         {.fixedItems = {"LF", ","}}),
                   Radios({1008, 1009}, Field<&SETTINGS::Tec, &V::sameLabelSound>()),
                   SoundWordCaption(1425, 11743),
                   Gate({1423, 1424, 1218, 1425, 1006, 1007, 1008, 1009, 1002, 1003},
                        WhenAvail({Avail<&SETTINGS::Tec, &TecAvail::availMode>()}))},
      .keyboardFilter = true,
  };
  return page;
}

}  // namespace tarnel
