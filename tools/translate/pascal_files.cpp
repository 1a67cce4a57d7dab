/*
 * Holds the Pascal text of the file machine as two raw strings, the Fichier record and the
 * routines on it, and returns them with the error texts filled in for a language. In the generated
 * program, Fic_ouvrir binds the record's untyped file. When the record has header letters, it then
 * writes a blank header of spaces (mode 'N') or reads each header characteristic into the record's
 * slots. Reads move a position, counted in 32-bit elements, through Fic_prendre_*. A write first
 * empties the shared buffer in Fic_avant_ecriture, fills it with Fic_mettre_* and sends it with
 * Fic_ecrire_bloc. Fic_fermer writes the header back from the slots and closes the file. The open
 * count, the buffer and its fill level are program-wide, and no more than five files may be open
 * at once.
 */
#include "tools/translate/pascal_files.h"

#include <string_view>

#include "executer/interpreter/runtime_errors.h"
#include "tools/translate/file_blocks.h"
#include "tools/translate/pascal_prelude.h"

namespace ormel::translate {

namespace {

// Names begin with "Fic_" and fields are in lower case: the English rewriting leaves them.
constexpr std::string_view kType = R"(  { Fichiers }
  { Un fichier de donnees : des elements de 32 bits (petit-boutiens), l'entete puis des blocs }
  Fichier = record
    ouvert: Boolean;
    lie: Boolean;  { flux ouvert }
    flux: File;
    nom: AnsiString;
    position: Int64;  { en elements }
    taille_entete: Int64;
    taille_bloc: Int64;
    types: AnsiString;  { une lettre par caracteristique de l'entete }
    avec_entete: Boolean;
    present: array[1..20] of Boolean;
    entier: array[1..20] of Longint;
    car: array[1..20] of Char;
    chaine: array[1..20] of AnsiString;
  end;

)";

// Every operation on a flux reads IOResult at once: a failure left unread would make the
// System unit skip every later input and output of the program, results included.
constexpr std::string_view kRuntime = R"({ Operations sur les fichiers }

var
  Fic_ouverts: Longint;
  Fic_tampon: array of LongWord;
  Fic_nombre: Longint;

{$PUSH}{$I-}
{ Un fichier local commence ferme }
procedure Fic_initialiser(var f: Fichier);
var
  k: Longint;
begin
  f.ouvert := False;
  f.lie := False;
  f.nom := '';
  f.position := 0;
  f.taille_entete := 0;
  f.taille_bloc := 0;
  f.types := '';
  f.avec_entete := False;
  for k := 1 to 20 do
  begin
    f.present[k] := False;
    f.entier[k] := 0;
    f.car[k] := ' ';
    f.chaine[k] := '';
  end;
end;

function Fic_taille_lettre(lettre: Char): Longint;
begin
  case lettre of
    'E', 'B': Result := 2;
    'C': Result := 1;
    'S': Result := 255;
  else
    Result := 0;
  end;
end;

{ Elements entiers du fichier }
function Fic_taille(var f: Fichier): Int64;
begin
  Result := FileSize(f.flux);
  if IOResult <> 0 then Result := 0;
  Result := Result div 4;
end;

function Fic_blocs(var f: Fichier): Int64;
var
  taille: Int64;
begin
  taille := Fic_taille(f);
  if (f.taille_bloc <= 0) or (taille <= f.taille_entete) then
    Result := 0
  else
    Result := (taille - f.taille_entete) div f.taille_bloc;
end;

procedure Fic_verifier(var f: Fichier; ligne: Longint);
begin
  if not f.ouvert or not f.lie then Erreur_execution(@E17@, ligne);
end;

{ Les elements d'une valeur a la position, qui avance }
procedure Fic_lire(var f: Fichier; var e: array of LongWord; nombre: Longint; ligne: Longint);
var
  o: array of Byte;
  lus, n: Longint;
begin
  SetLength(o, 4 * nombre + 4);
  lus := 0;
  Seek(f.flux, f.position * 4);
  if IOResult = 0 then BlockRead(f.flux, o[0], 4 * nombre, lus);
  if IOResult <> 0 then lus := 0;
  if lus < 4 * nombre then Erreur_execution(@E18@, ligne);
  for n := 0 to nombre - 1 do
    e[n] := LongWord(o[4 * n]) or (LongWord(o[4 * n + 1]) shl 8) or
            (LongWord(o[4 * n + 2]) shl 16) or (LongWord(o[4 * n + 3]) shl 24);
  f.position := f.position + nombre;
end;

procedure Fic_ecrire(var f: Fichier; const e: array of LongWord; nombre: Longint);
var
  o: array of Byte;
  n: Longint;
begin
  SetLength(o, 4 * nombre + 4);
  for n := 0 to nombre - 1 do
  begin
    o[4 * n] := Byte(e[n] and $FF);
    o[4 * n + 1] := Byte((e[n] shr 8) and $FF);
    o[4 * n + 2] := Byte((e[n] shr 16) and $FF);
    o[4 * n + 3] := Byte((e[n] shr 24) and $FF);
  end;
  Seek(f.flux, f.position * 4);
  if (IOResult = 0) and (nombre > 0) then BlockWrite(f.flux, o[0], 4 * nombre);
  n := IOResult;
  f.position := f.position + nombre;
end;

{ Valeurs lues : un entier sur deux elements (octet fort, octet faible) }
function Fic_prendre_ent(var f: Fichier; ligne: Longint): Longint;
var
  e: array[0..1] of LongWord;
  u, v: Int64;
begin
  Fic_lire(f, e, 2, ligne);
  u := (Int64(e[0]) * 256 + Int64(e[1])) and $FFFFFFFF;
  if u > $7FFFFFFF then v := u - $100000000 else v := u;
  if v > 32768 then v := v - 65536;
  Result := Longint(v);
end;

function Fic_prendre_bool(var f: Fichier; ligne: Longint): Boolean;
begin
  Result := Fic_prendre_ent(f, ligne) = 1;
end;

function Fic_prendre_car(var f: Fichier; ligne: Longint): Char;
var
  e: array[0..0] of LongWord;
begin
  Fic_lire(f, e, 1, ligne);
  Result := Chr(e[0] and $FF);
end;

{ Une chaine : 255 elements, jusqu'au premier micro s'il y en a un }
function Fic_prendre_ch(var f: Fichier; ligne: Longint): AnsiString;
var
  e: array[0..254] of LongWord;
  i: Longint;
begin
  Fic_lire(f, e, 255, ligne);
  Result := '';
  SetLength(Result, 255);
  for i := 0 to 254 do Result[i + 1] := Chr(e[i] and $FF);
  i := Pos(#$C2#$B5, Result);
  if i > 0 then SetLength(Result, i - 1);
end;

{ Valeurs ecrites : un bloc est prepare entier avant d'etre ecrit }
procedure Fic_mettre(e: LongWord);
begin
  if Fic_nombre >= Length(Fic_tampon) then SetLength(Fic_tampon, 2 * Fic_nombre + 512);
  Fic_tampon[Fic_nombre] := e;
  Inc(Fic_nombre);
end;

procedure Fic_mettre_ent(v: Longint);
begin
  Fic_mettre((LongWord(v) shr 8) and $FF);
  Fic_mettre(LongWord(v) and $FF);
end;

procedure Fic_mettre_bool(v: Boolean);
begin
  Fic_mettre_ent(Ord(v));
end;

procedure Fic_mettre_car(c: Char);
begin
  Fic_mettre(Ord(c));
end;

procedure Fic_mettre_ch(const s: AnsiString; ligne: Longint);
var
  i, n: Longint;
begin
  n := Length(s);
  if n > 255 then n := 255;
  for i := 1 to n do Fic_mettre(Ord(s[i]));
  for i := n + 1 to 255 do Fic_mettre(32);
end;

procedure Fic_ouvrir(var f: Fichier; const types: AnsiString; taille_bloc: Int64;
  const nom, mode: AnsiString; ligne: Longint);
var
  nouveau, deja: Boolean;
  k: Longint;
begin
  nouveau := mode = 'N';
  deja := f.ouvert;
  if not deja then
  begin
    if Fic_ouverts + 1 > 5 then Erreur_execution(@E16@, ligne);
    Inc(Fic_ouverts);
    f.ouvert := True;
    f.nom := nom;
  end;
  f.types := types;
  f.taille_bloc := taille_bloc;
  f.taille_entete := 0;
  for k := 1 to Length(types) do f.taille_entete := f.taille_entete + Fic_taille_lettre(types[k]);
  if f.lie then
  begin
    Close(f.flux);
    k := IOResult;
    f.lie := False;
  end;
  { Un nom vide designerait l'entree ou la sortie standard }
  if f.nom = '' then Erreur_execution(@E20@, ligne);
  Assign(f.flux, f.nom);
  if nouveau then Rewrite(f.flux, 1) else Reset(f.flux, 1);
  if IOResult <> 0 then Erreur_execution(@E20@, ligne);
  f.lie := True;
  f.position := 0;
  if types = '' then Exit;
  if nouveau then
  begin
    Fic_nombre := 0;
    while Fic_nombre < f.taille_entete do Fic_mettre(32);
    Fic_ecrire(f, Fic_tampon, Fic_nombre);
    f.avec_entete := True;
    for k := 1 to 20 do f.present[k] := False;
  end
  else if not deja then
  begin
    f.avec_entete := True;
    for k := 1 to Length(types) do
    begin
      f.present[k] := True;
      case types[k] of
        'E': f.entier[k] := Fic_prendre_ent(f, ligne);
        'B': f.entier[k] := Ord(Fic_prendre_bool(f, ligne));
        'C': f.car[k] := Fic_prendre_car(f, ligne);
      else
        f.chaine[k] := Fic_prendre_ch(f, ligne);
      end;
    end;
  end
  else
    f.position := f.taille_entete;
end;

{ La fermeture ecrit l'entete }
procedure Fic_fermer(var f: Fichier; ligne: Longint);
var
  k: Longint;
begin
  Fic_verifier(f, ligne);
  if f.avec_entete then
  begin
    Fic_nombre := 0;
    for k := 1 to Length(f.types) do
      case f.types[k] of
        'E', 'B':
          if f.present[k] then Fic_mettre_ent(f.entier[k]) else Fic_mettre_ent(0);
        'C':
          if f.present[k] then Fic_mettre_car(f.car[k]) else Fic_mettre_car(' ');
      else
        if f.present[k] then Fic_mettre_ch(f.chaine[k], ligne) else Fic_mettre_ch(' ', ligne);
      end;
    f.position := 0;
    Fic_ecrire(f, Fic_tampon, Fic_nombre);
  end;
  f.avec_entete := False;
  Close(f.flux);
  k := IOResult;
  f.lie := False;
  f.ouvert := False;
  Dec(Fic_ouverts);
end;

{ Avant une lecture : au bloc n pour une lecture directe }
procedure Fic_avant_lecture(var f: Fichier; direct: Boolean; n: Longint; ligne: Longint);
begin
  Fic_verifier(f, ligne);
  if direct then
  begin
    if (n < 1) or (n > Fic_blocs(f)) then Erreur_execution(@E18@, ligne);
    f.position := f.taille_entete + f.taille_bloc * (n - 1);
  end;
end;

{ Avant une ecriture : 0 a la position, 1 au bloc n, 2 a la fin }
procedure Fic_avant_ecriture(var f: Fichier; ou: Longint; n: Longint; ligne: Longint);
begin
  Fic_verifier(f, ligne);
  if (ou = 1) and ((n < 1) or (n > Fic_blocs(f) + 1)) then Erreur_execution(@E18@, ligne);
  Fic_nombre := 0;
end;

procedure Fic_ecrire_bloc(var f: Fichier; ou: Longint; n: Longint);
begin
  if ou = 1 then f.position := f.taille_entete + f.taille_bloc * (n - 1);
  if ou = 2 then f.position := Fic_taille(f);
  Fic_ecrire(f, Fic_tampon, Fic_nombre);
end;

function Fic_finfich(var f: Fichier; ligne: Longint): Boolean;
begin
  Fic_verifier(f, ligne);
  Result := f.position >= Fic_taille(f);
end;

function Fic_alloc_bloc(var f: Fichier; ligne: Longint): Longint;
begin
  Fic_verifier(f, ligne);
  Result := Longint(Fic_blocs(f) + 1);
end;

{ La caracteristique k de l'entete }
function Fic_caracteristique(var f: Fichier; k: Longint; valeur: Boolean; ligne: Longint): Longint;
begin
  Fic_verifier(f, ligne);
  if not f.avec_entete or (k < 1) or (k > Length(f.types)) then Erreur_execution(@E18@, ligne);
  if valeur and not f.present[k] then Erreur_execution(@E12@, ligne);
  Result := k;
end;

function Fic_entete_ent(var f: Fichier; k: Longint; ligne: Longint): Longint;
begin
  Result := f.entier[Fic_caracteristique(f, k, True, ligne)];
end;

function Fic_entete_bool(var f: Fichier; k: Longint; ligne: Longint): Boolean;
begin
  Result := f.entier[Fic_caracteristique(f, k, True, ligne)] <> 0;
end;

function Fic_entete_car(var f: Fichier; k: Longint; ligne: Longint): Char;
begin
  Result := f.car[Fic_caracteristique(f, k, True, ligne)];
end;

function Fic_entete_ch(var f: Fichier; k: Longint; ligne: Longint): AnsiString;
begin
  Result := f.chaine[Fic_caracteristique(f, k, True, ligne)];
end;

procedure Fic_aff_entete_ent(var f: Fichier; k: Longint; v: Longint; ligne: Longint);
begin
  k := Fic_caracteristique(f, k, False, ligne);
  f.entier[k] := v;
  f.present[k] := True;
end;

procedure Fic_aff_entete_bool(var f: Fichier; k: Longint; v: Boolean; ligne: Longint);
begin
  Fic_aff_entete_ent(f, k, Ord(v), ligne);
end;

procedure Fic_aff_entete_car(var f: Fichier; k: Longint; v: Char; ligne: Longint);
begin
  k := Fic_caracteristique(f, k, False, ligne);
  f.car[k] := v;
  f.present[k] := True;
end;

procedure Fic_aff_entete_ch(var f: Fichier; k: Longint; const v: AnsiString; ligne: Longint);
begin
  k := Fic_caracteristique(f, k, False, ligne);
  f.chaine[k] := v;
  f.present[k] := True;
end;
{$POP}

)";

}  // namespace

// The record text is a fragment of a type part, indented and without the type keyword, so the
// emitter can place it among other declarations.
std::string pascal_file_type() {
  // Header slots are arrays indexed 1..20 by characteristic number, and `present` tells which
  // slots hold a value. `types` has one letter per characteristic, and the header's length in
  // elements is the sum over these letters: 2 for E or B, 1 for C, 255 for S, so 'EBC' gives 5.
  return std::string(kType);
}

// In the returned routines, block n starts at element taille_entete + taille_bloc * (n - 1): with
// header 'EBC' (5 elements) and blocks of 10, block 3 starts at element 25, byte 100. Direct reads
// accept n from 1 to the count of whole blocks, and direct writes accept up to one past it, so a
// block can be appended; Fic_alloc_bloc returns that count plus one. Reopening an open record in
// read mode keeps its header slots and moves to the first block instead of reading the header
// again.
std::string pascal_file_runtime(tesmir::Language language) {
  // Every routine sits between {$PUSH}{$I-} and {$POP}, so I/O errors are read from IOResult
  // instead of halting, and the program's own checking setting comes back after them. Only reads
  // report a short transfer (the @E18@ mark in Fic_lire); Fic_ecrire and the closes read IOResult
  // just to clear it, and a write advances the position regardless. Marks such as @E17@ stand as
  // the first argument of Erreur_execution. The callback given to with_file_errors turns an error
  // number into a Pascal string literal of that run-time error's text in `language`, which is
  // captured by value.
  return with_file_errors(kRuntime, [language](int number) {
    // An integer takes two elements, high byte then low byte, and is read back as 256 * first +
    // second, minus 65536 above 32768; so -1 is written as 255, 255 and read as 65535 - 65536 =
    // -1. A character takes one element holding its code. A string takes 255 elements, padded with
    // spaces on writing and cut on reading before the first #$C2#$B5 pair, if there is one.
    return pascal_string_literal(run_error_text(number, language));
  });
}

}  // namespace ormel::translate
