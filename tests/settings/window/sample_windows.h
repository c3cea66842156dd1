#pragma once
// The sample models of the shipped model list as window tests take them:
// each model in each language, started in its own family's window on the
// default files the build writes beside the program.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "settings/kit/family_kit.h"
#include "settings/window/family_window_kit.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel::testing {

// What differs between the families' windows: their kits and the commands
// that release the pages the tree does not show at the start.
struct FamilyWindow {
  char letter;
  const FamilyKit& (*kit)();
  const FamilyWindowKit& (*windowKit)();
  std::vector<int> releaseCommands;
};

const FamilyWindow& FamilyWindowOf(char letter);

// The models of the shipped list a user can choose, of one family.
std::vector<std::string> SampleModels(char family);

struct SampleCase {
  std::string model;
  const char* language;  // the LANG the window starts under
};

inline void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.model << " " << c.language; }

// Every model of the family in English and in Japanese.
std::vector<SampleCase> SampleCasesOf(char family);
// Every model of families D, A and B, in both languages or in English only.
std::vector<SampleCase> EverySampleCase();
std::vector<SampleCase> EverySampleInEnglish();
std::string SampleCaseName(const ::testing::TestParamInfo<SampleCase>& info);
const char* LanguageName(const SampleCase& c);

// A share of a sample case's work: a long walk over a model is shared out
// among several cases, part k taking its steps k, k + parts, ...
struct SamplePart {
  SampleCase sample;
  int part;
};

inline void PrintTo(const SamplePart& c, std::ostream* os) {
  *os << c.sample.model << " " << c.sample.language << " part " << c.part;
}

// Each case of `cases` in `parts` parts.
std::vector<SamplePart> SampleParts(const std::vector<SampleCase>& cases, int parts);
std::string SamplePartName(const ::testing::TestParamInfo<SamplePart>& info);

// The rig set to the case's family, its default files written beside the
// program and LANG set to the case's language (put back on destruction).
class SampleWindow {
 public:
  SampleWindow(WindowRig& rig, const SampleCase& c);
  ~SampleWindow();
  SampleWindow(const SampleWindow&) = delete;
  SampleWindow& operator=(const SampleWindow&) = delete;
  const FamilyWindow& Family() const { return *family_; }
  // Runs the family's release commands in the started window.
  void Release() const;

 private:
  WindowRig& rig_;
  const FamilyWindow* family_ = nullptr;
  QByteArray language_;
};

}  // namespace tarnel::testing
