/*
 * Asks for the font size of an editing area in a modal dialog and applies it on OK. The caption
 * table is keyed by object name, so apply_captions can relabel the window, the label and both
 * buttons for the chosen language. set_language also records the language, which later picks the
 * status text. font_size runs the dialog through the services' exec, then sets the size on the
 * area, stores what the area reports in the options and marks the text modified.
 */
#include "editor/dialogs/font_size_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

#include "editor/dialogs/editing_area.h"
#include "editor/dialogs/modified_text.h"
#include "editor/dialogs/number_field.h"
#include "editor/shell/editor_options.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

constexpr std::array<CaptionRow, 4> kCaptions{{
    // The Arabic set leaves the window's caption as built.
    {"", CaptionTarget::Text, {"Police Size", "Taille des caractères", "Taille des caractères"}},
    {"label1", CaptionTarget::Text, {"Police Size", "Taille des caractères", "قامة المحارف"}},
    // Not in the Arabic set; an Arabic window should not keep a Latin "OK".
    {"Button1", CaptionTarget::Text, {"&OK", "&OK", "موافق"}},
    {"Button2", CaptionTarget::Text, {"Cancel", "&Annuler", "إلغاء"}},
}};

}  // namespace

std::span<const CaptionRow> TForm8::caption_table() {
  return kCaptions;
}

TForm8::TForm8(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm8"));
  setModal(true);
  setMinimumWidth(300);

  label1 = new QLabel(this);
  label1->setObjectName(QStringLiteral("label1"));
  number_ = new NumberField(QStringLiteral("SpinEdit1"), 8, 20, 8, this);
  // The label is the field's buddy, so the label's shortcut moves the focus to the field.
  label1->setBuddy(number_->field());
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  // accept and reject give exec the result that font_size tests.
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

  auto* size = new QHBoxLayout;
  size->addWidget(label1);
  size->addWidget(number_);
  size->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* column = new QVBoxLayout(this);
  column->addLayout(size);
  column->addSpacing(8);
  column->addLayout(buttons);

  // The dialog is built in French; callers switch it with set_language.
  set_language(InterfaceLanguage::French);
}

void TForm8::set_language(InterfaceLanguage language) {
  language_ = language;
  apply_captions(*this, kCaptions, language);
  setLayoutDirection(layout_direction(language));
}

void TForm8::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Each showing puts the focus back on the number field.
  number_->focus_and_select();
}

void TForm8::font_size(EditorServices& services, EditingArea& area, EditorOptions& options) {
  // Cancel or Escape returns here, leaving the area and the options untouched.
  if (services.exec(*this) != QDialog::Accepted) return;
  area.set_font_size(number_->value());
  // The options take the size the area reports back, not the field's value, so they hold what the
  // area applied.
  options.FontSize = area.font_size();
  area.set_modified();
  // The modified text is taken in the language last given to set_language.
  area.set_status_panel(1, qt_text(kModifiedPanel[language_]));
}

}  // namespace tesmir::editor
