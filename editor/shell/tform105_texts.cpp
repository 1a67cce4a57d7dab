/*
 * Holds the Latin window's texts as one constant table and hands it out as a read-only span. Each
 * row names a control by objectName and gives its caption and hint twice, French first and then
 * English, so one lookup serves either language. An empty string in a column means the control
 * gets no caption or hint in that language. The table sits in an unnamed namespace, so
 * tform105_texts is its only way out, and the span stays valid for the whole run.
 */
#include "editor/shell/tform105_texts.h"

#include <array>

namespace tesmir::editor {

namespace {

// Worked row: in French, Nouveau1 shows '&Nouveau ...' with the hint 'Nouveau fichier'; in English
// it shows 'New' with 'New file'. The English captions drop the '&' except on SpeedButton1, b2, b4
// and b3, which keep it in both languages. SpeedButton2 to SpeedButton9 carry hints only, and the
// rows from Copier2 to Simuler1 carry captions only. Here SpeedButton7 to SpeedButton9 are the
// pencil colour, background and pencil size buttons. The doubled backslash in the Recherche1 row
// is a single backslash in the text.
constexpr auto kTexts = std::to_array<ControlTexts>({
    {"TForm105", "Editeur de texte pour T E S M I R - II +", "Text Editor for T E S M I R - II AFE",
     "", ""},
    {"Panel9", "Sanstitre.Alg", "Untitled.Alg", "", ""},
    {"Panel4", "Heure", "Time", "Clickez pour Afficher l'heure/Cacher la montre",
     "Click to show time / Hide time"},
    {"BitBtn_don_res", "Don&nées / Résultats", "Data / Results", "Données / Résultats",
     "Data / Results"},
    {"BitBtn_don_sim", "Données / Simu&lation", "Data / Simulation", "Données / Simulation",
     "Data / Simulation"},
    {"SpeedButton16", "Langage Ormel", "Ormel language", "Aide sur le langage Ormel",
     "Help on Ormel language"},
    {"SpeedButton10", "Générale", "General", "Aide générale", "General Help"},
    {"BitBtn1", "Vers &PASCAL", "To PASCAL", "Conversion de Ormel vers PASCAL",
     "Convert Ormel to PASCAL"},
    {"BitBtn2", "Vers &C", "To C", "Conversion de Ormel vers C", "Convert Ormel to C"},
    {"BitBtn5", "Options d'indentation", "Indentation options", "Options d'indentation",
     "Indentation options"},
    {"BitBtn6", "Options de simulation", "Simulation options", "Options de simulation",
     "Simulation options"},
    {"SpeedButton11", "", "", "Conversion de l'algorithme vers l'anglais ou l'arabe",
     "Translation of the algorithm to English or Arabic language"},
    {"SpeedButton12", "E", "E", "Clavier anglais", "English keyboard"},
    {"SpeedButton13", "F", "F", "Clavier français", "French keyboard"},
    {"SpeedButton1", "&T", "&T", "Trace", "Trace"},
    {"b2", "&S", "&S", "Simuler", "Simulate"},
    {"b4", "&X", "&X", "Exécuter", "Run"},
    {"b3", "&I", "&I", "Indenter", "Indent"},
    {"SpeedButton2", "", "", "Nouveau", "New"},
    {"SpeedButton3", "", "", "Ouvrir", "Open"},
    {"SpeedButton4", "", "", "Enregistrer", "Save"},
    {"SpeedButton5", "", "", "Imprimer", "Print"},
    {"SpeedButton18", "", "", "Copier", "Copy"},
    {"SpeedButton19", "", "", "Coller", "Paste"},
    {"SpeedButton20", "", "", "Couper", "Cut"},
    {"SpeedButton6", "", "", "Annuler", "Undo"},
    {"SpeedButton7", "", "", "Couleur du crayon", "Pencil Color"},
    {"SpeedButton8", "", "", "Fond de l'éditeur", "Editor background"},
    {"SpeedButton9", "", "", "Taille du crayon", "Pencil Size"},
    {"Fichier1", "&Fichier", "File", "Opérations sur les fichiers", "Operations on files"},
    {"Edition1", "&Edition", "Edit", "Edition du texte", "Text edition"},
    {"Recherche1", "&Recherche", "Search\\Replace", "Recherche\\remplacement de texte",
     "Text search\\replace"},
    {"Aide1", "&Aide", "Help", "Aide", "Help"},
    {"Nouveau1", "&Nouveau ...", "New", "Nouveau fichier", "New file"},
    {"Ouvrir1", "&Ouvrir ...", "Open", "Ouvrir un fichier", "Open a file"},
    {"Ouvrir_dernier", "Ouvrir dernier fichier", "Open last file", "Ouvrir le dernier fichier",
     "Open the last file"},
    {"N1", "&Fermer", "Close", "Fermer le fichier en cours", "Close the current file"},
    {"EnregistrerSous1", "En&registrer  Sous ...", "Save as",
     "Enregistrer le fichier en cours sous un autre nom", "Save the current file as"},
    {"Enregistrer1", "Enre&gistrer", "Save", "Enregistrer le fichier en cours",
     "Save the current file"},
    {"print1", "&Imprimer ...", "Print", "Imprimer le fichier en cours", "Print the current file"},
    {"Quitter1", "&Quitter", "Quit", "Quitter l'éditeur de texte", "Quit the text editor"},
    {"Copier1", "Co&pier", "Copy", "Copier le texte sélectionné dans le presse-papiers",
     "Copy the selected text to the clipboard"},
    {"Coller1", "C&oller", "Paste", "Coller le presse-papiers à la position du curseur",
     "Paste the clipboard at cursor position"},
    {"Couper1", "&Couper", "Cut", "Couper le texte sélectionné", "Cut the selected text "},
    {"Annuler1", "&Annuler", "Undo", "Annuler la dernière opération", "Undo the last operation"},
    {"Toutselectionner1", "Tout sélectio&nner", "Select all", "Sélectionner tout le texte",
     "Select all the text"},
    {"Chercher1", "C&hercher ...", "Search", "Chercher une sous-chaîne", "Search for a subtring"},
    {"Remplacer1", "R&emplacer ...", "Replace", "Remplacer une chaîne par une autre",
     "Replace a string by another string"},
    {"Allerlaligne1", "&Ligne N ...", "Line N", "Aller à la ligne N", "Go to line N"},
    {"aide", "&Langage Ormel", "Ormel language", "Aide sur le langage Ormel",
     "Help on Ormel language"},
    {"Generale1", "&Générale", "General", "Aide générale", "General help"},
    {"Copier2", "&Copier", "Copy", "", ""},
    {"Coller2", "C&oller", "Paste", "", ""},
    {"Couper2", "&Couper", "Cut", "", ""},
    {"Indenter1", "&Indenter", "Indent", "", ""},
    {"Executer1", "E&xécuter", "Run", "", ""},
    {"Simuler1", "&Simuler", "Simulate", "", ""},
});

}  // namespace

// Returns the table in its written order, so a caller looking for a control must search it by
// object name.
std::span<const ControlTexts> tform105_texts() {
  return kTexts;
}

}  // namespace tesmir::editor
