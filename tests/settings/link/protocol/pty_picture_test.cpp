// Image capture and scan test against the simulated reader's camera over a
// pseudo-terminal: thumbnails and pictures by XMODEM-1K, saved whole.
#include <gtest/gtest.h>

#include <QImage>

#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/link/commands/image_capture.h"
#include "settings/link/commands/scan_test.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/pty_session_rig.h"
#include "tests/settings/link/protocol/reader_pictures.h"

namespace sim {
namespace {

namespace ids = tarnel::ids;
using tarnel::CaptureChoice;

// Runs image captures and scan tests from start to finish against a simulated reader with a
// camera, then checks the frames the reader received, the files saved, the messages shown and what
// the dialog was told. PictureRig starts that reader and owns the folder, line data and fake
// dialog which a test hands to ImageCapture or ScanTest. Start calls back into the dialog while
// the transfer runs and returns once it is over, so faults and the onPicture hook have to be set
// before it. The dialog only records, and the hook lets a test look at the state, or stop the
// tool, between two pictures.
class FakePictureDialog : public tarnel::IPictureToolUi {
 public:
  void SetRunning(bool running) override { runs += running ? "[" : "]"; }
  bool ShowReceivedPicture(const std::string& path) override {
    // Keeps the bytes, not the path: a later picture written to the same file cannot change what
    // was recorded here.
    shown.push_back(tarnel::testing::ReadFile(path));
    // The hook is optional, and calling an empty std::function throws. It runs after the
    // push_back, so shown already counts the current picture.
    if (onPicture) onPicture();
    return loadable;
  }
  bool LoadCapturedPicture(const std::string& path) override {
    captured = path;
    return loadable;
  }
  void RunCapturedPicture() override { ++pictureWindows; }

  // One bracket for each call: "[]" is a single run that began and ended, and an empty string
  // means that no run ever began.
  std::string runs;
  std::vector<std::string> shown;
  std::string captured;
  int pictureWindows = 0;
  bool loadable = true;
  std::function<void()> onPicture;
};

struct PictureRig : PtySessionRig {
  explicit PictureRig(int imageSizeType = 0)
      : PtySessionRig(ReaderDevice::Kind::Reader, LineSettings{115200, 8, 'N', 1}) {
    // The device and the tool's settings (below) get the same image size type, so both ends work
    // from one value.
    reader.WithDevice([&](ReaderDevice& d) {
      d.camera = true;
      return d.imageSizeType = imageSizeType;
    });
    // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor. A failed start is recorded and the test body still runs.
    EXPECT_TRUE(StartReader(tarnel::kInterfaceRs232c));
    settings->Head.imageSizeType = imageSizeType;
    data.port = reader.PortPath();
    data.baudIndex = 7;
    data.dataBitsIndex = 1;
    data.terminatorMode = 1;
  }
  // The i-th picture as the reader made it, without the transfer's padding.
  std::string Made(size_t i) {
    // An index past the last picture gives an empty string, so a picture that was never made shows
    // up as a failed comparison instead of an out-of-range read.
    return reader.WithDevice([&](ReaderDevice& d) {
      return i < d.picturesMade.size()
                 ? std::string(d.picturesMade[i].begin(), d.picturesMade[i].end())
                 : std::string();
    });
  }
  std::string Sent(size_t i) {
    return reader.WithDevice([&](ReaderDevice& d) {
      return i < d.picturesSent.size()
                 ? std::string(d.picturesSent[i].begin(), d.picturesSent[i].end())
                 : std::string();
    });
  }
  // Equal files, without printing binary bytes on a failure.
  static ::testing::AssertionResult SameBytes(const std::string& a, const std::string& b) {
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.size() << " bytes vs " << b.size() << " bytes";
  }
  std::vector<std::string> Frames() {
    // The lambda's deduced return type is a value, so the caller gets a copy of the list and not a
    // reference into the device.
    return reader.WithDevice([](ReaderDevice& d) { return d.frames; });
  }

