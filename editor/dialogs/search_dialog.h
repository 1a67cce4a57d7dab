#pragma once
// Search: asks for a text, then selects its occurrences one after the other, ignoring letter
// case, asking before each next one.

#include <QDialog>
#include <span>

#include "editor/dialogs/captions.h"
#include "editor/dialogs/text_search.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tesmir::editor {

class EditingArea;
class EditorServices;

class TForm_recherche : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_recherche(QWidget* parent = nullptr);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  // The command "search" of the editing windows.
  void search(EditorServices& services, EditingArea& area);

  const TextSearch& state() const { return search_; }

 public slots:
  // "Ok" and Enter: an empty field is refused with a message and the dialog stays.
  void Button1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void find_next(EditorServices& services, EditingArea& area, const QString& needle);

  InterfaceLanguage language_ = InterfaceLanguage::French;
  EditorServices* services_ = nullptr;  // while the dialog is shown by search()
  TextSearch search_;

  QLabel* Label1;
  QLineEdit* Edit_recherche;
  QPushButton* Button1;
  QPushButton* Button2;
};

}  // namespace tesmir::editor
