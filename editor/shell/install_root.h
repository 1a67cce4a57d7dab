#pragma once
// Where the editor finds its installation root. Chemin.txt holds the root's absolute path; it
// is looked for in the current folder, then beside the program (which then becomes the current
// folder). A tree copied elsewhere still works: when the root named there does not hold this
// very program, the parent of the program's folder is the root and Chemin.txt is rewritten.

#include <filesystem>
#include <string>
#include <variant>

namespace tesmir::editor {

struct InstallRootFound {
  std::string root;                      // ends with "/"
  std::filesystem::path chemin;          // the Chemin.txt read
  bool moved_to_program_folder = false;  // the current folder must become the program's folder
  bool rewritten = false;                // Chemin.txt now names the copied tree
};

struct InstallRootMissing {
  std::filesystem::path current_folder;
  std::filesystem::path program_folder;
};

using InstallRootResult = std::variant<InstallRootFound, InstallRootMissing>;

// program: the running program's own path.
InstallRootResult find_install_root(const std::filesystem::path& current_folder,
                                    const std::filesystem::path& program);

// The root written in Chemin.txt's first line: CR, LF and blanks around it and one final "/"
// dropped.
std::string root_from_chemin(std::string_view first_line);

}  // namespace tesmir::editor
