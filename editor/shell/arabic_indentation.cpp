/*
 * Gives the Arabic window's indentation command QString wrappers over the conversion layer, which
 * restores identifiers on std::string. It also builds the mismatch message from two captions in
 * the current interface language.
 */
#include "editor/shell/arabic_indentation.h"

#include "editor/conversion/arabic_name_restoring.h"

namespace tesmir::editor {

namespace {

constexpr Caption3 kIndentError{"Syntax Error : ", "Erreur syntaxique : ", "خطأ في بناء الجملة : "};
constexpr Caption3 kNamesLost{
    "The identifiers of the indented text do not match those of the algorithm: the text is kept "
    "as it was",
    "Les identificateurs du texte indenté ne correspondent pas à ceux de l'algorithme : le "
    "texte est gardé tel quel",
    "معرفات النص المنسق لا تطابق معرفات الخوارزمية: بقي النص كما كان"};
constexpr int kIndenterPicture = 4;

}  // namespace

// Both texts are converted to std::string and back. An empty optional from the conversion is
// passed on unchanged, so the caller can answer it with show_indentation_mismatch.
std::optional<QString> restore_arabic_names(const QString& sent, const QString& indented) {
  const std::optional<std::string> restored =
      conversion::restore_arabic_names(sent.toStdString(), indented.toStdString());
  if (!restored) return std::nullopt;
  return QString::fromStdString(*restored);
}

void show_indentation_mismatch(const EditorContext& context, EditorServices& services,
                               QWidget* parent) {
  // The two captions are joined by '\r', so the error heading and the explanation sit on separate
  // lines. The constant is passed as the message's picture variant.
  services.message(parent,
                   context.text(kIndentError) + QLatin1Char('\r') + context.text(kNamesLost),
                   MessageKind::Error, buttons::kOk, kIndenterPicture);
}

}  // namespace tesmir::editor
