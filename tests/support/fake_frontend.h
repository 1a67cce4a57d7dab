#pragma once
// A Frontend for tests that run algorithms without windows: it records the screen lines and
// messages (answering OK), gives the queued entries, and stops the run when asked to.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/frontend.h"

namespace ormel::testing_support {

class FakeFrontend : public tesmir::Frontend {
 public:
  std::vector<std::string> messages, screen;
  std::deque<std::string> entries;
  std::optional<std::string> out_of_entries;  // given once the queue is empty (nullopt: refused)
  int stop_after = -1;                        // stop_requested() answers true from this call on
  int stop_calls = 0;

  void set_caption(std::string_view) override {}
  void set_background(std::uint32_t) override {}
  void clear_screen() override {}
  void add_screen_line(std::string_view line) override { screen.emplace_back(line); }
  void show_listing(std::span<const std::string>) override {}
  tesmir::Answer message(std::string_view text, tesmir::MessageKind, int, int) override {
    messages.emplace_back(text);
    return tesmir::Answer::Ok;
  }
  std::optional<std::string> read_entry(std::string_view) override {
    if (entries.empty()) return out_of_entries;
    std::string e = entries.front();
    entries.pop_front();
    return e;
  }
  bool stop_requested() override { return stop_after >= 0 && ++stop_calls > stop_after; }
};

}  // namespace ormel::testing_support
