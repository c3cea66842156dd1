/*
 * Drives the model-selection dialog with clicks, keys and typed text, and checks what it shows,
 * asks and hands back. Open writes a model list to a temporary folder, fills a start record, and
 * prepares and shows the dialog; the tests then find its widgets by object name. Messages go to a
 * recorder, which also supplies the answers. Two tests walk through the shipped model list in
 * QUORELL_BIN_DIR instead, and the last two go through the modal call RunModelSelection, which
 * needs its input queued beforehand if a dialog is to open.
 */
#include "modelselect/dlg_mirvane.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "launch_data/model_list.h"
#include "modelselect/mirvane_strings.h"
#include "modelselect/tile_widget.h"
#include "tests/launcher/test_support.h"
#include "tests/support/layout_fit.h"

namespace {

using msel::CDlgMirvane;
using testsupport::Row;

// The columns that the tests vary. The version needs at least two characters, because ModelList
// takes its last two for the model name.
struct ModelRow {
  std::string product, iface, version = "ABCDE07", choice = "N", family = "D";
};

// Numbers the rows from 1 and forms the model name from the product and the end of the version:
// NVR41-R with NVR4R07 becomes NVR41-R07. Two versions of one product therefore differ in their
// model name.
std::string ModelList(const std::vector<ModelRow>& rows) {
  std::string text;
  int id = 1;
  for (const ModelRow& r : rows)
    text += Row({std::to_string(id++), r.family, r.product, r.product,
                 r.product + r.version.substr(r.version.size() - 2), "Y", "KP2DCPU1010",
                 "KP2DOPT2010", r.version, r.iface, r.choice, "N"});
  return text;
}

// NVR41-R comes in versions 07 and 08, and NVR45-U is the only row that offers the configuration
// interface. The rows give the series NVRx (tile 100), NVBx (tile 101) and PY6x (tile 102) in this
// order, so moving a row changes the tile ids the tests click.
const std::vector<ModelRow> kSample = {
    {"NVR41-R", "R", "NVR4R07"},
    {"NVR41-R", "R", "NVR4R08"},
    {"NVR45-U", "U", "NVR4U07", "Y"},
    {"NVB41-BC", "B"},
    {"NVB42-U", "U"},
    {"PY620-R", "R"},
    {"TLA-20R", "R", "TLA20S :TL2A-10", "N", "A"},
};

class MirvaneTest : public ::testing::Test {
 protected:
  // Titles and messages are compared as English text, so the language is set before a dialog is
  // built.
  MirvaneTest() : dir_("mirvane") { msel::SetMirvaneLanguage(plat::Language::English); }

  // Writes the model list and opens the dialog on the record of `product`
  // (empty: a record naming no row).
  std::unique_ptr<CDlgMirvane> Open(const std::vector<ModelRow>& rows, const std::string& product,
                                    int mode = 1, bool startUp = true,
                                    const char* configInterface = "C") {
    // Written anew on each call, so a second dialog in the same test starts from its own rows.
    testsupport::WriteFile(dir_.Sub("ini/model.dat"), ModelList(rows));
    msel::MirvaneInputs in;
    in.mode = mode;
    in.startUp = startUp;
    in.folder = dir_.Path();
    // Reads the fixture's ports at the time the dialog asks for them, so the fixture has to
    // outlive the dialog.
    in.systemPorts = [this] { return systemPorts_; };
    launch::SetText(in.record.port, rememberedPort_);
    launch::SetText(in.record.baud, "38400");
    launch::SetText(in.record.configInterface, configInterface);
    // The dialog has to hand this back unchanged; the comparison of the whole record in the Online
    // test would notice its loss.
    in.record.btParityIndex = 2;
    // The first row of the product is used, so NVR41-R puts version NVR4R07 into the record and
    // not NVR4R08.
    for (const ModelRow& r : rows)
      if (r.product == product) {
        launch::SetText(in.record.model.productName, r.product);
        launch::SetText(in.record.model.paramVersion, r.version);
        break;
      }
    // Kept so that a test can compare what the dialog hands back with what it was given.
    record_ = in.record;
    auto dialog = std::make_unique<CDlgMirvane>(in, messages_);
    prepared_ = dialog->Prepare();
    // A dialog that could not be prepared stays hidden, and the test learns of it through
    // prepared_.
    if (prepared_) dialog->show();
    return dialog;
  }
  // A name that is not found is recorded as a failure, but the test goes on with the null pointer
  // returned here.
  template <typename T>
  static T* Child(CDlgMirvane& d, const char* name) {
    T* w = d.findChild<T*>(name);
    EXPECT_TRUE(w) << name;
    return w;
  }
  // Series tiles count from 100 on across the pages. Of the interface tiles, 1016 is RS-232C, 1018
  // USB and 1017 Bluetooth, so the ids do not follow the order in which the arrow keys step
  // through them.
  static msel::CTileWidget* Tile(CDlgMirvane& d, int id) {
    return Child<msel::CTileWidget>(d, ("tile_" + std::to_string(id)).c_str());
  }
  // Sends the key straight to the named widget, whether or not it has the focus.
  static void Key(CDlgMirvane& d, const char* focusWidget, Qt::Key key) {
    QWidget* w = Child<QWidget>(d, focusWidget);
    QTest::keyClick(w, key);
  }

