// The cradle fields of a family-D Bluetooth reader with a cradle: the image
// carries the adapter's fields, the pages show the way through the cradle.
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/image/keyboard_form_rows.h"

namespace tarnel {
namespace {

bool HasCradle(const SETTINGS& s) {
  return s.Head.interfaceType == 2 && s.Head.attachedCradle != 0;
}

// Through the cradle the charger sends the keyboard header (which 0) or
// terminator (1) in the adapter's string bytes, which the adapter's own step
// writes again after the header and terminator step: the adapter's string
// carries the bytes of the keyboard form's copy, up to the first 0xFF as a
// read gives them back.
void CarryKeyboardForm(SETTINGS& s, int which) {
  uint8_t bytes[4];
  CradleBytesOfKeyboardForm(KeyboardFormOf(s, which), bytes);
  CHAR_CELL* adapter = which == 0 ? s.UoHeadTerm.headerChars : s.UoHeadTerm.terminatorChars;
  ClearCells(adapter, 4, kCellEnd);
  for (int i = 0; i < 4 && bytes[i] != 0xFF; ++i) CellFromByte(adapter[i], bytes[i]);
}

}  // namespace

void PrepareCradleFields(SETTINGS& s) {
  if (!HasCradle(s)) return;
  s.Bluetooth.settingsChange = 0;
  if (s.Head.viaCradle) {
    s.Bluetooth.connectionDevice = 0;
    // The reader's own link is to its charger, whatever the charger is to
    // the host: serial, not the service a direct item left in the record.
    s.Bluetooth.service = 0;
    Uo41HostInterface(s) = s.Bluetooth.profile == 1 ? 3 : 2;
  } else {
    // Directly, the reader's own link is what it is to the host: HID for a
    // keyboard, SPP for an application (the SDK).
    s.Bluetooth.service = s.Bluetooth.profile == 1 ? 1 : 0;
  }
  // With the charger as the destination a read takes the keyboard form
  // from the charger's bytes alone.
  if (s.Bluetooth.connectionDevice == 0)
    for (int which : {0, 1}) SettleKeyboardFormForCradle(s, which);
  if (CradleCarriesKeyboardForm(s)) CarryKeyboardForms(s);
}

bool CradleCarriesKeyboardForm(const SETTINGS& s) {
  return HasCradle(s) && (s.Head.viaCradle || s.Bluetooth.connectionDevice == 0) &&
         s.Head.availUo != 0;
}

void CarryKeyboardForms(SETTINGS& s) {
  for (int which : {0, 1}) CarryKeyboardForm(s, which);
  // The charger converts the header and terminator where the reader talks
  // as a keyboard, with no header character to search for.
  const int convert = s.Bluetooth.profile == 1 ? 1 : 0;
  if (convert) ClearCells(&s.UoHeadTerm.headerLead, 1, kCellEmpty);
  s.UoHeadTerm.headerOn = s.UoHeadTerm.terminatorOn = convert;
}

void DeriveCradleFields(SETTINGS& s) {
  if (!HasCradle(s)) return;
  if (s.Bluetooth.connectionDevice == 0) {
    s.Head.viaCradle = 1;
    s.Bluetooth.profile = Uo41HostInterface(s) == 3 ? 1 : 0;
  } else {
    s.Head.viaCradle = 0;
    s.Bluetooth.profile = s.Bluetooth.service == 1 ? 1 : 0;
  }
}

}  // namespace tarnel
