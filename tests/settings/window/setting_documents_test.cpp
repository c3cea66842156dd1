// The printed and the Word setting-barcode documents of one window hold the
// same sections: read back from the PDF and the .docx, with their codes
// decoded.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/report/setting_code_frames.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "tests/settings/window/docx_support.h"
#include "tests/settings/window/pdf_support.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

using testing::WindowRig;
namespace fs = std::filesystem;

constexpr int kPrintCommand = 32774, kWordCommand = 32799;
constexpr const char* kChargerHeading = "## CHARGER REFLECT MENU QRCODE ##";

// What a document holds beyond its parameter codes and report.
struct Sections {
  bool chargerHeading = false;
  bool chargerCode = false;
  bool operator==(const Sections&) const = default;
};

void PrintTo(const Sections& s, std::ostream* out) {
  *out << "{heading " << s.chargerHeading << ", code " << s.chargerCode << "}";
}

struct DocumentCase {
  const char* name;
  const char* model;
  PageId item;  // the interface item chosen; None keeps the model's own
  bool charger;
};

const DocumentCase kCases[] = {
    {"ThroughTheChargersUsbKeyboard", "NVB41BC07", PageId::Keyboard, true},
    {"ThroughTheChargersSerialLink", "NVB41BC07", PageId::Serial, true},
    {"BluetoothKeyboardWithTheCharger", "NVB41BC07", PageId::BluetoothKeyboard, false},
    {"BluetoothWithoutACharger", "NVB45B07", PageId::None, false},
    {"SerialReader", "NVR41R08", PageId::None, false},
};

void PrintTo(const DocumentCase& c, std::ostream* out) { *out << c.name; }

class SettingDocuments : public ::testing::TestWithParam<DocumentCase> {
 protected:
  SettingDocuments() {
    fs::create_directories(dir);
    rig.env.runPrintDialog = [this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      printer.setResolution(300);
      return true;
    };
    rig.env.runSettingInfo = [](CSettingInfo& dialog) {
      dialog.VersionEdit()->setText("1.00");
      dialog.CommentEdit()->setPlainText("sections");
      dialog.CellSizeList()->setCurrentIndex(2);  // cells a 300 dpi scan reads
      dialog.OnOK();
      return dialog.result() == QDialog::Accepted;
    };
    rig.env.openDocument = [](const std::string&) {};
  }

  Sections Printed() {
    Sections s;
    s.chargerHeading = testing::PdfText(pdf).find(kChargerHeading) != std::string::npos;
    for (const std::string& code : testing::PdfCodes(pdf))
      s.chargerCode |= code.find(kChargerMenuCode) != std::string::npos;
    return s;
  }
  Sections Written() {
    Sections s;
    const testing::DocxRead read = testing::ReadDocx(docx, dir / "media");
    EXPECT_TRUE(read.ok);
    s.chargerHeading = std::any_of(read.paragraphs.begin(), read.paragraphs.end(),
                                   [](const auto& p) { return p.text == kChargerHeading; });
    s.chargerCode =
        testing::DecodeTiled(read.media, dir).find(kChargerMenuCode) != std::string::npos;
    return s;
  }

  WindowRig rig;
  fs::path dir = fs::path(rig.folder.DataFolder()) / "documents";
  fs::path pdf = dir / "document.pdf";
  fs::path docx = dir / "document.docx";
};

// Print before and after the Word document: the three agree, and hold the
// charger's section exactly where the host reaches the reader through it.
TEST_P(SettingDocuments, PrintAndWordHoldTheSameSections) {
  const DocumentCase& c = GetParam();
  ASSERT_FALSE(rig.Start(c.model).has_value()) << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  // Chosen through its tree item (through the charger the item shows the
  // charger's own page).
  if (c.item != PageId::None) {
    w.SelectTreeItem(w.FindPageTreeItem(c.item));
    ASSERT_EQ(w.CurrentPageIndex(), w.Pages().Number(c.item));
  }
  ASSERT_EQ(w.CurrentSettings().Head.viaCradle != 0, c.charger);

  ASSERT_TRUE(w.RunCommand(kPrintCommand));
  const Sections before = Printed();
  rig.chosenFiles = {docx.string()};
  ASSERT_TRUE(w.RunCommand(kWordCommand));
  const Sections written = Written();
  fs::remove(pdf);
  ASSERT_TRUE(w.RunCommand(kPrintCommand));
  const Sections after = Printed();

  const Sections expected{c.charger, c.charger};
  EXPECT_EQ(before, expected) << "printed";
  EXPECT_EQ(written, expected) << "Word";
  EXPECT_EQ(after, before) << "printed after the Word document";
}

INSTANTIATE_TEST_SUITE_P(SampleModels, SettingDocuments, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnel
