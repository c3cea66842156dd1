// Option-bit page (a maintenance page): raw option bits and bytes for
// settings that have no page of their own. Option byte 1 is the eco mode
// of the illumination page.
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/hex_byte.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// The sixteen check boxes follow one rule: the element of bits that a box edits is its control id
// less 5003. The upper row, 5003 to 5010, holds elements 0 to 7 and the lower row, 5011 to 5018,
// holds 8 to 15. Box 5013, for example, is element 10 and sits in the third column of the lower
// row, at x 112 and y 31. The two boxes of a column share one caption text, so 19766 serves both
// element 2 and element 10, and only the row label to the left tells them apart.
const PageDeclaration& OptionBitsPage() {
  using V = OptionValues;
  // The controls table runs column by column, upper box then lower box, while the bindings run by
  // element number, so the two lists cannot be compared line by line; the id joins them. The six
  // byte boxes fill two rows of three. Box 5019 goes through the named ecoMode field, and the
  // others use bytes by index, from 1 in box 5020 to 5 in box 101. The last id breaks the run, so
  // an id cannot be computed from the index there. Adding a box needs an entry in both lists under
  // the same id.
  static const PageDeclaration page{
      .id = PageId::Option,
      .className = "CFrameOption",
      .dialogId = 106,
      .treeTextId = 11668,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{5025, ControlKind::GroupBox, 19760, 0, 0, 320, 50},
                   {5033, ControlKind::Static, 19762, 6, 14, 36, 8},
                   {5034, ControlKind::Static, 19763, 6, 32, 36, 8},
                   {5003, ControlKind::CheckBox, 19764, 44, 13, 32, 10},
                   {5011, ControlKind::CheckBox, 19764, 44, 31, 32, 10},
                   {5004, ControlKind::CheckBox, 19765, 78, 13, 32, 10},
                   {5012, ControlKind::CheckBox, 19765, 78, 31, 32, 10},
                   {5005, ControlKind::CheckBox, 19766, 112, 13, 32, 10},
                   {5013, ControlKind::CheckBox, 19766, 112, 31, 32, 10},
                   {5006, ControlKind::CheckBox, 19767, 146, 13, 32, 10},
                   {5014, ControlKind::CheckBox, 19767, 146, 31, 32, 10},
                   {5007, ControlKind::CheckBox, 19768, 180, 13, 32, 10},
                   {5015, ControlKind::CheckBox, 19768, 180, 31, 32, 10},
                   {5008, ControlKind::CheckBox, 19769, 214, 13, 32, 10},
                   {5016, ControlKind::CheckBox, 19769, 214, 31, 32, 10},
                   {5009, ControlKind::CheckBox, 19770, 248, 13, 32, 10},
                   {5017, ControlKind::CheckBox, 19770, 248, 31, 32, 10},
                   {5010, ControlKind::CheckBox, 19771, 282, 13, 32, 10},
                   {5018, ControlKind::CheckBox, 19771, 282, 31, 32, 10},
                   {5026, ControlKind::GroupBox, 19761, 0, 56, 320, 62},
                   {5027, ControlKind::Static, 19772, 8, 72, 50, 8},
                   {5019, ControlKind::NumberBox, 0, 62, 70, 24, 12, 2},
                   {5028, ControlKind::Static, 19773, 112, 72, 50, 8},
                   {5020, ControlKind::NumberBox, 0, 166, 70, 24, 12, 2},
                   {5029, ControlKind::Static, 19774, 216, 72, 50, 8},
                   {5021, ControlKind::NumberBox, 0, 270, 70, 24, 12, 2},
                   {5030, ControlKind::Static, 19775, 8, 94, 50, 8},
                   {5022, ControlKind::NumberBox, 0, 62, 92, 24, 12, 2},
                   {5031, ControlKind::Static, 19776, 112, 94, 50, 8},
                   {5023, ControlKind::NumberBox, 0, 166, 92, 24, 12, 2},
                   {5032, ControlKind::Static, 19777, 216, 94, 50, 8},
                   {101, ControlKind::NumberBox, 0, 270, 92, 24, 12, 2}},
      .bindings = {Check(5003, FieldAt<&SETTINGS::Option, &V::bits, 0>()),
                   Check(5004, FieldAt<&SETTINGS::Option, &V::bits, 1>()),
                   Check(5005, FieldAt<&SETTINGS::Option, &V::bits, 2>()),
                   Check(5006, FieldAt<&SETTINGS::Option, &V::bits, 3>()),
                   Check(5007, FieldAt<&SETTINGS::Option, &V::bits, 4>()),
                   Check(5008, FieldAt<&SETTINGS::Option, &V::bits, 5>()),
                   Check(5009, FieldAt<&SETTINGS::Option, &V::bits, 6>()),
                   Check(5010, FieldAt<&SETTINGS::Option, &V::bits, 7>()),
                   Check(5011, FieldAt<&SETTINGS::Option, &V::bits, 8>()),
                   Check(5012, FieldAt<&SETTINGS::Option, &V::bits, 9>()),
                   Check(5013, FieldAt<&SETTINGS::Option, &V::bits, 10>()),
                   Check(5014, FieldAt<&SETTINGS::Option, &V::bits, 11>()),
                   Check(5015, FieldAt<&SETTINGS::Option, &V::bits, 12>()),
                   Check(5016, FieldAt<&SETTINGS::Option, &V::bits, 13>()),
                   Check(5017, FieldAt<&SETTINGS::Option, &V::bits, 14>()),
                   Check(5018, FieldAt<&SETTINGS::Option, &V::bits, 15>()),
                   HexByteBox(5019, Field<&SETTINGS::Option, &V::ecoMode>()),
                   HexByteBox(5020, FieldAt<&SETTINGS::Option, &V::bytes, 1>()),
                   HexByteBox(5021, FieldAt<&SETTINGS::Option, &V::bytes, 2>()),
                   HexByteBox(5022, FieldAt<&SETTINGS::Option, &V::bytes, 3>()),
                   HexByteBox(5023, FieldAt<&SETTINGS::Option, &V::bytes, 4>()),
                   HexByteBox(101, FieldAt<&SETTINGS::Option, &V::bytes, 5>())},
      .keyboardFilter = false,
  };
  // The declaration has static storage: it is built on the first call and each later call returns
  // the same object. A caller may therefore keep the reference until the program ends, and no
  // settings value belongs in it.
  return page;
}

}  // namespace tarnel
