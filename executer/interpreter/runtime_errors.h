#pragma once
// Texts of the run-time errors and of the other ways a run ends, by interface language.

#include <string_view>

#include "common/language.h"

namespace ormel {

// Message of run-time error `number`; "" for a number without text.
std::string_view run_error_text(int number, tesmir::Language language);

namespace end_texts {
using tesmir::Text3;

inline constexpr Text3 kInterrupted{"**** Exécution interrompue !!!", "**** Run interrupted !!!",
                                    "* * * * تم إيقاف التشغيل !!!"};

// Run-time error report.
inline constexpr Text3 kResultsPrefix{
    "Erreur à l'éxécution : ", "Error while running : ", "خطأ قيد التشغيل : "};
inline constexpr Text3 kLineLabel{" ( Ligne ", " ( Line ", " ( سطر "};
inline constexpr std::string_view kLineEnd = " )";
inline constexpr Text3 kTraceHeader{" >>> Erreur à l'éxécution ( Ligne ",
                                    " >>> Error while running ( Line ",
                                    " >>> خطأ قيد التشغيل ( سطر "};
inline constexpr std::string_view kTraceHeaderEnd = " ) : ";
inline constexpr Text3 kErrorCaption{"Ecran d'éxecution", "Runing screen", "شاشة التشغيل"};

// Read failure.
inline constexpr Text3 kReadError{"Erreur dans une lecture", "Error while reading",
                                  "خطأ أثناء القراة"};

// Unknown operation, followed directly by the op code.
inline constexpr Text3 kUnknownOperation{
    "Opération inconnue :", "Unknown operation :", "عملية غير معروفة :"};

// Normal end.
inline constexpr Text3 kSuccess{"Fin avec succès", "End with success", "نهاية بنجاح"};
inline constexpr Text3 kNoError{"Pas d'erreur", "Pas d'erreur", "لا خطأ"};

// Closing lines of the trace.
inline constexpr Text3 kTraceSuccess{" ...... Fin simulation avec succés .....",
                                     " ...... End simulation with success .....",
                                     " ...... نهاية المحاكاة بنجاح  ....."};
inline constexpr Text3 kTraceReadFailure{" ...... Fin simulation avec échec .....",
                                         " ...... End simulation with failure .....",
                                         " ...... نهاية المحاكة مع الفشل ....."};
inline constexpr Text3 kTraceRunFailure{"....... Fin simulation avec échec ........",
                                        " ...... End simulation with failure .....",
                                        " ...... نهاية المحاكة مع الفشل ....."};
}  // namespace end_texts

}  // namespace ormel
