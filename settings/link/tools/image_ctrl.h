#pragma once
// Holds one picture and paints it scaled.
#include <QImage>
#include <QRect>
#include <string>

class QPainter;

namespace tarnel {

class CImageCtrl {
 public:
  // False (and the held picture kept) when the file is missing or no picture.
  bool LoadFile(const std::string& path);
  void Clear();
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool HasPicture() const { return !image_.isNull(); }

  // Paints the source rectangle at (x, y), its size times scale (cut toward
  // zero); the rectangle painted, empty when there is no picture.
  QRect DrawScaled(QPainter& painter, int x, int y, int sourceWidth, int sourceHeight, int sourceX,
                   int sourceY, float scale) const;

 private:
  QImage image_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tarnel
