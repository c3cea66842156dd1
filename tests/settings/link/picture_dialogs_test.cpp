// The image capture and scan test dialogs, offscreen, against the simulated
// reader's camera on a pseudo-terminal.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <memory>

#include "settings/core/model/model_rules.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/link/commands/family_a/tool_rules_a.h"
#include "settings/link/commands/family_b/tool_forms_b.h"
#include "settings/link/tools/dlg_dcd_test_mode.h"
#include "settings/link/tools/dlg_img_capture.h"
#include "settings/link/tools/dlg_img_disp.h"
#include "settings/link/tools/link_texts.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/hook_pump.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/pty_reader.h"

namespace tarnel {
namespace {

struct CameraRig {
  explicit CameraRig(int imageSizeType = 0)
      : reader(sim::ReaderDevice::Kind::Reader, sim::LineSettings{115200, 8, 'N', 1}) {
    reader.WithDevice([&](sim::ReaderDevice& d) {
      d.camera = true;
      return d.imageSizeType = imageSizeType;
    });
    EXPECT_TRUE(reader.StartDevice());
    std::memset(settings.get(), 0, sizeof(SETTINGS));
    settings->Head.interfaceType = kInterfaceRs232c;
    settings->Head.imageSizeType = imageSizeType;
    comm.BindInterfaceType(&settings->Head.interfaceType);
    comm.BindImageSizeType(&settings->Head.imageSizeType);
    comm.SetServices(&pump, &clock);
    data.port = reader.PortPath();
    data.baudIndex = 7;
    data.dataBitsIndex = 1;
    data.terminatorMode = 1;
  }
  ~CameraRig() { reader.StopDevice(); }
  std::string Made(size_t i) {
    return reader.WithDevice([&](sim::ReaderDevice& d) {
      return i < d.picturesMade.size()
                 ? std::string(d.picturesMade[i].begin(), d.picturesMade[i].end())
                 : std::string();
    });
  }
  std::string Sent(size_t i) {
    return reader.WithDevice([&](sim::ReaderDevice& d) {
      return i < d.picturesSent.size()
                 ? std::string(d.picturesSent[i].begin(), d.picturesSent[i].end())
                 : std::string();
    });
  }

  sim::PtyReader reader;
  std::unique_ptr<SETTINGS> settings = std::make_unique<SETTINGS>();
  plat::RecordingMessageBox messages;
  sim::HookPump pump;
  // Stands still while the reader has yet to read or answer: no wait of
  // the tool runs out on a machine that keeps the reader off the processor.
  sim::PacedClock clock{reader};
  CSerialComm comm;
  plat::UiServices services{&messages, nullptr, &pump, &clock, nullptr};
  ServicesUi ui{services};
  testing::TempFolder folder;
  COMM_DATA data;
};

template <typename T>
T* Get(QWidget* dialog, int id) {
  T* w = Control<T>(dialog, id);
  EXPECT_NE(w, nullptr) << "control " << id;
  return w;
}

TEST(CaptureDialogTest, ChoicesFollowTheRulesAndBuildTheCommand) {
  CameraRig rig(1);
  CDlgImgCapture dlg(rig.comm, rig.ui, *rig.settings, rig.folder);
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), "Image capturing");
  EXPECT_EQ(Get<QAbstractButton>(&dlg, 1010)->text(), "1/1WVGA");
  EXPECT_FALSE(Get<QGroupBox>(&dlg, 1254)->isVisible());
  EXPECT_FALSE(Get<QAbstractButton>(&dlg, 1009)->isEnabled());
  EXPECT_FALSE(Get<QPushButton>(&dlg, 1029)->isVisible());
  Get<QAbstractButton>(&dlg, 1007)->click();
  EXPECT_TRUE(Get<QGroupBox>(&dlg, 1254)->isVisible());
  Get<QAbstractButton>(&dlg, 1011)->click();
  Get<QAbstractButton>(&dlg, 1009)->click();
  Get<QAbstractButton>(&dlg, 1014)->click();
  EXPECT_EQ(BuildCaptureCommand(dlg.Choice()), "IMAGEOUT#J#2#C#0");
  // Back to 1/1: "Full" again, "Center" off.
  Get<QAbstractButton>(&dlg, 1010)->click();
  EXPECT_FALSE(Get<QAbstractButton>(&dlg, 1009)->isEnabled());
  EXPECT_EQ(BuildCaptureCommand(dlg.Choice()), "IMAGEOUT#J#0#F#0");
  // Escape does not close it.
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible());
}

