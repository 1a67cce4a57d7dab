/*
 * Wraps a POSIX descriptor as a file of 4-byte elements with its own element position, using pread
 * and pwrite at position × 4 so no shared file offset is involved. FileSlots keeps a fixed array
 * of slots, numbered from 1, each holding a path and an optional open ElementFile. take reserves a
 * free slot for a path, open opens or reopens its file, handle lends the file to callers, and
 * release and close_all empty slots, closing descriptors through ElementFile's destructor. A
 * failed open returns nothing; failures while sizing, reading or writing throw IoError with the
 * system's error text.
 */
#include "executer/interpreter/file_slots.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "common/io_error.h"

namespace ormel::files {

namespace {

// Elements are 32-bit, so each takes 4 bytes.
constexpr std::int64_t kElementBytes = 4;

// errno must still hold the failing call's code, so this is called right after that call.
[[noreturn]] void fail(const std::string& what, const std::string& path) {
  throw tesmir::IoError(what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

std::optional<ElementFile> ElementFile::open(std::string path, OpenMode mode) {
  // New creates or truncates the file, Existing needs it to exist; both open it for reading and
  // writing, and the mode 0644 applies only on creation.
  const int flags = O_RDWR | O_CLOEXEC | (mode == OpenMode::New ? O_CREAT | O_TRUNC : 0);
  const int fd = ::open(path.c_str(), flags, 0644);
  // Any open failure, a missing file included, gives nullopt, which FileSlots::open reports as
  // false.
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // A directory may open read-only on some systems; it is no data file either way.
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  return ElementFile(std::move(path), fd);
}

// The moved-from file gets descriptor -1, so its destructor closes nothing.
ElementFile::ElementFile(ElementFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      position_(other.position_) {}

ElementFile& ElementFile::operator=(ElementFile&& other) noexcept {
  if (this != &other) {
    // The descriptor held so far is closed before the other's is taken.
    close();
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
    position_ = other.position_;
  }
  return *this;
}

ElementFile::~ElementFile() {
  close();
}

void ElementFile::close() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::int64_t ElementFile::size() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) fail("Cannot read the size of", path_);
  // The size counts whole elements: a 10-byte file has 2 elements, its last 2 bytes are not
  // counted.
  return static_cast<std::int64_t>(info.st_size) / kElementBytes;
}

std::vector<Element> ElementFile::read(std::int64_t count) {
  // The count is clamped to the elements between the position and the end, so a read at or past
  // the end returns fewer elements or none.
  const std::int64_t available = std::max<std::int64_t>(0, size() - position_);
  const std::int64_t n = std::clamp<std::int64_t>(count, 0, available);
  std::string bytes(static_cast<std::size_t>(n * kElementBytes), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                static_cast<off_t>(position_ * kElementBytes + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      fail("Cannot read", path_);
    }
    if (got == 0) break;  // shortened meanwhile through another handle
    done += static_cast<std::size_t>(got);
  }
  // A read cut short mid-element drops the partial element; the position advances only by whole
  // elements.
  bytes.resize(done - done % kElementBytes);
  std::vector<Element> elements = from_bytes(bytes);
  position_ += static_cast<std::int64_t>(elements.size());
  return elements;
}

// Writes at the element position; by POSIX, writing past the end extends the file and fills the
// gap with zero bytes.
void ElementFile::write(std::span<const Element> elements) {
  const std::string bytes = to_bytes(elements);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(position_ * kElementBytes + done));
    if (put < 0) {
      if (errno == EINTR) continue;
      fail("Cannot write", path_);
    }
    done += static_cast<std::size_t>(put);
  }
  position_ += static_cast<std::int64_t>(elements.size());
}

std::string data_file_path(std::string_view name, std::string_view current_dir) {
  // A name with "/" is used as it stands; "data" with directory "/home/x" gives "/home/x/data".
  if (name.find('/') != std::string_view::npos || current_dir.empty()) return std::string(name);
  std::string path(current_dir);
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

FileSlots::Slot* FileSlots::slot_at(int slot) {
  // Valid numbers run from 1 to kMaxOpenFiles; a slot not in use also gives null.
  if (slot < 1 || slot > kMaxOpenFiles) return nullptr;
  Slot& s = slots_[static_cast<std::size_t>(slot - 1)];
  return s.in_use ? &s : nullptr;
}

int FileSlots::take(std::string path) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].in_use) continue;
    // Takes the first free slot; 0 means every slot is in use.
    slots_[i] = Slot{true, std::move(path), std::nullopt};
    return static_cast<int>(i) + 1;
  }
  return 0;
}

bool FileSlots::open(int slot, OpenMode mode) {
  Slot* s = slot_at(slot);
  if (s == nullptr) return false;
  // Resetting first closes the old descriptor, so reopening with New truncates a fresh handle.
  s->file.reset();  // a reopened file starts from a fresh handle
  s->file = ElementFile::open(s->path, mode);
  return s->file.has_value();
}

ElementFile* FileSlots::handle(int slot) {
  Slot* s = slot_at(slot);
  return s != nullptr && s->file ? &*s->file : nullptr;
}

void FileSlots::release(int slot) {
  // An empty Slot destroys the file, closing its descriptor, and marks the slot free.
  if (Slot* s = slot_at(slot)) *s = Slot{};
}

void FileSlots::close_all() {
  // Empties every slot, closing every open descriptor.
  slots_ = {};
}

int FileSlots::in_use() const {
  return static_cast<int>(
      std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.in_use; }));
}

}  // namespace ormel::files
