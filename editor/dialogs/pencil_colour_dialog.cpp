/*
 * A colour list dialog whose captions and colour names follow the interface language.
 * pencil_colour runs it modally and writes the chosen colour into the options and the editing
 * area.
 */
#include "editor/dialogs/pencil_colour_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "common/ui/tcolor.h"
#include "editor/dialogs/colour_names.h"
#include "editor/dialogs/editing_area.h"
#include "editor/dialogs/modified_text.h"
#include "editor/shell/editor_options.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

// Each row gives the English, French and Arabic text for one widget, found by its object name.
constexpr std::array<CaptionRow, 4> kCaptions{{
    {"", CaptionTarget::Text, {"Pencil color", "Couleur du crayon", "لون الخط"}},
    {"Label1", CaptionTarget::Text, {"Color", "Couleur", "لون"}},
    // Not in the Arabic set; an Arabic window should not keep a Latin "OK".
    {"Button1", CaptionTarget::Text, {"OK", "OK", "موافق"}},
    {"Button2", CaptionTarget::Text, {"Cancel", "Annuler", "إلغاء"}},
}};

}  // namespace

std::span<const CaptionRow> TForm3002::caption_table() {
  return kCaptions;
}

TForm3002::TForm3002(QWidget* parent)
    : ColourListDialog(QStringLiteral("TForm3002"), QStringLiteral("couleurcrayon"), parent) {
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  set_language(InterfaceLanguage::French);
}

void TForm3002::set_language(InterfaceLanguage language) {
  language_ = language;
  apply_captions(*this, kCaptions, language);
  // The list is refilled on each language change, so it shows the names of that language.
  fill_list(pencil_list(), language);
  setLayoutDirection(layout_direction(language));
}

void TForm3002::pencil_colour(EditorServices& services, EditingArea& area, EditorOptions& options) {
  // Cancel leaves the options and the area untouched.
  if (services.exec(*this) != QDialog::Accepted) return;
  if (auto value = colour_named(pencil_colours(), list_->currentText()))
    options.PencilColour = *value;
  // The colour is applied even when the name matched nothing, using the colour kept in options;
  // the stored value is a TColor, converted to a QColor.
  area.set_pencil_colour(color_from_tcolor(static_cast<std::uint32_t>(options.PencilColour)));
  area.set_modified();
  area.set_status_panel(1, qt_text(kModifiedPanel[language_]));
}

}  // namespace tesmir::editor
