// The symbology categories of the settings listing: their conditions, early
// stops, renderings and exact labels, on small records.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "settings/report/category_formatters.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel {
namespace {

using tarnel_test::FreshRecord;
using tarnel_test::ListingLines;

// One row of a table-driven test. The test loop makes two fresh records, lets setup fill them, and
// compares what the formatter lists with the expected lines.
struct Case {
  const char* name;
  ReportFormatter formatter;
  // Takes the current record first and the reference second. In most items a value written to the
  // current record alone gives a line starting with "*", and the same value in both gives a line
  // starting with a blank. Being a plain function pointer, it accepts only lambdas without
  // captures.
  void (*setup)(SETTINGS& cur, SETTINGS& ref);
  // Compared as one vector, so a missing, extra or reordered line fails the row just as a wrong
  // label does. The heading, where there is one, is part of it.
  std::vector<std::string> lines;  // the whole listing
  // Rows that need no flags leave this out; the others set it by designated initializer after the
  // lines.
  ReportFlags flags = {};
};

// Offers the QR items without touching their values. An item then absent from an expected listing
// is left out because of a stored value and not because its key is off.
void AllQrKeys(SETTINGS& s) {
  auto& q = s.QrCode;
  q.availSpqr = q.availQrEdit = q.availReadMicro = q.availVersion = q.availMicroVersion =
      q.availReadVeqa = q.availUnmatch = q.availOutput = 1;
}

const Case kCases[] = {
    {"QR reading disabled by the choice lists only that item",
     &ReportQrCode,
     [](SETTINGS& c, SETTINGS&) {
       // With the keys all on, only readOff can explain why the list stops after its first item.
       // The VEQA value below is set to show that it does not appear either.
       AllQrKeys(c);
       c.QrCode.readOff = 1;
       c.QrCode.readVeqa = 2;
     },
     {"QRCode", "*\tReading QR\tDisabled"}},
    {"VEQA off ends the QR list after its item",
     &ReportQrCode,
     [](SETTINGS& c, SETTINGS& r) {
       // The mismatch and output keys are on as well, yet their items are not expected: readVeqa
       // is not set here, lists as Disabled, and ends the list there.
       AllQrKeys(c);
       // The value 3 has no text, so the item keeps its label and tab with nothing after them.
       // Both records hold it, so the line is not marked.
       c.QrCode.editMode = r.QrCode.editMode = 3;
       c.QrCode.minVersion = r.QrCode.minVersion = 1;
       c.QrCode.maxVersion = r.QrCode.maxVersion = 40;
     },
     {"QRCode", " \tReading QR\tEnabled", " \tEdit/Non-edit mode for split QRCodes\t",
      " \tReading MicroQR\tDisabled", " \tQRCode minimum readable version\t1",
      " \tQRCode maximum readable version\t40", " \tMicroQR minimum readable version\t0",
      " \tMicroQR maximum readable version\t0", " \tReading VEQA\tDisabled"}},
    {"VEQA in use adds the key items their keys offer",
     &ReportQrCode,
     [](SETTINGS& c, SETTINGS&) {
       // The other QR keys stay off, which is why the listing starts at the VEQA item, without the
       // reading, edit mode and version lines.
       c.QrCode.availReadVeqa = c.QrCode.availUnmatch = c.QrCode.availOutput = 1;
       c.QrCode.readVeqa = 1;
       // Set in the current record only, so this line is marked, while the key match line below it
       // keeps an untouched value and a blank mark.
       c.QrCode.keyMismatch = 1;
     },
     {"QRCode", "*\tReading VEQA\tReading VEQA only",
      "*\tEncryption key mismatch\tSend Public Data Only",
      " \tEncryption key match\tSend Public Data + Private Data"}},
    {"Tessik shares the QR versions and their marks",
     &ReportTessikQr,
     [](SETTINGS& c, SETTINGS& r) {
       // The version lines appear under the Tessik heading but depend on the key and the values in
       // QrCode. A change to the QR version fields therefore changes this listing too.
       c.TessikCode.availRead = c.QrCode.availVersion = 1;
       c.TessikCode.read = r.TessikCode.read = 1;
       // The minimum is 2 in the current record only and gets the mark; the maximum is 40 in both
       // and gets none. The marks come from the QR fields as well.
       c.QrCode.minVersion = 2;
       c.QrCode.maxVersion = r.QrCode.maxVersion = 40;
     },
     {"Tessik", " \tReading Tessik\tEnabled", "*\tTessik minimum readable version\t2",
      " \tTessik maximum readable version\t40"}},
    {"LoftPDF waits for the additional items",
     &ReportPdf417,
     [](SETTINGS& c, SETTINGS&) { c.Pdf.availRead = c.Pdf.availLoftpdf = 1; },
     {"PDF417", " \tReading PDF417\tDisabled"}},
    {"LoftPDF with the additional items",
     &ReportPdf417,
     [](SETTINGS& c, SETTINGS&) {
       // The same key as in the row before, where the line was not listed. Here the
       // additionalItems flag is set, so the line appears, and the reading line is gone because
       // availRead is left off.
       c.Pdf.availLoftpdf = 1;
       c.Pdf.readLoftPdf = 1;
     },
     {"PDF417", "*\tLoftPDF Reading\tEnabled"},
     {.additionalItems = true}},
    {"Aztec labels as written",
     &ReportAztec,
     [](SETTINGS& c, SETTINGS& r) {
       // The expected labels are matched character for character, spacing and spelling included,
       // so any edit to a label in the formatter must be repeated here.
       auto& a = c.Aztec;
       a.availFullRead = a.availCompactRead = a.availFullVer = a.availCompactVer = 1;
       a.fullMinLayer = r.Aztec.fullMinLayer = 1;
       a.fullMaxLayer = r.Aztec.fullMaxLayer = 32;
       a.compactMinLayer = r.Aztec.compactMinLayer = 1;
       a.compactMaxLayer = r.Aztec.compactMaxLayer = 4;
       // 7 has no text for this item, so the line ends at its tab. The compact item is left alone
       // and lists as Disabled.
       a.readFull = r.Aztec.readFull = 7;
     },
     {"Aztec", " \tFull-Range Reading\t", " \tCompact Reading\tDisabled",
      " \tFull-Range Minimum Reading Layer\t1", " \tFull-RangeMaximum Reading Layer\t32",
      " \tCompact Minumum Reading Layer\t1", " \tCompact Maximum Reading Layer\t4"}},
    {"oLV edit mode and versions",
     &ReportoLV,
     [](SETTINGS& c, SETTINGS&) {
       c.oLV.availRectRead = c.oLV.availRectVer = c.oLV.availOlvEdit = 1;
       // The value 2 lists as "Batch edit mode". It is set in the current record only, as is the
       // maximum version below, so those two lines are marked while the reading and minimum lines
       // are not.
       c.oLV.editMode = 2;
       c.oLV.rectMaxVersion = 15;
     },
     {"oLV", " \tReading oLV(Rect.)\tDisabled", " \toLV(Rect.) minimum readable version\t0",
      "*\toLV(Rect.) maximum readable version\t15",
      "*\tEdit/Non-edit mode for split oLVCodes\tBatch edit mode"}},
    {"Data Matrix code numbers under their keys",
     &ReportDataMatrix,
     [](SETTINGS& c, SETTINGS&) {
       // Only the keys for the square form are on, so nothing about other forms is expected in the
       // listing.
       c.DataMatrix.availReadSquare = c.DataMatrix.availCodeSquare = 1;
       c.DataMatrix.readSquare = 1;
       c.DataMatrix.squareMaxCode = 24;
     },
     {"DataMatrix", "*\tReading DataMatrix(square)\tEnabled",
      " \tDataMatrix(square) minimum readable code No.\t0",
      "*\tDataMatrix(square) maximum readable code No.\t24"}},
    {"Data Matrix multiple readings with the additional items",
     &ReportDataMatrix,
     [](SETTINGS& c, SETTINGS&) {
       // This item needs both its key and the additionalItems flag, which this row passes after
       // the lines.
       c.DataMatrix.availMultiread = 1;
       c.DataMatrix.multipleReading = 2;
     },
     {"DataMatrix", "*\tMultiple readings\tOutput when 2 readable"},
     {.additionalItems = true}},
    {"MaxiCode lists its switch whatever its keys say",
     &ReportMaxiCode,
     [](SETTINGS&, SETTINGS&) {},
     {"MaxiCode", " \tReading\tDisabled"}},
};

// Each row gets its own pair of records, so nothing one setup writes can reach the next row, and
// rows may be added or moved freely.
TEST(SymbologyListing, TwoDimensionalCategories) {
  for (const Case& c : kCases) {
    // Adds the row's name to any failure inside the loop; without it a mismatch would not say
    // which row it came from.
    SCOPED_TRACE(c.name);
    auto cur = FreshRecord(), ref = FreshRecord();
    c.setup(*cur, *ref);
    EXPECT_EQ(ListingLines(c.formatter, *cur, *ref, c.flags), c.lines);
  }
}

// Writes one add-on entry as four consecutive values: the code type, then three characters. n
// counts from zero, so entry 4 fills elements 16 to 19 and is listed as Code5. The index is not
// checked, so n must stay within the table.
void AddonEntry(SETTINGS& s, int n, int type, int a, int b, int c) {
  int32_t* e = &s.UpceanAddon.addonData[4 * n];
  // Characters are stored one above the digit they list as, with 0 for a blank: 1, 10, 0 lists as
  // [0][9][ ], and a stored 4 lists as [3].
  e[0] = type, e[1] = a, e[2] = b, e[3] = c;
}

// Turns on the detailed form with its Limited edition and digit limit keys. Rows that need less
// switch single keys off again afterwards, so the call has to come first in a setup.
void DataBarDetail(SETTINGS& s) {
  s.Rss.availRssDetail = s.Rss.availRssDetailLimitType = 1;
  s.Rss.availReadDigitMin = s.Rss.availReadDigitMax = 1;
}

const Case kLinearCases[] = {
    {"composed labels, with and without the blank",
     &ReportUpcEan,
     [](SETTINGS& c, SETTINGS& r) {
       c.Upcean.availChkdigitUpcaEan13 = c.Upcean.availNumberUpcaEan13 = 1;
       c.Upcean.availUpcaUpce = c.Upcean.availEan13Ean0 = 1;
       c.UpceanAddon.availLevelAddon = 1;
       // A level of 5 has no text and is equal in both records, so the line is expected with an
       // empty value and no mark.
       c.UpceanAddon.checkLevel = r.UpceanAddon.checkLevel = 5;
       c.Upcean.upcaCheckDigit = 1;
     },
     {"UPC/EAN", "*\tUPC-A transmission of check digit\tEnabled",
      " \tUPC-A Transmission of number system character\tDisabled",
      " \tUPC-E Conversion to the UPC-A format\tDisabled",
      " \tEAN-8 Conversion to the EAN-13 format\tDisabled", " \tAdd-on check level\t"}},
    {"specified add-on data: five entries, each code with its characters",
     &ReportUpcEan,
     [](SETTINGS& c, SETTINGS& r) {
       c.UpceanAddon.availDataAddon = 1;
       // Type and characters agree in both records, so neither line of Code1 is marked.
       AddonEntry(c, 0, 1, 1, 10, 0);
       AddonEntry(r, 0, 1, 1, 10, 0);
       // Only the type differs from the reference here, and only the Code2 line is marked: an
       // entry's type and characters are compared separately. The next entry shows the reverse,
       // with type 0 and a changed character.
       AddonEntry(c, 1, 3, 0, 0, 0);
       AddonEntry(c, 2, 0, 0, 0, 4);
       // Type 9 has no text, so Code5 is marked but empty. Entry 3 is never written and still
       // takes its two lines, since the listing covers five entries whatever they hold.
       AddonEntry(c, 4, 9, 0, 0, 0);
     },
     {"UPC/EAN", "Specified add-on data", " \tCode1\tUPC-A/EAN-13", " \tCharacter\t[0][9][ ]",
      "*\tCode2\tUPC-E", " \tCharacter\t[ ][ ][ ]", " \tCode3\tUnspecified",
      "*\tCharacter\t[ ][ ][3]", " \tCode4\tUnspecified", " \tCharacter\t[ ][ ][ ]", "*\tCode5\t",
      " \tCharacter\t[ ][ ][ ]"}},
    {"GS1 DataBar grouped form: two switches over four lines, never the digits",
     &ReportGs1DataBar,
     [](SETTINGS& c, SETTINGS&) {
       // The digit keys are on, but availRssDetail is not, and the grouped form leaves the digit
       // limits out. Each of its two switches runs on to a second line that starts with two blanks
       // and has neither mark nor value.
       c.Rss.availReadDigitMin = c.Rss.availReadDigitMax = c.Rss.availFnc1 = 1;
       c.Rss.groupStacked = 1;
       c.Rss.fnc1 = 1;
     },
     {"GS1 DataBar (RSS)", " \tReading GS1 DataBar, GS1 DataBar Truncated,\tDisabled",
      "  GS1 DataBar Limited, GS1 DataBar Expanded",
      "*\tReading GS1 DataBar Stacked, GS1 DataBar Stacked \tEnabled",
      "  Omnidirectional, GS1 DataBar Expanded Stacked", "*\tTransmission of FNC1\tTransmit GS"}},
    {"GS1 DataBar detailed form with the Limited edition",
     &ReportGs1DataBar,
     [](SETTINGS& c, SETTINGS& r) {
       DataBarDetail(c);
       c.Rss.limited = r.Rss.limited = 1;
       // Differs from the reference and adds the standard's name to the text, yet the line stays
       // unmarked: the mark follows the limited switch alone, which is equal in both records.
       c.Rss.limitedStandard = 1;
       c.Rss.minDigits = r.Rss.minDigits = 1;
       c.Rss.maxDigits = 74;
     },
     {"GS1 DataBar (RSS)", " \tGS1 DataBar\tDisabled", " \tGS1 DataBar Stacked\tDisabled",
      " \tGS1 DataBar Limited\tEnabled(ISO/IEC 24724:2011)", " \tGS1 DataBar Expanded\tDisabled",
      " \tGS1 DataBar Expanded Stacked\tDisabled", " \tMinimum number of readable digits\t1",
      "*\tMaximum number of readable digits\t74"}},
    {"an unknown Limited edition adds nothing",
     &ReportGs1DataBar,
     [](SETTINGS& c, SETTINGS&) {
       DataBarDetail(c);
       // DataBarDetail has just switched these on; clearing them keeps the two digit lines out, so
       // the list ends with the stacked expanded item.
       c.Rss.availReadDigitMin = c.Rss.availReadDigitMax = 0;
       c.Rss.limited = 1;
       // Edition 2 has no text, so the line reads plain "Enabled" with no empty brackets. Its mark
       // comes from the limited switch, set in the current record only.
       c.Rss.limitedStandard = 2;
     },
     {"GS1 DataBar (RSS)", " \tGS1 DataBar\tDisabled", " \tGS1 DataBar Stacked\tDisabled",
      "*\tGS1 DataBar Limited\tEnabled", " \tGS1 DataBar Expanded\tDisabled",
      " \tGS1 DataBar Expanded Stacked\tDisabled"}},
    {"user-defined FNC1 names its character; the character alone is not marked",
     &ReportGs1DataBar,
     [](SETTINGS& c, SETTINGS& r) {
       DataBarDetail(c);
       // Clearing this after DataBarDetail returns the listing to the grouped form, although the
       // digit keys remain on.
       c.Rss.availRssDetail = 0;
       c.Rss.availFnc1 = 1;
       c.Rss.fnc1 = r.Rss.fnc1 = 2;
       // The listing shows the character's text between angle brackets, here <GS>. The reference
       // holds a different character, and the line is still expected without a mark because fnc1
       // itself is 2 in both.
       c.Rss.fnc1Char = {"GS", 29};
       r.Rss.fnc1Char = {"A", 'A'};
     },
     {"GS1 DataBar (RSS)", " \tReading GS1 DataBar, GS1 DataBar Truncated,\tDisabled",
      "  GS1 DataBar Limited, GS1 DataBar Expanded",
      " \tReading GS1 DataBar Stacked, GS1 DataBar Stacked \tDisabled",
      "  Omnidirectional, GS1 DataBar Expanded Stacked",
      " \tTransmission of FNC1\tUser-defined:<GS>"}},
    {"composite reading off lists the switch and FNC1 only",
     &ReportGs1Composite,
     [](SETTINGS& c, SETTINGS&) {
       c.Composite.availFnc1 = 1;
       // All three symbology switches are on, but the reading switch is off, so none of them is
       // listed. FNC1 still is, since it depends on its own key.
       c.Composite.dataBar = c.Composite.upcEan = c.Composite.gs1128 = 1;
     },
     {"GS1 Composite", " \tReading\tDisabled", " \tTransmission of FNC1\tDisabled"}},
    {"CC lines under their symbology's switch",
     &ReportGs1Composite,
     [](SETTINGS& c, SETTINGS& r) {
       c.Composite.read = r.Composite.read = 1;
       // Only this symbology is on, so only its CC lines follow. DataBar and UPC/EAN stay off and
       // take one line each.
       c.Composite.gs1128 = r.Composite.gs1128 = 1;
       c.Composite.gs1128CcC = 1;
     },
     {"GS1 Composite", " \tReading\tEnabled", " \tGS1 DataBar\tDisabled", " \tUPC/EAN\tDisabled",
      " \tGS1-128\tEnabled", " \tGS1-128 CC-A\tDisabled", " \tGS1-128 CC-B\tDisabled",
      "*\tGS1-128 CC-C\tEnabled"}},
};

TEST(SymbologyListing, UpcEanDataBarAndComposite) {
  for (const Case& c : kLinearCases) {
    SCOPED_TRACE(c.name);
    auto cur = FreshRecord(), ref = FreshRecord();
    c.setup(*cur, *ref);
    EXPECT_EQ(ListingLines(c.formatter, *cur, *ref, c.flags), c.lines);
  }
}

// Stored characters come from files and readers: any value lists without overflow.
TEST(SymbologyListing, AddOnCharactersAtTheEndsOfTheirRange) {
  auto cur = FreshRecord(), ref = FreshRecord();
  cur->UpceanAddon.availDataAddon = 1;
  // Listing a character subtracts one. INT32_MIN then becomes -2147483649, which does not fit in
  // 32 bits, so the formatter has to subtract in a wider type; signed overflow would be undefined
  // behaviour. The other two values become 2147483646 and -2.
  AddonEntry(*cur, 0, 1, INT32_MIN, INT32_MAX, -1);
  const auto lines = ListingLines(&ReportUpcEan, *cur, *ref);
  // Looks for this one line only, so the test does not depend on the rest of the add-on listing.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "*\tCharacter\t[-2147483649][2147483646][-2]"),
            lines.end());
}

