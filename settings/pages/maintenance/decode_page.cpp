// Decode options page (a maintenance page): the reader's decoder tuning.
// Every control is shown only when the model lists it. The GS1 DataBar box
// stays hidden; it shows the number of the RSS margin option, which its
// check box then decides.
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

namespace {

using K = ControlKind;

// Builds the decoder tuning page from a control list and bindings, with small templates that
// shorten the references to the record's Decode part. D and DAt name values, while DecodeKey and
// KeyAt name the avail flags that say what the model offers. Shown turns such flags into
// visibility, and Late adds the rule that an option without its flag is neither loaded nor stored.
// DecodePage joins them by control id, so a new option needs a control row, a value binding and a
// Shown entry.
template <auto M>
constexpr FieldRef D() {
  return Field<&SETTINGS::Decode, M>();
}
// For one element of an array field. The index is a template argument and so fixed at compile
// time; this page uses 0 to 5 of typeLevel and 0 to 11 of barcodeOption.
template <auto M, int I>
constexpr FieldRef DAt() {
  return FieldAt<&SETTINGS::Decode, M, I>();
}
// The counterpart of D for avail flags. It yields a reference to the flag and not its value, so
// the gates can look the flag up in whichever record they are given.
template <auto M>
constexpr AvailRef DecodeKey() {
  return Avail<&SETTINGS::Decode, M>();
}
// The option flags are split over three arrays while the values lie in one: barcodeOption 0 to 3
// go with availDecop, 4 to 7 with availDecop2 and 8 to 11 with availDecop3. Option 6, check box
// 1027, is thus shown by availDecop2 element 2.
template <auto M, int I>
constexpr AvailRef KeyAt() {
  return AvailAt<&SETTINGS::Decode, M, I>();
}

// Hides the controls unless at least one of the keys is available. A single control passes its own
// key; a group box that frames several options passes the keys of all of them, so that the frame
// goes only when its last option goes. Box 1269, for example, lists five keys for its five check
// boxes. An option added to such a box needs its key in the box's list too, or the option could
// appear without its frame.
BindingPtr Shown(std::vector<int> ids, std::vector<AvailRef> anyOf) {
  return Gate(std::move(ids), WhenAvail(std::move(anyOf)), GateMode::Hide);
}

// One of the late options: loaded, stored and shown only with its own key.
template <auto M, auto KeyM>
BindingPtr Late(int id) {
  // KeyM is a template argument, so the lambda can use it without a capture and still be a
  // constexpr RecordTest. The same test guards both directions: with availMarkerlevel at 0, check
  // box 1479 is not filled from the record, and its state is not written over markerLevel either.
  // Visibility is not handled here, so each Late option also needs a Shown entry with the same
  // key. The plain Check bindings on this page have no such guard and depend on their flags for
  // display only.
  constexpr RecordTest on = [](const SETTINGS& s) { return s.Decode.*KeyM != 0; };
  return StoreIf(on, LoadIf(on, Check(id, D<M>())));
}

// Tests the same flag that shows boxes 1240 and 1037. It limits the check of the level alone: a
// value outside 1 to 9 in a hidden box must not hold up the page, because the user could neither
// see nor correct it.
bool LevelShown(const SETTINGS& s) { return s.Decode.availDcdlevel != 0; }
// Gives the margin level combo the treatment that Late gives its options; Late itself cannot be
// used because it builds a check box. The Shown entry for 1477 and 1002 tests the same flag, so
// the combo is loaded and stored exactly when it is offered.
bool ItfLevelOn(const SETTINGS& s) { return s.Decode.availItfmgnlv != 0; }

}  // namespace

