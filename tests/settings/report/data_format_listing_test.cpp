// The data-format categories of the listing, where the values themselves
// choose the items: code marks, data edit, data verification, the small
// data-format categories, prefix/suffix, header/terminator and the
// maintenance options. Each case gives the category's whole text.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "settings/core/record/init_settings.h"
#include "settings/core/record/record_roles.h"
#include "settings/report/category_formatters.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel {
namespace {

using tarnel_test::FreshRecord;

// One listing to produce and its complete expected text. A line begins with an asterisk when the
// item counts as changed against the reference record and with a space when it does not; a tab
// separates the label from the value. Headings carry no mark.
struct DataFormatListingCase {
  const char* name;
  // A plain function pointer, so the lambdas given here cannot capture anything; all they work on
  // comes through the two records.
  void (*setup)(SETTINGS& cur, SETTINGS& ref);
  std::vector<std::string> lines;  // the category's every line
  ReportFlags flags = {};
};

// Builds two new records for every case, so no setting leaks from one case to the next. The setup
// has to run before the formatter, which gets the current record first and the reference second.
std::vector<std::string> Listing(ReportFormatter formatter, const DataFormatListingCase& c) {
  auto cur = FreshRecord(), ref = FreshRecord();
  c.setup(*cur, *ref);
  return tarnel_test::ListingLines(formatter, *cur, *ref, c.flags);
}

// Compares whole vectors, so a missing, extra or reordered line fails as well as a wrong one.
// EXPECT lets the remaining cases run after a failure, and the trace names the case that failed.
void RunCases(ReportFormatter formatter, std::span<const DataFormatListingCase> cases) {
  for (const DataFormatListingCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Listing(formatter, c), c.lines);
  }
}

// The code and the text are set separately because the listing looks at both, for example for an
// end cell with empty text. strncpy pads short texts with zeros; the last byte of the cell's text
// is not written here.
void SetCell(CHAR_CELL& cell, int code, const char* text) {
  cell.code = code;
  std::strncpy(cell.text, text, sizeof(cell.text) - 1);
}

// Both records: user marks listed, no optional code type.
void UserMarks(SETTINGS& s) {
  // Two keys are involved: the first lists the mark type line, the second allows the rows per code
  // type below it.
  s.Markdig.availType = s.Markdig.availUserselect = 1;
  // Type 4 is the user-defined one, the type under which those rows appear.
  s.Markdig.markType = 4;
}

// The listed user rows of a model without any optional code type, after the
// type line; `first` replaces the UPC-A line.
std::vector<std::string> UserMarkLines(const std::string& first) {
  // Holds the heading and the type line, then the UPC-A line passed in whole, mark included, so a
  // case can state both its value and whether it counts as changed.
  std::vector<std::string> lines = {"CODE ID MARK/NUMBER OF DIGITS/BCC",
                                    " \tCode ID mark type\tUser-defined", first};
  // The labels stand in the listing's own order. Since the lines are compared by position, a label
  // moved here has to move in the formatter too.
  const char* rest[] = {"UPC-E",
                        "EAN-13",
                        "EAN-8",
                        "UPC-A with 2-digits add-on",
                        "UPC-A with 5-digits add-on",
                        "UPC-E with 2-digits add-on",
                        "UPC-E with 5-digits add-on",
                        "EAN-13 with 2-digits add-on",
                        "EAN-13 with 5-digits add-on",
                        "EAN-8 with 2-digits add-on",
                        "EAN-8 with 5-digits add-on",
                        "UPC-A, UPC-E with 2-digits add-on(Separate)",
                        "UPC-A, UPC-E with 5-digits add-on(Separate)",
                        "EAN-13, EAN-8 with 2-digits add-on(Separate)",
                        "EAN-13, EAN-8 with 5-digits add-on(Separate)",
                        "Interleaved 2 of 5",
                        "Code 39",
                        "Codabar (NW-7)",
                        "Code 93",
                        "Code 128",
                        "GS1-128",
                        "GS1 DataBar",
                        "GS1 DataBar Composite(Coupling)",
                        "GS1-128 Composite(Coupling)",
                        "EAN-13 Composite (combined)",
                        "EAN-13 Addon2 Composite(combined)",
                        "EAN-13 Addon5 Composite(combined)",
                        "EAN-8 Composite(combined)",
                        "EAN-8 Addon2 Composite(combined)",
                        "EAN-8 Addon5 Composite(combined)",
                        "UPC-A Composite(combined)",
                        "UPC-A Addon2 Composite(combined)",
                        "UPC-A Addon5 Composite(combined)",
                        "UPC-E Composite(combined)",
                        "UPC-E Addon2 Composite(combined)",
                        "UPC-E Addon5 Composite(combined)",
                        "QRCode",
                        "MicroQR",
                        "Structured append QRCode mode (Unedited)",
                        "Structured append QRCode mode (Edited)",
                        "PDF417",
                        "MicroPDF417",
                        "DataMatrix(Square)",
                        "DataMatrix(Rect.)",
                        "MaxiCode"};
  // These rows are expected unmarked with an empty value, as no case gives a mark to any code type
  // but the first.
  for (const char* label : rest) lines.push_back(std::string(" \t") + label + "\t");
  return lines;
}

