// Family B's page tree pinned, so that a wrong page in it fails here on its
// own: the page or group item of every number, and each sample model's tree
// with the maintenance and hidden pages released, item by item in tree
// order (its number, and so its page, and its English caption).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ini_profile.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_b/family_b_pages.h"
#include "settings/pages/page_tree.h"
#include "settings/pages/page_tree_model.h"

namespace tarnel {
namespace {

using P = PageId;

const PageSet& B() { return FamilyBPages(); }

// Numbers 1 to 79 in order: the pages, the reading setting's three headings
// (21, 25, 28) and the adapter's three group items (77 to 79).
// clang-format off
const PageId kNumbered[] = {
    P::Serial, P::Keyboard, P::QrCode, P::oLV,
    P::Pdf, P::DataMatrix, P::MaxiCode, P::Aztec,
    P::Upcean, P::UpceanAddon, P::Code128, P::Ean128,
    P::Codabar, P::Code39, P::Interleaved, P::Standard,
    P::Code93, P::Rss, P::Composite, P::Ocr,
    P::ReverseGroup, P::FrReversal, P::Expand, P::DirRestrict,
    P::BarcodeGroup, P::Stacked, P::HighSpeed, P::CommonGroup,
    P::WbReversal, P::MarkerPos, P::ReadTarget, P::ImageProcess,
    P::TchAndGo, P::Read2prevent, P::Filter, P::ADChange,
    P::Triger, P::ReadMode, P::Magickey, P::Blv,
    P::Light, P::LightLED, P::OutPut, P::ProLight,
    P::DpmFilter, P::ConsCurrent, P::OutData, P::Psfix,
    P::HeadTerm, P::Markdig, P::ScannerId, P::Fmtstacked,
    P::Gtin, P::CodeInfo, P::Datacmp, P::Adf,
    P::Pellux, P::Decode, P::Read2preventSpecific, P::ExpsrCtrl,
    P::DebuginfOut, P::ReadingTime, P::Expctrl, P::Binary,
    P::DpmRdMd, P::AutoSenseLevel, P::SpUsb, P::Tec,
    P::Option, P::UoSerial, P::UoUsbserial, P::UoUsbhid,
    P::UoBluetooth, P::UoHeadTerm, P::ChargerSheet, P::Bluetooth,
    P::AdapterInterfaceGroup, P::AdapterBluetoothGroup, P::AdapterFormatGroup};
// clang-format on

struct SampleTree {
  // Names the definition file as well: SampleRecord loads data/ini/<model>.ini with it, so the
  // spelling must match the file name. It is also the trace label when a tree differs.
  const char* model;
  // Goes into the caption model beside the record. It is not worked out from the model name, so a
  // new row has to give both, as SQB10R07 goes with SQB10-R.
  const char* series;
  // A line a tree item: its number (0 for a category) and caption, indented
  // by its depth.
  const char* tree;
};

// The text is compared character for character with what Write produces: two spaces a level, one
// space after the number, and a line end after the last item too, which is why each raw string
// opens on its first item and closes on a line of its own. A number does not fix its caption: page
// 1 is RS-232C for SQB10R07 and USB-COM for SQB12U07. Nor do numbers rise down the tree: 76 stands
// before 2 for SQB16B07.
const SampleTree kSampleTrees[] = {
    {"SQB10R07", "SQB10-R", R"(0 INTERFACE
  1 RS-232C
0 2DCODE
  3 QRCode
  5 PDF417
  6 DataMatrix
  7 MaxiCode
0 BARCODE
  9 UPC/EAN
    10 UPC/EAN(add-on)
  11 Code 128
  12 GS1-128
  13 Codabar (NW-7)
  14 Code 39
  15 Interleaved 2 of 5
  17 Code 93
0 OCR
  20 OCR
0 READING SETTING
  21 2DCODE
    22 REVERSE CODES
  25 BARCODE
    26 MULTI-LINE BARCODE
    27 BARCODE READER MODE
  28 COMMON
    29 BLACK-AND-WHITE INVERTED CODES
    30 POINT SCANNING MODE
    31 READING SUBJECT
0 OPERATION
  37 TRIGGER
  40 BEEPER/LED/MARKER
  41 ILLUMINATION LED
0 CONTROL
  46 POWER SAVING MODE
0 DATA FORMAT
  48 PREFIX/SUFFIX
  49 HEADER/TERMINATOR
  50 CODE ID MARK/NUMBER OF DIGITS/BCC
  52 MULTI-LINE BARCODE OUTPUT FORMAT
  53 GTIN
0 READING CONTROL
  55 DATA VERIFICATION READ
  56 DATA EDIT
)"},
    {"SQB12U07", "SQB12-U", R"(0 INTERFACE
  1 USB-COM
  2 USB KEYBOARD
0 2DCODE
  3 QRCode
  5 PDF417
  6 DataMatrix
  7 MaxiCode
0 BARCODE
  9 UPC/EAN
    10 UPC/EAN(add-on)
  11 Code 128
  12 GS1-128
  13 Codabar (NW-7)
  14 Code 39
  15 Interleaved 2 of 5
  17 Code 93
  18 GS1 DataBar (RSS)
  19 GS1 Composite
0 OCR
  20 OCR
0 READING SETTING
  21 2DCODE
    22 REVERSE CODES
  25 BARCODE
    26 MULTI-LINE BARCODE
    27 BARCODE READER MODE
  28 COMMON
    29 BLACK-AND-WHITE INVERTED CODES
    30 POINT SCANNING MODE
    31 READING SUBJECT
    32 PRE-PROCESSING
    34 PERIOD OF DOUBLE-READ PREVENTION
    35 Filter
  36 AD conversion reference value
0 OPERATION
  37 TRIGGER
  38 Scan mode
  39 MAGIC KEY
  40 BEEPER/LED/MARKER
  41 ILLUMINATION LED
  42 Illumination LED lighting
  43 Output terminal
0 CONTROL
  46 POWER SAVING MODE
0 DATA FORMAT
  47 Data output settings
  48 PREFIX/SUFFIX
  49 HEADER/TERMINATOR
  50 CODE ID MARK/NUMBER OF DIGITS/BCC
  51 SCANNER ID
  52 MULTI-LINE BARCODE OUTPUT FORMAT
  53 GTIN
0 READING CONTROL
  55 DATA VERIFICATION READ
  56 DATA EDIT
0 SPECIFIC SETTINGS
  58 Reading settings
  60 Exposure control
  61 Debug information output
  62 Scan time output
  67 Special USB settings
)"},
    {"SQB15B07", "SQB15-B", R"(0 INTERFACE
  76 Bluetooth
0 2DCODE
  3 QRCode
  5 PDF417
  6 DataMatrix
  7 MaxiCode
0 BARCODE
  9 UPC/EAN
    10 UPC/EAN(add-on)
  11 Code 128
  12 GS1-128
  13 Codabar (NW-7)
  14 Code 39
  15 Interleaved 2 of 5
  17 Code 93
  18 GS1 DataBar (RSS)
  19 GS1 Composite
0 OCR
  20 OCR
0 READING SETTING
  21 2DCODE
    22 REVERSE CODES
  25 BARCODE
    26 MULTI-LINE BARCODE
    27 BARCODE READER MODE
  28 COMMON
    29 BLACK-AND-WHITE INVERTED CODES
    30 POINT SCANNING MODE
    31 READING SUBJECT
    34 PERIOD OF DOUBLE-READ PREVENTION
    35 Filter
  36 AD conversion reference value
0 OPERATION
  37 TRIGGER
  38 Scan mode
  39 MAGIC KEY
  40 BEEPER/LED/MARKER
  41 ILLUMINATION LED
  42 Illumination LED lighting
  43 Output terminal
0 CONTROL
  46 POWER SAVING MODE
0 DATA FORMAT
  47 Data output settings
  48 PREFIX/SUFFIX
  49 HEADER/TERMINATOR
  50 CODE ID MARK/NUMBER OF DIGITS/BCC
  51 SCANNER ID
  52 MULTI-LINE BARCODE OUTPUT FORMAT
  53 GTIN
0 READING CONTROL
  55 DATA VERIFICATION READ
  56 DATA EDIT
  57 ADF SCRIPT
0 SPECIFIC SETTINGS
  58 Reading settings
  60 Exposure control
  61 Debug information output
  62 Scan time output
75 UO SETTINGS
  77 INTERFACE
    70 RS-232C
    71 USB-COM
    72 USB KEYBOARD
  78 Bluetooth
    73 Bluetooth
  79 DATA FORMAT
    74 HEADER/TERMINATOR
)"},
    {"SQB16B07", "SQB16-B", R"(0 INTERFACE
  76 Bluetooth
  2 Bluetooth-HID
0 2DCODE
  3 QRCode
  5 PDF417
  6 DataMatrix
  7 MaxiCode
0 BARCODE
  9 UPC/EAN
    10 UPC/EAN(add-on)
  11 Code 128
  12 GS1-128
  13 Codabar (NW-7)
  14 Code 39
  15 Interleaved 2 of 5
  17 Code 93
  18 GS1 DataBar (RSS)
  19 GS1 Composite
0 OCR
  20 OCR
0 READING SETTING
  21 2DCODE
    22 REVERSE CODES
  25 BARCODE
    26 MULTI-LINE BARCODE
    27 BARCODE READER MODE
  28 COMMON
    29 BLACK-AND-WHITE INVERTED CODES
    30 POINT SCANNING MODE
    31 READING SUBJECT
    34 PERIOD OF DOUBLE-READ PREVENTION
    35 Filter
  36 AD conversion reference value
0 OPERATION
  37 TRIGGER
  38 Scan mode
  39 MAGIC KEY
  40 BEEPER/LED/MARKER
  41 ILLUMINATION LED
  42 Illumination LED lighting
  43 Output terminal
0 CONTROL
  46 POWER SAVING MODE
0 DATA FORMAT
  47 Data output settings
  48 PREFIX/SUFFIX
  49 HEADER/TERMINATOR
  50 CODE ID MARK/NUMBER OF DIGITS/BCC
  51 SCANNER ID
  52 MULTI-LINE BARCODE OUTPUT FORMAT
  53 GTIN
0 READING CONTROL
  55 DATA VERIFICATION READ
  56 DATA EDIT
0 SPECIFIC SETTINGS
  58 Reading settings
  60 Exposure control
  61 Debug information output
  62 Scan time output
75 UO SETTINGS
)"},
};

// The sample model's record as the window starts it: its definition applied.
SETTINGS SampleRecord(const std::string& model) {
  // The family's initial values go in first and the model's definition is applied over them, so
  // the record ends as the definition leaves it.
  SETTINGS s;
  InitSettings(s, FamilyBProfile());
  // The call below needs a place for these, but nothing reads them afterwards: the tree and its
  // captions are built from the record.
  ModelWideValues wide;
  plat::UiServices none;
  // Reads the definition from the source tree, so the expected trees depend on those data files as
  // well as on the code: a change to a sample model's file can call for a change in kSampleTrees.
  // The std::string around the directory lets the pieces be joined with +.
  ApplyModelDefinition(
      none, plat::IniDocument::Load(std::string(TARNEL_SOURCE_DIR) + "/data/ini/" + model + ".ini"),
      s, wide, FamilyBProfile());
  return s;
}

// Writes each item before its children, which gives the order the expected text is in. The text is
// appended to out, so the caller starts with an empty string and depth 0. At depth 2, number 10
// with the caption "UPC/EAN(add-on)" becomes four spaces, "10 UPC/EAN(add-on)" and a line end; an
// item without children adds just its own line.
void Write(const std::vector<TreeNode>& nodes, int depth, std::string& out) {
  for (const TreeNode& node : nodes) {
    out += std::string(2 * depth, ' ') + std::to_string(node.data) + " " + node.text + "\n";
    Write(node.children, depth + 1, out);
  }
}

// Checks the numbering both ways, from number to page and from page to number, so the two lookups
// cannot drift apart unnoticed. A mismatch is reported with its number and the loop goes on, which
// shows a whole shifted run at once.
TEST(FamilyBPageTree, EveryNumberNamesItsPage) {
  for (size_t i = 0; i < std::size(kNumbered); ++i) {
    // Page numbers start at 1 and the array at 0: index 0 is number 1, Serial, and index 78 is
    // number 79, AdapterFormatGroup. Inserting an entry in the middle of the table therefore
    // renumbers what follows it.
    const int number = static_cast<int>(i) + 1;
    EXPECT_EQ(B().IdAt(number), kNumbered[i]) << number;
    EXPECT_EQ(B().Number(kNumbered[i]), number) << number;
  }
  // The number just past the table, 80 for its 79 entries, must name no page. This catches a page
  // added at the end of the set but not to the table, which the loop alone would pass over.
  EXPECT_EQ(B().IdAt(static_cast<int>(std::size(kNumbered)) + 1), P::None);
}

TEST(FamilyBPageTree, EverySampleModelsTreeWithEveryPageReleased) {
  // Lives to the end of the test because the captions are made anew for each model inside the
  // loop.
  const ScopedLibraryTexts texts{FamilyBKit().stringRows};
  // Must come before the names are made, since the expected captions are the English ones.
  SetLanguage(plat::Language::English);
  for (const SampleTree& sample : kSampleTrees) {
    SCOPED_TRACE(sample.model);
    const SETTINGS s = SampleRecord(sample.model);
    // Made afresh for each sample because the captions depend on its record and series: page 2 is
    // USB KEYBOARD for SQB12U07 and Bluetooth-HID for SQB16B07. The three tree steps below share
    // these names.
    const PageNames names = MakePageNames(
        B(), CaptionModel{s, sample.series, &FamilyBKit().modelRules}, "BEEPER", nullptr);
    // The two calls after this one add to the same tree, so the text written at the end shows the
    // outcome of the three steps together, including where the added pages land among the others.
    PageTree tree = BuildPageTree(B(), s, names, false, nullptr);
    AddMaintenancePages(B(), tree, s, names, nullptr);
    AddReleasedPages(B(), tree, s, names, nullptr);
    std::string written;
    Write(tree.items, 0, written);
    // Compares the whole tree at once, so a missing, extra, moved, renumbered or recaptioned item
    // fails here. The check does not stop the loop, and the remaining models are still compared.
    EXPECT_EQ(written, sample.tree);
  }
}

}  // namespace
}  // namespace tarnel
