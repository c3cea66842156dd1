#pragma once
// Switching a symbology's reading on because another setting uses it (a
// multi-line reading line, a multiple-code reading code, a magic-key
// switching code, the data comparison preset). One service; each page
// passes its own options.
#include <vector>

#include "settings/core/record/settings_record.h"

namespace tarnel {

struct ReadingSwitchOptions {
  // How a symbology with several reading switches is switched on.
  enum class Rule {
    EachOff,     // every offered switch that is off goes on
    WhenAllOff,  // only when all are off; then every offered switch goes on
  };
  Rule rule = Rule::EachOff;
  // The code types that act; the others change nothing.
  std::vector<int> codes;
  // Tree icons of the symbology pages are set where a switch went on.
  bool setsIcons = true;
  // Code 7 stands for the whole UPC/EAN family, whose icon is set in any case.
  bool upcEanFamily = false;
  bool microQr = true;          // Micro QR goes on with QR
  bool aztecRunes = true;       // Aztec runes go on with the other Aztec forms
  bool rssByDetailFlag = true;  // the model's detail flag picks the DataBar switches
};

// The pages' variants.
ReadingSwitchOptions MultiLineReadingSwitch();
ReadingSwitchOptions MultipleCodeReadingSwitch();
ReadingSwitchOptions MagicKeyReadingSwitch();
ReadingSwitchOptions DataComparisonReadingSwitch();

// Switches the code type's reading on in `current`; returns the symbology
// pages whose tree icon goes on, each by the code type it is the page of
// (UPC-A/EAN-13 for the UPC/EAN page, Code 39 for Code 32; none without
// setsIcons).
std::vector<int> SwitchCodeReadingOn(SETTINGS& current, int codeType,
                                     const ReadingSwitchOptions& options);

}  // namespace tarnel
