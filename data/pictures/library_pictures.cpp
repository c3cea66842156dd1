/*
 * Builds resource paths from a palette, a library name, an id and, for icons, a size, then loads
 * the picture found there. A missing picture gives a null pixmap or an icon without that size,
 * never an error.
 */
#include "data/pictures/library_pictures.h"

#include <QFile>
#include <QPalette>

namespace pictures {
namespace {

QString Folder(Palette palette) {
  return palette == Palette::HighContrast ? QStringLiteral(":/pictures/contrast/")
                                          : QStringLiteral(":/pictures/light/");
}

QString Library(std::string_view library) {
  return QString::fromUtf8(library.data(), static_cast<qsizetype>(library.size()));
}

}  // namespace

// Lightness runs from 0 to 255: a window grey of 32 picks HighContrast, one of 240 picks Light.
Palette PaletteFor(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() < 128 ? Palette::HighContrast : Palette::Light;
}

QString BitmapPath(std::string_view library, int id, Palette palette) {
  return Folder(palette) + Library(library) + QStringLiteral("/bitmap_%1.png").arg(id);
}

QString IconPath(std::string_view library, int id, int size, Palette palette) {
  return Folder(palette) + Library(library) + QStringLiteral("/icon_%1_%2.png").arg(id).arg(size);
}

QPixmap LibraryBitmap(std::string_view library, int id, Palette palette) {
  const QString path = BitmapPath(library, id, palette);
  return QFile::exists(path) ? QPixmap(path) : QPixmap();
}

QIcon LibraryIcon(std::string_view library, int id, Palette palette) {
  QIcon icon;
  // Each size is added on its own, so one existing file is enough for a usable icon.
  for (int size : {16, 32}) {
    const QString path = IconPath(library, id, size, palette);
    if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
  }
  return icon;
}

QPixmap SheetPicture(int id, QSize size, Palette palette) {
  const QString path = Folder(palette) + QStringLiteral("sheet/bitmap_%1.png").arg(id);
  // The proportions are kept, so the result may be smaller than `size`: a 200x100 picture asked
  // for at 50x50 becomes 50x25.
  if (!QFile::exists(path) || size.isEmpty()) return QPixmap();
  // Rendered larger than any control shows it: scaling down keeps it sharp.
  return QPixmap(path).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace pictures
