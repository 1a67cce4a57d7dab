// Syntax and semantic error texts, as stored (a "$" is where the message window breaks a line).
#include <array>
#include <string_view>

#include "common/language.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

namespace {

// Numbers 1 to 21; any other number has an empty text.
constexpr std::array<Text3, 21> kSyntax = {{
    {"** '(' attendue ", "** '(' expected ", "* * \" (\"متوقع "},  // 1
    {"** 'Constante numérique attendue ", "** 'Numerical constant expected ",
     "* * \"ثابت عددي متوقع "},                                    // 2
    {"** ')' attendue ", "** ')' expected ", "* *\") \" متوقع "},  // 3
    {"** ';' ou 'Fintantque' attend ", "** ';' or 'Endwhile' expected ",
     "* * \" ؛ \" أو \"نهاية_مادام\" متوقع "},  // 4
    {"** ';' ou 'Finsi' attendu ", "** ';' or 'Endif' expected ",
     "* * \" ؛ \"أو\" نهاية_إذا \" متوقع "},                                     // 5
    {"** ',' attendue ", "** ',' expected ", "* * \" ، \" متوقع "},              // 6
    {"** Identificateur attendu", "**  Identifier expected", "* * معرف متوقع"},  // 7
    {"** ':=' attendu ", "** ':=' expected ", "* *\":= \" متوقع "},              // 8
    {"** ':' attendu", "** ':' expected ", "* *\": \"متوقع "},                   // 9
    {"** ';' ou 'Fin' attendu", "** ';' or 'End' expected",
     "* * \" ؛ \" أو \"نهاية \" متوقعة"},                                                   // 10
    {"** Erreur dans une expression ", "** Error in an expression ", "* * خطأ في تعبير "},  // 11
    {"** Erreur dans une déclaration ", "** Error in a declaration ", "* * خطأ في بيان "},  // 12
    {"** 'Vers' attendu", "** 'To' expected", "* * \"إلى\" متوقع"},                         // 13
    {"** 'ACTION ou FONCTION' attendue", "** 'ACTION or FUNCTION' expected",
     "* * \"إجراء أو دالة\" متوقع"},                            // 14
    {"** ';' attendu", "** ';' expected", "* * \" ؛ \"متوقع"},  // 15
    {"** Identificateur  erroné  dans $ une liste d'identificateurs",
     "** Wrong identifier in a list of identifiers", "* * معرف خاطئ في قائمة المعرفات"},  // 16
    {"** '[' attendu", "** '[' expected", "* * \" [\"متوقع"},                             // 17
    {"** ']' attendu", "** ']' expected", "* *\"] \"متوقع"},                              // 18
    {"** Identificateur de type attendu", "** Type identifier Expected",
     "* * نوع معرف متوقع"},                                                        // 19
    {"** Mot-clé DE attendu", "** keyword OF expected", "* * كلمة \"من\" متوقع"},  // 20
    {"** Mot-clé BUFFER ou TAMPON attendu", "** Keyword BUFFER  expected",
     "* * كلمة \"مخزن\" متوقعة"},  // 21
}};

// Numbers 1 to 52; 24 and 25 have empty texts.
constexpr std::array<Text3, 52> kSemantic = {{
    {"*** Double déclaration", "*** Double declaration", "* * * بيان مزدوج"},  // 1
    {"**(2)* Algorithme trop long : $ >>> découpez-le en modules",
     "*** Algorithm too long : $>>> split it in modules",
     "* * * خوارزمية طويلة جدا:$ > > > تقيمه في وحدات"},  // 2
    {"*** Identificateur  non  déclaré ", "*** Undeclared identifier ",
     "* * * معرف غير معلن "},  // 3
    {"*** Partie  spécification  ignorée", "*** Specification part ignored",
     "* * * تم تجاهل جزء \"المواصفات\""},                                                     // 4
    {"*** Double  spécification", "*** Double specification", "* * * مواصفات مزدوجة"},        // 5
    {"*** Expression non booléenne", "*** Non-boolean expression", "* * * تعبير غير منطقي"},  // 6
    {"*** Le paramètre n'est pas une liste", "*** The parameter is not a linked list",
     "* * * المعلمة ليSت قائمة مرتبطة"},  // 7
    {"**(8)* Algorithme trop long :$ >>> découpez-le en modules",
     "*** Algorithm too long : $>>> split it in modules",
     "* * * خوارزمية طويلة جدا:$ > > > تقيمه في وحدات"},  // 8
    {"*** Le paramètre n'est pas un arbre", "*** The parameter is not a tree",
     "* * * المعلمة ليست شجرة"},  // 9
    {"*** Le paramètre n'est pas une pile", "*** The parameter is not a stack",
     "* * * المعلمة ليست كومة"},  // 10
    {"*** Le paramètre n'est pas une file d'attente", "*** The parameter is not a queue",
     "* * * المعلمة ليست صف"},  // 11
    {"*** Expression d'indice non entière", "*** Index expression not integer",
     "* * * مؤشر التعبير ليس عددا صحيحا"},  // 12
    {"**(13)* Algorithme trop long : $ >>> découpez-le en modules",
     "*** Algorithm too long : $ >>> split it in modules",
     "* * * خوارزمية طويلة جدا:$ > > > تقسيمه في وحدات"},  // 13
    {"*** Types  des  variables incompatibles", "*** Variable types are not compatible",
     "* * * أنواع المتغيرات غير متوافقة"},  // 14
    {" *** Incompatibilité entre  type  et opérateur ",
     "*** Incompatibility between type and operator", "* * * عدم التوافق بين النوع والمشغل"},  // 15
    {"*** Identificateur mal utilisé ", "*** Identifier not used properly",
     "* * * المعرف لا يتخدم بشكل صحيح"},  // 16
    {"*** Un ou plusieurs paramètres incompatibles $ avec l'opération ",
     "*** One or more parameters $ not compatible with the operation ",
     "* * * واحد أو أكثر من المعلمات $ غير متوافق مع العملية "},  // 17
    {"*** Types incompatibles dans une  affectation   ", "*** Incompatible types in an assignment ",
     "* * * أنواع غير متوافقة في تخصيص "},  // 18
    {"*** Expression non entière", "*** Non-integer expression",
     "* * * التعبير غير عدد صحيح"},  // 19
    {"*** Nombre d'indices incompatible $ avec la définition",
     "*** Number of indices not compatible $ with the definition",
     "* * * عدد المؤشرات غير متوافق مع البيان"},  // 20
    {"*** Paramètre incompatible avec l'opération ",
     "*** Parameter not compatible with the operation",
     "* * * المعلمة غير متوافقة مع العملية"},  // 21
    {"*** 'Pointeur' non autorisé sur le type ", "*** Pointer not allowed on the type ",
     "* * * مؤشر غير مسموح به على نوع "},  // 22
    {"**(23)* Algorithme trop long : $ >>> découpez-le en modules",
     "*** Algorithm too long : $ >>> split it in modules",
     "* * * خوارزمية طويلة جدا:$ > > > تقسيمه في وحدات"},  // 23
    {"", "", ""},                                          // 24
    {"", "", ""},                                          // 25
    {"**(26)* Algorithme trop long : $>>> découpez-le en modules",
     "*** Algorithm too long : $ >>> split it into modules",
     "* * * خوارزمية طويلة جدا:$ > > > تقسيمه إلى وحدات"},  // 26
    {"*** Expression non autoriée ", "*** Expression not allowed ",
     "* * * التعبير غير مسموح به "},                                                       // 27
    {"*** Paramètre non défini", "*** Parameter not defined", "* * * المعلمة غير محددة"},  // 28
    {"*** La dimension d'un tableau ne peut exceder ",
     "*** The dimension of an array cannot $ exceed ",
     "* * * بعد الجدول لا يمكن أن يتجاوز "},  // 29
    {"*** Le degre d'un arbre de recherche m-aire $ ne peut exceder ",
     "*** The degree of an m-ary search tree $ cannot exceed ",
     "* * * درجة شجرة البحث المتعددة $ لا يمكن أن تتجاوز "},  // 30
    {"*** l'objet reférencé n'est pas une structure",
     "*** the referenced object is not a structure", "* * * المعرف المشار إليه ليس هيكل"},  // 31
    {"*** le numéro du champ reférencé $ doit être une constante entière",
     "*** the number of the referenced field $ must be an integer constant",
     "* * * يجب أن يكون عدد الحقل المشار$ إليه ثابتا صحيحا"},  // 32
    {"**(33)* Algorithme trop long : $ >>> découpez-le en modules",
     "*** Algorithm too long : $ >>> split it in modules",
     "* * * خوارزمية طويلة جدا:$ > > > تقسيمه في وحدات"},  // 33
    {"*** Une action ou fonction du même nom existe déjà ",
     "*** An action or function of the same name $ already exists ",
     "* * * إجراء أو دالةِ من نفس الاسم موجود بالفعل "},  // 34
    {"*** Double définition d'une action ou fonction ",
     "*** Double definition of an action or function ", "* * * تعريف مزدوج لإجراء أو دالةِ "},  // 35
    {"*** Action ou fonction non annoncée $ dans le module principal",
     "*** Action or function not announced $ in the main module",
     "* * * إجراء أو دالةِ لم يعلن في الوحدة الرئيسية"},  // 36
    {"*** Type de la fonction incompatible $ avec sa définition",
     "*** Type of function not compatible $ with its definition",
     "* * * نوع الدالةِ غير متوافق مع تعريفها"},  // 37
    {"*** Incompatibilité! : le numéro du $ champ reférencé n'existe pas",
     "*** Incompatible! The number of the referenced field $ does not exist",
     "* * * غير متوافق! $ رقم الحقل المشار إليه غير موجود"},  // 38
    {"***  L'objet référencé n'est pas $ une structure dynamique",
     "*** The referenced object is not $ a dynamic structure",
     "* * * المعرف المشار إليه ليس هيكل ديناميكي"},  // 39
    {"***  Le paramètre doit être un tableau dynamique",
     "*** The parameter must be a dynamic array", "* * * يجب أن تكون المعلمة جدول ديناميكي"},  // 40
    {"*** On ne peut annoncer un module $ ( action ou fonction ) dans un module",
     "*** A module (action or function) $ cannot be announced in a module",
     "* * * لا يمكن الإعلان عن وحدة  (إجراء أو دالةِ) $ في وحدة نمطية"},  // 41
    {"*** Module annoncé mais non défini !!!", "*** Module announced but not defined !!!",
     "* * * وحدة أعلن عنها ولكن لم يتم تعريفها !!!"},  // 42
    {"*** Le paramètre n'est pas un fichier", "*** The parameter is not a file",
     "* * * المعلمة ليست ملف"},  // 43
    {"*** l'objet reférencé n'est pas un fichier", "*** the referenced object is not a file",
     "* * * المعرف المشار إليه ليس ملفا"},  // 44
    {"*** le champ reférencé n'existe pas", "*** the referenced field does not exist",
     "* * * الحقل المشار إليه غير موجود"},  // 45
    {"*** Trop de modules : >>> .Ormel. <<< ", "*** Too many modules : >>> .Ormel. <<< ",
     "* * * عدد كبير جدا من وحدات:>>>أورمل<<<"},  // 46
    {"*** Le fichier reférencé n'a pas d'en-tête", "*** the referenced file has no header",
     "* * * الملف المشار إليه ليس له رأس"},  // 47
    {"*** l'objet reférencé n'est pas une chaine", "*** the referenced object is not a string",
     "* * * المعرف المشار إليه ليس سلسلة"},  // 48
    {"*** l'objet reférencé n'est pas un tableau dynamique",
     "*** the referenced object is not a dynamic array",
     "* * * المعرف المشار إليه ليس جدول ديناميكي"},  // 49
    {"*** Une borne supérieure ne peut être égale à 0", "*** An upper bound cannot be equal to 0",
     "* * * لا يمكن أن يكون الحد الأعلى مساويا لـ 0"},  // 50
    {"*** Le degré d'un arbre m-aire ne peut être égale à 0",
     "*** The degree of an m-tree cannot be equal to 0",
     "* * * لا يمكن أن تكون درجة شجرة المتعددة$ مساويا لـ 0"},  // 51
    {"*** Une action ne peut être utilisé dans une expression",
     "*** An action cannot be used in an expression",
     "* * * لا يمكن استخدام إجراء في تعبير"},  // 52
}};

// Turns a 1-based message number into a table row: number n reads row n - 1, then picks that row's
// column for the language. Each row lists its French, English and Arabic texts in that order. For
// example, syntax number 3 reads kSyntax[2], whose English text is "** ')' expected ". Both tables
// are namespace-scope constants with static storage, so the returned view still refers to them
// after the call returns.
template <size_t N>
std::string_view pick(const std::array<Text3, N>& table, int number, Language language) {
  // The limit comes from the template size N, so each table gets its own range: 1 to 21 for syntax
  // and 1 to 52 for semantic errors. Zero, negative and too-large numbers give an empty view
  // without touching the array. Semantic 24 and 25 pass this check but hold empty texts, so an
  // empty result alone does not show whether the number was out of range.
  if (number < 1 || number > static_cast<int>(N)) return {};
  // The number is shifted down by one because the numbering in the tables' trailing comments
  // starts at 1, while the array starts at 0.
  return table[number - 1][language];
}

}  // namespace

// Returns the text exactly as stored, with its leading asterisks, any trailing blank and any "$"
// line-break marker. The caller has to turn each "$" into a line break for the message window.
// Some spellings differ slightly between languages, such as the doubled blank in "**  Identifier
// expected". This matters only if texts are compared instead of shown.
std::string_view syntax_error_text(int number, Language language) {
  return pick(kSyntax, number, language);
}
// Semantic numbers 2, 8, 13, 23, 26 and 33 share the "Algorithm too long" message. Only the French
// texts carry their own number after the first asterisks, such as "**(13)*", so only they tell the
// cases apart. Texts 29 and 30 end right after "exceed " with no value. A text such as 2 holds a
// "$" that the caller has to turn into a line break.
std::string_view semantic_error_text(int number, Language language) {
  return pick(kSemantic, number, language);
}

}  // namespace ormel
