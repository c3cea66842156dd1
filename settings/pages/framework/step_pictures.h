#pragma once
// The pictures some pages show beside their texts (the adapter setup steps),
// rendered from their vector sources at build time and scaled to their
// control here.
#include <QPalette>
#include <QPixmap>

namespace tarnel {

// Bitmap numbers of the pictures.
inline constexpr int kPictureReader = 206;
inline constexpr int kPictureAdapter = 192;
inline constexpr int kPictureBarcode = 193;
inline constexpr int kPictureConnected = 195;
inline constexpr int kPictureArrow = 207;
inline constexpr int kPictureReaderAlone = 235;
inline constexpr int kPictureAdapterAlone = 237;

// In the palette's light or high-contrast form; an unknown number gives an
// empty frame.
QPixmap StepPicture(int bitmap, QSize size, const QPalette& palette);

}  // namespace tarnel
