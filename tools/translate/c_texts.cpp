/*
 * Holds, in one constant table, texts that can appear in generated C code, starting with kBanner
 * and followed by French section comments, inline comments and run-time messages. rewritten_texts
 * hands the table out as a read-only span, with no copy. make_patterns in naming.cpp adds each
 * entry to the patterns that user string literals are cut at, so none of these texts can appear
 * whole inside one piece of a user literal.
 */
#include "tools/translate/c_texts.h"

#include <array>

namespace ormel::translate::c_texts {

namespace {

// The declared size equals the count of texts listed, so adding a text without raising it fails to
// compile. Entries are compared byte for byte, so details such as the trailing space after the
// queue-creation comment or the backslash closing the Implementation line are part of what is
// matched.
constexpr std::array<std::string_view, 63> kRewritten = {
    kBanner,
    "/** Implementation **\\:",
    "/** Fichiers **/",
    "/** Type du bloc de donnees du fichier **/",
    "/** Type de la structure du bloc de donnees du fichier **/",
    "/** Type du bloc des caracteristiques du fichier **/",
    "/** Declaration du buffer de l'en-tete **/",
    "/** Operations sur les fichiers **/",
    "/** Machine abstaite sur les fichiers **/",
    "/** Structures statiques **/",
    "/** Structures dynamiques **/",
    "/** Tableaux **/",
    "/** Tableaux dynamiques **/",
    "/** Listes lineaires chainees **/",
    "/** Listes bidirectionnelles **/",
    "/** Arbres de recherche binaire **/",
    "/** Arbres de recherche m-aire **/",
    "/** Initialisation d'une structure **/",
    "/** Initialisation d'une structure dynamique **/",
    "/** Initialisation d'un tableau **/",
    "/** Initialisation d'un tableau dynamique **/",
    "/** Creation d'une pile **/",
    "/** Creation d'une file d'attente **/ ",
    "/** Creation d'une liste **/",
    "/** Creation d'une liste bidirectionnelle **/",
    "/** Creation d'un arbre de recherche binaire **/",
    "/** Creation d'un arbre de recherche m-aire **/",
    "/** Premiere Donnee **/",
    "/** Recherche de la donnee dans L'arbre **/",
    "/** Recherche dans le noeud **/",
    "/** Pour les variables temporaires **/",
    "/** Variable de controle **/",
    "/** Types des champs du bloc **/",
    "/** Types des champs de l'en-tete */",
    "/** Manipulation de la structure **/",
    "/** Types des champs du bloc **/",
    "/** Fonctions standards **/",
    "/** Macro operations **/",
    "/** Variables du programme principal **/",
    "/** Variables locales **/",
    "/** Files d'attente **/",
    "/** Piles **/",
    "/** Prototypes des fonctions **/",
    "/* Affectation globale de structure */",
    "/* Affectation globale de vecteur */",
    "/* Traitement des fichiers ouverts */",
    "/* Teste si un fichier est ouvert */",
    "/* Ajouter un fichier ouvert */",
    "/* Le fichier est deja ouvert */",
    "/* Supprimer un fichier ouvert et rendre son nom*/",
    "/* Le fichier est non ouvert */",
    "/* Ya-til un fichier ouvert avec le meme nom ?  */",
    "/* Si Oui, le Reouvrir a la position sauvegardee */",
    "/** Corps du module **/",
    "// ** Fonction interne",
    "// ** Utilisee dans les FOR quand le pas n'est pas une constante",
    "Un double existe",
    "File d'attente vide",
    "Pile vide",
    "/* Fin du fichier */",
    "/* position a partir du debut */",
    "/* Ignorer l'en_tete */",
    "Champ",
};

}  // namespace

// The span views static storage that lives for the whole run, so holding it is valid at any time;
// make_patterns copies each entry into a std::string.
std::span<const std::string_view> rewritten_texts() {
  return kRewritten;
}

}  // namespace ormel::translate::c_texts
