/*
 * Paints the frame and the text itself so that the text is always laid out right to left, whatever
 * characters it holds.
 */
#include "editor/shell/right_to_left_label.h"

#include <QPainter>
#include <QStyle>

namespace tesmir::editor {

void RightToLeftLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawFrame(&painter);
  const int m = margin();
  const QRect area = contentsRect().adjusted(m, m, -m, -m);
  // The alignment is mirrored for right to left, so a label aligned to the left is drawn against
  // its right edge.
  const int flags = static_cast<int>(QStyle::visualAlignment(Qt::RightToLeft, alignment())) |
                    Qt::TextForceRightToLeft;
  style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
}

}  // namespace tesmir::editor
