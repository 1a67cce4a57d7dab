/*
 * Declares the window as a QDialog that also implements FileWindow. The shared file, run and
 * translation commands drive it through the overrides, each of which forwards to a member of this
 * class. Collaborators arrive after construction: the small dialogs as a copy, the print, target
 * and renaming windows as plain pointers, and callbacks for results and trace. The slots in the
 * source file check the dialogs, the target and renaming windows and the callbacks before use, so
 * an unset one leaves its command doing nothing. The widgets are public members whose names equal
 * their object names, which are the keys of the captions table.
 */
#pragma once
// The editing window of the Arabic interface: right to left, a plain-text rich text area, the
// keyboard buttons, and the same commands as the Latin window through EditingWindow.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "editor/conversion/english_names.h"
#include "editor/shell/editor_context.h"
#include "editor/shell/editor_services.h"
#include "editor/shell/file_window.h"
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

class FileCommands;
class RichTextArea;
class TForm_choix_langage;
class TForm_imprimer_arabe;
class TForm4;
class TForm_renommer;

// QDialog is listed first because Qt's meta-object code requires the QObject-derived base to come
// first.
class TForm105_arabic : public QDialog, public FileWindow {
  Q_OBJECT

 public:
  TForm105_arabic(EditorContext& context, EditorServices& services, QWidget* parent = nullptr);
  ~TForm105_arabic() override;

  // Stored as a copy. A command whose dialog is missing from the set does nothing.
  void set_dialogs(const SmallDialogs& dialogs) { dialogs_ = dialogs; }
  // These windows are kept as plain pointers and are never deleted by this class.
  void set_print_window(TForm_imprimer_arabe* window) { print_window_ = window; }
  void set_target_window(TForm4* window) { target_window_ = window; }
  void set_renaming_window(TForm_renommer* window) { renaming_window_ = window; }

  RichTextArea* editor() const { return RichMemo1; }
  // Dereferences editing_area_, which the constructor creates, so it is valid once construction
  // ends.
  EditingArea& editing_area() const { return *editing_area_; }
  const QString& current_file_name() const { return CurrentFileName; }
  QString untitled_name() const;
  bool is_modified() const;
  void mark_modified();
  // Valid panels are 0 to 4. Any other index throws std::out_of_range.
  QString status_panel(int panel) const;
  void set_status_panel(int panel, const QString& text);
  QString file_name_bar() const;
  void set_trace_enabled(bool enabled);
  void set_data_buttons_enabled(bool results, bool simulation);

  // EditingWindow: what the shared commands need.
  QWidget* widget() override { return this; }
  EditingArea& area() override { return *editing_area_; }
  QString file_name() const override { return CurrentFileName; }
  QString untitled() const override { return untitled_name(); }
  void focus_text() override;
  void enable_trace(bool enabled) override { set_trace_enabled(enabled); }
  void enable_data_buttons(bool results, bool simulation) override {
    set_data_buttons_enabled(results, simulation);
  }
  // The controls are stored in the public run_controls member for later use.
  void keep_run_controls(const RunControls& controls) override { run_controls = controls; }
  void after_indentation_error() override;

  // FileWindow: what the shared file commands need.
  void load_text(const QString& text) override;
  // Only stores the name. The bar above the text changes through show_file_name.
  void set_file_name(const QString& path) override { CurrentFileName = path; }
  void show_file_name(const QString& text) override { set_file_name_bar(text); }
  void set_status(int panel, const QString& text) override { set_status_panel(panel, text); }
  bool text_modified() const override { return is_modified(); }
  void mark_text_modified() override { mark_modified(); }
  void mark_text_saved() override;
  TextLook text_look() const override;
  void set_background(std::int64_t colour) override;
  void set_pencil(std::int64_t colour) override;
  void set_points(int points) override;
  TForm_imprimer_arabe* print_window() override { return print_window_; }

  RunControls run_controls;
  // Set by the owner. It receives 1 from the results button and 2 from the simulation button.
  std::function<void(int)> show_results;
  // Set by the owner. While it is empty, the trace button does nothing.
  std::function<void()> show_trace;
  // Not owned. SpeedButton11Click skips the language choice while this is null.
  TForm_choix_langage* conversion_choice = nullptr;

 signals:
  // Emitted with a handler's own name each time a click handler runs.
  void handler_run(const QString& handler);

 public slots:
  void Nouveau1Click();
  void Ouvrir1Click();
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
  void SpeedButton16Click();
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
  void SpeedButton21Click();
  void SpeedButton22Click();
  void SpeedButton23Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn_don_resClick();
  void BitBtn_don_simClick();
  void Panel4Click();
  void Timer1Timer();

  // Left empty so that Escape does not close the window.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_top_bar();
  void build_file_name_bar();
  void build_right_bar();
  void build_bottom_bar();
  void build_status_bar();
  void build_menus();
  void build_context_menu();
  void FormCreate();
  void FormActivate();
  // Returns false to keep the window open. closeEvent then ignores the close.
  bool FormClose();

  // Vers PASCAL and Vers C: renaming, then the translator.
  void translate(conversion::TargetLanguage target);

  // File commands, shared with the Latin window (tform105_arabic_files.cpp).
  bool save_to(const QString& path);
  void mark_saved();
  void set_file_name_bar(const QString& text);
  void read_options();

  void update_caret_panel();
  void update_typing_panel();
  void note(const char* handler);
  void keyboard_button(const char* handler);
  QToolButton* speed_button(const char* name, QWidget* parent);
  QAction* action(QMenu* menu, const char* name, const QKeySequence& shortcut,
                  void (TForm105_arabic::*handler)());

  EditorContext& context_;
  EditorServices& services_;
  // Created in the constructor after RichMemo1, so the accessors that dereference it are safe to
  // call once construction ends.
  std::unique_ptr<EditingArea> editing_area_;
  std::unique_ptr<FileCommands> files_;
  QString CurrentFileName;
  // Set by mark_modified and cleared by FormCreate and FormActivate. It keeps the text counted as
  // modified even when the text area's own flag is clear.
  bool forced_modified_ = false;
  SmallDialogs dialogs_;
  TForm_imprimer_arabe* print_window_ = nullptr;
  TForm4* target_window_ = nullptr;
  TForm_renommer* renaming_window_ = nullptr;

 public:
  // Public widgets, each named like its object name, which the captions table uses to find it.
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
  QToolButton* SpeedButton7 = nullptr;
  QToolButton* SpeedButton9 = nullptr;
  QToolButton* SpeedButton8 = nullptr;
  QLabel* Panel4 = nullptr;
  QLabel* Panel9 = nullptr;
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn6 = nullptr;
  QWidget* Panel12 = nullptr;
  QToolButton* SpeedButton18 = nullptr;
  QToolButton* SpeedButton19 = nullptr;
  QToolButton* SpeedButton20 = nullptr;
  QToolButton* SpeedButton6 = nullptr;
  QToolButton* SpeedButton21 = nullptr;
  QToolButton* SpeedButton22 = nullptr;
  QToolButton* SpeedButton23 = nullptr;
  QWidget* Panel1 = nullptr;
  QPushButton* BitBtn_don_res = nullptr;
  QPushButton* BitBtn_don_sim = nullptr;
  RichTextArea* RichMemo1 = nullptr;
  QWidget* StatusBar1 = nullptr;
  // Status panels by index: 0 caret, 1 modified mark, 2 insert or replace, 3 status tip, 4 the
  // last panel.
  std::array<QLabel*, 5> status_panels_{};
  // Starts running in the constructor. Panel4Click toggles it and the destructor stops it.
  QTimer* Timer1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
};

}  // namespace tesmir::editor
