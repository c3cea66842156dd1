// Family A's OCR page: the landed page without its passport groups. ISBN,
// T and the output method are greyed, never hidden, by the model. OCR is a row higher in family A's
// symbology list (it has no ISBT 128), so its "Disabled" and default checks ask that row.
#include "settings/core/family_a/family_a_profile.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/reading.h"

namespace tarnel {

const PageDeclaration& OcrPage();

namespace {

constexpr int kOcrIsbnGroup = 1232, kOcrIsbnOff = 1234, kOcrIsbnOn = 1235;
constexpr int kOcrTGroup = 1233, kOcrTOff = 1236, kOcrTOn = 1237;
constexpr int kOcrMethodGroup = 1238, kOcrRandom = 1239, kOcrAll = 1240, kOcrOne = 1241;
constexpr int kOcrPassportNote = 12106, kOcrPassportRefused = 12105;

// The passport groups and everything in them.
const std::vector<int> kOcrPassport = {1259, 1245, 1249, 1260, 1261, 1262, 1263, 1264, 1432, 1433,
                                       1265, 1266, 1267, 1434, 1006, 1007, 1435, 1008, 1009, 1014};

bool IsbnOrT(const SETTINGS& s) { return s.Ocr.readIsbn + s.Ocr.readT != 0; }

family_a::PageDelta OcrDelta() {
  family_a::PageDelta d;
  d.dropControls = kOcrPassport;
  d.dropTexts = {kOcrPassportNote, kOcrPassportRefused};
  // The landed page hides the groups a model lacks; family A greys them.
  d.bindings = {
      {{kOcrIsbnGroup, kOcrIsbnOff, kOcrIsbnOn, kOcrTGroup, kOcrTOff, kOcrTOn}, nullptr},
      {{kOcrMethodGroup, kOcrRandom, kOcrAll, kOcrOne}, nullptr, 1},
      {{kOcrIsbnOff, kOcrIsbnOn, kOcrTOff, kOcrTOn},
       SiblingReadings(FamilyAProfile().ocrCodeType,
                       {{kOcrIsbnOff, kOcrIsbnOn, Field<&SETTINGS::Ocr, &OcrValues::readIsbn>()},
                        {kOcrTOff, kOcrTOn, Field<&SETTINGS::Ocr, &OcrValues::readT>()}},
                       true)}};
  // The landed page's top row stays where it is; the note moves up into the
  // passport block's room.
  d.controls = {{ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 55, 360, 40}};
  return d;
}

PageDeclaration OcrMake() {
  PageDeclaration page = family_a::Form(OcrPage(), OcrDelta());
  // Family A has no passport reading to light the icon.
  page.icon.rule = IsbnOrT;
  return page;
}

}  // namespace

const PageDeclaration& FamilyAOcrPage() {
  static const PageDeclaration page = OcrMake();
  return page;
}

}  // namespace tarnel