  tarnel::testing::TempFolder folder;
  tarnel::COMM_DATA data;
  FakePictureDialog dialog;
};

TEST(PtyPicture, BmpWithThumbnailIsSavedWholeAndShown) {
  PictureRig rig;
  tarnel::ImageCapture capture(rig.comm, rig.host, rig.dialog, rig.folder, 1, 0);
  capture.SetCommData(rig.data);
  const std::string path = rig.folder.Path() + "/picture.bmp";
  ASSERT_TRUE(capture.Start(path, CaptureChoice{}))
      << (rig.messages.shown.empty() ? "" : rig.messages.shown.back().text);
  const std::vector<std::string> frames = rig.Frames();
  // Has to stop the test here: with fewer than two frames, size() - 2 would wrap around to a huge
  // index.
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames[frames.size() - 2], "VER");
  EXPECT_EQ(frames.back(), "IMAGEOUT#B#0#F");
  // 640 x 480 pixels at one byte each make 307200, in line with the picture size checked below.
  EXPECT_EQ(capture.ExpectedSize(), 307200);
  // The thumbnail first, into the data folder; then the picture.
  ASSERT_EQ(rig.dialog.shown.size(), 1u);
  EXPECT_TRUE(PictureRig::SameBytes(rig.dialog.shown[0], rig.Made(0)));
  EXPECT_TRUE(PictureRig::SameBytes(tarnel::testing::ReadFile(rig.folder.Path() + "/Thumb.bmp"),
                                    rig.Made(0)));
  EXPECT_TRUE(PictureRig::SameBytes(tarnel::testing::ReadFile(path), rig.Made(1)));
  QImage picture(QString::fromStdString(path));
  EXPECT_EQ(picture.size(), QSize(640, 480));
  EXPECT_EQ(rig.dialog.captured, path);
  EXPECT_EQ(rig.dialog.pictureWindows, 1);
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kToolCaptureSaved);
  EXPECT_EQ(rig.dialog.runs, "[]");
  EXPECT_FALSE(rig.comm.IsPortOpen());
}

TEST(PtyPicture, JpegWithoutThumbnailTakesTheFirstFileAsThePicture) {
  PictureRig rig(1);
  tarnel::ImageCapture capture(rig.comm, rig.host, rig.dialog, rig.folder, 1, 1);
  capture.SetCommData(rig.data);
  const std::string path = rig.folder.Path() + "/centre.jpg";
  CaptureChoice choice;
  choice.imageType = 1;
  choice.range = 1;
  choice.thumbnailType = 1;
  choice.imageSize = 1;
  ASSERT_TRUE(capture.Start(path, choice));
  // The default choice in the test above gives B#0#F; this one gives J#2#C and a further field, 0.
  EXPECT_EQ(rig.Frames().back(), "IMAGEOUT#J#2#C#0");
  EXPECT_TRUE(rig.dialog.shown.empty());
  // With no thumbnail ahead of it the picture is the first one made, index 0, where the capture
  // with a thumbnail finds it at index 1.
  EXPECT_TRUE(PictureRig::SameBytes(tarnel::testing::ReadFile(path), rig.Made(0)));
  EXPECT_EQ(QImage(QString::fromStdString(path)).size(), QSize(376, 240));
}

TEST(PtyPicture, AThumbnailFileAsTargetIsRefusedBeforeAnythingIsSent) {
  PictureRig rig;
  tarnel::ImageCapture capture(rig.comm, rig.host, rig.dialog, rig.folder, 1, 0);
  capture.SetCommData(rig.data);
  // The default choice writes its thumbnail to Thumb.bmp, yet Thumb.jpg is refused too: the check
  // is not limited to the file this capture would write.
  EXPECT_FALSE(capture.Start(rig.folder.Path() + "/Thumb.jpg", CaptureChoice{}));
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].textId, ids::kToolNotAFileName);
  EXPECT_NE(rig.messages.shown[0].text.find("Thumb.jpg\" cannot be chosen"), std::string::npos);
  EXPECT_TRUE(rig.Frames().empty());
  // Still empty, so the refusal comes before the dialog is told of a run.
  EXPECT_TRUE(rig.dialog.runs.empty());
}

