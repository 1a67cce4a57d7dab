#pragma once
// The only way the executer's compiler reporter and run reach the user: the Qt windows or the
// console. Texts are UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tesmir {

// Kind of a message window: selects its caption and picture.
enum class MessageKind { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };

// Button bits of a message window, and the answers.
namespace buttons {
inline constexpr int kYes = 1;
inline constexpr int kNo = 2;
inline constexpr int kOk = 4;
inline constexpr int kCancel = 8;
}  // namespace buttons
enum class Answer { No = 0, Yes = 1, Ok = 2, Cancel = 3 };

// Picture variants of an error message.
inline constexpr int kPicturePlainError = 2;
inline constexpr int kPictureOrangeError = 3;
inline constexpr int kPictureRedError = 5;

// Colours are Windows TColor integers (0x00BBGGRR).
inline constexpr std::uint32_t kColourGreen = 0x008000;
inline constexpr std::uint32_t kColourDarkRed = 64;

class Frontend {
 public:
  virtual ~Frontend() = default;

  // Execution screen.
  virtual void set_caption(std::string_view caption) = 0;
  virtual void set_background(std::uint32_t tcolor) = 0;
  virtual void clear_screen() = 0;
  virtual void add_screen_line(std::string_view line) = 0;
  // Replaces the text area by these lines and selects the last one (compilation listing).
  virtual void show_listing(std::span<const std::string> lines) = 0;

  // Message window; returns the answer.
  virtual Answer message(std::string_view text, MessageKind kind, int button_bits,
                         int picture_variant) = 0;

  // Data input window: the prompt goes to its label. nullopt when the window was closed
  // without an entry (a rejected datum).
  virtual std::optional<std::string> read_entry(std::string_view prompt) = 0;
  // The same, reading at most max_bytes + 1 bytes of the entry: a longer entry comes back cut
  // there, and the run refuses it (memory exhausted) without ever holding it whole.
  virtual std::optional<std::string> read_bounded_entry(std::string_view prompt,
                                                        std::size_t max_bytes) {
    (void)max_bytes;
    return read_entry(prompt);
  }

  // Writes out what is still buffered for the screen; throws tesmir::IoError when it cannot.
  virtual void flush() {}

  // Called by long work at least every 100 ms: lets windows repaint; true once the user asked
  // to stop the run (execution screen closed, SIGINT, SIGTERM).
  virtual bool stop_requested() = 0;
};

}  // namespace tesmir
