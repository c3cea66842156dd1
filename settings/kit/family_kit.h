#pragma once
// Everything one settings library does differently from the others, gathered
// once by the library's export and handed down: each layer takes only its own
// piece (the image codec the image family, the session the timings, protocol
// rules and model rules, the link its rules, the setting files their rules and
// format), never the whole kit.
#include <span>

#include "platform/string_table.h"
#include "settings/core/family_profile.h"
#include "settings/core/files/file_family.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/image/image_family.h"
#include "settings/core/model/model_rules.h"
#include "settings/link/link_family.h"
#include "settings/link/protocol/protocol_rules.h"
#include "settings/link/protocol/protocol_timings.h"
#include "settings/report/report_variant.h"

namespace tarnel {

// The family's pages (declarations, numbering, tree); defined by the pages.
struct PageSet;

struct FamilyKit {
  const FamilyProfile& profile;
  // Line count and converter plan of the parameter image.
  const ImageFamily& image;
  ProtocolTimings timings;
  // What the reader session sends and awaits differently.
  ProtocolRules protocol;
  LinkFamilyRules link;
  // Product rules on the model's series and on its setting files.
  const ModelRules& modelRules;
  const SettingFileFormat& fileFormat;
  // Texts the family adds to the library's string table.
  std::span<const plat::StringEntry> stringRows;
  // The family's pages and page tree.
  const PageSet* pages = nullptr;
  // What the family's settings listing does differently.
  const ReportVariant& report;

  int ParamImageSize() const { return image.ImageSize(); }
  // The pieces the setting files and default files take.
  FileFamily Files() const { return {&profile, &image, &modelRules, &fileFormat}; }
};

// Family D's kit (the settings library TarnelD).
const FamilyKit& FamilyDKit();
// Family A's kit (the settings library TarnelA).
const FamilyKit& FamilyAKit();
// Family B's kit (the settings library TarnelB).
const FamilyKit& FamilyBKit();

// Every family library's kit: the one list that names the families. Code
// that starts from a family letter (a model-list row, a reader's record)
// finds the family's pieces here and hands them down.
std::span<const FamilyKit* const> AllKits();
// The kit of a family letter ('D', 'A', 'B'); null for a letter no library
// here runs.
const FamilyKit* KitOfLetter(char letter);
// The profile of KitOfLetter's kit; null where it gives none.
const FamilyProfile* ProfileOfLetter(char letter);

}  // namespace tarnel
