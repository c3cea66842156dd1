// Interleaved and Standard 2 of 5 pages: reading, check digit and its
// transmission, and a readable-digit pair whose lower limit rises while
// several linear symbologies are read (short 2 of 5 codes are easily misread
// out of another symbology).
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/length_group.h"

namespace tarnel {
namespace {

// Builds both 2 of 5 pages from one template. InterleavedPage and StandardPage each fill a
// TwoOfFive with what differs and pass it to Make together with their settings group. Make
// prepares the digit pair first, then the declaration, and the bindings last, because they take
// the finished pair. The lower digit limit is not a constant of the page: it is worked out from
// the read field, the enabled radio and the two limits in TwoOfFive.
constexpr int kCheckGroup = 1140, kCheckOff = 1047, kCheckOn = 1048;
// The send group lies inside the check digit group, at y 73 to 101 within 39 to 105, and has no
// caption text. Its gate follows a separate availability field, availCheckDigitPermit.
constexpr int kSendGroup = 1141, kSendOff = 1049, kSendOn = 1050;

// What tells the two pages apart.
struct TwoOfFive {
  PageId id;
  const char* className;
  int dialogId, treeTextId, widthDu, heightDu;
  // Given to Readings as the number of this symbology: 15 for Interleaved, 16 for Standard.
  int codeType;
  // The lower digit limits, 4 and 2 for Interleaved, 3 and 1 for Standard. The upper limit is 99
  // on both pages.
  int lowWhenMany, lowWhenOne;
  int explainTextId;  // after a failed check while several codes are read
  int noteTextId;     // the multi-read note inside the length group
  GateMode gates;
  bool focusedFirst;  // the page check takes the box holding the focus first
  bool emptiesNote;   // every load empties the note box
  // Null for Interleaved, so code that calls it has to test it first.
  bool (*recheckApplies)(const SETTINGS&);
};

// G selects the group inside SETTINGS; V and A are the types of its values and availability bytes.
// Both must have the members named below, or the page does not compile.
template <auto G, class V, class A>
PageDeclaration Make(const TwoOfFive& t) {
  constexpr FieldRef kRead = Field<G, &V::read>();
  constexpr FieldRef kMin = Field<G, &V::minDigits>();
  constexpr FieldRef kMax = Field<G, &V::maxDigits>();
  constexpr AvailRef kAvailMin = Avail<G, &A::availReadDigitMin>();
  constexpr AvailRef kAvailMax = Avail<G, &A::availReadDigitMax>();
  DigitPairDecl pair = LengthPair(kMin, kMax, t.lowWhenOne, 99);
  // For Interleaved this chooses between 4 and 2: a minimum of 3 digits is within range while it
  // is the only code read, but too low once several are.
  pair.lowNow = MultiReadLow(kRead, ctl::kEnabled, t.lowWhenMany, t.lowWhenOne);
  // The explanation depends on the same field and radio as the limit, so the two have to be
  // changed together.
  pair.explainWhen = ManyRead(kRead, ctl::kEnabled);
  pair.explainTextId = t.explainTextId;
  pair.focusedFirst = t.focusedFirst;

  // The recheck entry carries a pair of its own that starts at 1, not the page's pair, and takes
  // the two lower limits beside it.
  PageDeclaration p{
      .id = t.id,
      .className = t.className,
      .dialogId = t.dialogId,
      .treeTextId = t.treeTextId,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::Own,
      .icon = {{kRead}},
      .recheck = {t.lowWhenMany, t.lowWhenOne, t.explainTextId, LengthPair(kMin, kMax, 1, 99),
                  t.recheckApplies},
      .widthDu = t.widthDu,
      .heightDu = t.heightDu,
      .controls =
          Joined<ControlDecl>({{{ctl::kReadingGroup, ControlKind::GroupBox, 10216, 0, 0, 119, 34},
                                {ctl::kDisabled, ControlKind::Radio, 10221, 9, 10, 61, 10},
                                {ctl::kEnabled, ControlKind::Radio, 10222, 9, 21, 61, 10},
                                {kCheckGroup, ControlKind::GroupBox, 10217, 0, 39, 119, 66},
                                {kCheckOff, ControlKind::Radio, 10223, 8, 51, 61, 10},
                                {kCheckOn, ControlKind::Radio, 10224, 8, 62, 61, 10},
                                {kSendGroup, ControlKind::GroupBox, 0, 4, 73, 110, 28},
                                {kSendOff, ControlKind::Radio, 10225, 12, 77, 98, 10},
                                {kSendOn, ControlKind::Radio, 10226, 12, 88, 98, 10}},
                               LengthGroupControls({.group = {124, 0, 174, 105},
                                                    .minLabel = {133, 15, 125, 8},
                                                    .minBox = {263, 13, 24, 12},
                                                    .maxLabel = {133, 32, 125, 8},
                                                    .maxBox = {263, 29, 24, 12},
                                                    .note = {134, 59, 151, 40},
                                                    .noteTextId = t.noteTextId}),
                               {{ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}}}),
  };
  // The three inner lists are joined into one: radios, digit pair and gates, then the gates of the
  // length group, then the readings. The pair is passed on here, so later changes to it in this
  // function would come too late.
  p.bindings = Joined<BindingPtr>(
      {{Radios({ctl::kDisabled, ctl::kEnabled}, kRead),
        Radios({kCheckOff, kCheckOn}, Field<G, &V::checkDigit>()),
        Radios({kSendOff, kSendOn}, Field<G, &V::checkDigitSend>()), DigitPair(pair),
        Gate({ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled},
             WhenAvail({Avail<G, &A::availRead>()}), t.gates),
        Gate({kCheckGroup, kCheckOff, kCheckOn}, WhenAvail({Avail<G, &A::availCheckDigit>()}),
             t.gates),
        Gate({kSendGroup, kSendOff, kSendOn}, WhenAvail({Avail<G, &A::availCheckDigitPermit>()}),
             t.gates)},
       LengthGroupGates({.min = kAvailMin, .max = kAvailMax, .mode = t.gates}),
       {Readings({{ctl::kDisabled, ctl::kEnabled, t.codeType, kRead}}, true)}});
  // Only Standard sets this, which gives its page one more binding, after Readings.
  if (t.emptiesNote) p.bindings.push_back(LoadNote(kRead, {}, 0));
  return p;
}

}  // namespace

// The braces fill TwoOfFive by position. Most values are plain integers, so moving or inserting a
// field in the struct would shift their meaning without a compile error. Here 15 is the code type,
// 4 and 2 the lower limits, 10065 the explanation and 10250 the note.
const PageDeclaration& InterleavedPage() {
  static const PageDeclaration page =
      Make<&SETTINGS::Interleaved, InterleavedValues, InterleavedAvail>(
          {PageId::Interleaved, "CFrameInterleaved", 153, 10015, 347, 244, 15, 4, 2, 10065, 10250,
           GateMode::Hide, true, false, nullptr});
  return page;
}

// The lambda captures nothing, which lets it convert to the plain function pointer in TwoOfFive.
// It ties the recheck to availRead of the record it is given.
const PageDeclaration& StandardPage() {
  static const PageDeclaration page = Make<&SETTINGS::Standard, StandardValues, StandardAvail>(
      {PageId::Standard, "CFrameStandard", 154, 10390, 330, 250, 16, 3, 1, 10066, 10419,
       GateMode::Grey, false, true, [](const SETTINGS& s) { return s.Standard.availRead != 0; }});
  return page;
}

}  // namespace tarnel