// Family A's form by series and the row's version: JPEG thumbnails and the
// quality group only on JPEG-capable models, the soft trigger on its series,
// an FJ-78's own reply to "VER".
TEST(CaptureDialogTest, FamilyFormOffersJpegThumbnailsByModel) {
  struct Case {
    const char* series;
    const char* version;
    bool jpeg;
    bool softTrigger;
    const char* reply = "Ver";
  } cases[] = {{"RV41", "RV41XS :RV41S09", false, false},
               {"RV41", "RV41XS :RV41S10", true, false},
               {"WP52", "WP52S  :WP52S10", true, true},
               {"WP43", "WP43S  :WP43S10", false, false},
               {"FJ-78", "FJ78XS :FJ78S10", true, false, "VER"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(FamilyACaptureForm(FamilyAModelRules(), c.series, c.version).versionReply, c.reply);
    CameraRig rig;
    rig.settings->ImgCapture.availSoftriger = 1;
    CDlgImgCapture dlg(rig.comm, rig.ui, *rig.settings, rig.folder);
    Get<QAbstractButton>(&dlg, 1020)->click();
    dlg.SetForm(FamilyACaptureForm(FamilyAModelRules(), c.series, c.version));
    dlg.show();
    EXPECT_EQ(Get<QAbstractButton>(&dlg, 1020)->isEnabled(), c.jpeg);
    EXPECT_EQ(dlg.Choice().thumbnailType, c.jpeg ? 2 : 0) << "a refused choice is not kept";
    EXPECT_EQ(Get<QPushButton>(&dlg, 1029)->isVisible(), c.softTrigger);
    Get<QAbstractButton>(&dlg, 1007)->click();
    EXPECT_EQ(Get<QGroupBox>(&dlg, 1254)->isVisible(), c.jpeg);
    Get<QAbstractButton>(&dlg, 1006)->click();
    EXPECT_FALSE(Get<QGroupBox>(&dlg, 1254)->isVisible());
  }
}

// In family A's form a JPEG thumbnail is drawn at a quarter of its size, not
// across the box.
TEST(CaptureDialogTest, FamilyFormDrawsAJpegThumbnailAtAQuarter) {
  CameraRig rig;
  CDlgImgCapture dlg(rig.comm, rig.ui, *rig.settings, rig.folder);
  dlg.SetCommData(rig.data);
  dlg.SetForm(FamilyACaptureForm(FamilyAModelRules(), "LM41", "LM41XN :LM41N10"));
  dlg.chooseTarget = [&](const std::string&, bool, const std::string&) {
    return rig.folder.Path() + "/quarter.bmp";
  };
  dlg.runPictureWindow = [](CDlgImgDisp&) {};
  dlg.show();
  Get<QAbstractButton>(&dlg, 1020)->click();
  Get<QPushButton>(&dlg, 1027)->click();
  ASSERT_TRUE(dlg.Thumbnail().HasPicture());
  EXPECT_EQ(dlg.Thumbnail().Width(), 80);
  const QImage box = Get<QWidget>(&dlg, 1252)->grab().toImage();
  EXPECT_LT(qGray(box.pixel(1 + 2, 1 + 2)), 60) << "the picture's dark square, a quarter size";
  EXPECT_GE(qGray(box.pixel(1 + 70, 1 + 10)), 60) << "nothing drawn beyond a quarter";
}

// Family B's form draws a thumbnail across its box whatever its kind: a
// JPEG one as small as the BMP one is not shrunk into a corner.
TEST(CaptureDialogTest, FamilyBFormDrawsEveryThumbnailAcrossTheBox) {
  for (int choice : {1013, 1020}) {
    SCOPED_TRACE(choice == 1013 ? "BMP" : "JPEG");
    CameraRig rig;
    CDlgImgCapture dlg(rig.comm, rig.ui, *rig.settings, rig.folder);
    dlg.SetCommData(rig.data);
    dlg.SetForm(kFamilyBCaptureForm);
    dlg.chooseTarget = [&](const std::string&, bool, const std::string&) {
      return rig.folder.Path() + "/across.bmp";
    };
    dlg.runPictureWindow = [](CDlgImgDisp&) {};
    dlg.show();
    Get<QAbstractButton>(&dlg, choice)->click();
    Get<QPushButton>(&dlg, 1027)->click();
    ASSERT_TRUE(dlg.Thumbnail().HasPicture());
    EXPECT_EQ(dlg.Thumbnail().Width(), 80);
    // The picture's dark squares at the box's left and at its right.
    const QImage box = Get<QWidget>(&dlg, 1252)->grab().toImage();
    EXPECT_LT(qGray(box.pixel(1 + 10, 1 + 10)), 60);
    EXPECT_LT(qGray(box.pixel(1 + 70, 1 + 10)), 60);
  }
}

TEST(CaptureDialogTest, StartSavesThePictureWholeAndShowsIt) {
  CameraRig rig;
  CDlgImgCapture dlg(rig.comm, rig.ui, *rig.settings, rig.folder);
  dlg.SetCommData(rig.data);
  const std::string path = rig.folder.Path() + "/shot.bmp";
  std::string initialFolder;
  dlg.chooseTarget = [&](const std::string&, bool jpeg, const std::string& folder) {
    EXPECT_FALSE(jpeg);
    initialFolder = folder;
    return path;
  };
  QSize shown;
  dlg.runPictureWindow = [&](CDlgImgDisp& window) {
    window.show();
    shown = window.size();
    EXPECT_EQ(window.Picture().Width(), 640);
    EXPECT_EQ(window.Picture().Height(), 480);
  };
  dlg.show();
  Get<QPushButton>(&dlg, 1027)->click();
  EXPECT_EQ(initialFolder, rig.folder.Path() + "/SettingFiles");
  // The picture as the reader made it, without the transfer's padding.
  const std::string made = rig.Made(1);
  ASSERT_LT(made.size(), rig.Sent(1).size()) << "the transfer pads the picture";
  ASSERT_EQ(testing::ReadFile(path).size(), made.size());
  EXPECT_TRUE(testing::ReadFile(path) == made);
  EXPECT_TRUE(dlg.Thumbnail().HasPicture());
  EXPECT_EQ(dlg.Thumbnail().Width(), 80);
  // The thumbnail box shows it across its width: the picture's dark squares
  // at its left and at its right.
  const QImage box = Get<QWidget>(&dlg, 1252)->grab().toImage();
  EXPECT_LT(qGray(box.pixel(1 + 10, 1 + 10)), 60);
  EXPECT_LT(qGray(box.pixel(1 + 70, 1 + 10)), 60);
  EXPECT_FALSE(shown.isEmpty());
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kToolCaptureSaved);
  EXPECT_TRUE(Get<QPushButton>(&dlg, 1027)->isEnabled());
  EXPECT_EQ(rememberedImagePath, path);
  // The next JPEG capture suggests the same name with its own extension.
  std::string suggested;
  dlg.chooseTarget = [&](const std::string& s, bool, const std::string&) {
    suggested = s;
    return std::string();
  };
  Get<QAbstractButton>(&dlg, 1007)->click();
  Get<QPushButton>(&dlg, 1027)->click();
  EXPECT_EQ(suggested, rig.folder.Path() + "/shot.jpg");
}

