/*
 * Fills a two-column grid from the identifiers file each time the window shows: the Arabic
 * identifier, which cannot be edited, and its Latin name, which can. OK checks the edited names,
 * stores them in rows_, renames the French file and sets confirmed_ before accepting. Cancel
 * clears confirmed_. Messages go through services_, so without set_services the shared-name
 * warning and write errors are not shown.
 */
#include "editor/dialogs/renaming_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray read_all(const QString& path) {
  QFile file(path);
  // An unreadable file gives an empty array, which is then read as empty content.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Shown in red beside the buttons while an edited name fails the check.
const QString kNameError = QStringLiteral("خطأ في تسمية");
// The identifiers listed after it share one Latin name: only the first is renamed.
const QString kSharedNames = QStringLiteral(
    "تنبيه : هذه المتغيرات لها نفس الاسم اللاتيني، ولا تتم إعادة تسمية إلا الأول منها :");

}  // namespace

TForm_renommer::TForm_renommer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm_renommer"));
  setWindowTitle(QStringLiteral("إعادة تسمية المتغيرات"));
  setLayoutDirection(Qt::RightToLeft);
  setSizeGripEnabled(true);
  Panel2 = new QLabel(QStringLiteral("تم إنشاء هذه المتغيرات تلقائيا. يمكنك تغيرها."), this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setAutoFillBackground(true);
  Panel2->setStyleSheet(QStringLiteral("background: white; padding: 6px;"));
  ValueListEditor2 = new QTableWidget(0, 2, this);
  ValueListEditor2->setObjectName(QStringLiteral("ValueListEditor2"));
  ValueListEditor2->setHorizontalHeaderLabels(
      {QStringLiteral("Arabic Idf"), QStringLiteral("New Idf")});
  ValueListEditor2->horizontalHeader()->setStretchLastSection(true);
  ValueListEditor2->verticalHeader()->hide();
  Label1 = new QLabel(kNameError, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setStyleSheet(QStringLiteral("color: red;"));
  Label1->hide();
  Button1 = new QPushButton(QStringLiteral("موافق"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(QStringLiteral("إلغاء"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  SpeedButton13 = new QToolButton(this);
  SpeedButton13->setObjectName(QStringLiteral("SpeedButton13"));
  SpeedButton13->setText(QStringLiteral("F"));
  SpeedButton14 = new QToolButton(this);
  SpeedButton14->setObjectName(QStringLiteral("SpeedButton14"));
  SpeedButton14->setText(QStringLiteral("E"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addStretch();
  buttons->addWidget(Label1);
  buttons->addWidget(SpeedButton13);
  buttons->addWidget(SpeedButton14);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Panel2);
  layout->addWidget(ValueListEditor2);
  layout->addLayout(buttons);
  resize(420, 360);

  connect(Button1, &QPushButton::clicked, this, &TForm_renommer::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm_renommer::Button2Click);
  // The keyboard buttons give the grid the focus (the layout belongs to the desktop).
  for (QToolButton* b : {SpeedButton13, SpeedButton14})
    connect(b, &QToolButton::clicked, this, [this] { ValueListEditor2->setFocus(); });
}

void TForm_renommer::set_files(const QString& identifiers_file, const QString& french_file) {
  identifiers_file_ = identifiers_file;
  french_file_ = french_file;
}

void TForm_renommer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FormActivate runs on every showing, after the base event, so each opening rereads the
  // identifiers file.
  FormActivate();
}

void TForm_renommer::FormActivate() {
  Label1->hide();
  rows_ = conversion::renaming_rows(read_all(identifiers_file_).toStdString());
  // Setting zero rows first drops the items of an earlier showing before the new ones are made.
  ValueListEditor2->setRowCount(0);
  ValueListEditor2->setRowCount(static_cast<int>(rows_.size()));
  for (size_t i = 0; i < rows_.size(); ++i) {
    auto* key = new QTableWidgetItem(qs(rows_[i].arabic));
    // Clearing the editable flag leaves only the new-name column open to editing.
    key->setFlags(key->flags() & ~Qt::ItemIsEditable);
    ValueListEditor2->setItem(static_cast<int>(i), 0, key);
    ValueListEditor2->setItem(static_cast<int>(i), 1, new QTableWidgetItem(qs(rows_[i].chosen)));
  }
  ValueListEditor2->setFocus();
  const auto shared = conversion::shared_latin_names(rows_);
  // The grid is filled first; the warning then lists each group of identifiers that share a Latin
  // name.
  if (shared.empty() || services_ == nullptr) return;
  QString text = kSharedNames;
  for (const auto& group : shared) {
    QStringList names;
    for (const std::string& n : group) names << qs(n);
    // Each group goes on its own line, with its names joined by an Arabic comma.
    text += QLatin1Char('\r') + names.join(QStringLiteral("، "));
  }
  services_->message(this, text, MessageKind::Warning, buttons::kOk, 0);
}

void TForm_renommer::Button1Click() {
  Label1->hide();
  // Bounded by both counts, so a grid row without a matching entry in rows_ is never written.
  for (int i = 0; i < ValueListEditor2->rowCount() && i < static_cast<int>(rows_.size()); ++i) {
    const QTableWidgetItem* value = ValueListEditor2->item(i, 1);
    // A cell with no item counts as an empty name and goes through the same check.
    const std::string chosen = value != nullptr ? value->text().toStdString() : std::string();
    if (!conversion::valid_chosen_name(chosen)) {
      Label1->show();
      // The window stays open with the error shown, and nothing is written to the file.
      return;
    }
    rows_[static_cast<size_t>(i)].chosen = chosen;
  }
  const std::string renamed =
      conversion::rename_identifiers(read_all(french_file_).toStdString(), rows_);
  // QSaveFile writes to a temporary file and replaces the French file only on commit, so a failed
  // write leaves the old file as it was.
  QSaveFile out(french_file_);
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(renamed.data(), static_cast<qint64>(renamed.size())) !=
          static_cast<qint64>(renamed.size()) ||
      !out.commit()) {
    if (services_ != nullptr)
      services_->message(this,
                         QStringLiteral("تعذرت كتابة الملف :") + QLatin1Char('\r') + french_file_,
                         MessageKind::Error, buttons::kOk, 0);
    // On failure the window stays open and confirmed_ keeps the value set before opening.
    return;
  }
  confirmed_ = true;
  accept();
}

void TForm_renommer::Button2Click() {
  confirmed_ = false;
  reject();
}

void TForm_renommer::closeEvent(QCloseEvent* event) {
  rows_.clear();
  QDialog::closeEvent(event);
}

}  // namespace tesmir::editor
