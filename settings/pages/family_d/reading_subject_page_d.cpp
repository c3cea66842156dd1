// Reading subject page, family D: where the model also offers the
// illumination LED control, the reader keeps the subject in the LED's bits
// and the LED's section writes them later. The subject then shows what the
// LED's choice reads (always off: a display, automatic: both, always on:
// paper), greyed, with a note naming the page that sets it. A display is
// offered only where the model's definition lists it; elsewhere an LED that
// stays off reads codes on a display and on paper alike, the one subject
// offered that takes a display.
#include <algorithm>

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

bool LedDecides(const SETTINGS& s) {
  return s.ReadTarget.availRead == 1 && s.Light.availMode == 1 &&
         s.Light.availLightControlDisable != 1;
}

bool LcdOffered(const SETTINGS& s) { return s.ReadTarget.availLcd == 1; }

// The subject the LED's bits read as; bits the subject has no value for
// leave it.
int SubjectOfLed(const SETTINGS& s) {
  const int bits = s.Light.availOnRead == 1 && s.Light.led == 2 ? 3 : s.Light.led & 3;
  switch (bits) {
    case 0:
      return LcdOffered(s) ? 2 : 0;  // a display
    case 1:
      return 0;  // a display and paper
    case 2:
      return 1;  // paper
    default:
      return s.ReadTarget.subject;
  }
}

}  // namespace

const PageDeclaration& FamilyDReadingSubjectPage() {
  static const PageDeclaration page = [] {
    PageDeclaration p = ReadingSubjectPage();
    const std::vector<int> subjects(std::begin(kSubjects), std::end(kSubjects));
    for (BindingPtr& b : p.bindings) {
      const auto groups = b->ExclusiveGroups();
      if (std::find(groups.begin(), groups.end(), subjects) != groups.end())
        b = Follows(LedDecides, Field<&SETTINGS::ReadTarget, &ReadTargetValues::subject>(),
                    SubjectOfLed, b);
    }
    p.controls.push_back({kLedNote, ControlKind::Static, kLedDecidesText, 0, 100, 330, 18});
    p.bindings.push_back(FlagCaption(kLedNote,
                                     Avail<&SETTINGS::ReadTarget, &ReadTargetAvail::availLcd>(),
                                     kLedDecidesWithoutLcdText, kLedDecidesText));
    // Greyed also where the model does not offer the subject at all.
    p.bindings.push_back(Gate(subjects, [](const GateScope& g) {
      return g.passed.ReadTarget.availRead != 0 && !LedDecides(g.passed);
    }));
    p.bindings.push_back(
        Gate({kLedNote}, WhenRecord(LedDecides, RecordChoice::Passed), GateMode::Hide));
    return p;
  }();
  return page;
}

}  // namespace tarnel
