/*
 * Maps a run-time error number to its message in the interface language. A fixed table pairs each
 * number with a Text3 holding the French, English and Arabic texts, and run_error_text scans the
 * table in order and picks the text for the requested language. Numbers with no entry, such as 0
 * or 10, give an empty view.
 */
#include "executer/interpreter/runtime_errors.h"

#include <array>
#include <utility>

namespace ormel {

namespace {

using tesmir::Text3;

// Twenty entries numbered 1 to 21, with 10 absent. Each number appears once, so the scan finds at
// most one match. The views point into constant storage and stay valid for the whole program.
constexpr std::array<std::pair<int, Text3>, 20> kErrors = {{
    {1,
     {"**** Premier paramètre = Nil !!!", "**** First parameter = Nil !!!",
      "* * * * المعلمة الأولى = لا شيء !!!"}},
    {2, {"**** Pile vide !!!", "**** Empty stack !!!", "* * * * كومة فارغة !!!"}},
    {3, {"**** File vide !!!", "**** Empty file !!!", "* * * * ملف فارغ !!!"}},
    {4,
     {"**** Indice du fils supérieur à $ l'ordre de l'arm !!!",
      "**** Index of the child higher than $ the order of the m-ary search tree !!!",
      "* * * * مؤشر الطفل أعلى من $ترتيب شجرة البحث المتعددة !!!"}},
    {5,
     {"**** Indice en dehors des limites du tableau !!!",
      "**** Index outside the limits of the array !!!", "* * * * مؤشر خارج حدود جدول !!!"}},
    {6,
     {"**** Non concordance des types !!!", "**** Type mismatch !!!", "* * * * نوع عدم توافق !!!"}},
    {7,
     {"**** Action inexistante !!!", "**** Action does not exist !!!",
      "* * * * إجراء غير موجود !!!"}},
    {8,
     {"**** Nombre de paramstres différent !!!", "**** Different number of parameters !!!",
      "* * * * عدد مختلف من المعلمات !!!"}},
    {9, {"**** Division par zéro !!!", "**** Division by zero !!!", "* * * * قسمة على صفر !!!"}},
    {11,
     {"**** Espace mémoire insuffisant !!!", "**** Not enough memory space !!!",
      "* * * * لا مساحة ذاكرة كافية !!!"}},
    {12,
     {"**** Expression non calculable $ ( Abscence d'initialisation de variables ) !!!",
      "**** Expression not calculable $ ( Absence of initialization of variables ) !!!",
      "* * * * التعبير غير قابل للحساب $(غياب تهيئة المتغيرات ) !!!"}},
    {13,
     {"**** File d'attente non créée !!!", "**** Queue not yet created !!!",
      "* * * * الصف لم ينشأ بعد !!!"}},
    {14,
     {"**** Tableau non alloué préalablement $ ou Paramètre Nil !!!",
      "**** Array not previously allocated or $ Nil Parameter !!!",
      "* * * * جدول لم يتم حجزه مسبقًا $أو معلمة لا شيء !!!"}},
    {15,
     {"**** Structure non allouée préalablement $ ou Paramètre Nil !!!",
      "**** Structure not previously allocated or $ Parameter Nil !!!",
      "* * * * هيكل لم يتم حجزه سابقا $أو معلمة لا شيء !!!"}},
    {16,
     {"**** Trop de fichiers ouverts ( Maximum = 5) !!!",
      "**** Too many open files ( Maximum = 5) !!!",
      "* * * * عدد كبير من الملفات المفتوحة $(الحد الأقصى = 5)!!!"}},
    {17, {"**** Fichier non ouvert !!!", "**** File not open !!!", "* * * * ملف غير مفتوح !!!"}},
    {18,
     {"**** Position du fichier inéxistante  !!!", "**** File position not existing !!!",
      "* * * * موقف ملف غير موجود !!!"}},
    {19,
     {"**** Indice en dehors des limites de la chaine !!!",
      "**** Index outside the limits of the string !!!", "* * * * مؤشر خارج حدود السلسلة !!!"}},
    {20,
     {"**** Fichier inexistant !!!", "**** File does not exist !!!", "* * * * ملف غير موجود !!!"}},
    {21,
     {"**** Objet déjà libéré !!!", "**** Object already released !!!",
      "* * * * كائن محرر مسبقا !!!"}},
}};

}  // namespace

// Finds the number by a linear scan. The returned view refers to the static table, so callers may
// keep it.
std::string_view run_error_text(int number, tesmir::Language language) {
  for (const auto& [n, text] : kErrors)
    if (n == number) return text[language];
  // Reached for any number not in the table, such as 10 or a negative number. Callers get an empty
  // view rather than an error.
  return {};
}

}  // namespace ormel
