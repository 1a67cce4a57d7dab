/*
 * Writes a module's tables as CR LF text and reads such text back into tables. format_dump emits
 * the data-zone length, then counted sections for objects, the pool line, quadruples (two lines
 * each), identifiers (two lines each) and lists; parse_dump reads them in the same order through
 * LineReader, which throws DumpFormatError when lines run out. Each count is checked against its
 * table limit before any entry is read.
 */
#include "executer/compiler/dump.h"

#include <charconv>
#include <cstdio>

#include "common/text_file.h"

namespace ormel {

namespace {

// The low single quotation mark U+201A stands between "Donn" and "es".
constexpr std::string_view kZoneTitle =
    "  Longueur Zone De Donn\xE2\x80\x9A"
    "es ";

// Right-justifies in width columns and never truncates: padded(7, 4) is "   7", padded(12345, 4)
// is "12345".
std::string padded(std::int64_t value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*lld", width, static_cast<long long>(value));
  return buffer;
}

// Any flag other than 1 writes F, and parsing reads F back as 0, so only 0 and 1 survive a round
// trip.
char flag_letter(std::uint8_t flag) {
  return flag == 1 ? 'V' : 'F';
}

[[noreturn]] void malformed(const std::string& what) {
  throw DumpFormatError{what};
}

// Leading integer of a line (blanks skipped), as a count line "12  Pteurquad" holds it.
std::int32_t leading_int(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  std::int32_t value = 0;
  // from_chars accepts a leading minus and stops at the first non-digit, so "12  Pteurquad" gives
  // 12; no digit at all throws.
  const auto [end, ec] = std::from_chars(line.data() + i, line.data() + line.size(), value);
  if (ec != std::errc() || end == line.data() + i)
    malformed("number expected: " + std::string(line));
  return value;
}

class LineReader {
 public:
  explicit LineReader(std::string_view text) : lines_(tesmir::split_lines(text)) {}
  const std::string& next() {
    if (at_ >= lines_.size()) malformed("dump ends too early");
    return lines_[at_++];
  }

