#pragma once
// The editing window of the French and English interfaces: toolbars, menus, the QScintilla
// editing area, the file name bar, the status bar and its clock, and the file commands.
// Everything that needs a person or the system goes through EditorServices.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "editor/shell/editor_context.h"
#include "editor/shell/editor_services.h"
#include "editor/shell/run_commands.h"
#include "editor/shell/small_dialogs.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QToolButton;

namespace tesmir::editor {

class EditingArea;
class FileCommands;
class ScintillaArea;
class TForm_choix_langage;
class TForm4;
class Tform105EditingWindow;

class TForm105 : public QDialog {
  Q_OBJECT

 public:
  TForm105(EditorContext& context, EditorServices& services, QWidget* parent = nullptr);
  ~TForm105() override;

  // French texts are the built ones; English replaces them. Run once, before the window shows.
  void set_captions(InterfaceLanguage language);

  // The small dialogs its menu items and buttons open.
  void set_dialogs(const SmallDialogs& dialogs) { dialogs_ = dialogs; }

  ScintillaArea* editor() const { return SynEdit1; }
  EditingArea& editing_area() const { return *editing_area_; }
  const QString& current_file_name() const { return CurrentFileName; }
  QString untitled_name() const;
  bool is_modified() const;
  // Marks the text modified (the change itself is already in the area) and shows it.
  void mark_modified();
  QString status_panel(int panel) const;
  void set_status_panel(int panel, const QString& text);
  QString file_name_bar() const;

  // Commands of later work: the runs set these after each execution or simulation.
  void set_trace_enabled(bool enabled);
  void set_data_buttons_enabled(bool results, bool simulation);
  // What the last execution or simulation left usable in the results window.
  RunControls run_controls;
  // Shows the results window with ResultsMode 1 (results) or 2 (trace); set by the window set.
  std::function<void(int)> show_results;
  // Shows the step-by-step window on the last simulation; set by the window set.
  std::function<void()> show_trace;
  // The window that shows a translated program.
  void set_target_window(TForm4* window) { target_window_ = window; }

 signals:
  // Every handler of a menu item, button or shortcut announces itself by its name.
  void handler_run(const QString& handler);

 public slots:
  void Nouveau1Click();
  void Ouvrir1Click();
  void Ouvrir_dernierClick();
  void N1Click();
  void EnregistrerSous1Click();
  void Enregistrer1Click();
  void print1Click();
  void Quitter1Click();
  void Copier1Click();
  void Coller1Click();
  void Couper1Click();
  void Annuler1Click();
  void Toutselectionner1Click();
  void Chercher1Click();
  void Remplacer1Click();
  void Allerlaligne1Click();
  void aideClick();
  void SpeedButton10Click();
  void b3Click();
  void b4Click();
  void b2Click();
  void SpeedButton1Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void SpeedButton11Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SpeedButton9Click();
  void SpeedButton12Click();
  void SpeedButton13Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn_don_resClick();
  void BitBtn_don_simClick();
  void Panel4Click();
  void Timer1Timer();

  // Escape does not close the window; closing goes through its close button or Quit.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_top_bar();
  void build_file_name_bar();
  void build_left_bar();
  void build_bottom_bar();
  void build_status_bar();
  void build_menus();
  void build_context_menu();
  void FormCreate();
  void FormActivate();
  bool FormClose();  // false: the closing is refused

  // File commands, shared with the Arabic window (tform105_files.cpp).
  friend class Tform105EditingWindow;
  bool save_to(const QString& path);
  void mark_saved();
  void set_file_name_bar(const QString& text);
  void read_options();

  void update_caret_panel();
  void update_typing_panel();
  void note(const char* handler);
  QToolButton* speed_button(const char* name, QWidget* parent);
  QAction* action(QMenu* menu, const char* name, const QKeySequence& shortcut,
                  void (TForm105::*handler)());

  EditorContext& context_;
  EditorServices& services_;
  std::unique_ptr<EditingArea> editing_area_;
  std::unique_ptr<Tform105EditingWindow> file_window_;
  std::unique_ptr<FileCommands> files_;
  QString CurrentFileName;
  bool forced_modified_ = false;
  SmallDialogs dialogs_;
  TForm4* target_window_ = nullptr;

 public:
  // Controls, named as the window names them (objectNames are the same).
  QMenuBar* MainMenu1 = nullptr;
  QWidget* Panel6 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton5 = nullptr;
  QToolButton* b3 = nullptr;
  QToolButton* b4 = nullptr;
  QToolButton* b2 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QToolButton* SpeedButton16 = nullptr;
  QToolButton* SpeedButton10 = nullptr;
  QToolButton* SpeedButton11 = nullptr;
  QToolButton* SpeedButton12 = nullptr;
  QToolButton* SpeedButton13 = nullptr;
  QLabel* Panel4 = nullptr;
  QLabel* Panel9 = nullptr;
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn6 = nullptr;
  QWidget* Panel7 = nullptr;
  QToolButton* SpeedButton18 = nullptr;
  QToolButton* SpeedButton19 = nullptr;
  QToolButton* SpeedButton20 = nullptr;
  QToolButton* SpeedButton6 = nullptr;
  QToolButton* SpeedButton7 = nullptr;
  QToolButton* SpeedButton8 = nullptr;
  QToolButton* SpeedButton9 = nullptr;
  QWidget* Panel1 = nullptr;
  QPushButton* BitBtn_don_res = nullptr;
  QPushButton* BitBtn_don_sim = nullptr;
  ScintillaArea* SynEdit1 = nullptr;
  QWidget* StatusBar1 = nullptr;
  std::array<QLabel*, 5> status_panels_{};
  QTimer* Timer1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  // The target-language choice of the Convert command; set by the window set.
  TForm_choix_langage* conversion_choice = nullptr;
};

}  // namespace tesmir::editor
