#pragma once
// A program folder for window tests: the shipped model list and model
// definitions, and default setting files made from each model's defaults.
#include <string>

namespace tarnel::testing {

class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  const std::string& Path() const { return path_; }
  const std::string& DataFolder() const { return data_; }
  // Writes DefaultFiles/<model>.dat from the model's definition.
  static bool WriteDefaultFile(const std::string& folder, const std::string& model,
                               const std::string& paramVersion);
  // Puts a model on another link, as a product of that link would be: its
  // definition's TYPE word ("RS-232C", "USB", "BLUETOOTH") and the letter of
  // its model-list row agree.
  static bool PutOnLink(const std::string& folder, const std::string& model,
                        const std::string& typeWord);

 private:
  std::string path_;
  std::string data_;
};

}  // namespace tarnel::testing
