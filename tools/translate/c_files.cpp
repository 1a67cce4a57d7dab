/*
 * Produces the C text of a data-file runtime that translated programs include, in which each file
 * is a sequence of 32-bit little-endian elements: a header of typed characteristics followed by
 * fixed-size blocks. Reads go through Fic_lire at the file's element position, which then
 * advances. Writes are first staged in the shared growable buffer Fic_tampon by the Fic_mettre
 * routines and then written by Fic_ecrire, so Fic_avant_ecriture must reset the buffer before a
 * block's values are put, and Fic_ecrire_bloc must follow them. Opening with mode "N" writes a
 * blank header, a first other open reads the header into the per-characteristic arrays, and
 * closing writes those arrays back.
 */
#include "tools/translate/c_files.h"

#include <string_view>

#include "tools/translate/c_prelude.h"
#include "tools/translate/file_blocks.h"

namespace ormel::translate {

namespace {

// Names begin with "Fic_" and fields are in lower case: the English rewriting leaves them.
// The routines are not static: a program that uses only some of them compiles without warnings.
constexpr std::string_view kRuntime = R"(/** Fichiers **/

/* Un fichier de donnees : des elements de 32 bits (petit-boutiens), l'entete puis des blocs */
typedef struct {
  int ouvert;
  FILE *flux;
  char *nom;
  long position;  /* en elements */
  long taille_entete;
  long taille_bloc;
  const char *types;  /* une lettre par caracteristique de l'entete */
  int avec_entete;
  int present[20];
  int entier[20];
  char car[20];
  char *chaine[20];
} Fichier;

int Fic_ouverts = 0;
unsigned long *Fic_tampon = NULL;
long Fic_nombre = 0, Fic_capacite = 0;

/** Operations sur les fichiers **/

long Fic_taille_lettre(char lettre)
{
  return lettre == 'E' || lettre == 'B' ? 2 : lettre == 'C' ? 1 : lettre == 'S' ? 255 : 0;
}

/* Elements entiers du fichier */
long Fic_taille(Fichier *f)
{
  long octets;
  fflush(f->flux);
  fseek(f->flux, 0L, SEEK_END);
  octets = ftell(f->flux);
  return octets < 0 ? 0 : octets / 4;
}

long Fic_blocs(Fichier *f)
{
  long taille = Fic_taille(f);
  if (f->taille_bloc <= 0 || taille <= f->taille_entete) return 0;
  return (taille - f->taille_entete) / f->taille_bloc;
}

void Fic_verifier(Fichier *f, int ligne)
{
  if (!f->ouvert || f->flux == NULL) Erreur_execution(@E17@, ligne);
}

/* Les elements d'une valeur a la position, qui avance */
void Fic_lire(Fichier *f, unsigned long *e, int nombre, int ligne)
{
  unsigned char o[4];
  int n;
  fseek(f->flux, f->position * 4, SEEK_SET);
  for (n = 0; n < nombre; n++) {
    if (fread(o, 1, 4, f->flux) != 4) Erreur_execution(@E18@, ligne);
    e[n] = (unsigned long) o[0] | (unsigned long) o[1] << 8 | (unsigned long) o[2] << 16 |
           (unsigned long) o[3] << 24;
  }
  f->position += nombre;
}

void Fic_ecrire(Fichier *f, const unsigned long *e, long nombre)
{
  unsigned char o[4];
  long n;
  fseek(f->flux, f->position * 4, SEEK_SET);
  for (n = 0; n < nombre; n++) {
    o[0] = (unsigned char) (e[n] & 0xFF);
    o[1] = (unsigned char) (e[n] >> 8 & 0xFF);
    o[2] = (unsigned char) (e[n] >> 16 & 0xFF);
    o[3] = (unsigned char) (e[n] >> 24 & 0xFF);
    fwrite(o, 1, 4, f->flux);
  }
  fflush(f->flux);
  f->position += nombre;
}

/* Valeurs lues : un entier sur deux elements (octet fort, octet faible) */
int Fic_prendre_ent(Fichier *f, int ligne)
{
  unsigned long e[2], u;
  long long v;
  Fic_lire(f, e, 2, ligne);
  u = (e[0] * 256u + e[1]) & 0xFFFFFFFFul;
  v = u <= 0x7FFFFFFFul ? (long long) u : (long long) u - 4294967296LL;
  if (v > 32768) v -= 65536;
  return (int) v;
}

int Fic_prendre_bool(Fichier *f, int ligne)
{
  return Fic_prendre_ent(f, ligne) == 1;
}

char Fic_prendre_car(Fichier *f, int ligne)
{
  unsigned long e[1];
  Fic_lire(f, e, 1, ligne);
  return (char) (e[0] & 0xFF);
}

/* Une chaine : 255 elements, jusqu'au premier micro s'il y en a un */
char *Fic_prendre_ch(Fichier *f, int ligne)
{
  unsigned long e[255];
  char *s = Allocation(256);
  int i;
  Fic_lire(f, e, 255, ligne);
  for (i = 0; i < 255; i++) s[i] = (char) (e[i] & 0xFF);
  for (i = 0; i + 1 < 255; i++)
    if ((unsigned char) s[i] == 0xC2 && (unsigned char) s[i + 1] == 0xB5) s[i] = '\0';
  return s;
}

/* Valeurs ecrites : un bloc est prepare entier avant d'etre ecrit */
void Fic_mettre(unsigned long e)
{
  if (Fic_nombre == Fic_capacite) {
    unsigned long *plus;
    Fic_capacite = Fic_capacite == 0 ? 512 : 2 * Fic_capacite;
    plus = Allocation((size_t) Fic_capacite * sizeof(unsigned long));
    if (Fic_nombre > 0) memcpy(plus, Fic_tampon, (size_t) Fic_nombre * sizeof(unsigned long));
    free(Fic_tampon);
    Fic_tampon = plus;
  }
  Fic_tampon[Fic_nombre++] = e;
}

void Fic_mettre_ent(int v)
{
  Fic_mettre((unsigned long) (((unsigned) v >> 8) & 0xFFu));
  Fic_mettre((unsigned long) ((unsigned) v & 0xFFu));
}

void Fic_mettre_car(char c)
{
  Fic_mettre((unsigned char) c);
}

void Fic_mettre_ch(const char *s, int ligne)
{
  size_t i, n;
  if (s == NULL) Erreur_execution(@E12@, ligne);
  n = strlen(s);
  if (n > 255) n = 255;
  for (i = 0; i < n; i++) Fic_mettre((unsigned char) s[i]);
  for (; i < 255; i++) Fic_mettre(32);
}

void Fic_ouvrir(Fichier *f, const char *types, long taille_bloc, const char *nom,
                       const char *mode, int ligne)
{
  int nouveau = mode != NULL && strcmp(mode, "N") == 0;
  int deja = f->ouvert;
  size_t k;
  if (!deja) {
    if (Fic_ouverts + 1 > 5) Erreur_execution(@E16@, ligne);
    Fic_ouverts++;
    f->ouvert = 1;
    if (nom == NULL) nom = "";
    f->nom = Allocation(strlen(nom) + 1);
    strcpy(f->nom, nom);
  }
  f->types = types;
  f->taille_bloc = taille_bloc;
  f->taille_entete = 0;
  for (k = 0; types[k] != '\0'; k++) f->taille_entete += Fic_taille_lettre(types[k]);
  if (f->flux != NULL) fclose(f->flux);
  f->flux = fopen(f->nom, nouveau ? "wb+" : "rb+");
  if (f->flux == NULL) Erreur_execution(@E20@, ligne);
  f->position = 0;
  if (types[0] == '\0') return;
  if (nouveau) {
    Fic_nombre = 0;
    while (Fic_nombre < f->taille_entete) Fic_mettre(32);
    Fic_ecrire(f, Fic_tampon, Fic_nombre);
    f->avec_entete = 1;
    for (k = 0; k < 20; k++) f->present[k] = 0;
  } else if (!deja) {
    f->avec_entete = 1;
    for (k = 0; types[k] != '\0'; k++) {
      f->present[k] = 1;
      if (types[k] == 'E' || types[k] == 'B')
        f->entier[k] = types[k] == 'B' ? Fic_prendre_bool(f, ligne) : Fic_prendre_ent(f, ligne);
      else if (types[k] == 'C')
        f->car[k] = Fic_prendre_car(f, ligne);
      else
        f->chaine[k] = Fic_prendre_ch(f, ligne);
    }
  } else {
    f->position = f->taille_entete;
  }
}

/* La fermeture ecrit l'entete */
void Fic_fermer(Fichier *f, int ligne)
{
  size_t k;
  Fic_verifier(f, ligne);
  if (f->avec_entete) {
    Fic_nombre = 0;
    for (k = 0; f->types[k] != '\0'; k++) {
      if (f->types[k] == 'E' || f->types[k] == 'B')
        Fic_mettre_ent(f->present[k] ? f->entier[k] : 0);
      else if (f->types[k] == 'C')
        Fic_mettre_car(f->present[k] ? f->car[k] : ' ');
      else
        Fic_mettre_ch(f->present[k] && f->chaine[k] != NULL ? f->chaine[k] : " ", ligne);
    }
    f->position = 0;
    Fic_ecrire(f, Fic_tampon, Fic_nombre);
  }
  f->avec_entete = 0;
  fclose(f->flux);
  f->flux = NULL;
  f->ouvert = 0;
  Fic_ouverts--;
}

/* Avant une lecture : au bloc n pour une lecture directe */
void Fic_avant_lecture(Fichier *f, int direct, int n, int ligne)
{
  Fic_verifier(f, ligne);
  if (direct) {
    if (n < 1 || n > Fic_blocs(f)) Erreur_execution(@E18@, ligne);
    f->position = f->taille_entete + f->taille_bloc * (n - 1);
  }
}

/* Avant une ecriture : 0 a la position, 1 au bloc n, 2 a la fin */
void Fic_avant_ecriture(Fichier *f, int ou, int n, int ligne)
{
  Fic_verifier(f, ligne);
  if (ou == 1 && (n < 1 || n > Fic_blocs(f) + 1)) Erreur_execution(@E18@, ligne);
  Fic_nombre = 0;
}

void Fic_ecrire_bloc(Fichier *f, int ou, int n)
{
  if (ou == 1) f->position = f->taille_entete + f->taille_bloc * (n - 1);
  if (ou == 2) f->position = Fic_taille(f);
  Fic_ecrire(f, Fic_tampon, Fic_nombre);
}

int Fic_finfich(Fichier *f, int ligne)
{
  Fic_verifier(f, ligne);
  return f->position >= Fic_taille(f);
}

int Fic_alloc_bloc(Fichier *f, int ligne)
{
  Fic_verifier(f, ligne);
  return (int) (Fic_blocs(f) + 1);
}

/* La caracteristique k de l'entete */
int Fic_caracteristique(Fichier *f, int k, int valeur, int ligne)
{
  Fic_verifier(f, ligne);
  if (!f->avec_entete || k < 1 || (size_t) k > strlen(f->types)) Erreur_execution(@E18@, ligne);
  if (valeur && !f->present[k - 1]) Erreur_execution(@E12@, ligne);
  return k - 1;
}

int Fic_entete_ent(Fichier *f, int k, int ligne)
{
  return f->entier[Fic_caracteristique(f, k, 1, ligne)];
}

char Fic_entete_car(Fichier *f, int k, int ligne)
{
  return f->car[Fic_caracteristique(f, k, 1, ligne)];
}

char *Fic_entete_ch(Fichier *f, int k, int ligne)
{
  return f->chaine[Fic_caracteristique(f, k, 1, ligne)];
}

void Fic_aff_entete_ent(Fichier *f, int k, int v, int ligne)
{
  k = Fic_caracteristique(f, k, 0, ligne);
  f->entier[k] = v;
  f->present[k] = 1;
}

void Fic_aff_entete_car(Fichier *f, int k, char v, int ligne)
{
  k = Fic_caracteristique(f, k, 0, ligne);
  f->car[k] = v;
  f->present[k] = 1;
}

void Fic_aff_entete_ch(Fichier *f, int k, char *v, int ligne)
{
  k = Fic_caracteristique(f, k, 0, ligne);
  f->chaine[k] = v;
  f->present[k] = 1;
}

)";

}  // namespace

// Each letter of the types string sizes one header characteristic: 'E' and 'B' take two elements,
// 'C' one and 'S' 255. So types "ECS" gives a 258-element header, and with blocks of 10 elements,
// direct access to block 3 starts at element 258 + 10 * 2 = 278, byte 1112. An integer is stored
// as its high and low bytes in two elements and read back with values above 32768 taken as
// negative, so elements 255 and 254 give 65534 - 65536 = -2. Strings are padded with blanks to 255
// elements and read back cut at the first UTF-8 micro sign.
std::string c_file_runtime(tesmir::Language language) {
  // The lambda turns each error number into the chosen language's run-time message as a C string
  // literal through c_run_error_message, and with_file_errors receives the whole runtime text with
  // it. The routines call Erreur_execution and Allocation, so the prelude must hold RunError and
  // Allocate. At most five files may be open at once, counted in Fic_ouverts. An open file
  // reopened without mode "N" keeps its name and header values and is positioned just after the
  // header. Absent characteristics are written on close as 0, a blank or a one-blank string.
  return with_file_errors(kRuntime,
                          [language](int number) { return c_run_error_message(number, language); });
}

}  // namespace ormel::translate