 private:
  std::vector<std::string> lines_;
  size_t at_ = 0;
};

// A negative count or one above limit throws before any entry is read.
std::int32_t checked_count(std::string_view line, int limit) {
  const std::int32_t n = leading_int(line);
  if (n < 0 || n > limit) malformed("count out of range: " + std::string(line));
  return n;
}

// "o1 V        o2 V        o3 F line": integers each followed by a blank and a flag letter.
Quad parse_operands(std::string_view line, std::string_view op) {
  Quad q;
  q.set_spelling(op);
  std::int32_t values[3];
  std::uint8_t flags[3];
  // Each value is read from the text before the next V or F: for "3 V         0 F        12 V
  // 14" the values are 3, 0, 12, the flags 1, 0, 1, and the remaining "   14" is the line.
  for (int k = 0; k < 3; ++k) {
    const size_t letter = line.find_first_of("VF");
    if (letter == std::string_view::npos) malformed("flag expected: " + std::string(line));
    values[k] = leading_int(line.substr(0, letter));
    flags[k] = line[letter] == 'V' ? 1 : 0;
    line.remove_prefix(letter + 1);
  }
  q.o1 = values[0];
  q.o2 = values[1];
  q.o3 = values[2];
  q.f1 = flags[0];
  q.f2 = flags[1];
  q.f3 = flags[2];
  q.line = leading_int(line);
  return q;
}

// Kind, then type start (width 2, 3 digits when over 99), type length (3) and address.
ObjectEntry parse_object(std::string_view line) {
  if (line.size() < 10) malformed("object line too short: " + std::string(line));
  ObjectEntry e;
  e.kind = line[0];
  const std::string_view rest = line.substr(1);
  // Width 3 only when the rest has 10 or more characters and positions 0 and 2 are not blank:
  // start 123, length 12, address 3 gives "123 12   3"; start 5 gives " 5 12   3", 9 characters,
  // width 2.
  const size_t start_width = rest.size() >= 10 && rest[0] != ' ' && rest[2] != ' ' ? 3 : 2;
  e.type_start = leading_int(rest.substr(0, start_width));
  e.type_length = leading_int(rest.substr(start_width, 3));
  e.address = leading_int(rest.substr(start_width + 3));
  return e;
}

ParamList parse_list(std::string_view line) {
  ParamList nodes;
  for (;;) {
    // The trailing blank that format_dump writes is skipped; a line with no flag letter gives an
    // empty list.
    const size_t letter = line.find_first_of("VF");
    if (letter == std::string_view::npos) break;
    nodes.push_back(ParamNode{leading_int(line.substr(0, letter)),
                              static_cast<std::uint8_t>(line[letter] == 'V' ? 1 : 0)});
    line.remove_prefix(letter + 1);
  }
  return nodes;
}

}  // namespace

std::string dump_path(const std::string& output_dir, int module) {
  return output_dir + "$$$" + std::to_string(module) + ".Tmp";
}

std::string format_dump(const Module& module) {
  const ModuleTables& t = module.tables;
  std::string out;
  const auto line = [&out](std::string_view text) {
    out += text;
    out += "\r\n";
  };
  line(std::to_string(module.zone_length) + std::string(kZoneTitle));

  line(std::to_string(t.objects.size()) + "  Pteurtabob");
  for (const ObjectEntry& e : t.objects)
    line(std::string(1, e.kind) + padded(e.type_start, 2) + padded(e.type_length, 3) +
         padded(e.address, 4));

  line(t.pool);

  line(std::to_string(t.quads.size()) + "  Pteurquad");
  for (const Quad& q : t.quads) {
    line(std::string(q.spelling()));
    line(std::to_string(q.o1) + " " + flag_letter(q.f1) + padded(q.o2, 10) + " " +
         flag_letter(q.f2) + padded(q.o3, 10) + " " + flag_letter(q.f3) + padded(q.line, 5));
  }

  line(std::to_string(t.ident_names.size()) + "  Toptabidf");
  for (size_t i = 0; i < t.ident_names.size(); ++i) {
    line(t.ident_names[i]);
    // ident_objects is read at the same index, so it needs at least as many entries as
    // ident_names.
    line(std::to_string(t.ident_objects[i]));
  }

  line(std::to_string(t.lists.size()) + "  Pteurtabcomp");
  for (const ParamList& list : t.lists) {
    std::string text;
    for (const ParamNode& node : list)
      text += std::to_string(node.object) + " " + flag_letter(node.flag) + " ";
    line(text);
  }
  return out;
}

void write_dump(const Program& program, int module, const std::string& output_dir) {
  tesmir::TextFileWriter out(dump_path(output_dir, module), tesmir::LinkPolicy::Replace);
  out.write(format_dump(program.module(module)));
  out.close();
}

ModuleDump parse_dump(std::string_view text) {
  LineReader in(text);
  ModuleDump dump;
  ModuleTables& t = dump.tables;
  // Only the leading number is taken; the zone title after it is not checked.
  dump.zone_length = leading_int(in.next());

  const int objects = checked_count(in.next(), kMaxObjects);
  for (int i = 0; i < objects; ++i) t.objects.push_back(parse_object(in.next()));

  t.pool = in.next();

  const int quads = checked_count(in.next(), kMaxQuads);
  for (int i = 0; i < quads; ++i) {
    std::string op = in.next();
    // A longer operation name is cut to kMaxOpLength before set_spelling.
    if (op.size() > static_cast<size_t>(kMaxOpLength)) op.resize(kMaxOpLength);
    t.quads.push_back(parse_operands(in.next(), op));
  }

  const int identifiers = checked_count(in.next(), kMaxIdentifiers);
  for (int i = 0; i < identifiers; ++i) {
    t.ident_names.push_back(in.next());
    t.ident_objects.push_back(leading_int(in.next()));
  }

  const int lists = checked_count(in.next(), kMaxLists);
  for (int i = 0; i < lists; ++i) t.lists.push_back(parse_list(in.next()));
  return dump;
}

ModuleDump read_dump(const std::string& output_dir, int module) {
  return parse_dump(tesmir::read_file(dump_path(output_dir, module)));
}

}  // namespace ormel
