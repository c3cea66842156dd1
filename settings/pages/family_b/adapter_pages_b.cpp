// Family B's adapter sheet and adapter RS-232C page: the landed pages with
// family B's texts. The sheet keeps both adapter switches and explains the
// set-up steps after the reader's update; the RS-232C page refuses 7 data
// bits without parity in family B's words.
#include <string>
#include <vector>

#include "settings/core/strings/family_b_ids.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/all.h"

namespace tarnel {

const PageDeclaration& ChargerSheetPage();
PageDeclaration UoSerialPageRefusing(int refusedText);

namespace {

constexpr int kUo52 = 1027, kExplanation = 1147;
constexpr int kLandedExplanation = 11868;

}  // namespace

const PageDeclaration& FamilyBAdapterSheetPage() {
  static const PageDeclaration page = family_a::Form(
      ChargerSheetPage(),
      {.dropTexts = {kLandedExplanation},
       .captions = {{kUo52, ids::b::kUo52Setup}},
       .added = {Caption(kExplanation, ids::b::kAdapterSteps,
                         [](const SETTINGS&) { return std::vector<std::string>(); })}});
  return page;
}

const PageDeclaration& FamilyBUoSerialPage() {
  static const PageDeclaration page = UoSerialPageRefusing(ids::b::kUo52Refused);
  return page;
}

}  // namespace tarnel
