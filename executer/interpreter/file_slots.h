#pragma once
// The operating-system side of the file machine: a data file read and written element by
// element, and the five slots that hold the files an algorithm has open.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "executer/interpreter/file_format.h"

namespace ormel::files {

inline constexpr int kMaxOpenFiles = 5;

enum class OpenMode : std::uint8_t {
  New,       // "N": created anew, or emptied
  Existing,  // "A": must exist
};

// One open data file with a current position, both counted in elements. Reading and writing
// failures of the system throw tesmir::IoError naming the path.
class ElementFile {
 public:
  // nullopt when the system cannot open the file (missing in mode Existing, a directory, no
  // permission, ...). Both modes open for reading and writing.
  static std::optional<ElementFile> open(std::string path, OpenMode mode);

  ElementFile(ElementFile&& other) noexcept;
  ElementFile& operator=(ElementFile&& other) noexcept;
  ElementFile(const ElementFile&) = delete;
  ElementFile& operator=(const ElementFile&) = delete;
  ~ElementFile();

  const std::string& path() const { return path_; }

  // Whole elements in the file; bytes after the last whole element do not count.
  std::int64_t size() const;
  std::int64_t position() const { return position_; }
  void seek(std::int64_t element) { position_ = element < 0 ? 0 : element; }
  void seek_end() { position_ = size(); }
  bool at_end() const { return position_ >= size(); }

  // Up to `count` elements from the position, fewer when the file ends first; the position
  // moves past what was read.
  std::vector<Element> read(std::int64_t count);
  // Writes at the position and moves past what was written.
  void write(std::span<const Element> elements);

 private:
  ElementFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  void close() noexcept;

  std::string path_;
  int fd_ = -1;
  std::int64_t position_ = 0;
};

// The full name of a data file: a name without "/" is taken in `current_dir` (kept as it stands
// when `current_dir` is "").
std::string data_file_path(std::string_view name, std::string_view current_dir);

// Slots 1 to 5; each, while in use, is bound to a file name and may hold an open handle.
class FileSlots {
 public:
  // Takes the lowest free slot and binds it to `path`; 0 when all five are in use.
  int take(std::string path);
  // (Re)opens the handle of slot `slot` on its bound name; false when the system refuses.
  bool open(int slot, OpenMode mode);
  // The open handle of a slot in use, or nullptr.
  ElementFile* handle(int slot);
  // Closes the handle and frees the slot.
  void release(int slot);
  // Closes every handle and frees every slot, writing nothing (end of the run).
  void close_all();

  int in_use() const;

 private:
  struct Slot {
    bool in_use = false;
    std::string path;
    std::optional<ElementFile> file;
  };
  Slot* slot_at(int slot);

  std::array<Slot, kMaxOpenFiles> slots_;
};

}  // namespace ormel::files