  // A test that wants other ports sets this and rememberedPort_ before it calls Open.
  std::vector<std::string> systemPorts_ = {"/dev/ttyS0", "/dev/ttyUSB0"};
  std::string rememberedPort_ = "/dev/ttyUSB0";  // the record's, from an earlier start
  testsupport::TempFolder dir_;
  plat::RecordingMessageBox messages_;
  START_DATA record_{};
  bool prepared_ = false;
};

// The product has two rows but appears once in the list, since its versions are chosen apart.
// NVR45-U is of the same series and is not listed, because it belongs to the USB interface.
TEST_F(MirvaneTest, OpensOnTheRecordsChoice) {
  auto d = Open(kSample, "NVR41-R");
  ASSERT_TRUE(prepared_);
  EXPECT_EQ(d->windowTitle(), "Select Scanner Model");
  EXPECT_EQ(d->ChosenProduct(), "NVR41-R");
  EXPECT_EQ(d->ChosenVersion(), "07") << "the record's version, not the product's last";
  EXPECT_EQ(d->SelectedSeries(), 0);
  EXPECT_EQ(d->SelectedInterface(), msel::kRs232c);
  EXPECT_TRUE(Tile(*d, 100)->Selected());
  auto* list = Child<QListWidget>(*d, "productList");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->currentItem()->text(), "NVR41-R");
  EXPECT_EQ(Child<QComboBox>(*d, "portList")->currentText(), "/dev/ttyUSB0");
  EXPECT_TRUE(Child<QLabel>(*d, "pageLabel")->isHidden()) << "one page only";
  EXPECT_TRUE(Child<QPushButton>(*d, "nextPage")->isHidden());
  // Series NVRx offers RS-232C and USB only.
  EXPECT_TRUE(Tile(*d, 1016)->isVisible());
  EXPECT_TRUE(Tile(*d, 1018)->isVisible());
  EXPECT_FALSE(Tile(*d, 1017)->isVisible());
}

// Without a series there is no interface to offer, so all three interface tiles stay hidden.
// Online must warn and keep the dialog open, since it has no model to hand back.
TEST_F(MirvaneTest, RecordNamingNoRowOpensWithNothingSelected) {
  auto d = Open(kSample, "");
  EXPECT_EQ(d->SelectedSeries(), -1);
  EXPECT_EQ(d->ChosenProduct(), "");
  for (int id : {1016, 1018, 1017}) EXPECT_FALSE(Tile(*d, id)->isVisible());
  // Online without a product is refused with a warning.
  Child<QPushButton>(*d, "online")->click();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].kind, plat::MsgKind::Warning);
  EXPECT_EQ(messages_.shown[0].text, "Please select model.");
  EXPECT_TRUE(d->isVisible());
}

TEST_F(MirvaneTest, ThirteenSeriesPageInTwos) {
  std::vector<ModelRow> rows;
  // Gives AAA1-R to MMM1-R, each a series of its own. A page holds twelve tiles, so ids 100 to 111
  // fill the first page and 112 stands alone on the second.
  for (char c = 'A'; c < 'A' + 13; ++c) rows.push_back({std::string(3, c) + "1-R", "R"});
  auto d = Open(rows, "AAA1-R");
  auto* label = Child<QLabel>(*d, "pageLabel");
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), "1/2");
  EXPECT_TRUE(Child<QPushButton>(*d, "nextPage")->isVisible());
  EXPECT_FALSE(Child<QPushButton>(*d, "prevPage")->isVisible());
  EXPECT_FALSE(Tile(*d, 112)->isVisible());

  // Turning the page also chooses its first series: 12 here, and 0 on the way back.
  Child<QPushButton>(*d, "nextPage")->click();
  EXPECT_EQ(label->text(), "2/2");
  EXPECT_EQ(d->Page(), 2);
  EXPECT_EQ(d->SelectedSeries(), 12);
  EXPECT_TRUE(Tile(*d, 112)->isVisible());
  EXPECT_TRUE(Tile(*d, 112)->Selected());
  for (int id = 100; id < 112; ++id) EXPECT_FALSE(Tile(*d, id)->isVisible()) << id;
  EXPECT_EQ(d->ChosenProduct(), "MMM1-R");
  EXPECT_FALSE(Child<QPushButton>(*d, "nextPage")->isVisible());
  EXPECT_TRUE(Child<QPushButton>(*d, "prevPage")->isVisible());

  Child<QPushButton>(*d, "prevPage")->click();
  EXPECT_EQ(label->text(), "1/2");
  EXPECT_EQ(d->SelectedSeries(), 0);
}

