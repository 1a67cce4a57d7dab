/*
 * Edits two options, whether keywords are written in upper case and the indentation step. The
 * dialog never reads the options. It shows whatever its widgets last held and writes both values
 * only when OK closes it. Captions are applied per language from a table keyed by object name.
 * Some rows change a child's text and others change its hint.
 */
#include "editor/dialogs/indentation_options_dialog.h"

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

constexpr std::array<CaptionRow, 7> kCaptions{{
    {"", CaptionTarget::Text, {"Indentation options", "Options d'indentation", "اختيار للتنسيق"}},
    {"Label1", CaptionTarget::Text, {"Pas aeration", "Pas d'aération", "خطوة التنسيق"}},
    // The Arabic set leaves the check box as built.
    {"CheckBox1",
     CaptionTarget::Text,
     {"Keywords in upcase", "Mots clés en Majuscule", "Mots clés en Majuscule"}},
    {"Button1", CaptionTarget::Text, {"OK", "&OK", "موافق"}},
    {"Button2", CaptionTarget::Text, {"Cancel", "&Annuler", "إلغاء"}},
    {"SpeedButton1", CaptionTarget::Hint, {"Maximum value", "Valeur maximale", "أقصى قيمة"}},
    {"SpeedButton2", CaptionTarget::Hint, {"Minimum value", "Valeur minimale", "أدنى قيمة"}},
}};

}  // namespace

std::span<const CaptionRow> TForm5::caption_table() {
  return kCaptions;
}

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm5"));
  setModal(true);

  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  // Upper-case keywords is on until the user clears it.
  CheckBox1->setChecked(true);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  number_ = new NumberField(QStringLiteral("SpinEdit1"), 0, 12, 6, this);
  // The field's buttons get 12 and 1.
  number_->set_button_values(12, 1);
  Label1->setBuddy(number_->field());
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

  auto* step = new QHBoxLayout;
  step->addWidget(Label1);
  step->addWidget(number_);
  step->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* column = new QVBoxLayout(this);
  column->addWidget(CheckBox1);
  column->addLayout(step);
  column->addSpacing(8);
  column->addLayout(buttons);

  set_language(InterfaceLanguage::French);
}

void TForm5::set_language(InterfaceLanguage language) {
  apply_captions(*this, kCaptions, language);
  setLayoutDirection(layout_direction(language));
}

void TForm5::indentation_options(EditorServices& services, EditorOptions& options) {
  // Cancel writes nothing to the options. The widgets are not reset, so the next opening shows
  // them as the user left them.
  if (services.exec(*this) != QDialog::Accepted) return;
  // Both options are written together, only after OK.
  options.UppercaseKeywords = CheckBox1->isChecked();
  options.IndentStep = number_->value();
}

}  // namespace tesmir::editor
