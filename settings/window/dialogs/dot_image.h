#pragma once
// A dot picture of the setting barcodes as a grey image, for the windows.
#include <QImage>

#include "settings/report/dot_picture.h"

namespace tarnel {

inline QImage DotImage(const DotPicture& picture) {
  QImage image(picture.Width(), picture.Height(), QImage::Format_Grayscale8);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) image.scanLine(y)[x] = picture.At(x, y);
  return image;
}

}  // namespace tarnel