TEST_F(MirvaneTest, SeriesChoiceFallsBackToAnOfferedInterface) {
  // The series BBB has no RS-232C product, so the interface chosen under AAA cannot be kept and
  // USB takes its place.
  auto d = Open({{"AAA1-R", "R"}, {"BBB1-U", "U"}, {"BBB2-B", "B"}}, "AAA1-R");
  EXPECT_EQ(d->SelectedInterface(), msel::kRs232c);
  QTest::mouseClick(Tile(*d, 101), Qt::LeftButton);
  EXPECT_EQ(d->SelectedSeries(), 1);
  EXPECT_EQ(d->SelectedInterface(), msel::kUsb);
  EXPECT_EQ(d->ChosenProduct(), "BBB1-U");
  EXPECT_FALSE(Tile(*d, 1016)->isVisible());
  // Interface tile click: the first Bluetooth product of the series.
  QTest::mouseClick(Tile(*d, 1017), Qt::LeftButton);
  EXPECT_EQ(d->SelectedInterface(), msel::kBluetooth);
  EXPECT_EQ(d->ChosenProduct(), "BBB2-B");
}

TEST_F(MirvaneTest, SerialLabelAndPictures) {
  // The picture is named after the series, PY6x for the product PY620-R, and has to be on disk
  // before the dialog opens.
  QImage picture(100, 100, QImage::Format_RGB32);
  picture.fill(Qt::red);
  std::filesystem::create_directories(dir_.Sub("img"));
  ASSERT_TRUE(picture.save(QString::fromStdString(dir_.Sub("img/PY6x.bmp")), "BMP"));
  auto d = Open(kSample, "PY620-R");
  // The text under the first interface tile depends on the series: SERIAL for PY6x, but RS-232C
  // for NVRx below.
  EXPECT_EQ(Child<QLabel>(*d, "interfaceLabel_0")->text(), "SERIAL");
  EXPECT_TRUE(Tile(*d, 100 + 2)->HasPicture()) << "PY6x is the third series";
  EXPECT_FALSE(Tile(*d, 100)->HasPicture()) << "no NVRx picture: a plain tile";
  QTest::mouseClick(Tile(*d, 100), Qt::LeftButton);
  EXPECT_EQ(Child<QLabel>(*d, "interfaceLabel_0")->text(), "RS-232C");
}

// Pixels inside a tile's frame band (pen and focus mark) that are none of
// its fills: what a picture adds to the plain tile.
int PicturePixels(msel::CTileWidget* tile) {
  // In this format each pixel is opaque, so it can be compared directly with a qRgb value.
  const QImage image = tile->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect inner = image.rect().adjusted(10, 10, -10, -10);
  int drawn = 0;
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      // The last two colours are the chosen fills of the light and the high-contrast palette.
      // Parts of a picture in exactly one of these colours are not counted, so the callers ask for
      // a minimum and not for an exact number.
      drawn += p != qRgb(255, 250, 250) && p != qRgb(144, 254, 255) && p != qRgb(128, 0, 128);
    }
  return drawn;
}

// The shipped model list and pictures beside the program, in a light and a
// dark (high-contrast) palette: every series tile of every page and each of
// the three interface tiles shows its picture; the chosen tile is marked
// black on light blue, or yellow on purple.
TEST_F(MirvaneTest, ShippedPicturesShowInEveryTile) {
  // A black window with white text must be enough to turn the chosen tile yellow on purple.
  QPalette dark;
  dark.setColor(QPalette::Window, Qt::black);
  dark.setColor(QPalette::WindowText, Qt::white);
  const struct {
    const char* name;
    QPalette palette;
    QRgb selectedPen, selectedFill;
  } palettes[] = {{"light", QPalette(), qRgb(0, 0, 0), qRgb(144, 254, 255)},
                  {"high contrast", dark, qRgb(255, 255, 0), qRgb(128, 0, 128)}};
  for (const auto& look : palettes) {
    SCOPED_TRACE(look.name);
    msel::MirvaneInputs in;
    // The variable has to be set for this test; the fallback of testsupport::BinDir is not used
    // here.
    in.folder = std::getenv("QUORELL_BIN_DIR");
    in.systemPorts = [] { return std::vector<std::string>{"/dev/ttyS0"}; };
    CDlgMirvane d(in, messages_);
    d.setPalette(look.palette);
    ASSERT_TRUE(d.Prepare());
    d.show();
    auto* next = Child<QPushButton>(d, "nextPage");
    std::set<int> interfacesShown;
    int pages = 0, tiles = 0;
    // Goes on until the next button is hidden. The ids run from 100 to 111 on the first page and
    // from 100 to 123 on the second, where the tiles of the first are skipped because they are
    // hidden.
    for (bool more = true; more; ++pages) {
      for (int id = 100; id < 100 + 12 * (pages + 1); ++id) {
        // Looked up without Tile, which would report a failure for an id that does not exist; the
        // last page need not be full.
        auto* tile = d.findChild<msel::CTileWidget*>(("tile_" + std::to_string(id)).c_str());
        if (!tile || !tile->isVisible()) continue;
        ++tiles;
        EXPECT_GT(PicturePixels(tile), 400) << "series tile " << id << " on page " << d.Page();
        // Chosen: marked, the picture still on it; then its interfaces.
        QTest::mouseClick(tile, Qt::LeftButton);
        const QImage chosen = tile->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The point (4, 50) lies on the frame, which shows the pen; the count of exact fill pixels
        // then shows that the background has changed as well.
        EXPECT_EQ(chosen.pixel(4, 50), look.selectedPen) << id;
        int filled = 0;
        for (int y = 0; y < chosen.height(); ++y)
          for (int x = 0; x < chosen.width(); ++x)
            filled += chosen.pixel(x, y) == look.selectedFill;
        EXPECT_GT(filled, 2000) << id;
        EXPECT_GT(PicturePixels(tile), 400) << "chosen series tile " << id;
        // A series offers only some of the interfaces, so hidden tiles are skipped. The set
        // gathers those seen over all series and must hold all three in the end.
        for (int iface : {1016, 1018, 1017}) {
          msel::CTileWidget* t = Tile(d, iface);
          if (!t->isVisible()) continue;
          interfacesShown.insert(iface);
          EXPECT_GT(PicturePixels(t), 150) << "interface tile " << iface;
        }
      }
      // Each page, to look at.
      if (const char* folder = std::getenv("QUORELL_TEST_ARTIFACTS"))
        d.grab().save(QStringLiteral("%1/model_selection_%2_page%3.png")
                          .arg(folder, look.name == palettes[0].name ? "light" : "contrast")
                          .arg(pages + 1));
      more = next->isVisible();
      if (more) next->click();
    }
    // Two pages of at most twelve tiles also mean at least thirteen series.
    EXPECT_EQ(pages, 2);
    EXPECT_GE(tiles, 13);
    EXPECT_EQ(interfacesShown, (std::set<int>{1016, 1017, 1018}));
  }
}

