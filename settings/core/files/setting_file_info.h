#pragma once
// Information of the current setting files (.dat and .adf) and of the output
// built from them; one library-wide instance lives in the main window.
#include <string>

namespace tarnel {

struct SETTING_FILE_INFO {
  std::string date;  // common date of both files, "%Y/%m/%d"

  std::string datName;
  std::string datVersion;
  std::string datComment;  // CR LF line ends
  std::string datPath;

  std::string adfName;
  std::string adfVersion;
  std::string adfComment;
  std::string adfPath;

  // Model identification carried by a setting file.
  std::string identPart1;  // four characters of identification code 1
  std::string identPart2;  // four characters of identification code 2
  std::string modelPart;   // parameter version (short or labelled form)
  std::string modelLabel;

  int lineCount = 0;  // parameter-image lines of the .dat file
  std::string presetFile;
  int prefixCount = 0;
  int suffixCount = 0;
  int connectMethod = 0;
  int security = 0;

  // Printed label and header.
  std::string modelText;
  int printFileLines = 0;
  int reverseCode = 0;
  int whiteOnBlack = 0;
  int cellSize = 0;
};

}  // namespace tarnel
