// Build-time tool: renders one vector picture to a bitmap of a fixed size.
//
//   quorell_render_picture <source.svg> <output.bmp|.png> <width> <height> [light|contrast]
//
// A .png keeps its transparency. A .bmp has no transparency of its own:
// white stands for it, so every pixel the drawing covers at least half is
// made opaque over white (and never pure white), every other pixel white.
// "contrast" swaps the light palette's colours for the high-contrast ones
// before rendering, so both palettes come from one source.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Light palette colour -> high-contrast colour: dark ink turns light, light
// bodies turn dark, signal colours turn saturated.
constexpr std::pair<const char*, const char*> kContrast[] = {
    {"#2b3340", "#ffffff"},  // ink
    {"#dde3ea", "#000000"},  // body
    {"#b9c4d0", "#404040"},  // second body tone
    {"#f1dcc8", "#202020"},  // skin
    {"#4d90d6", "#00ffff"},  // reading window
    {"#d83a3a", "#ff6060"},  // beam, lights
    {"#3aa845", "#00ff00"},  // ready light
    {"#3a7be0", "#00ffff"},  // radio light
    {"#8a94a3", "#c0c0c0"},  // page off
    {"#eef1f4", "#000000"},  // page off, its sheet
    {"#fdfdfd", "#000000"},  // mark on a signal colour
    {"#f0962a", "#ffa000"},  // status light
    {"#5a78b4", "#00ffff"},  // arrow
};

int Fail(const char* what, const char* detail) {
  std::fprintf(stderr, "quorell_render_picture: %s: %s\n", what, detail);
  return 1;
}

QImage FlattenOnWhite(const QImage& drawn) {
  QImage out(drawn.size(), QImage::Format_RGB32);
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor c = QColor::fromRgba(drawn.pixel(x, y));
      if (c.alpha() < 128) {
        out.setPixel(x, y, qRgb(255, 255, 255));
        continue;
      }
      // Over white, then kept off white so the pixel stays drawn.
      const double a = c.alphaF();
      auto over = [a](int v) { return std::min(254, static_cast<int>(v * a + 255 * (1 - a))); };
      out.setPixel(x, y, qRgb(over(c.red()), over(c.green()), over(c.blue())));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc > 6)
    return Fail("usage", "<source.svg> <output.bmp|.png> <width> <height> [light|contrast]");
  // Shapes and colours only: no window system or fonts are needed.
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QString output = QString::fromLocal8Bit(argv[2]);
  const int width = std::atoi(argv[3]);
  const int height = std::atoi(argv[4]);
  const QByteArray palette = argc == 6 ? QByteArray(argv[5]) : QByteArray("light");
  if (palette != "light" && palette != "contrast") return Fail("palette", argv[5]);
  const bool contrast = palette == "contrast";
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return Fail("size", argv[3]);

  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) return Fail("cannot read", argv[1]);
  QByteArray svg = file.readAll();
  if (contrast)
    for (const auto& [light, dark] : kContrast) svg.replace(light, dark);

  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return Fail("not a picture", argv[1]);
  QImage drawn(width, height, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  {
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
  }
  const bool bmp = output.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
  const QImage image = bmp ? FlattenOnWhite(drawn.convertToFormat(QImage::Format_ARGB32))
                           : drawn.convertToFormat(QImage::Format_ARGB32);
  // Written beside the target and renamed, so a failed run leaves no half file.
  const QString partial = output + QStringLiteral(".part");
  if (!image.save(partial, bmp ? "BMP" : "PNG")) return Fail("cannot write", argv[2]);
  QFile::remove(output);
  if (!QFile::rename(partial, output)) return Fail("cannot write", argv[2]);
  return 0;
}
