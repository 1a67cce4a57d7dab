#pragma once
// Every window of the editor, created once at start-up in one fixed order (the first is the
// main window), and the road from start-up to the editing window.

#include <QDialog>
#include <memory>
#include <vector>

#include "editor/shell/editor_context.h"
#include "editor/shell/real_editor_services.h"
#include "editor/shell/small_dialogs.h"

namespace tesmir {
class TForm_messagedlg;
}

namespace tesmir::editor {

class TAllerLigneDlg;
class TForm105;
class TForm2;
class TForm3001;
class TForm3002;
class TForm3;
class TForm5;
class TForm8;
class TForm_choix_langage;
class TForm_conversion;
class TForm_imprimer_arabe;
class TForm_langage;
class TForm_messagebox;
class TForm_recherche;
class TForm_remplacer;
class TForm_renommer;
class Tform1;
class Tform600;

class WindowSet {
 public:
  explicit WindowSet(EditorContext& context);
  // Every window answered by the given services instead of the real ones (window tests).
  WindowSet(EditorContext& context, EditorServices& services);
  ~WindowSet();

  // The windows in creation order.
  const std::vector<QWidget*>& windows() const { return windows_; }
  TForm105& editing_window() const { return *TForm105_; }
  EditorServices& services() const { return *services_used_; }
  TForm_langage& language_window() const { return *TForm_langage_; }
  TForm_renommer& renaming_window() const { return *TForm_renommer_; }

  // The chosen interface language, for the started programs, the message boxes and the
  // captions of every window. Run once, before any other window shows.
  void set_language(InterfaceLanguage language);

  // Shows the language window and returns when it closes, which ends the editor: the road
  // goes from there through the start and presentation screens to the editing window.
  int start();

 private:
  void create_windows();
  void connect_road();
  void connect_arabic_window(const SmallDialogs& dialogs);
  std::unique_ptr<QDialog> placeholder(const char* name);
  // A written window joins the list in its place of the creation order.
  template <typename Window>
  std::unique_ptr<Window> adopt(std::unique_ptr<Window> window) {
    windows_.push_back(window.get());
    return window;
  }

  EditorContext& context_;
  std::vector<QWidget*> windows_;
  std::unique_ptr<TForm_langage> TForm_langage_;
  std::unique_ptr<TForm_renommer> TForm_renommer_;
  std::unique_ptr<TForm_messagedlg> TForm_messagedlg_;
  std::unique_ptr<RealEditorServices> services_;
  EditorServices* services_used_ = nullptr;
  std::unique_ptr<TForm_messagebox> TForm_messagebox_;
  std::unique_ptr<Tform1> Tform1_;
  std::unique_ptr<Tform600> Tform600_;
  std::unique_ptr<TForm105> TForm105_;
  std::unique_ptr<QDialog> TForm105_arabic_;
  std::unique_ptr<QDialog> Tform6_;
  std::unique_ptr<TAllerLigneDlg> TAllerLigneDlg_;
  std::unique_ptr<QDialog> TForm4_;
  std::unique_ptr<QDialog> TForm7_;
  std::unique_ptr<TForm3001> TForm3001_;
  std::unique_ptr<TForm3002> TForm3002_;
  std::unique_ptr<TForm8> TForm8_;
  std::unique_ptr<TForm2> TForm2_;
  std::unique_ptr<TForm5> TForm5_;
  std::unique_ptr<TForm3> TForm3_;
  std::unique_ptr<TForm_imprimer_arabe> TForm_imprimer_arabe_;
  std::unique_ptr<TForm_conversion> TForm_conversion_;
  std::unique_ptr<TForm_choix_langage> TForm_choix_langage_;
  std::unique_ptr<TForm_recherche> TForm_recherche_;
  std::unique_ptr<TForm_remplacer> TForm_remplacer_;
};

}  // namespace tesmir::editor
