#include "editor/shell/window_set.h"

#include "common/ui/message_window.h"
#include "editor/shell/tform105.h"
#include "editor/viewers/tform4.h"

namespace tesmir::editor {

WindowSet::WindowSet(EditorContext& context) : context_(context) {
  // Windows still to be written are empty windows with their names until then.
  TForm_langage_ = placeholder("TForm_langage");
  TForm_renommer_ = placeholder("TForm_renommer");
  TForm_messagedlg_ = std::make_unique<TForm_messagedlg>(context.path("Qv_editeur"));
  TForm_messagedlg_->setObjectName(QStringLiteral("TForm_messagedlg"));
  TForm_messagedlg_->set_red_error_picture(true);
  windows_.push_back(TForm_messagedlg_.get());
  services_ = std::make_unique<RealEditorServices>(context, *TForm_messagedlg_);
  TForm_messagebox_ = placeholder("TForm_messagebox");
  Tform1_ = placeholder("Tform1");
  Tform600_ = placeholder("Tform600");
  TForm105_ = std::make_unique<TForm105>(context, *services_);
  windows_.push_back(TForm105_.get());
  TForm105_arabic_ = placeholder("TForm105_arabic");
  Tform6_ = placeholder("Tform6");
  TAllerLigneDlg_ = placeholder("TAllerLigneDlg");
  auto target_window = std::make_unique<TForm4>(context, *services_);
  TForm105_->set_target_window(target_window.get());
  windows_.push_back(target_window.get());
  TForm4_ = std::move(target_window);
  TForm7_ = placeholder("TForm7");
  TForm3001_ = placeholder("TForm3001");
  TForm3002_ = placeholder("TForm3002");
  TForm8_ = placeholder("TForm8");
  TForm2_ = placeholder("TForm2");
  TForm5_ = placeholder("TForm5");
  TForm3_ = placeholder("TForm3");
  TForm_imprimer_arabe_ = placeholder("TForm_imprimer_arabe");
  TForm_conversion_ = placeholder("TForm_conversion");
  TForm_choix_langage_ = placeholder("TForm_choix_langage");
  TForm_recherche_ = placeholder("TForm_recherche");
  TForm_remplacer_ = placeholder("TForm_remplacer");
}

WindowSet::~WindowSet() = default;

std::unique_ptr<QDialog> WindowSet::placeholder(const char* name) {
  auto window = std::make_unique<QDialog>();
  window->setObjectName(QString::fromLatin1(name));
  windows_.push_back(window.get());
  return window;
}

int WindowSet::start() {
  TForm105_->set_captions(context_.language);
  services_->exec(*TForm105_);
  return 0;
}

}  // namespace tesmir::editor
