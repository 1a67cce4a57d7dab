#pragma once
// A number field with its two small buttons beside it: the upper one sets the field to a high
// value, the lower one to a low value; both give the field the focus with its text selected.

#include <QWidget>

class QSpinBox;
class QToolButton;

namespace tesmir::editor {

class NumberField : public QWidget {
  Q_OBJECT

 public:
  // field_name names the spin box (tests and captions find it by name); the small buttons are
  // "SpeedButton1" (upper) and "SpeedButton2" (lower).
  NumberField(const QString& field_name, int minimum, int maximum, int value,
              QWidget* parent = nullptr);

  QSpinBox* field() const { return field_; }
  QToolButton* upper_button() const { return upper_; }
  QToolButton* lower_button() const { return lower_; }

  // What the small buttons set; they follow the field's range unless given here.
  void set_button_values(int upper, int lower);

  int value() const;
  void set_value(int value);
  // Focus the field and select its text, so that typing replaces the number.
  void focus_and_select();

 private:
  QSpinBox* field_;
  QToolButton* upper_;
  QToolButton* lower_;
  int upper_value_;
  int lower_value_;
};

}  // namespace tesmir::editor