// Joins the given number of copies of text; zero or a negative count gives an empty string.
std::string Repeated(const std::string& text, int times) {
  std::string out;
  while (times-- > 0) out += text;
  return out;
}

// Fills the first concatenation table with four items and chooses output by that table. Setups
// that want another output mode or count overwrite the fields after this call.
void IsbtConcatenation(SETTINGS& s) {
  s.ISBT128.availMergeread = 1;
  s.ISBT128.concatOutput = 2;
  Isbt128ConcatEntry& table = s.ISBT128.concatEntries[0];
  table.enabled = 1;
  table.itemCount = 4;
  // Kind 1 items are identifier codes and kind 0 items are characters. Code 3 lists as [003], 105
  // as [U005] and character 45 as [-]. The fourth, code 50 of kind 1, adds nothing to the expected
  // order line.
  const int32_t kinds[] = {1, 1, 0, 1};
  const uint8_t codes[] = {3, 105, 45, 50};
  for (int k = 0; k < 4; ++k) table.itemKinds[k] = kinds[k], table.itemValues[k] = codes[k];
}

const Case kCode128Cases[] = {
    {"Code 128 items without READ stand under no heading of their own",
     &ReportCode128,
     [](SETTINGS& c, SETTINGS&) {
       // Code128.availRead is left off, so its heading is not expected and the FNC1 line comes
       // first in the listing, before the GS1-128 heading.
       c.Code128.availFnc1 = c.Ean128.availRead = 1;
       c.Ean128.availReadDigitMax = 1;
       c.Ean128.maxDigits = 48;
     },
     {" \tTransmission of FNC1\tDisabled", "GS1-128", " \tReading\tDisabled",
      "*\tMaximum number of readable digits\t48"}},
    {"the order list, marked whatever the reference holds",
     &ReportIsbt128,
     [](SETTINGS& c, SETTINGS& r) {
       // Both records get the same table, so the "*" on the order list cannot come from a
       // difference. The "Enabled" line above it is compared as usual and stays unmarked.
       IsbtConcatenation(c);
       IsbtConcatenation(r);
       c.ISBT128.concatTimeout = r.ISBT128.concatTimeout = 3;
     },
     {" \tRead ID selection\tAll", "Concatenation(Two labels concatenation)",
      " \tConcatenation Reading\tDisabled", " \tData output\tAs specified",
      " \tOutput order:\tEnabled", " \tReading Order:\tAny", "*\tOutput order:\t[003][U005][-]",
      " \tTimeout\t3", " \tStored data on timeout\tDiscard"}},
    {"data output as read leaves the output table out",
     &ReportIsbt128,
     [](SETTINGS& c, SETTINGS&) {
       IsbtConcatenation(c);
       // Overrides the 2 set by the helper. The order lines disappear although the table is still
       // filled and enabled.
       c.ISBT128.concatOutput = 0;
     },
     {" \tRead ID selection\tAll", "Concatenation(Two labels concatenation)",
      " \tConcatenation Reading\tDisabled", " \tData output\tAs read", " \tTimeout\t0",
      " \tStored data on timeout\tDiscard"}},
    {"a damaged entry count lists the table's own entries only",
     &ReportIsbt128,
     [](SETTINGS& c, SETTINGS& r) {
       IsbtConcatenation(c);
       IsbtConcatenation(r);
       for (auto* s : {&c, &r}) {
         auto& table = s->ISBT128.concatEntries[0];
         // Far more than the table holds, so the listing must stop at kIsbtConcatItems entries
         // instead of trusting the stored count.
         table.itemCount = 1000;
         // Gives every slot the same printable character, so the number of [x] groups in the
         // expected line shows how many entries were read.
         for (int k = 0; k < kIsbtConcatItems; ++k)
           table.itemKinds[k] = 0, table.itemValues[k] = 'x';
       }
     },
     {" \tRead ID selection\tAll", "Concatenation(Two labels concatenation)",
      " \tConcatenation Reading\tDisabled", " \tData output\tAs specified",
      " \tOutput order:\tEnabled", " \tReading Order:\tAny",
      "*\tOutput order:\t" + Repeated("[x]", kIsbtConcatItems), " \tTimeout\t0",
      " \tStored data on timeout\tDiscard"}},
};