TEST(PtyPicture, NoVerReplyAndACutTransferAreReported) {
  {
    PictureRig rig;
    rig.reader.WithDevice([](ReaderDevice& d) { return d.faults.silentVer = true; });
    tarnel::ImageCapture capture(rig.comm, rig.host, rig.dialog, rig.folder, 1, 0);
    capture.SetCommData(rig.data);
    EXPECT_FALSE(capture.Start(rig.folder.Path() + "/a.bmp", CaptureChoice{}));
    EXPECT_EQ(rig.messages.shown.back().textId, ids::kBootConnect);
    EXPECT_FALSE(rig.comm.IsPortOpen());
  }
  {
    PictureRig rig;
    tarnel::ImageCapture capture(rig.comm, rig.host, rig.dialog, rig.folder, 1, 0);
    capture.SetCommData(rig.data);
    // Stop on the progress window once the thumbnail is in.
    rig.dialog.onPicture = [&] { rig.pump.hook = [&] { rig.comm.Abort(); }; };
    EXPECT_FALSE(capture.Start(rig.folder.Path() + "/b.bmp", CaptureChoice{}));
    EXPECT_EQ(rig.messages.shown.back().textId, ids::kToolCaptureFailed);
    // A capture that was cut short leaves no partial file under the name the user chose.
    EXPECT_FALSE(std::filesystem::exists(rig.folder.Path() + "/b.bmp"));
    EXPECT_FALSE(rig.comm.IsPortOpen());
  }
}

TEST(PtyPicture, ScanTestShowsEachPictureWithItsFiguresUntilTheEndFile) {
  PictureRig rig;
  tarnel::ScanTest test(rig.comm, rig.host, rig.dialog, rig.folder, 1, 0, false);
  test.SetCommData(rig.data);
  int results = 0;
  // Reads the figures inside the callback, which proves that they are in place by the time their
  // picture is shown.
  rig.dialog.onPicture = [&] {
    EXPECT_EQ(test.Data().result, 1);
    EXPECT_EQ(test.Data().lines.size(), 1u);
    EXPECT_EQ(test.Data().rectangles.size(), 1u);
    ++results;
  };
  ASSERT_TRUE(test.Start()) << (rig.messages.shown.empty() ? "" : rig.messages.shown.back().text);
  // The last field is D with false as the final constructor argument; the abort test below passes
  // true and gets L.
  EXPECT_EQ(rig.Frames().back(), "IMAGEOUT#B#0#F#2#D");
  // Both pictures went to the same file, which now holds the second, index 1. The end file did not
  // replace it.
  EXPECT_EQ(results, 2);
  EXPECT_TRUE(PictureRig::SameBytes(tarnel::testing::ReadFile(rig.folder.Path() + "/Thumb.jpg"),
                                    rig.Made(1)));
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_FALSE(rig.comm.IsPortOpen());
  EXPECT_FALSE(test.Running());
}

// A reader that marks its test pictures its own way ("P52_T" on a WP5) is
// followed only by a test told that mark; with the shared one its first
// picture ends the test unshown.
TEST(PtyPicture, ScanTestKnowsThePicturesByTheMarkItIsGiven) {
  for (const char* told : {"P52_T", "41X_T"}) {
    SCOPED_TRACE(told);
    PictureRig rig;
    // The comma expression makes the lambda return a plain bool instead of a copy of the mark.
    rig.reader.WithDevice([](ReaderDevice& d) { return d.vgaScanTestMark = "P52_T", true; });
    tarnel::ScanTest test(rig.comm, rig.host, rig.dialog, rig.folder, 1, 0, false);
    test.SetCommData(rig.data);
    test.SetVgaPictureMark(told);
    int shown = 0;
    rig.dialog.onPicture = [&] { ++shown; };
    // Succeeds with the wrong mark as well: an unknown first picture counts as the normal end of
    // the test, so only the number shown tells the two cases apart.
    ASSERT_TRUE(test.Start());
    // Wrapped in std::string because == on two char pointers would compare addresses, not text.
    EXPECT_EQ(shown, std::string(told) == "P52_T" ? 2 : 0);
  }
}

TEST(PtyPicture, AbortEndsTheScanTestQuietly) {
  PictureRig rig;
  // Far more pictures than the test takes, so the end file cannot finish the run before Stop does.
  rig.reader.WithDevice([](ReaderDevice& d) { return d.scanTestPictures = 1000; });
  tarnel::ScanTest test(rig.comm, rig.host, rig.dialog, rig.folder, 1, 0, true);
  test.SetCommData(rig.data);
  rig.dialog.onPicture = [&] {
    if (rig.dialog.shown.size() == 2) test.Stop();
  };
  // False marks a stopped test, while one that reaches the end file returns true. With no message
  // shown, this result is the only sign of the stop.
  EXPECT_FALSE(test.Start());
  EXPECT_EQ(rig.Frames().back(), "IMAGEOUT#B#0#F#2#L");
  // Still two: no further picture reaches the dialog after Stop.
  EXPECT_EQ(rig.dialog.shown.size(), 2u);
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_FALSE(rig.comm.IsPortOpen());
}

}  // namespace
}  // namespace sim
