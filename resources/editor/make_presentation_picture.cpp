// Draws the picture of the presentation screen: make_presentation_picture OUTPUT.png
// A linked list above a small binary tree, shapes only (no text), so no font is needed.

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 180;
const QColor kInk(20, 40, 90);
const QColor kCell(215, 232, 253);  // the editing area's own background
const QColor kNode(252, 233, 0);    // the "modified" mark colour
const QColor kPointer(0, 128, 0);

void arrow(QPainter& p, QPointF from, QPointF to) {
  const QLineF line(from, to);
  p.setPen(QPen(kPointer, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(line);
  const double angle = std::atan2(-line.dy(), line.dx());
  const double head = 7;
  const QPointF left =
      to - QPointF(std::cos(angle - M_PI / 7) * head, -std::sin(angle - M_PI / 7) * head);
  const QPointF right =
      to - QPointF(std::cos(angle + M_PI / 7) * head, -std::sin(angle + M_PI / 7) * head);
  p.setPen(Qt::NoPen);
  p.setBrush(kPointer);
  p.drawPolygon(QPolygonF({to, left, right}));
}

// One cell of a linked list: value part and link part.
void list_cell(QPainter& p, double x, double y) {
  p.setPen(QPen(kInk, 1.6));
  p.setBrush(kCell);
  p.drawRect(QRectF(x, y, 30, 22));
  p.drawRect(QRectF(x + 30, y, 14, 22));
  p.setBrush(kInk);
  p.drawEllipse(QPointF(x + 37, y + 11), 2.5, 2.5);
}

void node(QPainter& p, QPointF centre) {
  p.setPen(QPen(kInk, 1.6));
  p.setBrush(kNode);
  p.drawEllipse(centre, 12, 12);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_presentation_picture OUTPUT.png\n");
    return 2;
  }
  QImage image(kWidth, kHeight, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A list of three cells and NIL.
    constexpr std::array<double, 3> cells{14, 82, 150};
    for (double x : cells) list_cell(p, x, 16);
    for (size_t i = 0; i + 1 < cells.size(); ++i)
      arrow(p, QPointF(cells[i] + 37, 27), QPointF(cells[i + 1] - 1, 27));
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(208, 20), QPointF(222, 34));  // NIL

    // A binary tree of six nodes.
    const std::array<QPointF, 6> nodes{QPointF(120, 78), QPointF(70, 116), QPointF(170, 116),
                                       QPointF(45, 156), QPointF(95, 156), QPointF(195, 156)};
    constexpr std::array<std::pair<int, int>, 5> links{{{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 5}}};
    p.setPen(QPen(kInk, 2));
    for (auto [from, to] : links) p.drawLine(nodes[from], nodes[to]);
    for (const QPointF& centre : nodes) node(p, centre);
  }
  if (!image.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
