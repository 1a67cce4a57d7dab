/*
 * Creates every editor window in one fixed order and appends each to windows_ as it is made. Later
 * windows are built from earlier ones, so the order matters: the message window must precede the
 * services, and the editing window must precede the simulation and results windows. connect_road
 * then wires the path from the language window to the start screen, to Tform600, and from there to
 * the Arabic or Latin editing window. It also gives both editing windows the same small dialogs.
 * set_language writes the chosen language into the context and refreshes the captions of the
 * windows that take one.
 */
#include "editor/shell/window_set.h"

#include "common/ui/message_window.h"
#include "editor/dialogs/about_box.h"
#include "editor/dialogs/arabic_print_window.h"
#include "editor/dialogs/background_colour_dialog.h"
#include "editor/dialogs/conversion_window.h"
#include "editor/dialogs/font_size_dialog.h"
#include "editor/dialogs/go_to_line_dialog.h"
#include "editor/dialogs/indentation_options_dialog.h"
#include "editor/dialogs/information_box.h"
#include "editor/dialogs/language_choice_dialog.h"
#include "editor/dialogs/language_window.h"
#include "editor/dialogs/pencil_colour_dialog.h"
#include "editor/dialogs/presentation_screen.h"
#include "editor/dialogs/renaming_window.h"
#include "editor/dialogs/replace_dialog.h"
#include "editor/dialogs/search_dialog.h"
#include "editor/dialogs/simulation_options_dialog.h"
#include "editor/dialogs/start_screen.h"
#include "editor/shell/tform105.h"
#include "editor/shell/tform105_arabic.h"
#include "editor/viewers/data_results_window.h"
#include "editor/viewers/simulation_window.h"
#include "editor/viewers/tform4.h"

