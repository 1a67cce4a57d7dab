#pragma once
// The target program window: the algorithm as typed on the left, its Pascal or C translation on
// the right, both read-only; it saves, prints and explains the translation. The translation
// command fills it and shows it modally.

#include <Qsci/qsciscintilla.h>

#include <QDialog>
#include <QString>
#include <array>

#include "editor/conversion/english_names.h"
#include "editor/shell/editor_context.h"
#include "editor/shell/editor_services.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace tesmir::editor {

class TForm4 : public QDialog {
  Q_OBJECT

 public:
  TForm4(EditorContext& context, EditorServices& services, QWidget* parent = nullptr);

  // French texts are the built ones; English and Arabic replace them. The title stays the
  // translation's, except in Arabic, where it is set again by the next translation.
  void set_captions(InterfaceLanguage language);

  // The caption and the title panel; the target is Pascal when the caption says "PASCAL".
  void set_title(const QString& title);
  conversion::TargetLanguage target() const;

  // The algorithm shown beside the program when the window opens.
  void set_algorithm(const QString& text) { algorithm_ = text; }
  // The target program replaces the text; the caret goes to its start.
  void load_program(const QString& text);
  QString program_text() const;
  QString algorithm_text() const;

  bool saved() const { return saved_; }
  const QString& target_file_name() const { return target_file_name_; }
  int active_pane() const { return active_pane_; }
  QString status_panel(int panel) const;

 public slots:
  // Save: false when nothing was written (dialog cancelled, write failed).
  bool SpeedButton3Click();
  void SpeedButton5Click();
  void SpeedButton7Click();
  void SpeedButton11Click();

  // Escape asks the closing question too.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_tool_bar();
  void build_panes();
  void build_status_bar();
  void build_context_menu();
  void FormActivate();
  bool FormClose();  // false: the closing is refused
  void update_caret_panel();
  void set_status_panel(int panel, const QString& text);
  Answer ask(const QString& text, MessageKind kind, int buttons);

  EditorContext& context_;
  EditorServices& services_;
  QString algorithm_;
  QString target_file_name_;
  bool saved_ = false;
  int active_pane_ = 2;  // 1 the algorithm, 2 the target program

 public:
  // Controls, named as the window names them (objectNames are the same).
  QLabel* Panel1 = nullptr;
  QWidget* ToolBar1 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton5 = nullptr;
  QToolButton* SpeedButton7 = nullptr;
  QToolButton* SpeedButton11 = nullptr;
  QPlainTextEdit* RichEdit1 = nullptr;
  QsciScintilla* SynEdit1 = nullptr;
  QWidget* StatusBar1 = nullptr;
  std::array<QLabel*, 4> status_panels_{};
  QMenu* PopupMenu1 = nullptr;
  QAction* Enregistrer1 = nullptr;
  QAction* Imprimer1 = nullptr;
  QAction* Aide1 = nullptr;
};

}  // namespace tesmir::editor
