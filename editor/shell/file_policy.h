#pragma once
// Where the file commands of the Latin and the Arabic editing windows differ: one row of
// behaviour per window and the texts of each interface language.

#include <string_view>

#include "editor/shell/algorithm_text.h"
#include "editor/shell/interface_language.h"

namespace tesmir::editor {

enum class PrintRoute { Pages, ArabicPrintWindow };

struct FilePolicy {
  bool arabic_texts = false;  // else the texts follow the interface language
  LegacyCodePage legacy = LegacyCodePage::Windows1252;
  // Save of an untitled text and Save as ask the window's own replace question; otherwise the
  // save dialog confirms replacing a file.
  bool own_replace_question = true;
  bool records_last_file = true;   // Open, Save and Save as write the last-file record
  bool save_as_shows_name = true;  // Save as sets the file name bar
  // A Yes to "save?" before New, Open or Close names an untitled text after the file chosen.
  bool saved_untitled_takes_name = false;
  PrintRoute print = PrintRoute::Pages;
};

inline constexpr FilePolicy kLatinFilePolicy{};
inline constexpr FilePolicy kArabicFilePolicy{.arabic_texts = true,
                                              .legacy = LegacyCodePage::Windows1256,
                                              .own_replace_question = false,
                                              .records_last_file = false,
                                              .save_as_shows_name = false,
                                              .saved_untitled_takes_name = true,
                                              .print = PrintRoute::ArabicPrintWindow};

// Messages are built as `before + "...\" + name + after`.
struct FileTexts {
  std::string_view examples;           // folder the dialogs open in
  std::string_view ask_save;           // before Open and Close, and when closing
  std::string_view ask_save_new;       // before New
  std::string_view ask_save_untitled;  // closing an untitled text
  std::string_view replace_before;
  std::string_view replace_after;
  std::string_view missing_before;
  std::string_view missing_after;
  std::string_view not_possible;
  std::string_view no_last_file;
  std::string_view save_as_txt;
  std::string_view read_as_legacy;
  std::string_view cannot_read;
  std::string_view cannot_write;
  std::string_view cannot_print;
  std::string_view not_a_file;
};

const FileTexts& file_texts(const FilePolicy& policy, InterfaceLanguage language);

}  // namespace tesmir::editor
