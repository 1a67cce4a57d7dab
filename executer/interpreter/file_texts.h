#pragma once
// Trace texts of the file machine, by interface language. "nø" is written as UTF-8.

#include "common/language.h"
#include "executer/interpreter/value_words.h"

namespace ormel::files::texts {

using tesmir::Text3;

inline constexpr Text3 kOpening{"Ouverture du fichier", "Opening file", "فتح ملف"};
inline constexpr Text3 kFeatures{
    "Caractéritiques du fichier : ", "File features : ", "خصائص الملف : "};
// Line of characteristic k: head, k, then the tail (English: "File" for integers and booleans,
// "file" for characters and strings).
inline constexpr Text3 kFeatureHead{"Caractéritique nø ", "Feature nø ", "الخصيصة رقم "};
inline constexpr Text3 kFeatureTailNumber{" du fichier : ", " of File : ", " للملف : "};
inline constexpr Text3 kFeatureTailText{" du fichier : ", " of file : ", " للملف : "};
inline constexpr Text3 kAnInteger{"Un entier : ", "An integer : ", "صحيح : "};
inline constexpr Text3 kABoolean{"Un booléen : ", "A boolean : ", "قضية : "};
inline constexpr Text3 kACharacter{"Un caractère : ", "Char : ", "محرف : "};
inline constexpr Text3 kAString{"Une chaine : ", "String : ", "سلسلة : "};

inline constexpr Text3 kReading{"Lecture du fichier", "Reading file", "قراءة المف"};
inline constexpr Text3 kFileOfScalars{"C'est un fichier de scalaires", "It's a file of scalars",
                                      "ملف مكون من أنواع بسيطة"};
inline constexpr Text3 kFileOfArrays{"C'est un fichier de vecteurs", "It's a file of arrays",
                                     "ملف مكون من جداول"};
inline constexpr Text3 kFileOfStructures{"C'est un fichier de structures",
                                         "It's a file of structures", "ملف مكون من هياكل"};
inline constexpr Text3 kArrayField{"--> Tableau", "--> Array", "--> جدول"};

inline constexpr Text3 kHeaderUpdate{"Mise à jour de l'entete ", "Update header ",
                                     "تحديث صدر الملف "};

// Truth words of the values read.
using words::kFalse;
using words::kTrue;

}  // namespace ormel::files::texts
