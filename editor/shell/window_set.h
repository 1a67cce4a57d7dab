#pragma once
// Every window of the editor, created once at start-up in one fixed order (the first is the
// main window), and the road from start-up to the editing window.

#include <QDialog>
#include <memory>
#include <vector>

#include "editor/shell/editor_context.h"
#include "editor/shell/real_editor_services.h"

namespace tesmir {
class TForm_messagedlg;
}

namespace tesmir::editor {

class TForm105;
class TForm_imprimer_arabe;
class TForm_conversion;
class TForm_choix_langage;

class WindowSet {
 public:
  explicit WindowSet(EditorContext& context);
  ~WindowSet();

  // The windows in creation order.
  const std::vector<QWidget*>& windows() const { return windows_; }
  TForm105& editing_window() const { return *TForm105_; }
  EditorServices& services() const { return *services_; }

  // Shows the first window of the road and returns when the editor ends. For now the road
  // starts at the editing window of the context's language (the language window comes here).
  int start();

 private:
  std::unique_ptr<QDialog> placeholder(const char* name);
  // A written window joins the list in its place of the creation order.
  template <typename Window>
  std::unique_ptr<Window> adopt(std::unique_ptr<Window> window) {
    windows_.push_back(window.get());
    return window;
  }

  EditorContext& context_;
  std::vector<QWidget*> windows_;
  std::unique_ptr<QDialog> TForm_langage_;
  std::unique_ptr<QDialog> TForm_renommer_;
  std::unique_ptr<TForm_messagedlg> TForm_messagedlg_;
  std::unique_ptr<RealEditorServices> services_;
  std::unique_ptr<QDialog> TForm_messagebox_;
  std::unique_ptr<QDialog> Tform1_;
  std::unique_ptr<QDialog> Tform600_;
  std::unique_ptr<TForm105> TForm105_;
  std::unique_ptr<QDialog> TForm105_arabic_;
  std::unique_ptr<QDialog> Tform6_;
  std::unique_ptr<QDialog> TAllerLigneDlg_;
  std::unique_ptr<QDialog> TForm4_;
  std::unique_ptr<QDialog> TForm7_;
  std::unique_ptr<QDialog> TForm3001_;
  std::unique_ptr<QDialog> TForm3002_;
  std::unique_ptr<QDialog> TForm8_;
  std::unique_ptr<QDialog> TForm2_;
  std::unique_ptr<QDialog> TForm5_;
  std::unique_ptr<QDialog> TForm3_;
  std::unique_ptr<TForm_imprimer_arabe> TForm_imprimer_arabe_;
  std::unique_ptr<TForm_conversion> TForm_conversion_;
  std::unique_ptr<TForm_choix_langage> TForm_choix_langage_;
  std::unique_ptr<QDialog> TForm_recherche_;
  std::unique_ptr<QDialog> TForm_remplacer_;
};

}  // namespace tesmir::editor
