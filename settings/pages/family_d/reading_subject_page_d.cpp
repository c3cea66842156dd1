// Reading subject page, family D: where the model also offers the
// illumination LED control, the reader keeps the subject in the LED's bits
// and the LED's section writes them later. The subject then shows what the
// LED's choice reads, greyed, with a note naming the page that sets it.
#include <algorithm>

#include "settings/core/record/reading_subject_rule.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& ReadingSubjectPage();

namespace {

constexpr int kSubjects[] = {1045, 1046, 1072};
constexpr int kLedNote = 1394;
constexpr int kLedDecidesText = 19981;
constexpr int kLedDecidesWithoutLcdText = 19960;

}  // namespace

const PageDeclaration& FamilyDReadingSubjectPage() {
  static const PageDeclaration page = [] {
    PageDeclaration p = ReadingSubjectPage();
    const std::vector<int> subjects(std::begin(kSubjects), std::end(kSubjects));
    for (BindingPtr& b : p.bindings) {
      const auto groups = b->ExclusiveGroups();
      if (std::find(groups.begin(), groups.end(), subjects) != groups.end())
        b = Follows(LedDecidesReadingSubject,
                    Field<&SETTINGS::ReadTarget, &ReadTargetValues::subject>(), SubjectOfLed, b);
    }
    p.controls.push_back({kLedNote, ControlKind::Static, kLedDecidesText, 0, 100, 330, 18});
    p.bindings.push_back(FlagCaption(kLedNote,
                                     Avail<&SETTINGS::ReadTarget, &ReadTargetAvail::availLcd>(),
                                     kLedDecidesWithoutLcdText, kLedDecidesText));
    // Greyed also where the model does not offer the subject at all.
    p.bindings.push_back(Gate(subjects, [](const GateScope& g) {
      return g.passed.ReadTarget.availRead != 0 && !LedDecidesReadingSubject(g.passed);
    }));
    p.bindings.push_back(Gate(
        {kLedNote}, WhenRecord(LedDecidesReadingSubject, RecordChoice::Passed), GateMode::Hide));
    return p;
  }();
  return page;
}

}  // namespace tarnel