// Files of this process may grow to `bytes` while it lives; a write past
// that fails (EFBIG) as on a full disk, instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// A picture saved over an older one replaces it whole or not at all: a save
// that cannot be written whole (the disk full halfway) says so and leaves
// the older picture as it was, with nothing of the new one beside it.
TEST(CaptureDialogTest, APictureThatCannotBeSavedWholeLeavesTheOlderOne) {
  CameraRig rig;
  CDlgImgCapture dlg(rig.comm, rig.ui, *rig.settings, rig.folder);
  dlg.SetCommData(rig.data);
  const std::string folder = rig.folder.Path() + "/pictures";
  ASSERT_TRUE(std::filesystem::create_directories(folder));
  const std::string path = folder + "/shot.bmp";
  const std::string older(2048, 'o');
  ASSERT_TRUE(plat::WriteFileAtomically(path, older));
  dlg.chooseTarget = [&](const std::string&, bool, const std::string&) { return path; };
  dlg.runPictureWindow = [](CDlgImgDisp&) {};
  dlg.show();
  {
    const FileSizeLimit limit(16 * 1024);
    Get<QPushButton>(&dlg, 1027)->click();
  }
  ASSERT_GT(rig.Made(1).size(), 16u * 1024) << "the picture is larger than the disk's room";
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kToolCaptureFailed);
  EXPECT_TRUE(testing::ReadFile(path) == older) << "the older picture is kept whole";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1)
      << "nothing of the new picture is left beside it";

  // With room the next capture replaces it whole.
  Get<QPushButton>(&dlg, 1027)->click();
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kToolCaptureSaved);
  // Each capture makes the thumbnail first, then the picture.
  EXPECT_TRUE(testing::ReadFile(path) == rig.Made(3));
}

