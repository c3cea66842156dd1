#pragma once
// One setting page: builds its controls from its declarations and carries the
// six page operations for them. Page classes add hooks for what is special.
#include <QWidget>
#include <map>
#include <vector>

#include "settings/pages/framework/page_host.h"
#include "settings/pages/framework/page_declaration.h"

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;

namespace tarnel {

class FramePage : public QWidget {
  Q_OBJECT

 public:
  FramePage(const PageSpec& spec, IPageHost& host, QWidget* parent = nullptr);

  const PageSpec& Spec() const { return spec_; }
  int PageIndex() const { return spec_.pageIndex; }

  void StoreSettings(SETTINGS* settings);
  void LoadSettings(SETTINGS settings);
  void SetTexts(int linkType);
  void EnableByModel(const SETTINGS* settings);
  bool ValidateSettings();
  bool CheckDefault();

  QWidget* Control(int id) const;
  QLineEdit* Box(int id) const;
  QAbstractButton* Button(int id) const;
  QPlainTextEdit* NoteBox() const;
  // The page's int of a radio group: -1 until the first load.
  int RadioValue(size_t group) const { return radioValues_.at(group); }

 protected:
  // Hooks for page-specific logic, run after the declared part.
  virtual void OnStore(SETTINGS&) {}
  virtual void OnLoad(const SETTINGS&) {}
  virtual void OnTexts(int /*linkType*/) {}
  virtual void OnEnable(const SETTINGS&) {}
  virtual bool OnValidate() { return true; }

  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  IPageHost& host_;

 private:
  void Build();
  void BindReadings();
  void SaveControls();
  void LoadControls();
  const NumberBinding* NumberFor(int id) const;
  int Fallback(int id) const;
  bool CheckPairSide(const DigitPairBinding& pair, bool minSide);
  void OnDisabledClicked(const ReadingRule& rule);
  void OnEnabledClicked(const ReadingRule& rule);
  bool AnyReadingSelected() const;

  const PageSpec& spec_;
  std::map<int, QWidget*> controls_;
  std::vector<QButtonGroup*> groups_;
  std::vector<int> radioValues_;
  std::vector<int> comboValues_;
  std::vector<std::vector<CHAR_CELL>> cellValues_;
  bool validating_ = false;
};

}  // namespace tarnel
