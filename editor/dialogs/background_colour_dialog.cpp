/*
 * Lets the user pick the editor background from a list of named colours. Button1Click accepts only
 * a name that colour_named finds among background_colours. Any other text brings an error message
 * and resets the entry to the word for white in the current language. background_colour runs the
 * dialog through EditorServices. Only when the dialog is accepted does it paint the area and store
 * the value in the options. services_ is set only while that call runs.
 */
#include "editor/dialogs/background_colour_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <array>

#include "common/ui/tcolor.h"
#include "editor/dialogs/colour_names.h"
#include "editor/dialogs/editing_area.h"
#include "editor/shell/editor_options.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

constexpr std::array<CaptionRow, 4> kCaptions{{
    {"", CaptionTarget::Text, {"Background color", "Couleur du fond", "لون الخلفية"}},
    {"Label1", CaptionTarget::Text, {"Color choice", "Choix de la couleur", "اختيار اللون"}},
    // Not in the Arabic set; an Arabic window should not keep a Latin "OK".
    {"Button1", CaptionTarget::Text, {"OK", "OK", "موافق"}},
    {"Button2", CaptionTarget::Text, {"Cancel", "Annuler", "إلغاء"}},
}};

// The message uses the interface language.
constexpr Caption3 kNotAllowed{"Color not possible", "Couleur non permise", "لون غير مقبول"};
constexpr Caption3 kWhite{"White", "Blanc", "أبيض"};
// The message box without any button: Escape closes it.
constexpr int kNoButton = 32;

}  // namespace

std::span<const CaptionRow> TForm3001::caption_table() {
  return kCaptions;
}

TForm3001::TForm3001(QWidget* parent)
    : ColourListDialog(QStringLiteral("TForm3001"), QStringLiteral("couleurfond"), parent) {
  connect(Button1, &QPushButton::clicked, this, &TForm3001::Button1Click);
  set_language(InterfaceLanguage::French);
}

void TForm3001::set_language(InterfaceLanguage language) {
  // The language is kept so that later messages and the reset text match it.
  language_ = language;
  apply_captions(*this, kCaptions, language);
  fill_list(background_list(), language);
  setLayoutDirection(layout_direction(language));
}

void TForm3001::Button1Click() {
  // currentText is whatever the entry holds, picked or typed, and it is looked up by name.
  if (auto value = colour_named(background_colours(), list_->currentText())) {
    chosen_ = *value;
    accept();
    return;
  }
  // Without services, as when the click comes outside background_colour, the entry is only reset.
  if (services_ != nullptr)
    services_->message(this, qt_text(kNotAllowed[language_]), MessageKind::Error, kNoButton);
  list_->setEditText(qt_text(kWhite[language_]));
}

void TForm3001::background_colour(EditorServices& services, EditingArea& area,
                                  EditorOptions& options) {
  services_ = &services;
  const int result = services.exec(*this);
  // Cleared after exec so no later click reaches a services object that may no longer exist.
  services_ = nullptr;
  if (result != QDialog::Accepted) return;
  // chosen_ is read as an unsigned 32-bit colour value and converted for the area.
  area.set_background_colour(color_from_tcolor(static_cast<std::uint32_t>(chosen_)));
  // The options keep the raw value, not the converted colour.
  options.BackgroundColour = chosen_;
}

}  // namespace tesmir::editor