TEST_F(MirvaneTest, ConfigurationInterfaceOnlyForRowsThatOfferIt) {
  // NVR45-U offers the choice and the record holds H, so the dialog has to open with USB keyboard
  // checked.
  auto d = Open(kSample, "NVR45-U", 1, true, "H");
  auto* group = Child<QGroupBox>(*d, "configGroup");
  auto* ports = Child<QComboBox>(*d, "portList");
  EXPECT_TRUE(group->isVisible());
  EXPECT_TRUE(Child<QRadioButton>(*d, "usbKeyboard")->isChecked());
  EXPECT_FALSE(ports->isEnabled()) << "USB keyboard needs no port";
  // The port group makes room for the configuration group: it stands at 370 while that group is
  // visible and moves up to 310 when it is hidden.
  EXPECT_EQ(Child<QGroupBox>(*d, "portGroup")->y(), 370);
  QTest::mouseClick(Child<QRadioButton>(*d, "usbCom"), Qt::LeftButton);
  EXPECT_TRUE(ports->isEnabled());

  // RS-232C: NVR41-R has no choice, and hands back USB-COM.
  QTest::mouseClick(Child<QRadioButton>(*d, "usbKeyboard"), Qt::LeftButton);
  QTest::mouseClick(Tile(*d, 1016), Qt::LeftButton);
  EXPECT_EQ(d->ChosenProduct(), "NVR41-R");
  EXPECT_FALSE(group->isVisible());
  // The keyboard choice made for NVR45-U must be reset here, or the port list would stay disabled
  // for a model that needs a port.
  EXPECT_TRUE(Child<QRadioButton>(*d, "usbCom")->isChecked());
  EXPECT_TRUE(ports->isEnabled());
  EXPECT_EQ(Child<QGroupBox>(*d, "portGroup")->y(), 310);
  Child<QPushButton>(*d, "online")->click();
  EXPECT_EQ(launch::Text(d->Record().configInterface), "C");
}

