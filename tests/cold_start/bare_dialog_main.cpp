// The reference for the cold-start benchmark: a Qt program that shows one
// plain dialog of the model selection's size (800 x 573) and ends when it
// closes.
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setObjectName(QStringLiteral("BareDialog"));
  QLabel label(QStringLiteral("Select a model"), &dialog);
  dialog.resize(800, 573);
  return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
