// Draws the pictures of the message windows: make_message_pictures OUTPUT_DIR
// Shapes only (no text), so no font and no display are needed.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSize = 40;  // fits the 42 x 40 picture control
const QColor kWhite(255, 255, 255);

using Draw = std::function<void(QPainter&)>;

void disc(QPainter& p, const QColor& fill, const QColor& rim) {
  p.setPen(QPen(rim, 2));
  p.setBrush(fill);
  p.drawEllipse(QRectF(3, 3, 34, 34));
}

void cross(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14, 14), QPointF(26, 26));
  p.drawLine(QPointF(26, 14), QPointF(14, 26));
}

// "!" standing between top and bottom.
void exclamation(QPainter& p, const QColor& colour, double top, double bottom) {
  p.setPen(QPen(colour, 4.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, top), QPointF(20, bottom - 7));
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(20, bottom - 1.5), 2.6, 2.6);
}

void letter_i(QPainter& p, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(20, 11.5), 2.8, 2.8);
  p.setPen(QPen(colour, 4.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, 18), QPointF(20, 29));
}

void question(QPainter& p, const QColor& colour) {
  QPainterPath hook;
  hook.arcMoveTo(QRectF(13.5, 8, 13, 12), 160);
  hook.arcTo(QRectF(13.5, 8, 13, 12), 160, -250);
  hook.lineTo(20, 24);
  p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(20, 30.5), 2.6, 2.6);
}

void warning(QPainter& p) {
  const QPolygonF triangle({QPointF(20, 3), QPointF(37.5, 35), QPointF(2.5, 35)});
  p.setPen(QPen(QColor(138, 97, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(245, 194, 17));
  p.drawPolygon(triangle);
  exclamation(p, QColor(40, 30, 0), 14, 32);
}

void octagon(QPainter& p, const QColor& fill, const QColor& rim) {
  QPolygonF shape;
  for (int k = 0; k < 8; ++k) {
    const double angle = (22.5 + 45.0 * k) * M_PI / 180.0;
    shape << QPointF(20 + 17.5 * std::cos(angle), 20 + 17.5 * std::sin(angle));
  }
  p.setPen(QPen(rim, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPolygon(shape);
}

void rounded_square(QPainter& p, const QColor& fill, const QColor& rim) {
  p.setPen(QPen(rim, 2));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(3, 3, 34, 34), 8, 8);
}

bool save(const QString& dir, const char* name, const Draw& draw) {
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
  }
  const QString path = dir + '/' + QString::fromLatin1(name);
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "make_message_pictures: cannot write %s\n", path.toLocal8Bit().constData());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_message_pictures OUTPUT_DIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) return 1;

  struct Picture {
    const char* name;
    Draw draw;
  };
  const Picture pictures[] = {
      {"Image_Warning.png", warning},
      {"Image_error.png",
       [](QPainter& p) {
         disc(p, QColor(211, 47, 47), QColor(127, 20, 20));
         cross(p, kWhite);
       }},
      {"Image_error_orange.png",
       [](QPainter& p) {
         disc(p, QColor(245, 124, 0), QColor(150, 70, 0));
         cross(p, kWhite);
       }},
      {"Image_error_red.png",
       [](QPainter& p) {
         octagon(p, QColor(160, 0, 20), QColor(90, 0, 10));
         exclamation(p, kWhite, 10, 31);
       }},
      {"Image_Information.png",
       [](QPainter& p) {
         disc(p, QColor(30, 136, 229), QColor(13, 71, 161));
         letter_i(p, kWhite);
       }},
      {"Image_confirmation.png",
       [](QPainter& p) {
         disc(p, QColor(46, 125, 50), QColor(27, 80, 30));
         question(p, kWhite);
       }},
      {"Image_help.png",
       [](QPainter& p) {
         rounded_square(p, QColor(94, 53, 177), QColor(49, 27, 96));
         question(p, kWhite);
       }},
  };
  bool ok = true;
  for (const Picture& picture : pictures) ok = save(dir, picture.name, picture.draw) && ok;
  return ok ? 0 : 1;
}
