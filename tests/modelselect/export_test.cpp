/*
 * Drives the model selection dialog through the entry points exported by the built library. A test
 * opens the library, looks up a function by name, fills a START_DATA record and queues a
 * zero-delay timer before making the call. The call blocks while the dialog is modal, so the timer
 * callback acts as the user, and the status and output record are checked once it returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "launch_data/library_entry_points.h"
#include "platform/dynamic_library.h"
#include "platform/files.h"
#include "tests/launcher/test_support.h"

namespace {

// The built library beside the program, with the shipped model list.
TEST(DlgMirvaneExport, OnlineAndCancelThroughTheExport) {
  std::string error;
  auto lib = plat::DynamicLibrary::Open(
      plat::JoinPath(testsupport::BinDir(), plat::SharedLibraryFileName("DlgMirvane")), &error);
  ASSERT_TRUE(lib) << error;
  auto start = lib->Function<StartDlgMirvaneFn>("StartDlgMirvane");
  ASSERT_TRUE(start);

  START_DATA record{};
  launch::SetText(record.port, "/dev/ttyUSB0");
  launch::SetText(record.modelName, "NVR41R08");
  launch::SetText(record.baud, "38400");
  launch::SetText(record.model.productName, "NVR41-R");
  launch::SetText(record.model.paramVersion, "NVR4R08");
  // Nothing in the dialog interaction touches this index; a nonzero value shows that it survives
  // the round trip.
  record.btDataBitsIndex = 1;
  START_DATA out = record;

  // Must be queued before start, which does not return until the dialog ends; the callback fires
  // once the modal event loop runs.
  QTimer::singleShot(0, [] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Select Scanner Model");
    d->findChild<QPushButton*>("online")->click();
  });
  EXPECT_EQ(start(1, 1, record, &out, 1), 0);
  EXPECT_EQ(launch::Text(out.model.productName), "NVR41-R");
  // The nested model was given a product and a version but no modelName, so this text has to be
  // filled in during the call.
  EXPECT_EQ(launch::Text(out.model.modelName), "NVR41R08") << "the shipped row was handed back";
  EXPECT_EQ(launch::Text(out.configInterface), "C");
  EXPECT_EQ(launch::Text(out.baud), "38400");
  EXPECT_EQ(out.btDataBitsIndex, 1);

  // The next call gets out as both input and result, so a copy is needed to show that closing the
  // dialog, status 2, changes no byte.
  const START_DATA before = out;
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(start(0, 1, out, &out, 0), 2);
  EXPECT_EQ(std::memcmp(&before, &out, sizeof out), 0);
}

// The launcher's call: the list it hands over is the one offered (here a
// product the shipped file does not hold); without a list the library reads
// the one beside it.
TEST(DlgMirvaneExport, HandedModelListIsTheOneOffered) {
  std::string error;
  auto lib = plat::DynamicLibrary::Open(
      plat::JoinPath(testsupport::BinDir(), plat::SharedLibraryFileName("DlgMirvane")), &error);
  ASSERT_TRUE(lib) << error;
  auto start = lib->Function<StartDlgMirvaneWithModelsFn>("StartDlgMirvaneWithModels");
  ASSERT_TRUE(start);

  MTYPE_DATA handed{};
  launch::SetText(handed.productName, "HND10-R");
  launch::SetText(handed.modelName, "HND10R03");
  launch::SetText(handed.paramVersion, "HND1R03");
  launch::SetText(handed.family, "D");
  launch::SetText(handed.interfaceKind, "R");
  handed.inUse = true;
  START_DATA record{};
  launch::SetText(record.port, "/dev/ttyUSB0");
  record.model = handed;

  struct Case {
    const MTYPE_DATA* rows;
    int32_t count;
    // The third case pairs a valid pointer with count 0 and expects no product, so a pointer alone
    // does not make a list.
    const char* offered;  // the product chosen from the record, or none
  } cases[] = {{&handed, 1, "HND10-R"}, {nullptr, 0, ""}, {&handed, 0, ""}};
  for (const Case& c : cases) {
    // A marker that differs from the empty text, so a callback that never ran cannot pass for an
    // empty combo box.
    QString chosen = QStringLiteral("not shown");
    QTimer::singleShot(0, [&] {
      QWidget* d = QApplication::activeModalWidget();
      ASSERT_TRUE(d);
      chosen = d->findChild<QComboBox*>("allProducts")->currentText();
      d->close();
    });
    START_DATA out{};
    EXPECT_EQ(start(1, 1, record, &out, 1, c.rows, c.count), 2);
    EXPECT_EQ(chosen.toStdString(), c.offered) << c.count;
  }
}

}  // namespace
