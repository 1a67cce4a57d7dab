/*
 * Builds a spin box with two arrow buttons stacked to its right. Each button writes its stored
 * value into the spin box, then focuses the field and selects its text. The stored values start as
 * the ends of the range, and set_button_values can replace them later.
 */
#include "editor/dialogs/number_field.h"

#include <QHBoxLayout>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace tesmir::editor {

namespace {

QToolButton* make_small_button(QWidget* parent, const char* name, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setArrowType(arrow);
  button->setFixedSize(22, 14);
  // The no-focus policy keeps the buttons out of the tab order; the click handlers give the focus
  // to the field instead.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

NumberField::NumberField(const QString& field_name, int minimum, int maximum, int value,
                         QWidget* parent)
    : QWidget(parent), upper_value_(maximum), lower_value_(minimum) {
  field_ = new QSpinBox(this);
  field_->setObjectName(field_name);
  field_->setRange(minimum, maximum);
  // QSpinBox clamps to the range set just before, so a value outside it becomes the nearer end.
  field_->setValue(value);
  field_->setMinimumWidth(70);
  upper_ = make_small_button(this, "SpeedButton1", Qt::UpArrow);
  lower_ = make_small_button(this, "SpeedButton2", Qt::DownArrow);

  auto* buttons = new QVBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(1);
  buttons->addWidget(upper_);
  buttons->addWidget(lower_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(field_);
  row->addLayout(buttons);

  // Reads upper_value_ when clicked, so later set_button_values calls apply.
  connect(upper_, &QToolButton::clicked, this, [this] {
    set_value(upper_value_);
    focus_and_select();
  });
  connect(lower_, &QToolButton::clicked, this, [this] {
    set_value(lower_value_);
    focus_and_select();
  });
}

void NumberField::set_button_values(int upper, int lower) {
  upper_value_ = upper;
  lower_value_ = lower;
}

int NumberField::value() const {
  return field_->value();
}

void NumberField::set_value(int value) {
  field_->setValue(value);
}

void NumberField::focus_and_select() {
  field_->setFocus();
  field_->selectAll();
}

}  // namespace tesmir::editor
