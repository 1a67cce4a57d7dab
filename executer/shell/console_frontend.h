#pragma once
// The executer without windows: screen lines to standard output, messages to standard error
// (answered with their first button), data entries from standard input.

#include <csignal>
#include <cstdio>

#include "common/frontend.h"

namespace ormel {

class ConsoleFrontend : public tesmir::Frontend {
 public:
  ConsoleFrontend(std::FILE* in = stdin, std::FILE* out = stdout, std::FILE* err = stderr);

  void set_caption(std::string_view) override {}
  void set_background(std::uint32_t) override {}
  void clear_screen() override {}
  void add_screen_line(std::string_view line) override;
  void show_listing(std::span<const std::string> lines) override;
  tesmir::Answer message(std::string_view text, tesmir::MessageKind kind, int button_bits,
                         int picture_variant) override;
  std::optional<std::string> read_entry(std::string_view prompt) override;
  bool stop_requested() override;

  // SIGINT and SIGTERM only set a flag that stop_requested() reads.
  static void install_signal_handlers();

 private:
  std::FILE* in_;
  std::FILE* out_;
  std::FILE* err_;
};

}  // namespace ormel