// The configuration interface is that of the product and version now
// chosen, however they were chosen: a series, an interface, a row of the
// list or a version, by mouse or by key; in English and in Japanese, with
// every text in its place.
TEST_F(MirvaneTest, ConfigurationInterfaceFollowsEveryChoice) {
  // NVR45-U offers the choice in version 07 but not in 08, so one product gives both answers.
  // NVR46-U shares its interface and never offers it, so moving along the product list changes the
  // answer too.
  const std::vector<ModelRow> rows = {
      {"NVR41-R", "R", "NVR4R07"},      {"NVR45-U", "U", "NVR4U08"},  // version 08 has no choice
      {"NVR45-U", "U", "NVR4U07", "Y"}, {"NVR46-U", "U", "NVR4U07"}, {"NVB41-BC", "B"},
      {"ZE41-U", "U", "ZE41N10", "Y"},
  };
  for (plat::Language language : {plat::Language::English, plat::Language::Japanese}) {
    SCOPED_TRACE(language == plat::Language::English ? "English" : "Japanese");
    msel::SetMirvaneLanguage(language);
    // Mode 0 shows the version list that some steps work on. The start on NVBx makes the first
    // step a real change of series.
    auto d = Open(rows, "NVB41-BC", 0);
    // Focus takes effect only in the active window, and the key steps below set it on their
    // widgets.
    QApplication::setActiveWindow(d.get());
    auto* list = Child<QListWidget>(*d, "productList");
    auto* versions = Child<QComboBox>(*d, "versionList");
    // The helpers do not act themselves but return the action, so the table can be written first
    // and run step by step. Their parameter is captured by value because it is gone by the time
    // the action runs; the widgets are captured by reference and live as long as the dialog.
    const auto clickRow = [&](const char* product) {
      return [&, product] {
        const auto found = list->findItems(product, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << product;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found[0]).center());
      };
    };
    const auto click = [&](int tile) {
      return [&, tile] { QTest::mouseClick(Tile(*d, tile), Qt::LeftButton); };
    };
    const auto key = [&](const char* widget, Qt::Key k) {
      return [&, widget, k] {
        Child<QWidget>(*d, widget)->setFocus();
        Key(*d, widget, k);
      };
    };
    // Clicks the entry in the popup's own view, since setting the text directly would change the
    // version without any mouse input.
    const auto pickVersion = [&](const char* version) {
      return [&, version] {
        versions->showPopup();
        QAbstractItemView* view = versions->view();
        const QModelIndex index = view->model()->index(versions->findText(version), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
      };
    };
    // Each step starts where the one before ended, so the order of the table matters. Choosing a
    // product lands on the last version in its list: NVR45-U lists 08 and then 07, so it opens on
    // 07, and Up leads to 08. Only NVR45-U in version 07 and ZE41-U in version 10 offer the
    // configuration interface.
    const struct Step {
      const char* what;
      std::function<void()> act;
      const char* product;
      const char* version;
      bool offered;
    } steps[] = {
        {"series NVRx", click(100), "NVR41-R", "07", false},
        {"USB tile", click(1018), "NVR45-U", "07", true},
        {"RS-232C tile", click(1016), "NVR41-R", "07", false},
        {"interface Right", key("interfaceGroup", Qt::Key_Right), "NVR45-U", "07", true},
        {"row NVR46-U", clickRow("NVR46-U"), "NVR46-U", "07", false},
        {"row NVR45-U", clickRow("NVR45-U"), "NVR45-U", "07", true},
        {"list Down", key("productList", Qt::Key_Down), "NVR46-U", "07", false},
        {"list Up", key("productList", Qt::Key_Up), "NVR45-U", "07", true},
        {"version Up", key("versionList", Qt::Key_Up), "NVR45-U", "08", false},
        {"version Down", key("versionList", Qt::Key_Down), "NVR45-U", "07", true},
        {"version 08 clicked", pickVersion("08"), "NVR45-U", "08", false},
        {"version 07 clicked", pickVersion("07"), "NVR45-U", "07", true},
        {"interface Left", key("interfaceGroup", Qt::Key_Left), "NVR41-R", "07", false},
        {"series Right, Right",
         [&] {
           // The helper only builds the action; the second pair of parentheses runs it. From NVRx
           // the first Right reaches NVBx and the second ZE4x.
           key("seriesGroup", Qt::Key_Right)();
           key("seriesGroup", Qt::Key_Right)();
         },
         "ZE41-U", "10", true},
        {"series Left", key("seriesGroup", Qt::Key_Left), "NVB41-BC", "07", false},
        {"series ZE4x", click(102), "ZE41-U", "10", true},
        {"series NVBx", click(101), "NVB41-BC", "07", false},
    };
    auto* group = Child<QGroupBox>(*d, "configGroup");
    auto* keyboard = Child<QRadioButton>(*d, "usbKeyboard");
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.act();
      // Product and version are asserted, not just expected, because the later steps build on
      // them.
      ASSERT_EQ(d->ChosenProduct(), step.product);
      ASSERT_EQ(d->ChosenVersion(), step.version);
      EXPECT_EQ(group->isVisible(), step.offered);
      EXPECT_EQ(keyboard->isVisible(), step.offered);
      EXPECT_EQ(Child<QGroupBox>(*d, "portGroup")->y(), step.offered ? 370 : 310);
      // Checked after every step, because showing or hiding the group moves other widgets.
      EXPECT_EQ(testing_support::LayoutProblems(*d), std::vector<std::string>{});
      // A model without the choice hands back USB-COM, whatever was picked
      // for the model before it.
      if (step.offered) {
        QTest::mouseClick(keyboard, Qt::LeftButton);
        EXPECT_FALSE(Child<QComboBox>(*d, "portList")->isEnabled());
      } else {
        EXPECT_TRUE(Child<QRadioButton>(*d, "usbCom")->isChecked());
        EXPECT_TRUE(Child<QComboBox>(*d, "portList")->isEnabled());
      }
    }
    msel::SetMirvaneLanguage(plat::Language::English);
  }
}