TEST(SymbologyListing, Code128Family) {
  for (const Case& c : kCode128Cases) {
    SCOPED_TRACE(c.name);
    auto cur = FreshRecord(), ref = FreshRecord();
    c.setup(*cur, *ref);
    EXPECT_EQ(ListingLines(c.formatter, *cur, *ref, c.flags), c.lines);
  }
}

TEST(SymbologyListing, IsbtIdentifiersWhenChosen) {
  auto cur = FreshRecord(), ref = FreshRecord();
  cur->ISBT128.availMergeread = ref->ISBT128.availMergeread = 1;
  cur->ISBT128.idSelect = ref->ISBT128.idSelect = 1;
  cur->ISBT128.structureFlags[66] = 1;
  const auto lines = ListingLines(&ReportIsbt128, *cur, *ref);
  // One selection line, 67 identifiers and five concatenation lines: the heading, reading, data
  // output, timeout and stored data. ASSERT stops the test here on a shorter list, before the
  // indexing below could run past its end.
  ASSERT_EQ(lines.size(), 1u + 67u + 5u);
  EXPECT_EQ(lines[0], " \tRead ID selection\tChoose");
  EXPECT_EQ(lines[1], " \t[001]\tDisabled");
  EXPECT_EQ(lines[39], " \t[039]\tDisabled");
  EXPECT_EQ(lines[40], " \t[U001]\tDisabled");
  EXPECT_EQ(lines[65], " \t[U026]\tDisabled");
  EXPECT_EQ(lines[66], " \t[S001]\tDisabled");
  EXPECT_EQ(lines[67], "*\t[S002]\tEnabled");
  EXPECT_EQ(lines[68], "Concatenation(Two labels concatenation)");
}

