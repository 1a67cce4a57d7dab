#pragma once
// A label that lays its text out right to left whatever the text holds. QLabel takes the
// direction from the text itself, so "7 : 6" would read left to right in the Arabic status bar.

#include <QLabel>

namespace tesmir::editor {

class RightToLeftLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tesmir::editor
