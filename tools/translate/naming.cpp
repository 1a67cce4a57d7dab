/*
 * Names the C target. It lists the C keywords and library names that user names must avoid.
 * NameScope turns upper-case Ormel names into unique lower-case C names within one scope. User
 * string literals are cut into pieces so that no pattern of the English rewriting lies whole in
 * one piece. The patterns are "__", "Aff_struct", each keyword written capitalised with "_"
 * appended, and the texts of c_texts. They are built once, on the first call to literal_pieces.
 */
#include "tools/translate/naming.h"

#include "executer/compiler/keywords.h"
#include "tools/translate/c_texts.h"

namespace ormel::translate {

namespace {

// All entries are lower case, which is the only form NameScope::add produces, so a user name can
// meet them; NameScope seeds its taken set from this span.
constexpr std::string_view kCReserved[] = {
    // Keywords.
    "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
    "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict",
    "return", "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union",
    "unsigned", "void", "volatile", "while", "asm", "typeof", "main",
    // <stdio.h>
    "printf", "fprintf", "sprintf", "snprintf", "scanf", "fscanf", "sscanf", "puts", "fputs",
    "gets", "fgets", "getc", "fgetc", "putc", "fputc", "getchar", "putchar", "fopen", "freopen",
    "fclose", "fflush", "fread", "fwrite", "fseek", "ftell", "rewind", "remove", "rename",
    "tmpfile", "tmpnam", "feof", "ferror", "clearerr", "perror", "setbuf", "setvbuf", "ungetc",
    "vprintf", "vfprintf", "vsprintf", "vsnprintf", "vscanf", "vfscanf", "vsscanf", "fgetpos",
    "fsetpos", "stdin", "stdout", "stderr", "fpos_t", "size_t",
    // <stdlib.h>
    "malloc", "calloc", "realloc", "free", "exit", "abort", "atexit", "atoi", "atol", "atoll",
    "atof", "strtol", "strtoul", "strtod", "strtof", "strtold", "strtoll", "strtoull", "rand",
    "srand", "abs", "labs", "llabs", "div", "ldiv", "lldiv", "div_t", "ldiv_t", "lldiv_t", "qsort",
    "bsearch", "getenv", "system", "mblen", "mbtowc", "wctomb", "mbstowcs", "wcstombs", "wchar_t",
    // <string.h>
    "strcpy", "strncpy", "strcat", "strncat", "strcmp", "strncmp", "strlen", "strchr", "strrchr",
    "strstr", "strtok", "memcpy", "memmove", "memcmp", "memset", "memchr", "strerror", "strspn",
    "strcspn", "strpbrk", "strcoll", "strxfrm",
    // <time.h>
    "time", "clock", "difftime", "mktime", "asctime", "ctime", "gmtime", "localtime", "strftime",
    "time_t", "clock_t", "tm",
    // Names of the host that some compilers predefine, and functions of its C library.
    "unix", "linux", "errno", "assert", "read", "write", "open", "close", "link", "unlink", "kill",
    "signal", "sleep", "fork", "wait", "pipe", "dup", "select", "send", "recv", "connect", "accept",
    "bind", "listen", "socket", "index", "rindex", "random", "srandom", "stat", "access", "chdir",
    "getpid", "alarm", "pause", "environ", "optarg", "optind"};

// substr stops at the end of text, so a pattern that would run past the end does not match.
bool is_pattern_at(std::string_view text, size_t i, std::string_view pattern) {
  return text.substr(i, pattern.size()) == pattern;
}

// Keeps a keyword's first byte, lowers A to Z after it and appends "_", so a keyword written FOO
// gives "Foo_".
std::vector<std::string> make_patterns() {
  std::vector<std::string> patterns{"__", "Aff_struct"};
  for (const Keyword& k : keyword_table()) {
    std::string word(k.word);
    for (size_t i = 1; i < word.size(); ++i)
      if (word[i] >= 'A' && word[i] <= 'Z') word[i] = static_cast<char>(word[i] - 'A' + 'a');
    patterns.push_back(word + "_");
  }
  for (std::string_view t : c_texts::rewritten_texts()) patterns.emplace_back(t);
  return patterns;
}

}  // namespace

std::span<const std::string_view> c_reserved_names() {
  return kCReserved;
}

NameScope::NameScope(std::span<const std::string_view> reserved) {
  for (std::string_view r : reserved) taken_.emplace(r);
}

NameScope::NameScope(std::span<const std::string> reserved)
    : taken_(reserved.begin(), reserved.end()) {}

// Lowers only A to Z and puts an 'x' between two underscores, so "A__B" becomes "a_x_b" and no
// "__" is produced. On a clash a suffix is added: a second "INT" becomes "int_v", then "int_v2". A
// later user name "INT_V" then becomes "int_v_v".
std::string NameScope::add(std::string_view ormel_name) {
  std::string base;
  for (char c : ormel_name) {
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == '_' && !base.empty() && base.back() == '_') base += 'x';
    base += lower;
  }
  std::string name = base;
  for (int n = 1; taken_.count(name) != 0; ++n)
    name = base + (base.back() == '_' ? "v" : "_v") + (n == 1 ? "" : std::to_string(n));
  taken_.insert(name);
  return name;
}

std::vector<std::string> literal_pieces(std::string_view text) {
  // Built once on the first call; a static local's initialisation is thread-safe in C++11 and
  // later.
  static const std::vector<std::string> patterns = make_patterns();
  return split_at_patterns(text, patterns);
}

std::vector<std::string> split_at_patterns(std::string_view text,
                                           std::span<const std::string> patterns) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // At each byte, the first pattern that starts there cuts the text after that byte. For "a__b"
  // and "__", the pieces are "a_" and "_b". Empty text yields one empty piece.
  for (size_t i = 0; i < text.size(); ++i) {
    for (const std::string& p : patterns) {
      if (!is_pattern_at(text, i, p)) continue;
      // Cut after the pattern's first byte: no piece holds it whole.
      pieces.emplace_back(text.substr(start, i + 1 - start));
      start = i + 1;
      break;
    }
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

}  // namespace ormel::translate
