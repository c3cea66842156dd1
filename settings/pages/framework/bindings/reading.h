#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// The code type of a symbology no other setting can use: its "Disabled" is
// never refused and its default never checked.
inline constexpr int kNoCodeType = -1;

// A reading on/off pair of a symbology page.
struct ReadingRule {
  int disabledId, enabledId;
  int codeType;
  FieldRef reading;
  int offValue = 0;       // the value meaning "not read"
  int alsoCodeType = -1;  // a code type the reading also feeds (checked second)
};

// "Disabled" is refused while another setting uses the code type; the page
// icon follows whether any reading of the page is on. Default is refused
// when the model default would switch off a reading still in use. Linear
// symbologies commit the page on "Enabled" (the 2 of 5 minimums are
// re-checked with the new count of read codes).
BindingPtr Readings(std::vector<ReadingRule> rules, bool commitOnEnable = false);

// One variant (shape, size class) of a symbology read in several variants.
struct SiblingReading {
  int disabledId, enabledId;
  FieldRef reading;
  // A variant the model does not offer counts as off (null: always offered).
  AvailRef offered = nullptr;
};

// Variants of one code type: "Disabled" is refused only while every other
// variant counts as off (its "Disabled" selected, or not offered) and the
// code type is used elsewhere; the icon goes off with the last variant. With
// checksDefault, Default is refused when the model default reads no variant
// and the code type is used elsewhere. With commitOnEnable, "Enabled"
// commits the page (a linear symbology). A code type of -1 refuses nothing.
BindingPtr SiblingReadings(int codeType, std::vector<SiblingReading> variants, bool checksDefault,
                           bool commitOnEnable = false);

// A check box that makes a code type readable (a conversion): clearing it is
// refused while the code type is used elsewhere, and so is a Default whose
// model default is clear.
BindingPtr ReadingCheck(int checkId, int codeType, FieldRef field);

// The default check of readings edited on another page: Default is refused
// when a reading whose model default is off is used elsewhere.
struct ReadingDefault {
  int codeType;
  FieldRef reading;
};
BindingPtr ReadingDefaults(std::vector<ReadingDefault> readings);

}  // namespace tarnel