TEST(CaptureDialogTest, ThumbnailTargetIsRefusedAndACloseWaitsForTheCapture) {
  CameraRig rig;
  CDlgImgCapture dlg(rig.comm, rig.ui, *rig.settings, rig.folder);
  dlg.SetCommData(rig.data);
  int pictureWindows = 0;
  dlg.runPictureWindow = [&](CDlgImgDisp&) { ++pictureWindows; };
  dlg.chooseTarget = [&](const std::string&, bool, const std::string&) {
    return rig.folder.Path() + "/Thumb.jpg";
  };
  dlg.show();
  Get<QPushButton>(&dlg, 1027)->click();
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].textId, ids::kToolNotAFileName);
  EXPECT_TRUE(rig.reader.WithDevice([](sim::ReaderDevice& d) { return d.frames.empty(); }));

  // A close while the picture comes: the capture ends (cut), then the dialog closes.
  dlg.chooseTarget = [&](const std::string&, bool, const std::string&) {
    return rig.folder.Path() + "/late.bmp";
  };
  bool closeAsked = false, visibleAfterClose = false;
  rig.pump.hook = [&] {
    if (!closeAsked && dlg.Thumbnail().HasPicture()) {
      closeAsked = true;
      dlg.close();
      visibleAfterClose = dlg.isVisible();
    }
  };
  Get<QPushButton>(&dlg, 1027)->click();
  EXPECT_TRUE(closeAsked);
  EXPECT_TRUE(visibleAfterClose);
  EXPECT_EQ(pictureWindows, 0);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_FALSE(dlg.ClosePending());
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kToolCaptureFailed);
  EXPECT_FALSE(rig.comm.IsPortOpen());
}

TEST(ScanTestDialogTest, ShowsThePictureWithItsFiguresAndTheResult) {
  CameraRig rig;
  CDlgDcdTestMode dlg(rig.comm, rig.ui, *rig.settings, rig.folder);
  dlg.SetCommData(rig.data);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  EXPECT_EQ(dlg.size(), QSize(556, 431));
  EXPECT_EQ(dlg.PictureArea()->geometry(), QRect(117, 30, 322, 242));
  QPushButton* start = Get<QPushButton>(&dlg, 1027);
  EXPECT_EQ(start->text(), "Start");
  QString duringTest;
  rig.pump.hook = [&] { duringTest = start->text(); };
  start->click();
  EXPECT_EQ(duringTest, "Abort");
  EXPECT_EQ(start->text(), "Start");
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_TRUE(dlg.Picture().HasPicture());
  // The reader's test picture fills the picture area at scale 1.
  EXPECT_EQ(dlg.Picture().Width(), 320);
  EXPECT_EQ(dlg.Picture().Height(), 240);
  QLabel* result = Get<QLabel>(&dlg, 1254);
  EXPECT_EQ(result->text(), "Scan succeed");
  EXPECT_EQ(result->palette().color(QPalette::Window), QColor(100, 255, 255));
  // The end file emptied the figures; the last picture stays. Draw the
  // example figures again to see them over the picture.
  const QImage shot = dlg.PictureArea()->grab().toImage();
  EXPECT_FALSE(shot.isNull());
}

// A WVGA camera's test picture is wider, and so is the area that shows it.
TEST(ScanTestDialogTest, WvgaPictureFillsItsWiderArea) {
  CameraRig rig(1);
  CDlgDcdTestMode dlg(rig.comm, rig.ui, *rig.settings, rig.folder);
  dlg.SetCommData(rig.data);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  EXPECT_EQ(dlg.PictureArea()->geometry(), QRect(85, 30, 378, 242));
  Get<QPushButton>(&dlg, 1027)->click();
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_EQ(dlg.Picture().Width(), 376);
  EXPECT_EQ(dlg.Picture().Height(), 240);
  // Painted to the area's far corner.
  const QImage shot = dlg.PictureArea()->grab().toImage();
  EXPECT_NE(shot.pixel(1 + 370, 1 + 235), shot.pixel(377, 241));
}