// The shipped model list: under each interface tile of each series, every
// product and every version it offers opens a model of that interface.
TEST_F(MirvaneTest, EveryVersionUnderAnInterfaceIsAModelOfIt) {
  msel::MirvaneInputs in;
  // Mode 0 is the one that offers the version list and OK from the start.
  in.mode = 0;
  in.folder = std::getenv("QUORELL_BIN_DIR");
  in.systemPorts = [] { return std::vector<std::string>{"/dev/ttyS0"}; };
  // Read apart from the dialog, to have a number of rows to compare with at the end.
  std::vector<MTYPE_DATA> shipped;
  ASSERT_TRUE(launch::ReadModelList(launch::ModelListPath(in.folder), shipped));
  CDlgMirvane d(in, messages_);
  ASSERT_TRUE(d.Prepare());
  d.show();
  auto* list = Child<QListWidget>(d, "productList");
  auto* versions = Child<QComboBox>(d, "versionList");
  // Indexed by SelectedInterface, so the order must match the values of the interface constants:
  // RS-232C, USB, Bluetooth.
  const char* kinds[] = {"R", "U", "B"};
  int opened = 0;
  // Relies on the shipped list filling two pages: ids 100 to 111 on the first, 112 to 123 on the
  // second.
  for (int page = 1; page <= 2; ++page) {
    if (page == 2) Child<QPushButton>(d, "nextPage")->click();
    for (int id = 100 + 12 * (page - 1); id < 100 + 12 * page; ++id) {
      auto* tile = d.findChild<msel::CTileWidget*>(("tile_" + std::to_string(id)).c_str());
      // Ids have no gaps, so the first one missing ends the page.
      if (!tile) break;
      QTest::mouseClick(tile, Qt::LeftButton);
      for (int iface : {1016, 1018, 1017}) {
        if (!Tile(d, iface)->isVisible()) continue;
        QTest::mouseClick(Tile(d, iface), Qt::LeftButton);
        const char* kind = kinds[d.SelectedInterface()];
        for (int row = 0; row < list->count(); ++row) {
          list->setCurrentRow(row);
          // The versions belong to the row just made current, so their number is read only after
          // that.
          for (int v = 0; v < versions->count(); ++v) {
            versions->setCurrentIndex(v);
            SCOPED_TRACE(d.ChosenProduct().toStdString() + " " + d.ChosenVersion().toStdString());
            Child<QPushButton>(d, "ok")->click();
            EXPECT_EQ(launch::Text(d.Record().model.interfaceKind), kind)
                << launch::Text(d.Record().model.modelName);
            ++opened;
            d.show();  // OK ended it: on to the next choice
          }
        }
      }
    }
  }
  EXPECT_EQ(opened, static_cast<int>(shipped.size())) << "every kept row is offered once";
}

TEST_F(MirvaneTest, ModesAndOffline) {
  // In mode 1 the dialog begins with Online and Offline. Offline does not end it but turns it into
  // the form with OK and the version list.
  auto online = Open(kSample, "NVR41-R", 1);
  EXPECT_TRUE(Child<QPushButton>(*online, "online")->isVisible());
  EXPECT_TRUE(Child<QPushButton>(*online, "offline")->isVisible());
  EXPECT_FALSE(Child<QPushButton>(*online, "ok")->isVisible());
  EXPECT_FALSE(Child<QComboBox>(*online, "versionList")->isVisible());
  Child<QPushButton>(*online, "offline")->click();
  EXPECT_TRUE(Child<QPushButton>(*online, "ok")->isVisible());
  EXPECT_TRUE(Child<QComboBox>(*online, "versionList")->isVisible());
  EXPECT_FALSE(Child<QPushButton>(*online, "online")->isVisible());

  // With startUp false the same dialog appears under the title Option, and mode 0 gives it OK at
  // once.
  auto option = Open(kSample, "NVR41-R", 0, false);
  EXPECT_EQ(option->windowTitle(), "Option");
  EXPECT_TRUE(Child<QPushButton>(*option, "ok")->isVisible());
  EXPECT_FALSE(Child<QPushButton>(*option, "online")->isVisible());
}

TEST_F(MirvaneTest, OkAsksOnlyWhenModelOrVersionChanged) {
  auto same = Open(kSample, "NVR41-R", 0, false);
  Child<QPushButton>(*same, "ok")->click();
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(same->result(), msel::kEndOk);

  // The record holds version 07, so picking 08 counts as a change although the product is the
  // same. The queued Cancel answers the first click on OK; the second click gets the recorder's
  // own answer.
  auto changed = Open(kSample, "NVR41-R", 0, false);
  Child<QComboBox>(*changed, "versionList")->setCurrentText("08");
  messages_.QueueAnswer(plat::MsgAnswer::Cancel);
  Child<QPushButton>(*changed, "ok")->click();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].kind, plat::MsgKind::Confirmation);
  EXPECT_EQ(messages_.shown[0].buttons, plat::MsgButtons::OkCancel);
  EXPECT_EQ(messages_.shown[0].text, "Is a model to be changed?");
  EXPECT_TRUE(changed->isVisible()) << "anything but OK keeps the dialog open";
  Child<QPushButton>(*changed, "ok")->click();  // the recorder answers OK now
  EXPECT_FALSE(changed->isVisible());
  EXPECT_EQ(changed->result(), msel::kEndOk);
  EXPECT_EQ(launch::Text(changed->Record().model.paramVersion), "NVR4R08");

  messages_.shown.clear();
  // Here the model changes as well, from NVR41-R to another series, but startUp is true.
  auto startUp = Open(kSample, "NVR41-R", 0, true);
  QTest::mouseClick(Tile(*startUp, 101), Qt::LeftButton);
  Child<QPushButton>(*startUp, "ok")->click();
  EXPECT_TRUE(messages_.shown.empty()) << "the start-up selection never asks";
  // NVB41-BC stands first in the list, yet the USB product is taken: the order of the interfaces
  // decides, not that of the rows.
  EXPECT_EQ(launch::Text(startUp->Record().model.productName), "NVB42-U") << "USB before Bluetooth";
}

