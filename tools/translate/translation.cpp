/*
 * Runs the shared tree builder on the accepted source and hands the tree to the C or the Pascal
 * emitter. An Untranslatable thrown by either the builder or the emitter is returned as the second
 * alternative; any other exception passes to the caller.
 */
#include "tools/translate/translation.h"

#include "tools/translate/c_emitter.h"
#include "tools/translate/pascal_emitter.h"
#include "tools/translate/tree_builder.h"

namespace ormel::translate {

std::variant<std::string, Untranslatable> translate_to_c(std::string_view source,
                                                         const Program& program,
                                                         const std::string& work_dir,
                                                         tesmir::Language language) {
  try {
    return emit_c(build_tree(source, program, work_dir), language);
  } catch (const Untranslatable& u) {
    return u;
  }
}

std::variant<std::string, Untranslatable> translate_to_pascal(std::string_view source,
                                                              const Program& program,
                                                              const std::string& work_dir,
                                                              tesmir::Language language) {
  // build_tree turns a scanner CompileError into Untranslatable{0, "?"}, so that case also ends
  // here.
  try {
    return emit_pascal(build_tree(source, program, work_dir), language);
  } catch (const Untranslatable& u) {
    return u;
  }
}

}  // namespace ormel::translate
