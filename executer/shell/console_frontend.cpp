#include "executer/shell/console_frontend.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/io_error.h"
#include "common/ui/message_text.h"
#include "executer/shell/stop_signals.h"

namespace ormel {

namespace {

// How long a wait lasts before the stop request is looked at again (a signal also ends it).
constexpr int kWaitMs = 100;
// Screen lines are written in blocks of about this size.
constexpr std::size_t kOutputBlock = 64 * 1024;
// Bytes written at once after poll said there is room, so that the write does not block.
constexpr std::size_t kWriteChunk = 4096;
constexpr std::size_t kReadChunk = 64 * 1024;

// Waits until fd is ready for `events`; false when a stop is requested and fd is not ready
// at once (a terminal or a file still gets what can be written without waiting).
bool wait_ready(int fd, short events) {
  for (;;) {
    const bool stopping = stop_signal_received();
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, stopping ? 0 : kWaitMs);
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return true;  // let the read or write report it
    if (stopping) return false;
  }
}

}  // namespace

ConsoleFrontend::ConsoleFrontend(int in, int out, int err) : in_(in), out_(out), err_(err) {}

bool ConsoleFrontend::write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    if (!wait_ready(fd, POLLOUT)) return false;
    const ssize_t n = ::write(fd, data.data(), std::min(data.size(), kWriteChunk));
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      if (fd != out_) return false;  // messages are best effort
      out_broken_ = true;
      throw tesmir::IoError(std::string("cannot write standard output: ") + std::strerror(errno));
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void ConsoleFrontend::flush() {
  if (out_buffer_.empty() || out_broken_) return;
  std::string pending;
  pending.swap(out_buffer_);
  // After a stop request nothing waits for a reader: what cannot be written now is dropped.
  write_all(out_, pending);
}

void ConsoleFrontend::add_screen_line(std::string_view line) {
  if (out_broken_) return;
  out_buffer_.append(line);
  out_buffer_.push_back('\n');
  if (out_buffer_.size() >= kOutputBlock) flush();
}

void ConsoleFrontend::show_listing(std::span<const std::string> lines) {
  for (const std::string& line : lines) add_screen_line(line);
  flush();
}

void ConsoleFrontend::put_error_line(std::string_view line) {
  std::string text(line);
  text.push_back('\n');
  write_all(err_, text);
}

tesmir::Answer ConsoleFrontend::message(std::string_view text, tesmir::MessageKind, int button_bits,
                                        int) {
  flush();
  for (std::string_view line : tesmir::split_message(text).lines())
    if (!line.empty()) put_error_line(line);
  using namespace tesmir::buttons;
  if (button_bits & kOk) return tesmir::Answer::Ok;
  if (button_bits & kYes) return tesmir::Answer::Yes;
  if (button_bits & kNo) return tesmir::Answer::No;
  return tesmir::Answer::Cancel;
}

std::optional<std::string> ConsoleFrontend::read_entry(std::string_view prompt) {
  return read_bounded_entry(prompt, std::string::npos - 1);
}

// One line of standard input, CR LF or LF removed; at the end of input the rest, or the empty
// text. nullopt when a stop is requested while waiting.
std::optional<std::string> ConsoleFrontend::read_bounded_entry(std::string_view prompt,
                                                               std::size_t max_bytes) {
  flush();
  put_error_line(prompt);
  std::string entry;
  for (;;) {
    const std::size_t end = in_buffer_.find('\n');
    const std::size_t take = end == std::string::npos ? in_buffer_.size() : end;
    const std::size_t room = max_bytes + 1 - entry.size();
    if (take >= room) {
      // Longer than allowed: the first max_bytes + 1 bytes are enough to refuse it.
      entry.append(in_buffer_, 0, room);
      in_buffer_.erase(0, room);
      return entry;
    }
    entry.append(in_buffer_, 0, take);
    if (end != std::string::npos) {
      in_buffer_.erase(0, end + 1);
      break;
    }
    in_buffer_.clear();
    if (in_ended_) break;
    if (!wait_ready(in_, POLLIN)) return std::nullopt;
    char chunk[kReadChunk];
    const ssize_t n = ::read(in_, chunk, sizeof chunk);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) {
      in_ended_ = true;
      continue;
    }
    in_buffer_.assign(chunk, static_cast<std::size_t>(n));
  }
  if (!entry.empty() && entry.back() == '\r') entry.pop_back();
  return entry;
}

bool ConsoleFrontend::stop_requested() {
  return stop_signal_received();
}

}  // namespace ormel
