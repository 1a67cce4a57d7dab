/*
 * Keeps every text that the editor's rewriting of a Pascal program searches for, in one static
 * array, and returns it as a read-only span. The entries must stay byte for byte as the editor
 * holds them, since its matching is exact. Any change to a comment line or heading written by the
 * emitter must be mirrored here, or the editor will no longer find it.
 */
#include "tools/translate/pascal_texts.h"

#include <array>

namespace ormel::translate::pascal_texts {

namespace {

// Several entries are parts of the constants in pascal_texts.h rather than equal to them. The
// banner entry lacks the leading "// ", the heading lacks its ";", and the assignment entries lack
// their surrounding braces. A containment test therefore finds them inside the emitted lines.
constexpr std::array<std::string_view, 70> kRewritten = {
    "/**       C o n v e r s i o n  Ormel vers PASCAL (Standard)    **/",
    "{ Implementation :",
    "{ Fichiers }",
    "{ Definition de la structure du bloc du fichier }",
    "{ Definition du bloc du fichier }",
    "{ Definition du bloc d'entete }",
    "{ Declaration du buffer de l'en-tete }",
    "{ Operations sur les fichiers }",
    "{ Structures }",
    "{ Structures dynamiques }",
    "{ Tableaux }",
    "{ Tableaux dynamiques }",
    "{ Listes lineaires chainees }",
    "{ Listes bidirectionnelles  }",
    "{ Files d'attente }",
    "{ Piles }",
    "{ Arbres de recherche binaire }",
    "{ Arbres de recherche m-aire }",
    "{ Initialisation d'une structure }",
    "{ Initialisation d'une structure dynamique }",
    "{ Initialisation d'un tableau }",
    "{ Initialisation d'un tableau dynamique }",
    "{ Creation d'une pile }",
    "{ Creation d'une file d'attente }",
    "{ Creation d'une liste }",
    "{ Creation d'une liste bidirectionnelle }",
    "{ Creation d'un arbre de recherche binaire }",
    "{ Creation d'un arbre de recherche m-aire }",
    "{ Premiere Donnee }",
    "{ Recherche de la donnee dans l'arbre }",
    "{ Recherche dans le noeud }",
    "{ Partie declaration de variables }",
    "{ Creation de la racine }",
    "{ type du champ 'Adresse'  }",
    "{ type quelconque }",
    "{ Traitement des fichiers ouverts }",
    "{ Utilisation probable }",
    "{ Variable de controle }",
    "{ Types des champs du bloc}",
    "{ Types des champs de l'en-tete}",
    "{ Manipulation de la structure }",
    "{ Manipulation de la structure (Buffer) }",
    "{ Types des champs du bloc}",
    "{ Fonctions standards }",
    "{ Macro operations }",
    "{Corps du programme principal }",
    "{ Variables locales }",
    "{ Files d'attente }",
    "{ Piles }",
    "{ Prototypes des procedures et/ou fonctions }",
    "/* Affectation globale de structure */",
    "/* Affectation globale de vecteur */",
    "{ Ouvrir ou Re ouvrir le fichier }",
    "{ Position courante }",
    "{ Derniere position }",
    "{ Fin du fichier }",
    "{ Ignorer l'en_tete }",
    "{ Le fichier est non ouvert }",
    "{ Ya-til un fichier ouvert avec le meme nom ? }",
    "{ Si Oui, le Re ouvrir a la position sauvegardee }",
    "{ Sauvegarder la position courante du fichier ouvert et le fermer }",
    "{ Corps du module }",
    "{ Pour les variables temporaires }",
    "{ Fonction interne }",
    "Un double existe",
    "File d'attente vide",
    "Pile vide",
    "PROGRAM Mon_programme",
    "Champ",
    "Typechamp",
};

}  // namespace

// The span views the static array directly, so it stays valid for the whole run and copies
// nothing.
std::span<const std::string_view> rewritten_texts() {
  return kRewritten;
}

}  // namespace ormel::translate::pascal_texts
