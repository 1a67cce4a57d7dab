#pragma once
// The file machine: files of blocks with an optional header of characteristics, opened in one
// of the run's five file slots, read and written sequentially or by block number.
//
// Its operations ("Df", "Ouvrir", "Fermer", "LIRESEQ", "LIREDIR", "ECRIRESEQ", "ECRIREDIR",
// "RAJOUTER", "ENTETE", "AFF_ENTETE", "Alloc_bloc", "Finfich") enter the machine table through
// register_file_ops() (machine_table.h). The on-disk format is in file_format.h, the system
// files and slots in file_slots.h.
//
// At every end of a run the run closes the system files with Run::file_slots().close_all()
// (the slots also close them when the run is destroyed): what was written stays, and the
// headers of files still open are not written back; only "Fermer" writes a header.

#include <string>

namespace ormel {

// The directory a data file name without "/" is taken in: the current directory, or "" when
// it cannot be known (the name is then used as it stands).
std::string data_file_directory();

}  // namespace ormel
