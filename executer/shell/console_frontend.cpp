#include "executer/shell/console_frontend.h"

#include "common/ui/message_text.h"

namespace ormel {

namespace {
volatile std::sig_atomic_t g_stop = 0;
extern "C" void on_stop_signal(int) {
  g_stop = 1;
}

void put_line(std::FILE* f, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), f);
  std::fputc('\n', f);
}
}  // namespace

ConsoleFrontend::ConsoleFrontend(std::FILE* in, std::FILE* out, std::FILE* err)
    : in_(in), out_(out), err_(err) {}

void ConsoleFrontend::install_signal_handlers() {
  std::signal(SIGINT, on_stop_signal);
  std::signal(SIGTERM, on_stop_signal);
}

void ConsoleFrontend::add_screen_line(std::string_view line) {
  put_line(out_, line);
}

void ConsoleFrontend::show_listing(std::span<const std::string> lines) {
  for (const std::string& line : lines) put_line(out_, line);
  std::fflush(out_);
}

tesmir::Answer ConsoleFrontend::message(std::string_view text, tesmir::MessageKind, int button_bits,
                                        int) {
  std::fflush(out_);
  for (std::string_view line : tesmir::split_message(text).lines())
    if (!line.empty()) put_line(err_, line);
  std::fflush(err_);
  using namespace tesmir::buttons;
  if (button_bits & kOk) return tesmir::Answer::Ok;
  if (button_bits & kYes) return tesmir::Answer::Yes;
  if (button_bits & kNo) return tesmir::Answer::No;
  return tesmir::Answer::Cancel;
}

std::optional<std::string> ConsoleFrontend::read_entry(std::string_view prompt) {
  std::fflush(out_);
  put_line(err_, prompt);
  std::fflush(err_);
  std::string entry;
  int ch;
  while ((ch = std::fgetc(in_)) != EOF && ch != '\n') entry += static_cast<char>(ch);
  if (!entry.empty() && entry.back() == '\r') entry.pop_back();
  return entry;
}

bool ConsoleFrontend::stop_requested() {
  return g_stop != 0;
}

}  // namespace ormel