namespace tesmir::editor {

namespace {

// Sets the object name and hands ownership straight back, so a window can be named inside its
// initializer.
template <typename T>
std::unique_ptr<T> named(std::unique_ptr<T> window, const char* name) {
  window->setObjectName(QString::fromLatin1(name));
  return window;
}

}  // namespace

WindowSet::WindowSet(EditorContext& context) : context_(context) {
  create_windows();
}

// The given services become services_used_, but the real services are still created in
// create_windows, because they are built around the message window.
WindowSet::WindowSet(EditorContext& context, EditorServices& services)
    : context_(context), services_used_(&services) {
  create_windows();
}

// Windows made by the helper functions simulation_window and results_window receive windows_ so
// that they keep their place in the order. Windows made through adopt are appended by it.
void WindowSet::create_windows() {
  // Windows still to be written are empty windows with their names until then.
  TForm_langage_ = std::make_unique<TForm_langage>();
  windows_.push_back(TForm_langage_.get());
  TForm_renommer_ = std::make_unique<TForm_renommer>();
  windows_.push_back(TForm_renommer_.get());
  // The services depend on this window, so it has to exist before services_ is made.
  TForm_messagedlg_ = std::make_unique<TForm_messagedlg>(context_.path("Qv_editeur"));
  TForm_messagedlg_->setObjectName(QStringLiteral("TForm_messagedlg"));
  TForm_messagedlg_->set_red_error_picture(true);
  windows_.push_back(TForm_messagedlg_.get());
  services_ = std::make_unique<RealEditorServices>(context_, *TForm_messagedlg_);
  // Null only for the one-argument constructor, where the real services answer every window.
  if (services_used_ == nullptr) services_used_ = services_.get();
  TForm_messagebox_ = std::make_unique<TForm_messagebox>(context_.InstallRoot);
  windows_.push_back(TForm_messagebox_.get());
  Tform1_ = std::make_unique<Tform1>(context_.InstallRoot);
  windows_.push_back(Tform1_.get());
  Tform600_ = std::make_unique<Tform600>(context_.InstallRoot);
  windows_.push_back(Tform600_.get());
  // From here on, every window gets services_used_, which is the injected services in tests.
  TForm105_ = std::make_unique<TForm105>(context_, *services_used_);
  windows_.push_back(TForm105_.get());
  TForm105_arabic_ = adopt(std::make_unique<TForm105_arabic>(context_, *services_used_));
  Tform6_ = simulation_window(context_, *services_used_, *TForm105_, windows_);
  TAllerLigneDlg_ = std::make_unique<TAllerLigneDlg>();
  windows_.push_back(TAllerLigneDlg_.get());
  // Kept as a TForm4 until the editing window holds its pointer, then moved into the QDialog-typed
  // member; the object itself does not change.
  auto target_window = std::make_unique<TForm4>(context_, *services_used_);
  TForm105_->set_target_window(target_window.get());
  windows_.push_back(target_window.get());
  TForm4_ = std::move(target_window);
  TForm7_ = results_window(context_, *services_used_, *TForm105_, windows_);
  TForm3001_ = std::make_unique<TForm3001>();
  windows_.push_back(TForm3001_.get());
  TForm3002_ = std::make_unique<TForm3002>();
  windows_.push_back(TForm3002_.get());
  TForm8_ = std::make_unique<TForm8>();
  windows_.push_back(TForm8_.get());
  TForm2_ = std::make_unique<TForm2>();
  windows_.push_back(TForm2_.get());
  TForm5_ = std::make_unique<TForm5>();
  windows_.push_back(TForm5_.get());
  TForm3_ = std::make_unique<TForm3>();
  windows_.push_back(TForm3_.get());
  TForm_imprimer_arabe_ = adopt(std::make_unique<TForm_imprimer_arabe>());
  // The Arabic print window must already exist because the conversion window is built on it, and
  // this window is needed in turn by the language choice built next.
  TForm_conversion_ =
      adopt(std::make_unique<TForm_conversion>(context_, *services_used_, *TForm_imprimer_arabe_));
  TForm_choix_langage_ =
      adopt(std::make_unique<TForm_choix_langage>(context_, *services_used_, *TForm_conversion_));
  // Both editing windows share this one language choice window.
  TForm105_->conversion_choice = TForm_choix_langage_.get();
  TForm_recherche_ = std::make_unique<TForm_recherche>();
  windows_.push_back(TForm_recherche_.get());
  TForm_remplacer_ = std::make_unique<TForm_remplacer>();
  windows_.push_back(TForm_remplacer_.get());
  connect_road();
}

WindowSet::~WindowSet() = default;

// The window joins windows_ before it is returned, so its place in the list follows the order of
// the calls.
std::unique_ptr<QDialog> WindowSet::placeholder(const char* name) {
  auto window = named(std::make_unique<QDialog>(), name);
  windows_.push_back(window.get());
  return window;
}

// Runs last in create_windows, because every window it wires must already exist.
void WindowSet::connect_road() {
  TForm_langage_->set_start_screen(*services_used_, *Tform1_);
  TForm_langage_->on_language_chosen = [this](InterfaceLanguage language) {
    set_language(language);
  };
  Tform1_->set_screens(*Tform600_, *TForm2_);
  // The language is read at every call, so a choice made after start-up picks the editing window
  // in use from then on.
  Tform600_->show_editing_window = [this] {
    if (context_.language == InterfaceLanguage::Arabic)
      services_used_->exec(*TForm105_arabic_);
    else
      services_used_->exec(*TForm105_);
  };
  // The same dialog instances go to both editing windows.
  const SmallDialogs dialogs{.search = TForm_recherche_.get(),
                             .replace = TForm_remplacer_.get(),
                             .go_to_line = TAllerLigneDlg_.get(),
                             .pencil_colour = TForm3002_.get(),
                             .background_colour = TForm3001_.get(),
                             .font_size = TForm8_.get(),
                             .indentation_options = TForm5_.get(),
                             .simulation_options = TForm3_.get()};
  TForm105_->set_dialogs(dialogs);
  connect_arabic_window(dialogs);
}

void WindowSet::connect_arabic_window(const SmallDialogs& dialogs) {
  // TForm105_arabic_ is declared as a QDialog but was made as a TForm105_arabic in create_windows.
  auto& arabic = static_cast<TForm105_arabic&>(*TForm105_arabic_);
  arabic.set_dialogs(dialogs);
  arabic.set_print_window(TForm_imprimer_arabe_.get());
  arabic.set_target_window(qobject_cast<TForm4*>(TForm4_.get()));
  arabic.set_renaming_window(TForm_renommer_.get());
  arabic.conversion_choice = TForm_choix_langage_.get();
  // Works like the callback that results_window installs on the Latin window, but fills from the
  // Arabic window's run controls. If the held window is not a TForm7, nothing happens.
  arabic.show_results = [this, &arabic](int mode) {
    auto* results = qobject_cast<TForm7*>(TForm7_.get());
    if (results == nullptr) return;
    context_.options.ResultsMode = mode;
    results->set_captions(context_.language);
    results->fill(arabic.run_controls);
    services_used_->exec(*results);
  };
  arabic.show_trace = [this] {
    auto* steps = qobject_cast<Tform6*>(Tform6_.get());
    if (steps == nullptr) return;
    steps->set_captions(context_.language);
    // The simulation window is shown only when FormActivate reports true.
    if (steps->FormActivate()) services_used_->exec(*steps);
  };
}

// The context is set first, so windows that read context_.language see the new value. Windows held
// as QDialog are refreshed only when the cast succeeds.
void WindowSet::set_language(InterfaceLanguage language) {
  context_.language = language;
  TForm_messagebox_->set_language(language);
  Tform1_->set_language(language);
  Tform600_->set_language(language);
  TForm105_->set_captions(language);
  if (auto* results = qobject_cast<TForm7*>(TForm7_.get())) results->set_captions(language);
  if (auto* steps = qobject_cast<Tform6*>(Tform6_.get())) steps->set_captions(language);
  if (auto* target = qobject_cast<TForm4*>(TForm4_.get())) target->set_captions(language);
  TAllerLigneDlg_->set_language(language);
  TForm3001_->set_language(language);
  TForm3002_->set_language(language);
  TForm8_->set_language(language);
  TForm2_->set_language(language);
  TForm5_->set_language(language);
  TForm3_->set_language(language);
  TForm_recherche_->set_language(language);
  TForm_remplacer_->set_language(language);
}

// Blocks until the language window closes; the result is always 0.
int WindowSet::start() {
  services_used_->exec(*TForm_langage_);
  return 0;
}

}  // namespace tesmir::editor
