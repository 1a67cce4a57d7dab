/*
 * Holds the file commands' texts in three tables and chooses one for a window. The policy's
 * arabic_texts flag decides before the interface language does. Each table also names the examples
 * folder, under the installation root, where the open and save dialogs start.
 */
#include "editor/shell/file_policy.h"

#include <array>

namespace tesmir::editor {

namespace {

// Pairs such as replace_before and replace_after surround the short file name; for example, "File
// ...\x.alg exists. Replace it ?".
constexpr FileTexts kEnglish{
    .examples = "Qv_exemples/English",
    .ask_save = "Save the current file :",
    .ask_save_new = "Save the current file :",
    .ask_save_untitled = "Save file ",
    .replace_before = "File ",
    .replace_after = " exists. Replace it ?",
    .missing_before = "File '",
    .missing_after = "'does not exist",
    .not_possible = "Not possible",
    .no_last_file = "There is no newer file yet",
    .save_as_txt = "Save as Txt File",
    .read_as_legacy = "File read as Windows-1252: it will be saved as UTF-8",
    .cannot_read = "The file cannot be read :",
    .cannot_write = "The file cannot be written :",
    .cannot_print = "The printing failed :",
    .not_a_file = "This is a folder, not a file",
};

constexpr FileTexts kFrench{
    .examples = "Qv_exemples/French",
    .ask_save = "Enregistrer le fichier en cours :",
    .ask_save_new = "Enregistrer le fichier en cours :",
    .ask_save_untitled = "Enregistrer le fichier ",
    .replace_before = "Le fichier ",
    .replace_after = " existe. L'écraser ?",
    .missing_before = "Le fichier '",
    .missing_after = "'n'existe pas",
    .not_possible = "Opération impossible",
    .no_last_file = "Il n y a pas encore de dernier fichier",
    .save_as_txt = "Sauvegarde au format Txt ",
    .read_as_legacy = "Fichier lu en Windows-1252 : il sera enregistré en UTF-8",
    .cannot_read = "Le fichier ne peut pas être lu :",
    .cannot_write = "Le fichier ne peut pas être écrit :",
    .cannot_print = "L'impression a échoué :",
    .not_a_file = "C'est un dossier, pas un fichier",
};

// The Arabic window has no Open last file and prints through its own window.
constexpr FileTexts kArabic{
    .examples = "Qv_exemples/Arabic",
    .ask_save = "حفظ الملف الحالي",
    .ask_save_new = "إستبدال ",
    .ask_save_untitled = "حفظ الملف ",
    .replace_before = "الملف ",
    .replace_after = "إستبداله؟",
    .missing_before = " الملف ",
    .missing_after = "غير موجود",
    .not_possible = "",
    .no_last_file = "",
    .save_as_txt = " حفظ كملف Txt",
    .read_as_legacy = "قرئ الملف بترميز Windows-1256 وسيحفظ بترميز UTF-8",
    .cannot_read = "تعذرت قراءة الملف :",
    .cannot_write = "تعذرت كتابة الملف :",
    .cannot_print = "",
    .not_a_file = "هذا مجلد وليس ملفا",
};

}  // namespace

// Returns a reference to a constant table that stays valid for the whole run. For example, a
// policy with arabic_texts gets kArabic whatever the language, and otherwise
// InterfaceLanguage::French gets kFrench.
const FileTexts& file_texts(const FilePolicy& policy, InterfaceLanguage language) {
  if (policy.arabic_texts) return kArabic;
  // The Latin window shows English texts unless it is French.
  return language == InterfaceLanguage::French ? kFrench : kEnglish;
}

}  // namespace tesmir::editor
