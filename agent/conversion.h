#pragma once
// Setting files to text through the settings library of the model's family,
// loaded from the agent's own folder.
#include <string>

#include "agent/reader_info.h"

namespace voskel {

enum class Converter { Configuration, Pellux };

enum LibraryConvertResult : int {
  kLibraryConverted = 0,
  kLibraryNotLoaded = 1,
  kLibraryLacksConverter = 2,
  kLibraryConversionFailed = 3,
  kLibraryNoFamily = 4,
};

struct ConversionPlaces {
  std::string programFolder;  // its ini/ holds the model list
  std::string libraryFolder;  // where Tarnel<letter> lies beside the agent
};

// Looks the family up by the record's parameter version; only the families
// A, B and D have a settings library.
int ConvertThroughLibrary(const ConversionPlaces& places, const READER_INFO& record,
                          Converter converter, const std::string& input, const std::string& output);

}  // namespace voskel
