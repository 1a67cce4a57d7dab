/*
 * Maps the editor's interface language onto the shared Language enum and onto the two-letter code
 * given to started programs; French is reached through the fall-through after each switch, so any
 * other value also yields French.
 */
#include "editor/shell/interface_language.h"

namespace tesmir::editor {

Language to_common_language(InterfaceLanguage language) {
  switch (language) {
    case InterfaceLanguage::English: return Language::English;
    case InterfaceLanguage::Arabic: return Language::Arabic;
    case InterfaceLanguage::French: break;
  }
  return Language::French;
}

std::string_view language_code(InterfaceLanguage language) {
  switch (language) {
    case InterfaceLanguage::English: return "An";
    case InterfaceLanguage::Arabic: return "Ar";
    case InterfaceLanguage::French: break;
  }
  return "Fr";
}

}  // namespace tesmir::editor