TEST_F(MirvaneTest, OnlineHandsBackOnlyRowPortAndInterface) {
  auto d = Open(kSample, "NVR41-R", 1);
  QTest::mouseClick(Tile(*d, 1018), Qt::LeftButton);  // USB: NVR45-U offers the choice
  QTest::mouseClick(Child<QRadioButton>(*d, "usbCom"), Qt::LeftButton);
  Child<QComboBox>(*d, "portList")->setCurrentText("/dev/ttyS0");
  Child<QPushButton>(*d, "online")->click();
  EXPECT_EQ(d->result(), msel::kEndOnline);
  // Starts from the record given and replaces only what the dialog may change. The byte comparison
  // below also covers padding and whatever stands behind the end of a text, so the record must be
  // copied whole. The row comes from the dialog itself, which is why its product name is checked
  // separately.
  START_DATA expected = record_;
  expected.model = d->Record().model;
  launch::SetText(expected.port, "/dev/ttyS0");
  launch::SetText(expected.configInterface, "C");
  EXPECT_EQ(launch::Text(d->Record().model.productName), "NVR45-U");
  EXPECT_EQ(std::memcmp(&expected, &d->Record(), sizeof expected), 0);
}

TEST_F(MirvaneTest, APortNoEnumerationListsCanBeTyped) {
  auto d = Open(kSample, "NVR41-R", 1);
  auto* ports = Child<QComboBox>(*d, "portList");
  // The box opens with the remembered port, and typed text would otherwise be added to it.
  ports->lineEdit()->clear();
  QTest::keyClicks(ports->lineEdit(), "/dev/pts/42");
  Child<QPushButton>(*d, "online")->click();
  EXPECT_EQ(d->result(), msel::kEndOnline);
  EXPECT_EQ(launch::Text(d->Record().port), "/dev/pts/42");
}

