/*
 * Tests how the install root is found from a Chemin.txt file. The cases cover parsing the root
 * text, looking in the current folder and then in the program's folder, rewriting the file when
 * the tree lies elsewhere, and reporting a missing file. Each test builds a temporary tree with a
 * program file under Qv_editeur beside an empty elsewhere folder.
 */
#include "editor/shell/install_root.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tesmir::editor {
namespace {

namespace fs = std::filesystem;

class InstallRootTest : public ::testing::Test {
 protected:
  // The folder name joins the run's random seed and the test's name, so tests do not share a tree.
  // Anything left from an earlier run is removed first.
  void SetUp() override {
    base_ = fs::temp_directory_path() /
            ("tesmir_root_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base_);
    fs::create_directories(base_ / "tree" / "Qv_editeur");
    fs::create_directories(base_ / "elsewhere");
    program_ = base_ / "tree" / "Qv_editeur" / "tesmir2_AFE";
    std::ofstream(program_) << "program";
  }
  void TearDown() override { fs::remove_all(base_); }

  static void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path base_;
  fs::path program_;
};

TEST_F(InstallRootTest, RootWrittenInChemin) {
  // Surrounding spaces, CR, LF and a trailing slash are trimmed, but a lone / is kept.
  EXPECT_EQ(root_from_chemin("  /opt/tesmir/ \r\n"), "/opt/tesmir");
  EXPECT_EQ(root_from_chemin("/opt/tesmir"), "/opt/tesmir");
  EXPECT_EQ(root_from_chemin("/"), "/");
}

TEST_F(InstallRootTest, CurrentFolderFirstThenTheProgramsFolder) {
  const std::string tree = (base_ / "tree").string();
  write(base_ / "tree" / "Qv_editeur" / "Chemin.txt", tree + "\r\n");
  // Chemin.txt lies only in the program's folder, so starting from elsewhere reports
  // moved_to_program_folder. The root comes back ending in /, although the file held none.
  auto found = std::get<InstallRootFound>(find_install_root(base_ / "elsewhere", program_));
  EXPECT_EQ(found.root, tree + "/");
  EXPECT_TRUE(found.moved_to_program_folder);
  EXPECT_FALSE(found.rewritten);

  write(base_ / "tree" / "Qv_editeur" / "Chemin.txt", tree + "/\r\n");
  found = std::get<InstallRootFound>(find_install_root(base_ / "tree" / "Qv_editeur", program_));
  EXPECT_EQ(found.root, tree + "/");
  EXPECT_FALSE(found.moved_to_program_folder);
}

TEST_F(InstallRootTest, ACopiedTreeRewritesChemin) {
  const fs::path chemin = base_ / "tree" / "Qv_editeur" / "Chemin.txt";
  write(chemin, "/where/it/was/installed\r\n");
  // Chemin.txt names a path that is not this tree, so the tree holding the program is returned and
  // written back into the file. Canonical forms are compared because the returned root may end in
  // a slash.
  const auto found = std::get<InstallRootFound>(find_install_root(base_ / "elsewhere", program_));
  const std::string tree = fs::canonical(base_ / "tree").string();
  EXPECT_EQ(fs::canonical(found.root).string(), tree);
  EXPECT_TRUE(found.rewritten);
  EXPECT_EQ(fs::canonical(root_from_chemin(read(chemin))).string(), tree);
}

TEST_F(InstallRootTest, MissingCheminIsReported) {
  // With no Chemin.txt found, the result names the folder where the search started.
  const auto result = find_install_root(base_ / "elsewhere", program_);
  ASSERT_TRUE(std::holds_alternative<InstallRootMissing>(result));
  EXPECT_EQ(std::get<InstallRootMissing>(result).current_folder, base_ / "elsewhere");
}

}  // namespace
}  // namespace tesmir::editor