const std::string kMarkHeading = "CODE ID MARK/NUMBER OF DIGITS/BCC";

TEST(CodeMarkListing, ItemsAndUserRows) {
  const DataFormatListingCase cases[] = {
      {"every key off: the heading alone", [](SETTINGS&, SETTINGS&) {}, {kMarkHeading}},
      {"type 4 without USERSELECT lists no code type",
       [](SETTINGS& c, SETTINGS& r) {
         // With the type key alone the type line appears but no rows follow, even though type 4 is
         // selected in both records.
         c.Markdig.availType = r.Markdig.availType = 1;
         c.Markdig.markType = r.Markdig.markType = 4;
       },
       {kMarkHeading, " \tCode ID mark type\tUser-defined"}},
      {"type 3 with USERSELECT lists none, even against a reference of type 4",
       [](SETTINGS& c, SETTINGS& r) {
         UserMarks(c);
         UserMarks(r);
         // The current record decides whether rows are listed. Type 3 drops them although the
         // reference has type 4, and the difference shows only as the asterisk on the type line.
         c.Markdig.markType = 3;
       },
       {kMarkHeading, "*\tCode ID mark type\tType4(AIM)"}},
      {"a mark \"A\" and three empty cells shows \"A\", marked",
       [](SETTINGS& c, SETTINGS& r) {
         UserMarks(c);
         UserMarks(r);
         // Just the first of the cells is filled, and the reference keeps its own as created, so
         // the row shows A and is marked. The cells left empty add nothing to the text.
         SetCell(c.Markdig.codeMarks[0], 'A', "A");
       },
       UserMarkLines("*\tUPC-A\tA")},
      {"an end code first does not hide the next cell",
       [](SETTINGS& c, SETTINGS& r) {
         UserMarks(c);
         UserMarks(r);
         // An end code in the first cell gives no text but does not stop the reading, so B from
         // the second cell is still shown. The first cells differ between the records, yet both
         // render as B and the line stays unmarked.
         SetCell(c.Markdig.codeMarks[0], kCellEnd, "");
         SetCell(c.Markdig.codeMarks[1], 'B', "B");
         SetCell(r.Markdig.codeMarks[1], 'B', "B");
       },
       UserMarkLines(" \tUPC-A\tB")},
      {"cells that differ but render alike are not marked",
       [](SETTINGS& c, SETTINGS& r) {
         UserMarks(c);
         UserMarks(r);
         // The end code is in the reference alone. Both sides render as empty text, and it is the
         // rendered text that is compared, so no asterisk appears.
         SetCell(r.Markdig.codeMarks[0], kCellEnd, "");
       },
       UserMarkLines(" \tUPC-A\t")},
      {"the item values, with digits 2 empty without DIGITS4 and type 5 empty",
       [](SETTINGS& c, SETTINGS& r) {
         // Value 2 for the number of digits needs its own key to have a name, and mark type 5 has
         // none, so both lines keep their label with nothing after it.
         auto& m = c.Markdig;
         m.availTransmission = m.availPosition = m.availType = m.availDigitsTrans = 1;
         m.availUpceanAddonCode = m.availBccTrans = 1;
         m.markSend = m.markPosition = m.outputMode = m.bccSend = 1;
         m.markType = 5;
         m.digitsSend = 2;
         // Copied after the last assignment so that the two records agree and every line is
         // expected unmarked.
         r.Markdig = m;
       },
       {kMarkHeading, " \tTransmission of code ID mark\tEnabled",
        " \tCode ID mark position\tAfter prefix", " \tCode ID mark type\t",
        " \tTransmission of number of digits\t", " \tOutput mode\tSeparate",
        " \tTransmission of BCC\tEnabled"}},
      {"with DIGITS4 the number of digits reads 4 digits",
       [](SETTINGS& c, SETTINGS&) {
         // Sets the keys in the current record alone. The line appears all the same, so
         // availability is taken from there, and the value 2 is marked as differing from the
         // reference.
         c.Markdig.availDigitsTrans = c.Markdig.availDigits4 = 1;
         c.Markdig.digitsSend = 2;
       },
       {kMarkHeading, "*\tTransmission of number of digits\t4 digits"}},
  };
  RunCases(&ReportCodeMark, cases);
}

