/*
 * Holds the Arabic window's control texts as one constant table and hands it out as a read-only
 * span. Each row pairs an objectName with a caption and a hint, and an empty caption or hint means
 * the control gets none. A '&' in a caption marks the letter Qt uses as the keyboard mnemonic. The
 * table sits in an unnamed namespace, so tform105_arabic_texts is its only way out. Some object
 * names, such as SpeedButton7 to SpeedButton9, belong here to the F, ع and E buttons, while the
 * Latin table gives the same names to other controls.
 */
#include "editor/shell/tform105_arabic_texts.h"

#include <array>

namespace tesmir::editor {

namespace {

// Hints the window did not name are ours, in the words of its captions.
constexpr auto kTexts = std::to_array<ArabicControlText>({
    {"TForm105_arabic", "تحرير الخوارزميات", ""},
    {"Panel9", "Untitled.Alg", ""},
    {"Panel4", "الوقت", "انقر لإظهار الوقت /  إخفاء الوقت"},
    {"SpeedButton2", "", "جديد"},
    {"SpeedButton3", "", "فتح"},
    {"SpeedButton4", "", "حفظ"},
    {"SpeedButton5", "", "طباعة"},
    {"b3", "&ت", "تنسيق"},
    {"b4", "&ف", "تنفيذ"},
    {"b2", "&م", "محاكاة"},
    {"SpeedButton1", "&متابعة", "متابعة"},
    {"BitBtn1", "(PASCAL) نحو باسكال", ""},
    {"BitBtn2", "(C) نحو سي", ""},
    {"SpeedButton16", "لغة أورمل", ""},
    {"SpeedButton10", "إعانة عامة", ""},
    {"SpeedButton11", "", "تحويل الخوارزمة إلى الإنجليزية أو الفرنسية"},
    {"SpeedButton7", "F", "لوحة مفاتيح فرنسية"},
    {"SpeedButton9", "ع", "لوحة مفاتيح عربية"},
    {"SpeedButton8", "E", "لوحة مفاتيح إنجليزية"},
    {"BitBtn5", "اختيار للتنسيق ", ""},
    {"BitBtn6", "اختيار للمحاكاة", ""},
    {"SpeedButton18", "", "نسخ"},
    {"SpeedButton19", "", "لصق"},
    {"SpeedButton20", "", "قص"},
    {"SpeedButton6", "", "تراجع"},
    {"SpeedButton21", "", "لون الكتابة"},
    {"SpeedButton22", "", "لون الخلفية"},
    {"SpeedButton23", "", "حجم الحروف"},
    {"BitBtn_don_res", "بيانات / نتائج", ""},
    {"BitBtn_don_sim", "بيانات / محاكاة", ""},
    {"Fichier1", "&ملف", ""},
    {"Nouveau1", "&جديد...", ""},
    {"Ouvrir1", "&فتح ...", ""},
    {"N1", "&غلق", ""},
    {"EnregistrerSous1", "حفظ &بإسم ...", ""},
    {"Enregistrer1", "&حفظ", ""},
    {"print1", "&طباعة ...", ""},
    {"Quitter1", "&إنهاء", ""},
    {"Edition1", "&تحرير", ""},
    {"Copier1", "&نسخ", ""},
    {"Coller1", "&لسق", ""},
    {"Couper1", "&قص", ""},
    {"Annuler1", "&تراجع", ""},
    {"Toutselectionner1", "اختيار الكل", ""},
    {"Recherche1", "&بحث", ""},
    {"Chercher1", "ب&حث ...", ""},
    {"Remplacer1", "&استبدال ...", ""},
    {"Allerlaligne1", "&سطر -ن  ...", ""},
    {"Aide1", "&إعانة", ""},
    {"aide", "&لغة أورمل", ""},
    {"Copier2", "&نسخ", ""},
    {"Coller2", "&لصق", ""},
    {"Couper2", "&قص", ""},
    {"Indenter1", "&تنسيق", ""},
    {"Executer1", "تن&فيدr", ""},
    {"Simuler1", "&محاكاة", ""},
});

}  // namespace

// The span views static constexpr storage, so it stays valid for the whole run and callers need
// not copy it.
std::span<const ArabicControlText> tform105_arabic_texts() {
  return kTexts;
}

}  // namespace tesmir::editor
