/*
 * Assembles the ISBT 128 data structures into one array on first use and then hands out the same
 * array. The rows come in a fixed order: 39 standard ones from a literal table, 26 user-defined
 * ones generated by letter, and two special ones. The position of a row carries its number, so the
 * order of the literal table matters.
 */
#include "settings/core/vocab/isbt_structures.h"

#include <cstdio>

namespace tarnel {
namespace {

// The literal part of a standard row; its number is left out because Build derives it from the
// position. `third` is filled just for 035 to 038, which share "&" and "," and differ in that
// digit alone. In row 001 `second` is a list of character ranges, not a single character.
struct Row {
  const char* first;
  const char* second;
  const char* third;
  const char* comment;
};

// 001 to 039.
constexpr Row kStandard[39] = {
    {"=", "A-N,P-Z,1-9", "", "Donation Identification Number"},
    {"=", "%", "", "Blood Groups [ABO and RhD]"},
    {"=", "<", "", "Product Code"},
    {"=", ">", "", "Expiration Date"},
    {"&", ">", "", "Expiration Date and Time"},
    {"=", "*", "", "Collection Date"},
    {"&", "*", "", "Collection Date and Time"},
    {"=", "}", "", "Production Date"},
    {"&", "}", "", "Production Date and Time"},
    {"&", "(", "", "Special Testing: General"},
    {"=", "{", "", "Special Testing: Red Blood Cell Antigens"},
    {"=", "\\", "", "Special Testing : Red Blood Cell Antigens -- General"},
    {"&", "\\", "", "Special Testing : Red Blood Cell Antigens -- Finnish"},
    {"&", "{", "", "Special Testing: Platelet HLA and Platelet Specific Antigens"},
    {"=", "[", "", "Special Testing: HLA-A and -B Alleles"},
    {"=", "\"", "", "Special Testing : HLA - DRB1 Alleles"},
    {"=", ")", "", "Container Manufacturer and Catalog Number"},
    {"&", ")", "", "Container Lot Number"},
    {"=", ";", "", "Donor Identification Number"},
    {"=", "'", "", "Staff Member Identification Number"},
    {"=", "-", "", "Manufacturer and Catalog Number: Items Other Than Containers"},
    {"&", "-", "", "Lot Number: Items Other Than Containers"},
    {"=", "+", "", "Compound Message"},
    {"=", "#", "", "Patient Date of Birth"},
    {"&", "#", "", "Patient Identification Number"},
    {"=", "]", "", "Expiration Month and Year"},
    {"&", "\"", "", "Transfusion Transmitted Infection Marker"},
    {"=", "$", "", "Product Consignment"},
    {"&", "$", "", "Dimensions"},
    {"&", "%", "", "Red Cell Antigens with Test History"},
    {"=", "(", "", "Flexible Date and Time"},
    {"=", ",", "", "Product Divisions"},
    {"&", "+", "", "Processing Facility Information Code"},
    {"=", "/", "", "Processor Product Identification Code"},
    {"&", ",", "1", "MPHO Lot Number"},
    {"&", ",", "2", "MPHO Supplemental Identification Number"},
    {"&", ",", "3", "Global Registration Identifier for Donors"},
    {"&", ",", "4", "Single European Code (SEC)"},
    {"&", ":", "", "Global Registration Identifier for Donors"},
};

// Fills rows 0 to 66, so kIsbtStructureFlags must be at least 67. A new standard row would mean
// changing the loop limit and the offsets 39, 65 and 66 together.
std::array<IsbtStructure, kIsbtStructureFlags> Build() {
  std::array<IsbtStructure, kIsbtStructureFlags> rows;
  char number[8];
  for (int i = 0; i < 39; ++i) {
    // Index 0 becomes "001" and index 38 becomes "039". The buffer is overwritten on each pass, so
    // the row has to hold its own copy of the text.
    std::snprintf(number, sizeof number, "%03d", i + 1);
    const Row& r = kStandard[i];
    rows[i] = {number, r.first, r.second, r.third, r.comment};
  }
  // u = 0 fills row 39 with "U001" and "a"; u = 25 fills row 64 with "U026" and "z".
  for (int u = 0; u < 26; ++u) {
    std::snprintf(number, sizeof number, "U%03d", u + 1);
    rows[39 + u] = {number, "&", std::string(1, static_cast<char>('a' + u)), "",
                    "User Defined " + std::to_string(u + 1)};
  }
  rows[65] = {"S001", "&", ";", "",
              "Reserved Data Identifiers for a Nationally-Specified Donor Identification Number"};
  rows[66] = {"S002", "&", "!", "", "Confidential Unit Exclusion Status Data Structure"};
  return rows;
}

}  // namespace

const std::array<IsbtStructure, kIsbtStructureFlags>& IsbtStructures() {
  // Initialised once, even with several threads calling; the reference stays valid until the
  // program ends.
  static const std::array<IsbtStructure, kIsbtStructureFlags> rows = Build();
  return rows;
}

}  // namespace tarnel
