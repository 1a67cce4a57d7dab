/*
 * Looks for Chemin.txt first in the current folder and then in the program's folder, and reads the
 * root from its first line. When the program sits in a Qv_editeur folder, it checks that the root
 * named there holds this very program. If it does not, the parent of the program's folder becomes
 * the root and Chemin.txt is rewritten to name it. A missing Chemin.txt is reported with both
 * folders searched; a found root always leaves with a trailing "/".
 */
#include "editor/shell/install_root.h"

#include <fstream>
#include <system_error>

namespace tesmir::editor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCheminName = "Chemin.txt";
constexpr const char* kEditorFolder = "Qv_editeur";
constexpr const char* kEditorProgram = "tesmir2_AFE";

// Any filesystem error, such as either path not existing, counts as "not the same file", so a root
// naming a vanished tree leads to the rewrite.
bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code error;
  const bool same = fs::equivalent(a, b, error);
  return !error && same;
}

std::string first_line_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  std::getline(in, line);
  return line;
}

bool write_whole(const fs::path& file, const std::string& content) {
  const fs::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) return false;
  }
  std::error_code error;
  fs::rename(temporary, file, error);
  if (error) fs::remove(temporary, error);
  return !error;
}

}  // namespace

// Example: "  /opt/tesmir/\r" gives "/opt/tesmir"; a lone "/" is kept because of the size check; a
// blank line gives an empty root.
std::string root_from_chemin(std::string_view first_line) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t start = first_line.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  const std::size_t end = first_line.find_last_not_of(kBlanks);
  std::string root(first_line.substr(start, end - start + 1));
  if (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

InstallRootResult find_install_root(const fs::path& current_folder, const fs::path& program) {
  const fs::path program_folder = program.parent_path();
  InstallRootFound found;
  if (fs::is_regular_file(current_folder / kCheminName)) {
    found.chemin = current_folder / kCheminName;
  } else if (fs::is_regular_file(program_folder / kCheminName)) {
    found.chemin = program_folder / kCheminName;
    found.moved_to_program_folder = true;
  } else {
    return InstallRootMissing{current_folder, program_folder};
  }
  std::string root = root_from_chemin(first_line_of(found.chemin));

  // Only an installed program (in a Qv_editeur folder) can tell where its tree is.
  if (program_folder.filename() == kEditorFolder &&
      !same_file(fs::path(root) / kEditorFolder / kEditorProgram, program)) {
    // Example: program /home/u/copy/Qv_editeur/tesmir2_AFE gives the root /home/u/copy, written
    // back followed by CR LF.
    root = program_folder.parent_path().string();
    found.rewritten = write_whole(found.chemin, root + "\r\n");
  }
  // An empty root becomes "/", and "/opt/tesmir" becomes "/opt/tesmir/".
  found.root = root.empty() || root.back() != '/' ? root + "/" : root;
  return found;
}

}  // namespace tesmir::editor
