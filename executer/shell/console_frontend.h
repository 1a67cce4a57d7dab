#pragma once
// The executer without windows: screen lines to standard output, messages to standard error
// (answered with their first button), data entries from standard input.
//
// Every wait on a descriptor gives way to a stop request (SIGINT, SIGTERM, SIGHUP): a run
// waiting for a data line or for room in a full pipe stops like any other. A failing write to
// standard output throws tesmir::IoError (the output-failure path, exit code 1).

#include <string>

#include "common/frontend.h"

namespace ormel {

class ConsoleFrontend : public tesmir::Frontend {
 public:
  ConsoleFrontend(int in = 0, int out = 1, int err = 2);

  void set_caption(std::string_view) override {}
  void set_background(std::uint32_t) override {}
  void clear_screen() override {}
  void add_screen_line(std::string_view line) override;
  void show_listing(std::span<const std::string> lines) override;
  tesmir::Answer message(std::string_view text, tesmir::MessageKind kind, int button_bits,
                         int picture_variant) override;
  std::optional<std::string> read_entry(std::string_view prompt) override;
  std::optional<std::string> read_bounded_entry(std::string_view prompt,
                                                std::size_t max_bytes) override;
  void flush() override;
  bool stop_requested() override;

 private:
  // Writes everything unless a stop arrives while the descriptor has no room; false then.
  bool write_all(int fd, std::string_view data);
  void put_error_line(std::string_view line);

  int in_, out_, err_;
  std::string out_buffer_;   // screen lines not yet written
  std::string in_buffer_;    // bytes read past the current entry
  bool in_ended_ = false;    // end of standard input (or a read failure) seen
  bool out_broken_ = false;  // standard output failed once: nothing more goes there
};

}  // namespace ormel
