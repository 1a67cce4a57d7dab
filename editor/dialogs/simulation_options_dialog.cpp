/*
 * A modal dialog that chooses how loops are simulated: their real length, or a limit picked in a
 * number field. CheckBox1Click shows the limit's label and field only while the box is unchecked.
 * The constructor and simulation_options both check the box and then call that slot, so every
 * opening shows the real-length choice. On Ok the choice is written to
 * EditorOptions::SimLoopLimit; on Cancel the options are left unchanged.
 */
#include "editor/dialogs/simulation_options_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

#include "editor/dialogs/number_field.h"
#include "editor/shell/editor_options.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

// The names in these rows match the objectName values set in the constructor; each row names the
// part it sets through CaptionTarget.
constexpr std::array<CaptionRow, 7> kCaptions{{
    {"", CaptionTarget::Text, {"Simulation options", "Options de simulation", "اختيار للمحاكة"}},
    {"Label1", CaptionTarget::Text, {"Loop limit", "Limite des boucles", "حد الحلقات"}},
    {"CheckBox1",
     CaptionTarget::Text,
     {"Actual length of loops", "Longueur  réelle des boucles", "طول الحقيي للحلقات"}},
    {"Button1", CaptionTarget::Text, {"&OK", "&OK", "موافق"}},
    {"Button2", CaptionTarget::Text, {"Cancel", "&Annuler", "إلغاء"}},
    // The Arabic set gives these hints in English.
    {"SpeedButton1", CaptionTarget::Hint, {"Maximal value", "Valeur maximale", "Maximal value"}},
    {"SpeedButton2", CaptionTarget::Hint, {"Minimal value", "Valeur minimale", "Minimal value"}},
}};

}  // namespace

std::span<const CaptionRow> TForm3::caption_table() {
  return kCaptions;
}

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm3"));
  setModal(true);
  setMinimumWidth(320);

  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  number_ = new NumberField(QStringLiteral("SpinEdit1"), 1, 5, 1, this);
  // The label's shortcut moves the focus into the number field's own editor.
  Label1->setBuddy(number_->field());
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  // toggled fires on every change of state, whether from a click or from setChecked, so the
  // limit's visibility follows the box.
  connect(CheckBox1, &QCheckBox::toggled, this, &TForm3::CheckBox1Click);

  auto* limit = new QHBoxLayout;
  limit->addWidget(Label1);
  limit->addWidget(number_);
  limit->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* column = new QVBoxLayout(this);
  column->addWidget(CheckBox1);
  column->addLayout(limit);
  column->addSpacing(8);
  column->addLayout(buttons);
  // Keep the same size whether the limit shows or not.
  auto policy = number_->sizePolicy();
  // Hiding only the label and the field would otherwise let the layout close the gap and change
  // the dialog's height.
  policy.setRetainSizeWhenHidden(true);
  number_->setSizePolicy(policy);
  policy = Label1->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  Label1->setSizePolicy(policy);

  CheckBox1->setChecked(true);
  // setChecked emits toggled only when the state changes, so the slot is called directly to be
  // sure the limit starts hidden.
  CheckBox1Click();
  set_language(InterfaceLanguage::French);
}

void TForm3::set_language(InterfaceLanguage language) {
  apply_captions(*this, kCaptions, language);
  setLayoutDirection(layout_direction(language));
}

void TForm3::CheckBox1Click() {
  // Unchecked means a limit is wanted, so the label and field are shown.
  const bool limited = !CheckBox1->isChecked();
  Label1->setVisible(limited);
  number_->setVisible(limited);
}

void TForm3::simulation_options(EditorServices& services, EditorOptions& options) {
  CheckBox1->setChecked(true);
  // If the box is already checked, setChecked emits nothing; the direct call still sets the
  // widgets' visibility.
  CheckBox1Click();
  if (services.exec(*this) != QDialog::Accepted) return;
  // 0 stands for the real length. With the box unchecked and the field at 3, SimLoopLimit becomes
  // 3.
  options.SimLoopLimit = CheckBox1->isChecked() ? 0 : number_->value();
}

}  // namespace tesmir::editor
