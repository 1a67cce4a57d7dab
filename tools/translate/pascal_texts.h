#pragma once
// Fixed texts of the Pascal program: the banner, the program heading and the comment lines.
// The editor turns them into English for the English and Arabic interfaces by matching them
// exactly, so they are written byte for byte as its tables hold them.

#include <span>
#include <string_view>

namespace ormel::translate::pascal_texts {

// A "/** **/" line is not Pascal: the banner sits after "//".
inline constexpr std::string_view kBanner =
    "// /**       C o n v e r s i o n  Ormel vers PASCAL (Standard)    **/";
inline constexpr std::string_view kProgram = "PROGRAM Mon_programme;";
inline constexpr std::string_view kImplementation = "{ Implementation : ";

inline constexpr std::string_view kStructures = "{ Structures }";
inline constexpr std::string_view kDynamicStructures = "{ Structures dynamiques }";
inline constexpr std::string_view kArrays = "{ Tableaux }";
inline constexpr std::string_view kDynamicArrays = "{ Tableaux dynamiques }";
inline constexpr std::string_view kLists = "{ Listes lineaires chainees }";
inline constexpr std::string_view kBiLists = "{ Listes bidirectionnelles  }";
inline constexpr std::string_view kBinaryTrees = "{ Arbres de recherche binaire }";
inline constexpr std::string_view kMaryTrees = "{ Arbres de recherche m-aire }";
inline constexpr std::string_view kQueues = "{ Files d'attente }";
inline constexpr std::string_view kStacks = "{ Piles }";
inline constexpr std::string_view kStandardFunctions = "{ Fonctions standards }";
inline constexpr std::string_view kMacroOperations = "{ Macro operations }";
inline constexpr std::string_view kMainVariables = "{ Partie declaration de variables }";
inline constexpr std::string_view kMainBody = "{Corps du programme principal }";
inline constexpr std::string_view kLocalVariables = "{ Variables locales }";
inline constexpr std::string_view kPrototypes = "{ Prototypes des procedures et/ou fonctions }";
inline constexpr std::string_view kModuleBody = "{ Corps du module }";
inline constexpr std::string_view kTemporaries = "{ Pour les variables temporaires }";
inline constexpr std::string_view kStructureInit = "{ Initialisation d'une structure }";
inline constexpr std::string_view kDynamicStructureInit =
    "{ Initialisation d'une structure dynamique }";
inline constexpr std::string_view kStructureAssignment =
    "{ /* Affectation globale de structure */ }";
inline constexpr std::string_view kArrayAssignment = "{ /* Affectation globale de vecteur */ }";

// Every text that the editor's rewriting of a Pascal program looks for (banner, comment table,
// type-description opener, field names); a string the program prints must contain none of them.
std::span<const std::string_view> rewritten_texts();

}  // namespace ormel::translate::pascal_texts
