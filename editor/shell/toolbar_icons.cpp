/*
 * Supplies toolbar icons. Each icon comes from the desktop theme by a standard name when the theme
 * has that name, and is otherwise painted on a 24-pixel square. toolbar_icon scans the name table
 * for the picture. A miss, whether the picture has no row or the theme lacks the name, falls
 * through to draw on a transparent pixmap. Every picture in the name table also has a case in
 * draw.
 */
#include "editor/shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace tesmir::editor {

namespace {

constexpr int kSize = 24;

struct PictureSource {
  ToolbarPicture picture;
  const char* theme_name;
};

// The names follow the freedesktop icon naming scheme. QIcon::hasThemeIcon decides on each call
// whether the current theme provides one.
constexpr std::array<PictureSource, 13> kThemeNames{{
    {ToolbarPicture::New, "document-new"},
    {ToolbarPicture::Open, "document-open"},
    {ToolbarPicture::Save, "document-save"},
    {ToolbarPicture::Print, "document-print"},
    {ToolbarPicture::Copy, "edit-copy"},
    {ToolbarPicture::Paste, "edit-paste"},
    {ToolbarPicture::Cut, "edit-cut"},
    {ToolbarPicture::Undo, "edit-undo"},
    {ToolbarPicture::PencilColour, "format-text-color"},
    {ToolbarPicture::Background, "format-fill-color"},
    {ToolbarPicture::PencilSize, "format-font-size-more"},
    {ToolbarPicture::Conversion, "preferences-desktop-locale"},
    {ToolbarPicture::Trace, "media-playback-start"},
}};

// Half-pixel coordinates put a 1-pixel pen on pixel centres, so edges stay sharp under
// antialiasing. For example, {5.5, 2.5, 13, 19} outlines pixel columns 5 and 18 and rows 2 and 21.
void sheet(QPainter& p, QRectF r) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(r);
}

// Pen and brush carry over between shapes, so each case sets its own, and sheet resets them to
// black and white. Later shapes paint over earlier ones.
void draw(QPainter& p, ToolbarPicture picture) {
  p.setRenderHint(QPainter::Antialiasing);
  switch (picture) {
    case ToolbarPicture::New:
      sheet(p, {5.5, 2.5, 13, 19});
      break;
    case ToolbarPicture::Open:
      p.setPen(QPen(QColor(120, 90, 0), 1));
      p.setBrush(QColor(240, 200, 80));
      p.drawRect(QRectF(2.5, 7.5, 19, 13));
      p.drawRect(QRectF(2.5, 5.5, 8, 3));
      break;
    case ToolbarPicture::Save:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(40, 70, 160));
      p.drawRect(QRectF(3.5, 3.5, 17, 17));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(7.5, 3.5, 9, 6));
      break;
    case ToolbarPicture::Print:
      // Drawn top sheet, grey body, lower sheet: the body hides the top sheet's lower edge, and
      // the lower sheet covers the body's bottom.
      sheet(p, {7.5, 2.5, 9, 8});
      p.setBrush(QColor(150, 150, 150));
      p.drawRect(QRectF(3.5, 9.5, 17, 8));
      sheet(p, {7.5, 15.5, 9, 6});
      break;
    case ToolbarPicture::Copy:
      sheet(p, {3.5, 3.5, 11, 13});
      sheet(p, {9.5, 7.5, 11, 13});
      break;
    case ToolbarPicture::Paste:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(160, 110, 50));
      p.drawRect(QRectF(4.5, 4.5, 15, 17));
      sheet(p, {8.5, 8.5, 11, 13});
      break;
    case ToolbarPicture::Cut:
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(QPointF(7, 3), QPointF(16, 15));
      p.drawLine(QPointF(17, 3), QPointF(8, 15));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(7, 18), 3, 3);
      p.drawEllipse(QPointF(17, 18), 3, 3);
      break;
    case ToolbarPicture::Undo: {
      p.setPen(QPen(QColor(30, 90, 30), 2.5));
      p.setBrush(Qt::NoBrush);
      QPainterPath path(QPointF(6, 10));
      path.cubicTo(QPointF(12, 3), QPointF(22, 8), QPointF(18, 18));
      p.drawPath(path);
      // The pen is removed after the curve is stroked, so the arrowhead is filled with no outline.
      p.setBrush(QColor(30, 90, 30));
      p.setPen(Qt::NoPen);
      p.drawPolygon(QPolygonF({QPointF(2, 7), QPointF(10, 6), QPointF(6, 14)}));
      break;
    }
    case ToolbarPicture::PencilColour:
      p.setPen(QPen(QColor(200, 30, 30), 4));
      p.drawLine(QPointF(5, 19), QPointF(18, 6));
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(QPointF(3, 22), QPointF(21, 22));
      break;
    case ToolbarPicture::Background:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(0xD7, 0xE8, 0xFD));
      p.drawRect(QRectF(3.5, 3.5, 17, 17));
      p.setBrush(QColor(40, 70, 160));
      p.drawRect(QRectF(3.5, 15.5, 17, 5));
      break;
    case ToolbarPicture::PencilSize: {
      QFont font;
      font.setBold(true);
      font.setPixelSize(16);
      p.setFont(font);
      p.setPen(Qt::black);
      // A 16-pixel 'A' is centred in columns 0 to 14 and a 10-pixel 'a' in columns 12 to 24, so
      // the two boxes overlap by two columns.
      p.drawText(QRectF(0, 0, 14, 24), Qt::AlignCenter, QStringLiteral("A"));
      font.setPixelSize(10);
      p.setFont(font);
      p.drawText(QRectF(12, 4, 12, 20), Qt::AlignCenter, QStringLiteral("a"));
      break;
    }
    case ToolbarPicture::Conversion: {
      p.setPen(QPen(QColor(20, 60, 140), 1.5));
      p.setBrush(QColor(200, 225, 250));
      p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(12, 12), 4, 9.5);
      p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
      break;
    }
    case ToolbarPicture::Trace:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 120, 30));
      p.drawPolygon(QPolygonF({QPointF(6, 4), QPointF(20, 12), QPointF(6, 20)}));
      break;
  }
}

}  // namespace

QIcon toolbar_icon(ToolbarPicture picture) {
  for (const PictureSource& source : kThemeNames) {
    if (source.picture == picture && QIcon::hasThemeIcon(QString::fromLatin1(source.theme_name)))
      return QIcon::fromTheme(QString::fromLatin1(source.theme_name));
  }
  // The pixmap is first cleared to transparent because a new QPixmap's contents are undefined. The
  // painter is ended before the pixmap is handed to the icon.
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  draw(painter, picture);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace tesmir::editor