// Offers the passport items, the country check included, with a scan level of 10. That level has
// no text, so a setup that wants one overwrites it after this call.
void Passport(SETTINGS& s) {
  s.Ocr.availPassport = s.Ocr.availCountrychk = 1;
  s.Ocr.passportScanLevel = 10;
}

const Case kLinearSymbologyCases[] = {
    {"Codabar start/stop in its enhanced form; the separator stored as a prohibition",
     &ReportCodabar,
     [](SETTINGS& c, SETTINGS&) {
       c.Codabar.availStartstopCode = c.Codabar.availStartstopEnhance = 1;
       // The separator's own value is not set, yet its line reads "Enabled": the stored field
       // means prohibited, so zero lists as enabled.
       c.Codabar.availSeparateRead = c.Codabar.availCheckDigitPermit = 1;
       c.Codabar.startStopSend = 2;
     },
     {"CODABAR", " \tCheck digit\twithout transmission",
      "*\tTransmission of Start/Stop codes\tTransmit A/B/C/D",
      " \tReading Codabar(NW-7) separator \tEnabled"}},
    {"Codabar start/stop 2 without the enhanced form shows empty",
     &ReportCodabar,
     [](SETTINGS& c, SETTINGS&) {
       c.Codabar.availStartstopCode = 1;
       // The same value as in the row before, but without availStartstopEnhance it has no text.
       // The line keeps its mark because the value still differs from the reference.
       c.Codabar.startStopSend = 2;
     },
     {"CODABAR", "*\tTransmission of Start/Stop codes\t"}},
    {"Code 39 with Code 32",
     &ReportCode39,
     [](SETTINGS& c, SETTINGS&) {
       c.Code39.availCheckDigit = c.Code39.availCode32 = 1;
       // Two separate items are switched on, so two marked lines are expected, while the
       // conversion and check digit check lines stay at their untouched values.
       c.Code39.checkDigit = c.Code39.code32Lead = 1;
     },
     {"CODE39", "*\tCheck digit\tEnabled", " \tConvert to Code32\tDisabled",
      "*\tLeading \"A\" transmission\tEnabled", " \tCheck digit check\tDisabled"}},
    {"Standard 2 of 5 lists every item whatever its keys say",
     &ReportStandard2of5,
     [](SETTINGS& c, SETTINGS& r) { c.Standard.maxDigits = r.Standard.maxDigits = 32; },
     {"STANDARD 2 OF 5", " \tReading\tDisabled", " \tCheck digit\tDisabled",
      " \tCheck digit\twithout transmission", " \tMinimum number of readable digits\t0",
      " \tMaximum number of readable digits\t32"}},
    {"Interleaved 2 of 5 follows its keys",
     &ReportItf,
     [](SETTINGS& c, SETTINGS&) { c.Interleaved.availRead = 1; },
     {"INTERLEAVED 2 OF 5", " \tReading\tDisabled"}},
    {"passport OCR without ISBN or T; scan level 10 empty; no country check without the flag",
     &ReportOcr,
     [](SETTINGS& c, SETTINGS&) { Passport(c); },
     {"OCR", " \tReading\tDisabled", " \tWarning against read characters\tDisabled",
      "*\tScan level for passport OCR\t"}},
    {"country check inverted, with the additional items",
     &ReportOcr,
     [](SETTINGS& c, SETTINGS&) {
       Passport(c);
       c.Ocr.availIsbn = 1;
       // Replaces the 10 set by Passport. Levels are stored from zero, so 9 lists as Level10, and
       // 10 is already past the last text. The country check value is untouched and lists as
       // "Enabled", so that field is stored inverted.
       c.Ocr.passportScanLevel = 9;
     },
     {"OCR", " \tReading ISBN\tDisabled", " \tReading T\tDisabled", " \tOutput method\tRandom",
      " \tReading\tDisabled", " \tWarning against read characters\tDisabled",
      "*\tScan level for passport OCR\tLevel10", " \tCheck of coutry name\tEnabled"},
     {.additionalItems = true}},
};

TEST(SymbologyListing, CodabarCode39TwoOfFiveAndOcr) {
  for (const Case& c : kLinearSymbologyCases) {
    SCOPED_TRACE(c.name);
    auto cur = FreshRecord(), ref = FreshRecord();
    c.setup(*cur, *ref);
    EXPECT_EQ(ListingLines(c.formatter, *cur, *ref, c.flags), c.lines);
  }
}

}  // namespace
}  // namespace tarnel
