#pragma once
// The image capture dialog: format, size, range, thumbnail and JPEG quality;
// Start asks for the target file and runs the capture on the main window's
// link.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "settings/core/record/settings_record.h"
#include "settings/link/commands/image_capture.h"
#include "settings/link/commands/picture_tool_forms.h"
#include "settings/link/tools/image_ctrl.h"

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace tarnel {

class CDlgImgDisp;
class PictureFrame;

// The last picture path chosen, for the life of the library.
extern std::string rememberedImagePath;

class CDlgImgCapture : public QDialog, private IPictureToolUi {
  Q_OBJECT
 public:
  CDlgImgCapture(CSerialComm& link, ICommandUi& ui, const SETTINGS& settings,
                 std::string dataFolder, QWidget* parent = nullptr);
  ~CDlgImgCapture() override;

  void SetCommData(const COMM_DATA& data, CSerialComm* link = nullptr);
  const COMM_DATA& CommData() const { return capture_.CommData(); }

  // The save-file choice: suggested path, JPEG or BMP, initial folder; ""
  // when cancelled. Tests replace it; by default the file dialog.
  std::function<std::string(const std::string&, bool, const std::string&)> chooseTarget;
  // Runs the captured-image window; by default modally.
  std::function<void(CDlgImgDisp&)> runPictureWindow;

  // Its family's form: the choices offered and the thumbnail's scale.
  void SetForm(const CaptureDialogForm& form);
  CaptureChoice Choice() const;
  void OnStart();
  bool Running() const { return running_; }
  bool ClosePending() const { return closePending_; }
  const CImageCtrl& Thumbnail() const { return thumbnail_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetTexts();
  // The camera as the family's tools reckon with it.
  int Camera() const;
  void OnTypeChanged();
  void OnSizeChanged();
  void OnThumbnailChanged();
  // IPictureToolUi
  void SetRunning(bool running) override;
  bool ShowReceivedPicture(const std::string& path) override;
  bool LoadCapturedPicture(const std::string& path) override;
  void RunCapturedPicture() override;
  void PlaceProgressWindow() override;

  CSerialComm* link_;
  const SETTINGS& settings_;
  std::string dataFolder_;
  ImageCapture capture_;
  CImageCtrl thumbnail_;
  std::unique_ptr<CDlgImgDisp> pictureWindow_;
  CaptureDialogForm form_;
  bool running_ = false;
  bool closePending_ = false;
  QButtonGroup* type_;
  QButtonGroup* size_;
  QButtonGroup* range_;
  QButtonGroup* thumb_;
  QButtonGroup* quality_;
  QGroupBox* qualityGroup_;
  PictureFrame* frame_;
  QPushButton* start_;
  QPushButton* softTrigger_;
};

}  // namespace tarnel