// The optional code types follow their keys; Aztec needs the full form.
TEST(CodeMarkListing, OptionalRowsFollowTheirKeys) {
  // Names the rows that must or must not appear instead of the full text, which would repeat the
  // long list of ordinary rows for every key.
  struct KeyCase {
    const char* name;
    void (*key)(SETTINGS& cur, SETTINGS& ref);
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
// Puts the user marks in both records, then runs the body with c and r in scope. The body must
// hold no comma outside parentheses, as the preprocessor would split it into two arguments; hence
// the chained assignments in the cases.
#define WITH_MARKS(body)         \
  [](SETTINGS& c, SETTINGS& r) { \
    UserMarks(c);                \
    UserMarks(r);                \
    body;                        \
  }
  const KeyCase cases[] = {
      {"compact Aztec only", WITH_MARKS(c.Aztec.availCompactRead = 1), {}, {"Aztec"}},
      {"full Aztec", WITH_MARKS(c.Aztec.availFullRead = 1), {"Aztec"}, {}},
      {"Standard 2 of 5",
       WITH_MARKS(c.Standard.availRead = 1),
       {"Standard 2 of 5 (short)", "Standard 2 of 5 (normal)"},
       {}},
      {"oLV edit",
       WITH_MARKS(c.oLV.availOlvEdit = 1),
       {"oLV(Unedited)", "oLV(Edited)"},
       {"oLV(Square)", "oLV(Rect.)"}},
      {"VEQA, OCR and Tessik",
       WITH_MARKS(c.QrCode.availReadVeqa = c.Head.availOcr = c.TessikCode.availRead = 1),
       {"VEQA", "OCR", "Tessik"},
       {"ISBT 128", "ISBT 128(concatenation)"}},
  };
#undef WITH_MARKS
  for (const KeyCase& k : cases) {
    SCOPED_TRACE(k.name);
    // The expected lines are left empty because Listing does not read them; just the setup and the
    // flags matter here.
    const auto lines = Listing(&ReportCodeMark, DataFormatListingCase{k.name, k.key, {}});
    // Matches the entire line, so a label that is merely part of a longer one does not count, nor
    // does a row that is marked or has a value.
    auto has = [&](const std::string& label) {
      for (const auto& line : lines)
        if (line == " \t" + label + "\t") return true;
      return false;
    };
    for (const auto& label : k.present) EXPECT_TRUE(has(label)) << label;
    for (const auto& label : k.absent) EXPECT_FALSE(has(label)) << label;
  }
}

// The common start of the extraction cases: mode 1, no code type line, and the cut type line on.
// Cases that want no cut type line turn that key off again afterwards.
void Extraction(SETTINGS& s) {
  s.Adf.mode = 1;
  s.Adf.availVer = 0;
  s.Adf.availCutType = 1;
}

const std::string kEditHeading = "DATA EDIT";

TEST(DataEditListing, ModesAndPositions) {
  const DataFormatListingCase cases[] = {
      {"non-edit mode",
       [](SETTINGS& c, SETTINGS&) { c.Adf.mode = 0; },
       {kEditHeading, " \tEdit mode\tNon-edit mode"}},
      {"ADF script mode lists its mode only",
       [](SETTINGS& c, SETTINGS& r) { c.Adf.mode = r.Adf.mode = 4; },
       {kEditHeading, " \tEdit mode\tADF Script mode"}},
      {"delimited text: empty mode name, code type under VER",
       [](SETTINGS& c, SETTINGS& r) {
         // Mode 2 has no name in the listing, so its line ends after the tab. The version key adds
         // the code type line, where condition 1 reads QR.
         c.Adf.mode = r.Adf.mode = 2;
         c.Adf.availVer = 1;
         c.Adf.condCode = r.Adf.condCode = 1;
       },
       {kEditHeading, " \tEdit mode\t", " \tCode Type\tQR"}},
      {"zero suppress ends the category after the cut type",
       [](SETTINGS& c, SETTINGS& r) {
         Extraction(c);
         Extraction(r);
         // With cut type 2 the category stops right after its own line, so no start, end or digit
         // items follow.
         c.Adf.extractType = r.Adf.extractType = 2;
       },
       {kEditHeading, " \tEdit mode\tData extraction mode",
        " \tData extraction mode\tData string extraction mode",
        " \tEdit mode\tZero suppress format"}},
      {"last character with 8 digits: extraction digit 8",
       [](SETTINGS& c, SETTINGS& r) {
         Extraction(c);
         Extraction(r);
         // Counting from the last character, the stored end is the number of digits itself: 8
         // stays 8. The reference has the same end but not the start mode, so just the start line
         // is marked.
         c.Adf.startMode = 1;
         c.Adf.startPosition = 0;
         c.Adf.endMode = r.Adf.endMode = 1;
         c.Adf.endPosition = 8;
         r.Adf.endPosition = 8;
       },
       {kEditHeading, " \tEdit mode\tData extraction mode",
        " \tData extraction mode\tData string extraction mode", " \tEdit mode\tNormal",
        "*\tStart Position\tLast character", " \tEnd Position\tSpecified digits",
        " \tExtraction digit\t8"}},
      {"specified position 3 with 5 digits stores end 7 and shows 5",
       [](SETTINGS& c, SETTINGS& r) {
         Extraction(c);
         Extraction(r);
         c.Adf.availCutType = r.Adf.availCutType = 0;
         // From a specified position the end is stored as an inclusive position, so the digits are
         // 7 - 3 + 1 = 5. The reference keeps its own start and end, which marks the three lines
         // that depend on them.
         c.Adf.startMode = 2;
         c.Adf.startPosition = 3;
         c.Adf.endMode = r.Adf.endMode = 1;
         c.Adf.endPosition = 7;
       },
       {kEditHeading, " \tEdit mode\tData extraction mode",
        " \tData extraction mode\tData string extraction mode",
        "*\tStart Position\tSpecified position", "*\tExtraction start position\t3",
        " \tEnd Position\tSpecified digits", "*\tExtraction digit\t5"}},
      {"positions at the ends of the stored range give their number, not an overflow",
       [](SETTINGS& c, SETTINGS& r) {
         Extraction(c);
         Extraction(r);
         c.Adf.availCutType = r.Adf.availCutType = 0;
         c.Adf.startMode = r.Adf.startMode = 2;
         // The digits are 2147483647 - (-2147483648) + 1 = 4294967296, which does not fit in 32
         // bits. The formatter has to do this sum in a wider type.
         c.Adf.startPosition = r.Adf.startPosition = INT32_MIN;
         c.Adf.endMode = r.Adf.endMode = 1;
         c.Adf.endPosition = r.Adf.endPosition = INT32_MAX;
       },
       {kEditHeading, " \tEdit mode\tData extraction mode",
        " \tData extraction mode\tData string extraction mode",
        " \tStart Position\tSpecified position", " \tExtraction start position\t-2147483648",
        " \tEnd Position\tSpecified digits", " \tExtraction digit\t4294967296"}},
      {"block numbers 2, 5 and none",
       [](SETTINGS& c, SETTINGS& r) {
         Extraction(c);
         Extraction(r);
         c.Adf.extractMode = r.Adf.extractMode = 1;
         // The numbers are joined with a comma and a space, and -1 stands for an unused place that
         // adds nothing. The reference blocks are left as created, so the line is marked.
         c.Adf.extractBlockNumbers[0] = 2;
         c.Adf.extractBlockNumbers[1] = 5;
         c.Adf.extractBlockNumbers[2] = -1;
       },
       {kEditHeading, " \tEdit mode\tData extraction mode",
        " \tData extraction mode\tBlock extraction mode", "*\tExtraction block number\t2, 5"}},
      {"AI split: AI 1 on row \"01\", AI 3 on but unset, then the delimiter",
       [](SETTINGS& c, SETTINGS& r) {
         Extraction(c);
         Extraction(r);
         c.Adf.extractMode = r.Adf.extractMode = 2;
         c.Adf.aiSeparateMode = r.Adf.aiSeparateMode = 0;
         // Entries are counted from 0 but labelled from 1, so indexes 0 and 2 give AI1 and AI3,
         // and AI2 is skipped because it is off. Code 1 shows as 01, while -1 leaves the AI3 value
         // empty.
         c.Adf.aiEnabled[0] = c.Adf.aiEnabled[2] = 1;
         c.Adf.aiCodes[0] = 1;
         r.Adf.aiCodes[0] = 1;
         c.Adf.aiCodes[2] = -1;
         r.Adf.aiCodes[2] = 4;
       },
       {kEditHeading, " \tEdit mode\tData extraction mode", " \tData extraction mode\tAI mode",
        " \tAI mode\tAI split mode", " \tAI1\t01", " \tAI3\t", " \tDelimiter\tHeader/Terminator"}},
      {"AI selection beyond the table shows empty",
       [](SETTINGS& c, SETTINGS& r) {
         Extraction(c);
         Extraction(r);
         c.Adf.extractMode = r.Adf.extractMode = 2;
         c.Adf.aiEnabled[1] = 1;
         // An index far outside the table must give an empty value rather than a read past its
         // end. The entry is still listed because it is switched on.
         c.Adf.aiCodes[1] = 9999;
         r.Adf.aiCodes[1] = 9999;
       },
       {kEditHeading, " \tEdit mode\tData extraction mode", " \tData extraction mode\tAI mode",
        " \tAI mode\tAI split mode", " \tAI2\t", " \tDelimiter\tHeader/Terminator"}},
      {"five blocks: four positions and five orders",
       [](SETTINGS& c, SETTINGS& r) {
         for (SETTINGS* s : {&c, &r}) {
           s->Adf.mode = 5;
           s->Adf.availSubstituteMode = 1;
           // The stored value is the number of blocks less 2, so 3 reads as 5 blocks. Five blocks
           // need four separating positions, here 2, 4, 6 and 8, and five output orders, here 5
           // down to 1.
           s->Adf.blockCount = 3;
           s->Adf.condCode = 0;
           for (int i = 0; i < 4; ++i) s->Adf.blockPositions[i] = 2 * (i + 1);
           for (int i = 0; i < 5; ++i) s->Adf.outputOrder[i] = 5 - i;
         }
         // Order 0 names no block, so the value is empty; against the reference's 1 the line is
         // marked.
         c.Adf.outputOrder[4] = 0;
       },
       {kEditHeading, " \tEdit mode\tBlocksorting mode", " \tCode Type\tAny Code",
        " \tTransmit data regardless of the results\tDisabled", " \tNumber of blocks\t5",
        " \tSeparate Position1\t2", " \tSeparate Position2\t4", " \tSeparate Position3\t6",
        " \tSeparate Position4\t8", " \tOutput order1\tBLOCK5", " \tOutput order2\tBLOCK4",
        " \tOutput order3\tBLOCK3", " \tOutput order4\tBLOCK2", "*\tOutput order5\t"}},
      {"a number of blocks the page never stores lists no numbered item",
       [](SETTINGS& c, SETTINGS& r) {
         for (SETTINGS* s : {&c, &r}) {
           s->Adf.mode = 5;
           s->Adf.availSubstituteMode = 1;
           // A count outside the stored range must not be used to walk the position and order
           // arrays, so no numbered line is expected. The count and the unknown condition 99 both
           // show as empty values.
           s->Adf.blockCount = 40;
           s->Adf.condCode = 99;
         }
       },
       {kEditHeading, " \tEdit mode\tBlocksorting mode", " \tCode Type\t",
        " \tTransmit data regardless of the results\tDisabled", " \tNumber of blocks\t"}},
  };
  RunCases(&ReportDataEdit, cases);
}

// Sets the mode and resets the target to 0, data string verification. A case that wants block
// verification sets the target to 1 afterwards.
void Verification(SETTINGS& s, int mode) {
  s.Datacmp.mode = mode;
  s.Datacmp.target = 0;
}

const std::string kVerHeading = "DATA VERIFICATION READ";

TEST(DataVerificationListing, ModeAndPresetChooseTheItems) {
  const DataFormatListingCase cases[] = {
      {"regular read lists the mode only",
       [](SETTINGS& c, SETTINGS&) {
         Verification(c, 0);
         // Three further keys are on to show that the regular mode ends the listing after its
         // first line regardless of them.
         c.Datacmp.availScanLock = c.Datacmp.availTarget = c.Datacmp.availRetry = 1;
       },
       {kVerHeading, " \tMode\tRegular read mode"}},
      {"n-point with a typed preset: code and plain characters",
       [](SETTINGS& c, SETTINGS& r) {
         Verification(c, 1);
         Verification(r, 1);
         c.Datacmp.availTarget = 1;
         c.Datacmp.presetOn = r.Datacmp.presetOn = 1;
         c.Datacmp.presetCode = r.Datacmp.presetCode = 21;
         // The preset is shown as plain characters: code 1 comes out as the byte 01, not as its
         // name SOH, and the end code closes the text. The range line is absent although its key
         // is on, because a preset is in use.
         SetCell(c.Datacmp.presetData[0], 'A', "A");
         SetCell(c.Datacmp.presetData[1], 1, "SOH");
         SetCell(c.Datacmp.presetData[2], kCellEnd, "");
       },
       {kVerHeading, " \tMode\tn-point verification read mode",
        " \tData to be verified\tData string verification", " \tPreset registration\tEnabled",
        " \tPreset code\tOCR", "*\tPreset\tA\x01", " \tStarting position\t0",
        " \tReport of match/mismatch status\tDisabled"}},
      {"a preset from a file shows its path, marked by the cells only",
       [](SETTINGS& c, SETTINGS& r) {
         Verification(c, 1);
         Verification(r, 1);
         c.Datacmp.presetOn = r.Datacmp.presetOn = 1;
         c.Datacmp.presetCode = r.Datacmp.presetCode = 3;
         // The path is set in the current record alone, yet the line is unmarked: only the preset
         // cells are compared, and neither record has any set here.
         std::strcpy(c.Datacmp.presetFile, "C:\\data\\preset.txt");
       },
       {kVerHeading, " \tMode\tn-point verification read mode",
        " \tData to be verified\tData string verification", " \tPreset registration\tEnabled",
        " \tPreset code\tPDF417", " \tPreset\tC:\\data\\preset.txt", " \tStarting position\t0",
        " \tReport of match/mismatch status\tDisabled"}},
      {"without preset: characters and range instead of the preset items",
       [](SETTINGS& c, SETTINGS& r) {
         Verification(c, 1);
         Verification(r, 1);
         c.Datacmp.availTarget = 1;
         // Without a preset the character count takes the place of the preset lines, and the
         // target key now adds the range line. The count differs from the reference, so that line
         // is marked.
         c.Datacmp.charCount = 6;
       },
       {kVerHeading, " \tMode\tn-point verification read mode",
        " \tData to be verified\tData string verification", " \tPreset registration\tDisabled",
        " \tStarting position\t0", "*\tNumber of verification characters\t6",
        " \tReport of match/mismatch status\tDisabled",
        " \tVerification range\tCode type + code data"}},
      {"new result transfer: OK and NG instead of the status; retry in mode 2",
       [](SETTINGS& c, SETTINGS& r) {
         Verification(c, 2);
         Verification(r, 2);
         // The new transfer key replaces the single match status line with one line for OK and one
         // for NG. Retry and scan lock are listed through their own keys.
         c.Datacmp.availNewResultTrans = c.Datacmp.availRetry = c.Datacmp.availScanLock = 1;
         c.Datacmp.target = r.Datacmp.target = 1;
         // The value 2 reads OK in one item and NG in the other. Just the first is left unset in
         // the reference, so just that line is marked.
         c.Datacmp.whenOk = 2;
         c.Datacmp.whenNg = r.Datacmp.whenNg = 2;
       },
       {kVerHeading, " \tMode\t2-point verification read mode", " \tScan Lock\tDisabled",
        " \tData to be verified\tData block verification", " \tPosition of verification block\t0",
        "*\tWhen verification OK\tOK", " \tWhen verification NG\tNG",
        " \tVerification retry after fail judgment\tDisabled"}},
  };
  RunCases(&ReportDataVerification, cases);
}

TEST(DataFormatListing, GtinMultiLineAndScannerId) {
  const DataFormatListingCase gtin[] = {
      {"conversion off lists the switch only",
       [](SETTINGS& c, SETTINGS&) {
         c.Gtin.availRead = c.Gtin.availChange0 = c.Gtin.availChange1 = c.Gtin.availPi = 1;
         // All four availability keys are on, but with the conversion off the listing stops after
         // the switch.
         c.Gtin.convert = 0;
       },
       {"GTIN", " \tGTIN conversion\tDisabled"}},
      {"conversion on lists the types in the page's order",
       [](SETTINGS& c, SETTINGS& r) {
         c.Gtin.availRead = c.Gtin.availChange0 = c.Gtin.availChange1 = c.Gtin.availPi = 1;
         c.Gtin.convert = r.Gtin.convert = 1;
         c.Gtin.toEanType = 0;
         // The same stored 0 means 14 digits in the line before and 16 digits here, as each
         // direction has its own names. The reference holds 1, which marks this line alone.
         c.Gtin.toGtinType = 0;
         c.Gtin.piAdded = 3;
         r.Gtin.piAdded = 3;
         r.Gtin.toGtinType = 1;
       },
       {"GTIN", " \tGTIN conversion\tEnabled",
        " \tGTIN -> EAN/JAN conversion type\tConversion to 14 digits",
        "*\tEAN/UPC -> GTIN conversion type\tConversion to 16 digits",
        " \tEAN/UPC -> GTIN conversion with PI added\t3"}},
  };
  RunCases(&ReportGtin, gtin);
  const DataFormatListingCase stacked[] = {
      {"format code ID mark; method and order under their keys",
       [](SETTINGS& c, SETTINGS&) {
         // Each key adds its own line. The format value 2 differs from the reference and is
         // marked; the order check is left as created and is not.
         c.Fmtstacked.availStformat = c.Fmtstacked.availStchkorder = 1;
         c.Fmtstacked.outputFormat = 2;
       },
       {"MULTI-LINE BARCODE OUTPUT FORMAT", "*\tOutput format\tCode ID mark",
        " \tCheck the barcode order\tDisabled"}},
  };
  RunCases(&ReportMultiLineOutput, stacked);
  const DataFormatListingCase scanner[] = {
      {"scanner ID output",
       [](SETTINGS& c, SETTINGS&) {
         c.ScannerId.availScanMode = 1;
         c.ScannerId.scanMode = 1;
       },
       {"Scanner ID", "*\tScanner ID output\tEnabled"}},
  };
  RunCases(&ReportScannerId, scanner);
}

// The keys for both items are in the Markdig part of the record, while their values are in
// HeadTerm.
void HeadTermKeys(SETTINGS& s) { s.Markdig.availHeader = s.Markdig.availTerminator = 1; }

TEST(HeadTermListing, TheAdapterChoosesTheForm) {
  const DataFormatListingCase cases[] = {
      {"neither key: nothing at all",
       [](SETTINGS& c, SETTINGS&) { roles::AdapterHostInterface(c) = 2; },
       {}},
      {"USB-COM adapter: serial header STX",
       [](SETTINGS& c, SETTINGS& r) {
         // Adapter 2 leads to the serial form, which reads header and terminator rather than the
         // keyboard fields. Terminator 1, CR, is set in both records and stays unmarked.
         for (SETTINGS* s : {&c, &r}) {
           HeadTermKeys(*s);
           roles::AdapterHostInterface(*s) = 2;
           s->HeadTerm.terminator = 1;
         }
         c.HeadTerm.header = 1;
         // With the user switch off the header is taken from the list of names, where 1 is STX,
         // and not from the typed cells.
         c.HeadTerm.headerUser = 0;
       },
       {"HEADER/TERMINATOR", "*\tHeader\tSTX", " \tTerminator\tCR"}},
      {"serial user header: marked by the cells when the code is unchanged",
       [](SETTINGS& c, SETTINGS& r) {
         for (SETTINGS* s : {&c, &r}) {
           s->Markdig.availHeader = 1;
           roles::AdapterHostInterface(*s) = 2;
           s->HeadTerm.headerUser = 1;
         }
         // Clears every header cell in both records first, so the cells A and B set below are the
         // sole difference and must be what marks the line.
         for (SETTINGS* s : {&c, &r})
           for (CHAR_CELL& cell : s->HeadTerm.headerChars) SetCell(cell, kCellEmpty, "");
         SetCell(c.HeadTerm.headerChars[0], 'A', "A");
         SetCell(c.HeadTerm.headerChars[1], 'B', "B");
       },
       {"HEADER/TERMINATOR", "*\tHeader\tAB"}},
      {"keyboard codes 10 and 13 on a Bluetooth reader",
       [](SETTINGS& c, SETTINGS& r) {
         for (SETTINGS* s : {&c, &r}) {
           HeadTermKeys(*s);
           // Adapter 3 together with reader interface 2 gives the keyboard form, which takes its
           // values from the keyboard fields and their own list of key names.
           roles::AdapterHostInterface(*s) = 3;
           s->Head.interfaceType = 2;
           s->HeadTerm.keyboardHeader = 10;
           s->HeadTerm.keyboardTerminator = 13;
         }
       },
       {"HEADER/TERMINATOR", " \tHeader\tLeft arrow", " \tTerminator\tDown arrow"}},
      {"keyboard form: the user switch is compared first",
       [](SETTINGS& c, SETTINGS& r) {
         for (SETTINGS* s : {&c, &r}) {
           s->Markdig.availTerminator = 1;
           roles::AdapterHostInterface(*s) = 3;
           // Interface 0 reaches the keyboard form with the key option on, which is set here as
           // well.
           s->Head.interfaceType = 0;
           s->Head.availKey = 1;
           s->HeadTerm.keyboardTerminator = 14;
         }
         // Code 14 against 3 marks the line although its value is empty, so an empty text does not
         // by itself mean an unchanged item.
         r.HeadTerm.keyboardTerminator = 3;
       },
       {"HEADER/TERMINATOR", "*\tTerminator\t"}},
      // No form lists an item: no heading stands alone.
      {"RS-232C reader with a keyboard adapter: nothing",
       [](SETTINGS& c, SETTINGS&) {
         HeadTermKeys(c);
         roles::AdapterHostInterface(c) = 3;
         // Adapter 3 gave the keyboard form in the cases above; reader interface 1 is what rules
         // it out here, even with both keys on.
         c.Head.interfaceType = 1;
       },
       {}},
      {"RS-232C adapter: nothing",
       [](SETTINGS& c, SETTINGS&) {
         HeadTermKeys(c);
         // Adapter 0 has neither a serial nor a keyboard form, so the keys have no effect and the
         // whole category is left out.
         roles::AdapterHostInterface(c) = 0;
       },
       {}},
  };
  RunCases(&ReportHeadTerm, cases);
}

TEST(MaintenanceListing, AntinoiseAndTecOnly) {
  // The simple antinoise item is listed under this flag. The last antinoise case leaves it off and
  // expects nothing, not even the heading.
  ReportFlags secret;
  secret.secretMode = true;
  const DataFormatListingCase antinoise[] = {
      {"\"Do not change\" is never marked, interface 5 needs SPIF_T4",
       [](SETTINGS& c, SETTINGS& r) {
         c.SpUsb.availSpusbSimplemode = c.SpUsb.availSpif = 1;
         // With the change switch off the line reads the same whatever the measure is. It stays
         // unmarked even though the reference has the switch on and the measure here is 1.
         c.SpUsb.antinoiseChange = 0;
         r.SpUsb.antinoiseChange = 1;
         c.SpUsb.antinoise = 1;
         // Interface 5 has no name without its own key, so the line is listed with an empty value;
         // both records agree on it, hence no mark.
         c.SpUsb.specificInterface = r.SpUsb.specificInterface = 5;
       },
       {"USB antinoise measures", " \tUSB antinoise measures\tDo not change",
        " \tSpecific interface\t"},
       secret},
      {"a change compares the measures",
       [](SETTINGS& c, SETTINGS& r) {
         c.SpUsb.availSpusbSimplemode = 1;
         // Once both records have the change switch on, the measures themselves are compared, and
         // 1 against the reference's unset value marks the line.
         c.SpUsb.antinoiseChange = r.SpUsb.antinoiseChange = 1;
         c.SpUsb.antinoise = 1;
       },
       {"USB antinoise measures", "*\tUSB antinoise measures\tEnabled"},
       secret},
      {"without secret mode the simple item stays hidden",
       [](SETTINGS& c, SETTINGS&) { c.SpUsb.availSpusbSimplemode = 1; },
       {}},
  };
  RunCases(&ReportUsbAntinoise, antinoise);
  ReportFlags speaker;
  // This text replaces the word Beeper in the last line of the category; without it, as in the
  // first case, the line speaks of the beeper.
  speaker.soundDevice = "Speaker";
  const DataFormatListingCase tec[] = {
      {"beeper model",
       [](SETTINGS& c, SETTINGS&) {
         // Both values are places in a list, not the shown text itself: delay 6 reads 1000 and
         // separator 2 reads as a comma. The speaker case leaves them at 0 and gets 0 and NONE.
         c.Tec.delay = 6;
         c.Tec.separator = 2;
       },
       {"TEC-ONLY", " \tBefore handling\tDisabled", "*\tDelay value\t1000",
        "*\tSeparate character\t,", " \tBeeper sounds when outputting the same label.\tDisabled"}},
      {"speaker model",
       [](SETTINGS&, SETTINGS&) {},
       {"TEC-ONLY", " \tBefore handling\tDisabled", " \tDelay value\t0",
        " \tSeparate character\tNONE",
        " \tSpeaker sounds when outputting the same label.\tDisabled"},
       speaker},
  };
  RunCases(&ReportTecOnly, tec);
}

TEST(PrefixSuffixListing, CharactersListedWhateverTheSwitch) {
  const DataFormatListingCase cases[] = {
      {"prefix only, its characters shown with the transmission off",
       [](SETTINGS& c, SETTINGS&) {
         c.Psfix.availPrefix = 1;
         // The switch being off does not hide the characters, so the prefix line follows the
         // disabled transmission line. The suffix key is not set, so no suffix line is expected.
         c.Psfix.prefixOn = 0;
         // A control code appears by name in angle brackets here, while the verification preset
         // shows the raw character. The end code closes the text after x.
         SetCell(c.Psfix.prefix[0], 2, "STX");
         SetCell(c.Psfix.prefix[1], 'x', "x");
         SetCell(c.Psfix.prefix[2], kCellEnd, "");
       },
       {"PREFIX/SUFFIX", " \tPrefix transmission\tDisabled", "*\tPrefix\t<STX>x"}},
  };
  RunCases(&ReportPrefixSuffix, cases);
}

}  // namespace
}  // namespace tarnel
