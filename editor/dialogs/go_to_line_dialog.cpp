/*
 * Asks for a line number and puts the caret at the start of that line in an editing area.
 * go_to_line first calls FormActivate, which reads the area's line count, shows it and makes it
 * the field's maximum. It then runs the dialog modally through the services. On OK the 1-based
 * number is checked against the area's current count, passed on as a 0-based line, and status
 * panel 0 shows the line and column. Captions come from a table keyed by object name.
 */
#include "editor/dialogs/go_to_line_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "editor/dialogs/editing_area.h"
#include "editor/dialogs/number_field.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

// The field's upper bound at construction; FormActivate replaces it with the text's real count
// before each showing.
constexpr int kLargestLine = 30000;

constexpr std::array<CaptionRow, 5> kCaptions{{
    {"", CaptionTarget::Text, {"Go to a given line", " Aller à la ligne", "انتقال إلى سطر معين"}},
    {"Label1",
     CaptionTarget::Text,
     {"Go to line number", "&Aller à la ligne numéro :", "انتقل إلى رقم السطر"}},
    {"Label2",
     CaptionTarget::Text,
     {"Total number of lines", "Nombre total de lignes = ", "العدد الإجمالي للأسطر"}},
    {"Button1", CaptionTarget::Text, {"&Ok", "&Ok", "موافق"}},
    {"Button2", CaptionTarget::Text, {"Cancel", "&Annuler", "إلغاء"}},
}};

}  // namespace

std::span<const CaptionRow> TAllerLigneDlg::caption_table() {
  return kCaptions;
}

TAllerLigneDlg::TAllerLigneDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAllerLigneDlg"));
  setModal(true);

  number_ = new NumberField(QStringLiteral("SpinEdit1"), 1, kLargestLine, 1, this);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setBuddy(number_->field());
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

  auto* grid = new QGridLayout;
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(number_, 0, 1, Qt::AlignLeading);
  auto* count = new QHBoxLayout;
  count->setSpacing(4);
  count->addWidget(Label2);
  count->addWidget(Label3);
  count->addStretch();
  grid->addLayout(count, 1, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* column = new QVBoxLayout(this);
  column->addLayout(grid);
  column->addSpacing(8);
  column->addLayout(buttons);

  set_language(InterfaceLanguage::French);
}

void TAllerLigneDlg::set_language(InterfaceLanguage language) {
  apply_captions(*this, kCaptions, language);
  setLayoutDirection(layout_direction(language));
}

void TAllerLigneDlg::FormActivate(const EditingArea& area) {
  const int count = area.line_count();
  Label3->setText(QString::number(count));
  number_->field()->setMaximum(std::max(count, 1));
  // The field's buttons get the same maximum and 1.
  number_->set_button_values(std::max(count, 1), 1);
  number_->focus_and_select();
}

void TAllerLigneDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus is set again once the window is visible, because FormActivate ran before the dialog was
  // shown.
  number_->focus_and_select();
}

void TAllerLigneDlg::go_to_line(EditorServices& services, EditingArea& area) {
  FormActivate(area);
  if (services.exec(*this) != QDialog::Accepted) return;
  const int line = number_->value();
  // The field never goes past the count it was given; a text changed meanwhile is left alone.
  if (line < 1 || line > area.line_count()) return;
  area.go_to_line(line - 1);
  area.set_status_panel(0, QString::number(line) + QStringLiteral(" : 1"));
}

}  // namespace tesmir::editor
