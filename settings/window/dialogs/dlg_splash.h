#pragma once
// The Version dialog: product name, logo, the maker's notice and the
// program's modules with their versions.
#include <QDialog>
#include <string>

class QLabel;
class QTreeWidget;

namespace tarnel {

class CStaticEx;

// Version and legal notice of a module of ours, read from the marker every
// module carries; false when the file has none.
bool GetFileVersionText(const std::string& path, std::string& version, std::string* legal);

// The marker text a module embeds (see module_version.cpp).
extern const char kModuleVersionMarker[];

class CDlgSplash : public QDialog {
  Q_OBJECT
 public:
  CDlgSplash(bool english, const std::string& programFolder, const std::string& machineName,
             QWidget* parent = nullptr);
  QTreeWidget* ModuleList() const { return list_; }
  bool LogoShown() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void FillModules(const std::string& folder, const std::string& machineName);
  QLabel* logo_;
  CStaticEx* notice_;
  QTreeWidget* list_;
};

}  // namespace tarnel