// A typed port is the port used, whatever ports the box lists: a listed
// port the typed one begins (pts/13 for pts/1) is not filled in, and Enter
// puts no listed port in its place (paths differ in case).
TEST_F(MirvaneTest, ATypedPortIsThePortUsed) {
  struct Case {
    std::vector<std::string> system;
    std::string remembered, typed;
  };
  // The typed port is first the beginning of a port that is only remembered, then one of two
  // listed ports, and last one that differs from a listed port in case alone.
  const Case cases[] = {
      {{"/dev/ttyS0"}, "/dev/pts/13", "/dev/pts/1"},
      {{"/dev/pts/13", "/dev/pts/1"}, "/dev/pts/13", "/dev/pts/1"},
      {{"/dev/ttyUSB0"}, "/dev/ttyUSB0", "/dev/ttyusb0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    systemPorts_ = c.system;
    rememberedPort_ = c.remembered;
    auto d = Open(kSample, "NVR41-R", 1);
    auto* ports = Child<QComboBox>(*d, "portList");
    // Typed as a user types: into the focused box of the active window.
    d->activateWindow();
    // The box can take the focus only once its window is active, so this has to come before
    // setFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    ports->setFocus();
    ASSERT_TRUE(ports->lineEdit()->hasFocus());
    // With everything selected, the first key replaces the remembered port.
    ports->lineEdit()->selectAll();
    QTest::keyClicks(ports->lineEdit(), QString::fromStdString(c.typed));
    EXPECT_EQ(ports->currentText().toStdString(), c.typed);
    // Enter completes the input in an editable box and is a second moment at which the text could
    // be replaced, so it is compared again afterwards.
    QTest::keyClick(ports->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(ports->currentText().toStdString(), c.typed);
    Child<QPushButton>(*d, "online")->click();
    EXPECT_EQ(d->result(), msel::kEndOnline);
    EXPECT_EQ(launch::Text(d->Record().port), c.typed);
  }
}

TEST_F(MirvaneTest, KeyboardNavigation) {
  // Builds eight series, AAA to HHH, numbered 0 to 7. The two rows added after the loop join BBB,
  // which then offers all three interfaces.
  std::vector<ModelRow> rows;
  for (char c = 'A'; c < 'A' + 8; ++c) rows.push_back({std::string(3, c) + "1-R", "R"});
  rows.push_back({"BBB2-U", "U"});
  rows.push_back({"BBB3-B", "B"});
  auto d = Open(rows, "AAA1-R", 0, true);
  QApplication::setActiveWindow(d.get());
  Child<QGroupBox>(*d, "seriesGroup")->setFocus();
  Key(*d, "seriesGroup", Qt::Key_Left);
  EXPECT_EQ(d->SelectedSeries(), 0) << "not before the first";
  Key(*d, "seriesGroup", Qt::Key_Right);
  EXPECT_EQ(d->SelectedSeries(), 1);
  EXPECT_EQ(d->ChosenProduct(), "BBB1-R");
  // Tiles stand in rows of six, so Down leads from 1 to 7. The next Down would need series 13,
  // which does not exist, and changes nothing.
  Key(*d, "seriesGroup", Qt::Key_Down);
  EXPECT_EQ(d->SelectedSeries(), 7);
  Key(*d, "seriesGroup", Qt::Key_Down);
  EXPECT_EQ(d->SelectedSeries(), 7) << "no series six places on";
  Key(*d, "seriesGroup", Qt::Key_Up);
  EXPECT_EQ(d->SelectedSeries(), 1);

  // From here on Enter passes the focus along the groups: series, interface, product, version,
  // port and at last OK. Each key goes to the widget that the check before it found focused.
  Key(*d, "seriesGroup", Qt::Key_Return);
  EXPECT_TRUE(Child<QGroupBox>(*d, "interfaceGroup")->hasFocus());
  Key(*d, "interfaceGroup", Qt::Key_Right);
  EXPECT_EQ(d->SelectedInterface(), msel::kUsb);
  EXPECT_EQ(d->ChosenProduct(), "BBB2-U");
  Key(*d, "interfaceGroup", Qt::Key_Right);
  EXPECT_EQ(d->SelectedInterface(), msel::kBluetooth);
  Key(*d, "interfaceGroup", Qt::Key_Right);
  EXPECT_EQ(d->SelectedInterface(), msel::kBluetooth) << "nothing after Bluetooth";
  EXPECT_EQ(d->ChosenProduct(), "BBB3-B");

  Key(*d, "interfaceGroup", Qt::Key_Return);
  EXPECT_TRUE(Child<QListWidget>(*d, "productList")->hasFocus());
  Key(*d, "productList", Qt::Key_Return);
  EXPECT_TRUE(Child<QComboBox>(*d, "versionList")->hasFocus()) << "mode 0 shows the versions";
  Key(*d, "versionList", Qt::Key_Return);
  EXPECT_TRUE(Child<QComboBox>(*d, "portList")->hasFocus());
  Key(*d, "portList", Qt::Key_Return);
  EXPECT_TRUE(Child<QPushButton>(*d, "ok")->hasFocus());
  EXPECT_TRUE(d->isVisible()) << "Enter moves the focus, it does not end the dialog";
}

TEST_F(MirvaneTest, MissingModelList) {
  // The file exists but holds only a comment line, so there is no row to show and the call ends as
  // a Cancel.
  testsupport::WriteFile(dir_.Sub("ini/model.dat"), "# nothing\n");
  msel::MirvaneInputs in;
  in.folder = dir_.Path();
  START_DATA out{};
  // A mark in the caller's record, to show that this way out writes nothing to it.
  launch::SetText(out.port, "/dev/untouched");
  EXPECT_EQ(msel::RunModelSelection(in, &out, messages_), msel::kEndCancel);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].kind, plat::MsgKind::Error);
  // There, but with no row: it cannot be read.
  EXPECT_EQ(messages_.shown[0].text, "Scanner Model selection file cannot be read.");
  EXPECT_EQ(launch::Text(out.port), "/dev/untouched");

  // A list that disappears while the dialog is open is reported on the
  // next product change, and no version is chosen.
  messages_.shown.clear();
  // Open writes a full list over the empty one, so this dialog starts normally and meets the loss
  // of the file only at the click.
  auto d = Open(kSample, "NVR41-R");
  std::filesystem::remove(dir_.Sub("ini/model.dat"));
  QTest::mouseClick(Tile(*d, 101), Qt::LeftButton);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(d->ChosenVersion(), "");
  EXPECT_TRUE(d->isVisible());
}

TEST_F(MirvaneTest, CancelLeavesTheCallersRecordUntouched) {
  testsupport::WriteFile(dir_.Sub("ini/model.dat"), ModelList(kSample));
  msel::MirvaneInputs in;
  in.folder = dir_.Path();
  in.systemPorts = [] { return std::vector<std::string>{"/dev/ttyS0"}; };
  launch::SetText(in.record.model.productName, "NVR41-R");
  launch::SetText(in.record.model.paramVersion, "NVR4R07");
  START_DATA out = in.record;
  // Makes the caller's record differ from the one given to the dialog, so that copying the input
  // back would be noticed as well.
  out.btStopBitsIndex = 5;
  const START_DATA before = out;
  // RunModelSelection returns only when the dialog has ended, so the clicks are queued before the
  // call. The timer fires once the dialog's event loop runs, and the dialog is then the active
  // modal widget.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<CDlgMirvane*>(QApplication::activeModalWidget());
    ASSERT_TRUE(d);
    // Changes the choice first, so that there is something for Cancel to drop.
    QTest::mouseClick(d->findChild<msel::CTileWidget*>("tile_101"), Qt::LeftButton);
    d->findChild<QPushButton*>("cancel")->click();
  });
  EXPECT_EQ(msel::RunModelSelection(in, &out, messages_), msel::kEndCancel);
  EXPECT_EQ(std::memcmp(&before, &out, sizeof out), 0);

  // Closing the window is Cancel too.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(msel::RunModelSelection(in, &out, messages_), msel::kEndCancel);
  EXPECT_EQ(std::memcmp(&before, &out, sizeof out), 0);
}

}  // namespace