// Family A's taller scan-test windows on their series; a WVGA camera and
// the other series keep the shared one.
TEST(ScanTestDialogTest, FamilyLayoutBySeries) {
  struct Case {
    const char* series;
    int imageSizeType;
    QSize window;
    QRect picture;
    QRect start, resultText;
  } cases[] = {
      {"RV52", 0, {750, 600}, {117, 30, 514, 386}, {154, 485, 105, 32}, {414, 485, 163, 32}},
      {"WP53", 0, {750, 600}, {117, 30, 514, 258}, {154, 485, 105, 32}, {414, 485, 163, 32}},
      {"WP53", 1, {556, 431}, {85, 30, 378, 242}, {60, 326, 105, 32}, {320, 326, 163, 32}},
      {"LM41", 0, {556, 431}, {117, 30, 322, 242}, {60, 326, 105, 32}, {320, 326, 163, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " camera " + std::to_string(c.imageSizeType));
    CameraRig rig(c.imageSizeType);
    CDlgDcdTestMode dlg(rig.comm, rig.ui, *rig.settings, rig.folder);
    dlg.SetLayout(FamilyAScanTestLayout(FamilyAModelRules(), c.series, c.imageSizeType));
    EXPECT_EQ(dlg.size(), c.window);
    EXPECT_EQ(dlg.PictureArea()->geometry(), c.picture);
    EXPECT_EQ(Get<QPushButton>(&dlg, 1027)->geometry(), c.start);
    EXPECT_EQ(Get<QLabel>(&dlg, 1254)->geometry(), c.resultText);
    EXPECT_EQ(Get<QGroupBox>(&dlg, 1253)->geometry().topLeft(),
              c.start.topLeft() + QPoint(245 - 23, -27));
  }
}

TEST(ScanTestDialogTest, AbortEndsQuietlyAndACloseWaitsForTheTest) {
  CameraRig rig;
  rig.reader.WithDevice([](sim::ReaderDevice& d) { return d.scanTestPictures = 1000; });
  CDlgDcdTestMode dlg(rig.comm, rig.ui, *rig.settings, rig.folder);
  dlg.SetCommData(rig.data);
  dlg.show();
  QPushButton* start = Get<QPushButton>(&dlg, 1027);
  int pictures = 0;
  bool drawn = false;
  rig.pump.hook = [&] {
    if (!dlg.Picture().HasPicture()) return;
    if (++pictures == 1) {
      // The figures of the example over the picture: a red line, a green box.
      const QImage shot = dlg.PictureArea()->grab().toImage();
      drawn = QColor(shot.pixel(1 + 50, 1 + 20)) == QColor(255, 0, 0) &&
              QColor(shot.pixel(1 + 5, 1 + 30)) == QColor(0, 255, 0);
    }
    if (pictures == 3) start->click();  // Abort
  };
  start->click();
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_EQ(start->text(), "Start");
  EXPECT_TRUE(dlg.isVisible());

  bool closed = false;
  rig.pump.hook = [&] {
    if (!closed && dlg.Picture().HasPicture()) {
      closed = true;
      dlg.close();
      EXPECT_TRUE(dlg.isVisible());
    }
  };
  start->click();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_FALSE(rig.comm.IsPortOpen());
}

TEST(ImageWindowTest, SizedToThePictureAtTheTopRight) {
  testing::TempFolder folder;
  QImage picture(640, 480, QImage::Format_Grayscale8);
  picture.fill(128);
  const QString path = QString::fromStdString(folder.Path() + "/p.bmp");
  ASSERT_TRUE(picture.save(path));
  CDlgImgDisp window;
  ASSERT_TRUE(window.LoadImage(path.toStdString()));
  EXPECT_FALSE(window.LoadImage(folder.Path() + "/missing.bmp"));
  window.show();
  EXPECT_EQ(window.windowTitle(), "Capture Image");
  const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  EXPECT_EQ(window.width(), 663 + 2 * border);
  EXPECT_EQ(window.y(), window.screen()->geometry().y());
  EXPECT_EQ(window.x() + window.width(), window.screen()->geometry().right() + 1);
  EXPECT_EQ(Control<QWidget>(&window, 1250)->geometry(), QRect(10, 10, 643, 483));
}

}  // namespace
}  // namespace tarnel