// The bindings come in three runs: values first, then captions and notes, then visibility. Element
// 5 of typeLevel is bound twice, to number box 1020 and after it to check box 1024; keep that
// order, since the check box is meant to have the last word. The first gate hides 1020 with Never,
// whatever the model offers. Control ids have meaning within one page only: 1037 is the decode
// level here but the CTS time on the RS-232C page.
const PageDeclaration& DecodePage() {
  // Built on the first call and reused. Group boxes 1268 and 1269 have text id 0 because
  // SuffixCaption builds their captions from text 11060, the one box 1267 uses, with "2" or "3"
  // added. The three reading mode radios share one field but not one key: 1006 and 1007 appear
  // with availMetering, while 1008 needs availMeterringmode3. Check box 1035 stands with options 8
  // to 11 on the form, yet it is bound to the separate field qrFp1 and shown by element 4 of
  // availDecop3.
  static const PageDeclaration page{
      .id = PageId::Decode,
      .className = "CFrameDecode",
      .dialogId = 187,
      .treeTextId = 10615,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 330,
      .controls = {{1240, K::GroupBox, 11837, 0, 0, 78, 26},
                   {1037, K::NumberBox, 0, 9, 10, 24, 12, 1},
                   {1234, K::GroupBox, 10114, 82, 0, 78, 26},
                   {1015, K::NumberBox, 0, 91, 10, 24, 12, 2},
                   {1235, K::GroupBox, 10552, 164, 0, 78, 26},
                   {1016, K::NumberBox, 0, 173, 10, 24, 12, 2},
                   {1236, K::GroupBox, 10508, 246, 0, 78, 26},
                   {1017, K::NumberBox, 0, 255, 10, 24, 12, 2},
                   {1237, K::GroupBox, 10509, 0, 28, 78, 26},
                   {1018, K::NumberBox, 0, 9, 38, 24, 12, 2},
                   {1238, K::GroupBox, 11705, 82, 28, 78, 26},
                   {1019, K::NumberBox, 0, 91, 38, 24, 12, 2},
                   {1239, K::GroupBox, 11738, 164, 28, 78, 26},
                   {1034, K::NumberBox, 0, 173, 38, 24, 12},
                   {1228, K::GroupBox, 11645, 246, 28, 78, 26},
                   {1020, K::NumberBox, 0, 255, 38, 24, 12, 2},
                   {1229, K::GroupBox, 11737, 0, 56, 160, 26},
                   {1033, K::NumberBox, 0, 9, 66, 24, 12},
                   {1465, K::GroupBox, 11997, 164, 56, 160, 26},
                   {1038, K::NumberBox, 0, 173, 66, 24, 12, 2},
                   {1267, K::GroupBox, 11060, 0, 84, 160, 74},
                   {1024, K::CheckBox, 11055, 9, 95, 148, 10},
                   {1014, K::CheckBox, 11056, 9, 107, 148, 10},
                   {1021, K::CheckBox, 11057, 9, 119, 148, 10},
                   {1022, K::CheckBox, 11058, 9, 131, 148, 10},
                   {1023, K::CheckBox, 11059, 9, 143, 148, 10},
                   {1268, K::GroupBox, 0, 164, 84, 160, 62},
                   {1025, K::CheckBox, 11694, 173, 95, 148, 10},
                   {1026, K::CheckBox, 11695, 173, 107, 148, 10},
                   {1027, K::CheckBox, 11696, 173, 119, 148, 10},
                   {1028, K::CheckBox, 11697, 173, 131, 148, 10},
                   {1269, K::GroupBox, 0, 0, 160, 160, 74},
                   {1029, K::CheckBox, 11729, 9, 171, 148, 10},
                   {1030, K::CheckBox, 11730, 9, 183, 148, 10},
                   {1031, K::CheckBox, 11821, 9, 195, 148, 10},
                   {1032, K::CheckBox, 11732, 9, 207, 148, 10},
                   {1035, K::CheckBox, 11784, 9, 219, 148, 10},
                   {1432, K::GroupBox, 11840, 164, 148, 160, 50},
                   {1006, K::Radio, 11841, 173, 159, 148, 10},
                   {1007, K::Radio, 11842, 173, 171, 148, 10},
                   {1008, K::Radio, 12034, 173, 183, 148, 10},
                   {1184, K::GroupBox, 11871, 164, 202, 160, 26},
                   {1108, K::CheckBox, 11872, 173, 213, 148, 10},
                   {1485, K::GroupBox, 19778, 0, 236, 324, 78},
                   {1473, K::CheckBox, 12026, 9, 247, 150, 10},
                   {1474, K::CheckBox, 12027, 9, 259, 150, 10},
                   {1475, K::CheckBox, 12028, 9, 271, 150, 10},
                   {1476, K::CheckBox, 12029, 9, 283, 150, 10},
                   {1479, K::CheckBox, 12031, 173, 247, 148, 10},
                   {1480, K::CheckBox, 12032, 173, 259, 148, 10},
                   {1481, K::CheckBox, 12033, 173, 271, 148, 10},
                   {1477, K::Static, 12030, 9, 298, 44, 8},
                   {1002, K::Combo, 0, 56, 296, 170, 12},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 316, 330, 12}},
      // Checked in this order; the decode level only while the model shows it.
      .bindings = {ValidateIf(LevelShown, Number(1037, D<&DecodeValues::level>(), 1, 9)),
                   ZeroShowsDefault(1037, D<&DecodeValues::level>()),
                   Number(1015, DAt<&DecodeValues::typeLevel, 0>(), 0, 15),
                   Number(1016, DAt<&DecodeValues::typeLevel, 1>(), 0, 15),
                   Number(1017, DAt<&DecodeValues::typeLevel, 2>(), 0, 15),
                   Number(1018, DAt<&DecodeValues::typeLevel, 3>(), 0, 15),
                   Number(1019, DAt<&DecodeValues::typeLevel, 4>(), 0, 15),
                   Number(1020, DAt<&DecodeValues::typeLevel, 5>(), 0, 15),
                   Number(1034, D<&DecodeValues::peaks>(), 0, 15),
                   Number(1033, D<&DecodeValues::barcodeDecodeCount>(), 0, 15),
                   Number(1038, D<&DecodeValues::codabarMargin>(), 0, 10),
                   Check(1024, DAt<&DecodeValues::typeLevel, 5>()),
                   Check(1014, DAt<&DecodeValues::barcodeOption, 0>()),
                   Check(1021, DAt<&DecodeValues::barcodeOption, 1>()),
                   Check(1022, DAt<&DecodeValues::barcodeOption, 2>()),
                   Check(1023, DAt<&DecodeValues::barcodeOption, 3>()),
                   Check(1025, DAt<&DecodeValues::barcodeOption, 4>()),
                   Check(1026, DAt<&DecodeValues::barcodeOption, 5>()),
                   Check(1027, DAt<&DecodeValues::barcodeOption, 6>()),
                   Check(1028, DAt<&DecodeValues::barcodeOption, 7>()),
                   Check(1029, DAt<&DecodeValues::barcodeOption, 8>()),
                   Check(1030, DAt<&DecodeValues::barcodeOption, 9>()),
                   Check(1031, DAt<&DecodeValues::barcodeOption, 10>()),
                   Check(1032, DAt<&DecodeValues::barcodeOption, 11>()),
                   Check(1035, D<&DecodeValues::qrFp1>()),
                   Radios({1006, 1007, 1008}, D<&DecodeValues::readingMode>()),
                   Check(1108, D<&DecodeValues::smallMargin>()),
                   Late<&DecodeValues::c39CheckTightSp, &DecodeAvail::availC39checktightsp>(1473),
                   Late<&DecodeValues::barDecForMirror, &DecodeAvail::availBardecformirror>(1474),
                   Late<&DecodeValues::gdBarLess, &DecodeAvail::availFlggdbarless>(1475),
                   Late<&DecodeValues::ghostWen, &DecodeAvail::availGhostwen>(1476),
                   StoreIf(
                       ItfLevelOn,
                       LoadIf(ItfLevelOn,
                              Combo(1002, D<&DecodeValues::itfMarginLevel>(), {},
                                    {.fixedItems = {"0:7mod,CheckEnabled", "1:4mod,CheckEnabled",
                                                    "2:5mod,CheckEnabled", "3:6mld,CheckEnabled",
                                                    "9:7mod,CheckDisabled",
                                                    "Other(4-8, 9-15):7mod,CheckEnabled"}}))),
                   Late<&DecodeValues::markerLevel, &DecodeAvail::availMarkerlevel>(1479),
                   Late<&DecodeValues::addonGapNoCheck, &DecodeAvail::availAddonGapNochk>(1480),
                   Late<&DecodeValues::newLabeling, &DecodeAvail::availNewlabeling>(1481),
                   SuffixCaption(1268, 11060, "2"),
                   SuffixCaption(1269, 11060, "3"),
                   LoadNote(D<&DecodeValues::readingMode>(), {0}, 11843),
                   Note(1006, 0),
                   Note(1007, 11843),
                   CheckNote(1108, 11873, 0),
                   FocusNote(1037, 11838),
                   FocusNote(1038, 0),
                   Gate({1228, 1020}, Never(), GateMode::Hide),
                   Shown({1240, 1037}, {DecodeKey<&DecodeAvail::availDcdlevel>()}),
                   Shown({1234, 1015}, {DecodeKey<&DecodeAvail::availBarcode>()}),
                   Shown({1235, 1016}, {DecodeKey<&DecodeAvail::availQr>()}),
                   Shown({1236, 1017}, {DecodeKey<&DecodeAvail::availPdf>()}),
                   Shown({1237, 1018}, {DecodeKey<&DecodeAvail::availDatamatrix>()}),
                   Shown({1238, 1019}, {DecodeKey<&DecodeAvail::availMaxicode>()}),
                   Shown({1267, 1024}, {DecodeKey<&DecodeAvail::availRss>()}),
                   Shown({1239, 1034}, {DecodeKey<&DecodeAvail::availPeaks>()}),
                   Shown({1014}, {KeyAt<&DecodeAvail::availDecop, 0>()}),
                   Shown({1021}, {KeyAt<&DecodeAvail::availDecop, 1>()}),
                   Shown({1022}, {KeyAt<&DecodeAvail::availDecop, 2>()}),
                   Shown({1023}, {KeyAt<&DecodeAvail::availDecop, 3>()}),
                   Shown({1025}, {KeyAt<&DecodeAvail::availDecop2, 0>()}),
                   Shown({1026}, {KeyAt<&DecodeAvail::availDecop2, 1>()}),
                   Shown({1027}, {KeyAt<&DecodeAvail::availDecop2, 2>()}),
                   Shown({1028}, {KeyAt<&DecodeAvail::availDecop2, 3>()}),
                   Shown({1268}, {KeyAt<&DecodeAvail::availDecop2, 0>(),
                                  KeyAt<&DecodeAvail::availDecop2, 1>(),
                                  KeyAt<&DecodeAvail::availDecop2, 2>(),
                                  KeyAt<&DecodeAvail::availDecop2, 3>()}),
                   Shown({1029}, {KeyAt<&DecodeAvail::availDecop3, 0>()}),
                   Shown({1030}, {KeyAt<&DecodeAvail::availDecop3, 1>()}),
                   Shown({1031}, {KeyAt<&DecodeAvail::availDecop3, 2>()}),
                   Shown({1032}, {KeyAt<&DecodeAvail::availDecop3, 3>()}),
                   Shown({1035}, {KeyAt<&DecodeAvail::availDecop3, 4>()}),
                   Shown({1269}, {KeyAt<&DecodeAvail::availDecop3, 0>(),
                                  KeyAt<&DecodeAvail::availDecop3, 1>(),
                                  KeyAt<&DecodeAvail::availDecop3, 2>(),
                                  KeyAt<&DecodeAvail::availDecop3, 3>(),
                                  KeyAt<&DecodeAvail::availDecop3, 4>()}),
                   Shown({1229, 1033}, {DecodeKey<&DecodeAvail::availTrybar>()}),
                   Shown({1432, 1006, 1007}, {DecodeKey<&DecodeAvail::availMetering>()}),
                   Shown({1184, 1108}, {DecodeKey<&DecodeAvail::availEanMargin>()}),
                   Shown({1465, 1038}, {DecodeKey<&DecodeAvail::availNw7Margin>()}),
                   Shown({1008}, {DecodeKey<&DecodeAvail::availMeterringmode3>()}),
                   Shown({1473}, {DecodeKey<&DecodeAvail::availC39checktightsp>()}),
                   Shown({1474}, {DecodeKey<&DecodeAvail::availBardecformirror>()}),
                   Shown({1475}, {DecodeKey<&DecodeAvail::availFlggdbarless>()}),
                   Shown({1476}, {DecodeKey<&DecodeAvail::availGhostwen>()}),
                   Shown({1477, 1002}, {DecodeKey<&DecodeAvail::availItfmgnlv>()}),
                   Shown({1479}, {DecodeKey<&DecodeAvail::availMarkerlevel>()}),
                   Shown({1480}, {DecodeKey<&DecodeAvail::availAddonGapNochk>()}),
                   Shown({1481}, {DecodeKey<&DecodeAvail::availNewlabeling>()}),
                   Shown({1485}, {DecodeKey<&DecodeAvail::availC39checktightsp>(),
                                  DecodeKey<&DecodeAvail::availBardecformirror>(),
                                  DecodeKey<&DecodeAvail::availFlggdbarless>(),
                                  DecodeKey<&DecodeAvail::availGhostwen>(),
                                  DecodeKey<&DecodeAvail::availItfmgnlv>(),
                                  DecodeKey<&DecodeAvail::availMarkerlevel>(),
                                  DecodeKey<&DecodeAvail::availAddonGapNochk>(),
                                  DecodeKey<&DecodeAvail::availNewlabeling>()})},
  };
  return page;
}

}  // namespace tarnel
