/*
 * Pairs family D's list of code-type names, fixed at compile time, with the accessor for its
 * profile, whose symbologies span points into that list instead of copying it.
 */
#pragma once
// Family D's profile: the widest image, ISBT 128 and the longest code-type
// tables. Families A and B start their symbology lists from this one.
#include <array>

#include "settings/core/family_profile.h"

namespace tarnel {

// A row's position is its code type, and the profile repeats some positions as plain numbers:
// isbtCodeType 20 is "ISBT 128" and ocrCodeType 21 is "OCR". Moving or inserting a row means
// changing those too. "OCR" stays last so that the first symbologiesNoOcr (21) rows are the list
// without it.
inline constexpr std::array<const char*, 22> kSymbologiesD = {"Any Code",
                                                              "QR",
                                                              "oLV",
                                                              "PDF417",
                                                              "DataMatrix",
                                                              "MaxiCode",
                                                              "Aztec",
                                                              "UPC-A/EAN-13",
                                                              "UPC-E",
                                                              "EAN-8",
                                                              "Code128",
                                                              "GS1-128",
                                                              "Codabar(NW-7)",
                                                              "Code39",
                                                              "Code32(PARAF)",
                                                              "Interleaved 2 of 5(ITF)",
                                                              "Standard 2 of 5(STF)",
                                                              "GS1 DataBar(RSS)",
                                                              "GS1 Composite",
                                                              "Code93",
                                                              "ISBT 128",
                                                              "OCR"};

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const FamilyProfile& FamilyDProfile();

}  // namespace tarnel
