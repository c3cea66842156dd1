#pragma once
// The Version dialog: product name, logo, the maker's notice and the
// program's modules with their versions, among them the settings library
// that runs the window, under its own file name.
#include <QDialog>
#include <string>

class QLabel;
class QTreeWidget;

namespace tarnel {

class CStaticEx;

// Version and legal notice a deliverable carries (platform/module_version.h);
// false when the file has none.
bool GetFileVersionText(const std::string& path, std::string& version, std::string* legal);

class CDlgSplash : public QDialog {
  Q_OBJECT
 public:
  // `runningLibrary`: the path of the settings library showing the dialog.
  CDlgSplash(bool english, const std::string& programFolder, const std::string& runningLibrary,
             const std::string& machineName, QWidget* parent = nullptr);
  QTreeWidget* ModuleList() const { return list_; }
  bool LogoShown() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void FillModules(const std::string& folder, const std::string& runningLibrary,
                   const std::string& machineName);
  QLabel* logo_;
  CStaticEx* notice_;
  QTreeWidget* list_;
};

}  // namespace tarnel
