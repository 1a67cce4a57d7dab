#pragma once
// The data and results window: what the user typed during a run beside what the algorithm
// wrote, or beside the simulation trace; it switches between the two and prints each part.

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

#include "editor/shell/editor_context.h"
#include "editor/shell/editor_services.h"
#include "editor/shell/run_commands.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTextEdit;
class QToolButton;

namespace tesmir::editor {

// A text file for a viewer: at most `limit` bytes, then one line saying the rest is not shown.
QString read_limited(const QString& path, qint64 limit, InterfaceLanguage language);

class TForm7 : public QDialog {
  Q_OBJECT

 public:
  static constexpr qint64 kTraceLimit = qint64{32} * 1024 * 1024;

  TForm7(EditorContext& context, EditorServices& services, QWidget* parent = nullptr);

  void set_captions(InterfaceLanguage language);
  // Fills both areas for the options' ResultsMode and enables what the last run produced.
  void fill(const RunControls& controls);

 public slots:
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();

 private:
  void load_data();
  void load_right();
  void print(const QString& word, const QStringList& lines, const QFont& font);

  EditorContext& context_;
  EditorServices& services_;

 public:
  QLabel* Panel2 = nullptr;
  QLabel* Panel3 = nullptr;
  QLabel* Panel4 = nullptr;
  QTextEdit* RichMemo1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton5 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* BasculerDonnesrsultats1 = nullptr;
  QAction* ImprimerDonnes1 = nullptr;
  QAction* ImprimerRsultats1 = nullptr;
  QAction* ImprimerSimulation1 = nullptr;
};

class TForm105;

// Creates the results window, adds it to `windows` and lets the editing window's data buttons
// show it.
std::unique_ptr<QDialog> results_window(EditorContext& context, EditorServices& services,
                                        TForm105& editing_window, std::vector<QWidget*>& windows);

}  // namespace tesmir::editor
