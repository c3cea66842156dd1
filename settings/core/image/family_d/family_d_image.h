#pragma once
// Family D's parameter image: its dispatcher plan and the cradle fields of a
// Bluetooth reader with a cradle, which writing prepares and reading derives.
#include "settings/core/image/image_family.h"

namespace tarnel {

const ImageFamily& FamilyDImage();

// Before writing (no change request; through the cradle the destination is
// the charger, the reader's link to it is SPP, the adapter speaks USB-HID
// for a keyboard reader, else USB-COM, and its strings carry the keyboard
// header and terminator, settled to what a read of them gives; directly,
// the reader's link is HID for a keyboard reader, else SPP).
void PrepareCradleFields(SETTINGS& s);
// After reading: whether the reader talks through its cradle and as what
// kind of device, from the adapter fields.
void DeriveCradleFields(SETTINGS& s);
// Whether the adapter's replacement strings carry the keyboard header and
// terminator (a reader that talks through its cradle), and puts them so,
// with the adapter's conversion switches and header search character as
// the charger then uses them.
bool CradleCarriesKeyboardForm(const SETTINGS& s);
void CarryKeyboardForms(SETTINGS& s);

}  // namespace tarnel
