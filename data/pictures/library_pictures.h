#pragma once
// The pictures the settings libraries show: page-tree images, category
// pictures, window icons and the adapter sheet's pictures. They are rendered
// from vector sources at build time and compiled in, once per palette; each
// library has its own set, found by the library's name and the picture's
// number.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string_view>

class QPalette;

namespace pictures {

enum class Palette { Light, HighContrast };

// The high-contrast pictures for a dark window background, else the light ones.
Palette PaletteFor(const QPalette& palette);

// Resource path of a library's bitmap or icon size (for the tests, which check
// that every number a rule names is there).
QString BitmapPath(std::string_view library, int id, Palette palette);
QString IconPath(std::string_view library, int id, int size, Palette palette);

// A library's bitmap; null when the library has none of that number.
QPixmap LibraryBitmap(std::string_view library, int id, Palette palette);
// A library's icon in its sizes; null when the library has none.
QIcon LibraryIcon(std::string_view library, int id, Palette palette);

// An adapter-sheet picture scaled to its control; null when there is none
// of that number.
QPixmap SheetPicture(int id, QSize size, Palette palette);

}  // namespace pictures
