/*
 * Runs the interpreter's file instructions: each handler finds the FileObj held by its first
 * operand and works on the ElementFile kept in the run's file slot named by that object's slot
 * number. A FileObj gets its header letters, header size and block size once, at declaration, and
 * every block position is derived from them. Reads stream one block through BlockReader into the
 * buffer variable's cells, creating arrays or structures that are still empty. Writes encode the
 * buffer twice, first only to check every value, then to the file. The header lives in memory as a
 * field block from opening until "Fermer" writes it back at element 0.
 */
#include "executer/interpreter/file_machine.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "executer/compiler/type_strings.h"
#include "executer/interpreter/file_format.h"
#include "executer/interpreter/file_slots.h"
#include "executer/interpreter/file_texts.h"
#include "executer/interpreter/machine_table.h"
#include "executer/interpreter/run_state.h"

namespace ormel {

namespace {

using files::BlockPart;
using files::BlockShape;
using files::Element;
using files::ElementFile;
using files::ElementReader;
using files::ElementWriter;
using tesmir::Text3;

// Header type strings are cut to this many letters at declaration, so a header has at most 20
// characteristics.
constexpr std::size_t kMaxHeaderTypes = 20;
// Elements read or written at once for a block.
constexpr std::int64_t kChunk = 1 << 16;

// ---- the file object of an operand

FileObj* file_of(Run& run, const Operand& op) {
  // A null value and an object of any other kind both give nullptr, so each caller raises its own
  // error.
  Obj* o = run.value(op);
  return o != nullptr && o->kind == ObjKind::File ? static_cast<FileObj*>(o) : nullptr;
}

// The file of `op`, which must be open: run-time error 17 otherwise.
FileObj& open_file(Run& run, const Operand& op, int line) {
  FileObj* f = file_of(run, op);
  if (f == nullptr || !f->open) raise(errors::kFileNotOpen, line);
  return *f;
}

// The open file of `op` with its system file.
ElementFile& system_file(Run& run, const FileObj& f, int line) {
  // A slot that is out of range, released, or whose open failed has no handle, which also gives
  // error 17.
  ElementFile* h = run.file_slots().handle(f.slot);
  if (h == nullptr) raise(errors::kFileNotOpen, line);
  return *h;
}

// Counts the blocks after the header from the file's current size in elements.
std::int64_t blocks_of(const FileObj& f, const ElementFile& h) {
  return files::block_count(h.size(), f.header_size, f.block_size);
}

// Block numbers start at 1: with header_size 4 and block_size 10, block 3 starts at element 4 + 10
// × 2 = 24.
std::int64_t block_start(const FileObj& f, std::int64_t number) {
  return f.header_size + f.block_size * (number - 1);
}

// Characteristic k (from 1) of an open file's header: run-time error 18 when the file has no
// such characteristic.
Cell& characteristic(const FileObj& f, std::int32_t k, int line) {
  // The header is a field block only between an open and a close of a file with header letters; a
  // headerless file has an empty header cell, so every characteristic number gives error 18.
  const Obj* o = f.header.get();
  if (o == nullptr || o->kind != ObjKind::Fields) raise(errors::kFilePosition, line);
  const auto* block = static_cast<const FieldBlock*>(o);
  // k is checked against both the block's field count and the declared letters, so only fields
  // that have a letter can be reached.
  if (k < 1 || k > block->count || static_cast<std::size_t>(k) > f.header_types.size())
    raise(errors::kFilePosition, line);
  return block->fields[k - 1];
}

// ---- values read

std::string_view truth_word(bool value, tesmir::Language language) {
  return value ? files::texts::kTrue[language] : files::texts::kFalse[language];
}

// Elements of one block fetched from the file a chunk at a time, so that a large block never
// sits whole in memory; never reads past the block. Each read gives nullopt when the file ends
// first.
class BlockReader {
 public:
  // left_ counts the block's elements not yet fetched, so the reader can never fetch beyond the
  // block.
  BlockReader(ElementFile& file, std::int64_t total) : file_(file), left_(total) {}

  std::optional<std::int32_t> integer() { return next(2, &ElementReader::integer); }
  std::optional<bool> boolean() { return next(2, &ElementReader::boolean); }
  std::optional<char> character() { return next(1, &ElementReader::character); }
  std::optional<std::string> string() {
    return next(files::kStringElements, &ElementReader::string);
  }

 private:
  // Gives the member read exactly n buffered elements, so it always has enough; the n elements
  // count as consumed once fill succeeds.
  template <class T>
  std::optional<T> next(std::size_t n, std::optional<T> (ElementReader::*read)()) {
    if (!fill(n)) return std::nullopt;
    ElementReader in(std::span<const Element>(buffer_).subspan(pos_, n));
    pos_ += n;
    return (in.*read)();
  }

  // Drops the consumed elements, then fetches at least kChunk elements but never more than left_.
  // Example: 3 buffered, 290 unread, and a string needing 255 fetches min(290, 65536) = 290,
  // leaving 293 buffered.
  bool fill(std::size_t n) {
    if (buffer_.size() - pos_ >= n) return true;
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ = 0;
    const std::int64_t want =
        std::min<std::int64_t>(left_, std::max<std::int64_t>(kChunk, static_cast<std::int64_t>(n)));
    const std::vector<Element> more = file_.read(want);
    left_ -= static_cast<std::int64_t>(more.size());
    buffer_.insert(buffer_.end(), more.begin(), more.end());
    // False when the file ended before n elements arrived; what was fetched stays buffered.
    return buffer_.size() >= n;
  }

  ElementFile& file_;
  std::int64_t left_;
  std::vector<Element> buffer_;
  // Index of the first buffered element not yet consumed.
  std::size_t pos_ = 0;
};

// Reads one value of a simple type letter into `cell` (its box is created when empty) and
// returns the value as the trace writes it. Run-time error 18 when the file ends first.
template <class Reader>
std::string read_value(Run& run, Reader& in, char letter, Cell& cell, int line) {
  // Reader is an ElementReader for a header or a BlockReader for a block; both offer the same
  // optional-returning reads.
  Memory& memory = run.memory();
  switch (letter) {
    case 'E': {
      const auto v = in.integer();
      if (!v) raise(errors::kFilePosition, line);
      memory.store_int(cell, *v);
      return std::to_string(*v);
    }
    case 'B': {
      const auto v = in.boolean();
      if (!v) raise(errors::kFilePosition, line);
      // A boolean is kept as the integer 1 or 0.
      memory.store_int(cell, *v ? 1 : 0);
      return std::string(truth_word(*v, run.language()));
    }
    case 'C': {
      const auto v = in.character();
      if (!v) raise(errors::kFilePosition, line);
      memory.store_char(cell, *v);
      return std::string(1, *v);
    }
    case 'S': {
      auto v = in.string();
      if (!v) raise(errors::kFilePosition, line);
      memory.store_text(cell, *v);
      return std::move(*v);
    }
    // Any other letter reads nothing, leaves the cell as it was and gives an empty trace text.
    default:
      return {};
  }
}

// A cell of its own for a value that is read but kept nowhere.
struct ScratchCell {
  // Copying is deleted so the cell is cleared only once, by the destructor, when the scope ends.
  explicit ScratchCell(Memory& m) : memory(m) {}
  ScratchCell(const ScratchCell&) = delete;
  ScratchCell& operator=(const ScratchCell&) = delete;
  ~ScratchCell() { memory.clear(cell); }
  Memory& memory;
  Cell cell;
};

// ---- values written

// Encodes the value of a cell; run-time error 12 when it has none, 6 when its box does not
// fit the letter.
void put_cell(ElementWriter& out, char letter, const Cell& cell, int line) {
  if (cell.empty()) raise(errors::kNoValue, line);
  switch (letter) {
    case 'E':
    case 'B':
      // E and B both need an integer box; a text box for either falls through to error 6.
      if (cell.holds_int()) return out.integer(cell.int_value());
      break;
    case 'C':
      // A character takes only the first character of the text box.
      if (const TextBox* b = cell.text_box())
        return out.character(static_cast<unsigned char>(Memory::first_char(b->text)));
      break;
    case 'S':
      if (const TextBox* b = cell.text_box()) return out.string(b->text);
      break;
    // An unknown letter writes nothing and raises nothing.
    default:
      return;
  }
  raise(errors::kTypeMismatch, line);
}

// ---- buffers: the variable that receives or gives a block

// The array of an array buffer. An empty static buffer gets its array when it receives a block
// (`create`); otherwise an empty cell gives no value (12), a released or dynamic one error 14.
ArrayObj& buffer_array(Run& run, Cell& cell, std::string_view type, bool create, int line) {
  // Only reads pass create = true, so writing an empty buffer always gives error 12.
  if (cell.empty()) {
    if (!create) raise(errors::kNoValue, line);
    // A type that is_static rejects raises 14 instead of being allocated.
    if (!is_static(type)) raise(errors::kArrayNotAllocated, line);
    run.memory().set(cell, run.objects().new_shaped(type));
  }
  Obj* o = cell.get();
  // A cell holding another kind of object, or a released one, also raises 14.
  if (o == nullptr || o->kind != ObjKind::Array || o->released())
    raise(errors::kArrayNotAllocated, line);
  return *static_cast<ArrayObj*>(o);
}

// Same rules as buffer_array, with the structure error (15 in place of 14 only by its name
// kStructureNotAllocated).
FieldBlock& buffer_structure(Run& run, Cell& cell, std::string_view type, bool create, int line) {
  if (cell.empty()) {
    if (!create) raise(errors::kNoValue, line);
    if (!is_static(type)) raise(errors::kStructureNotAllocated, line);
    run.memory().set(cell, run.objects().new_shaped(type));
  }
  Obj* o = cell.get();
  if (o == nullptr || o->kind != ObjKind::Fields || o->released())
    raise(errors::kStructureNotAllocated, line);
  return *static_cast<FieldBlock*>(o);
}

// The array of an array field: made when a block is read into an empty field.
ArrayObj& field_array(Run& run, Cell& cell, const BlockPart& part, bool create, int line) {
  if (cell.empty()) {
    if (!create) raise(errors::kNoValue, line);
    // The new array is one-dimensional with the field's bound: for an array field "TS5E" it gets
    // bound 5 and reads 5 integers.
    const std::int32_t bound = static_cast<std::int32_t>(part.count);
    run.memory().set(cell, run.objects().new_array(std::span(&bound, 1)));
  }
  Obj* o = cell.get();
  if (o == nullptr || o->kind != ObjKind::Array || o->released())
    raise(errors::kArrayNotAllocated, line);
  return *static_cast<ArrayObj*>(o);
}

BlockShape shape_of(const Operand& buffer, int line) {
  // A buffer type without block form raises error 6 before any element is read or written.
  std::optional<BlockShape> s = files::block_shape(buffer.type);
  if (!s) raise(errors::kTypeMismatch, line);
  return std::move(*s);
}

// ---- operations

void declare_file(Run& run, const Instr& in) {
  Cell& cell = run.cell(in.op1);
  // A formal parameter keeps the file its argument brought.
  if (const Obj* held = cell.get(); held && held->kind == ObjKind::File) return;
  FileObj* f = run.objects().new_file();
  run.memory().set(cell, f);
  // When op2.raw is 1 the header letters stay empty, which gives header size 0 and no header in
  // memory.
  if (in.op2.raw != 1) f->header_types = std::string(in.op3.text.substr(0, kMaxHeaderTypes));
  f->header_size = files::header_size(f->header_types);
  // Block size comes from the file's own type string, and read_block and write_block rely on these
  // two sizes for every position.
  f->block_size = files::block_size(in.op1.type);
}

// Reads the header of a file opened in mode "A" into new boxes, tracing each characteristic.
void read_header(Run& run, FileObj& f, ElementFile& h, int line) {
  namespace texts = files::texts;
  const tesmir::Language language = run.language();
  FieldBlock* block = run.objects().new_field_block(f.header_types);
  run.memory().set(f.header, block);
  // The header always starts at element 0; reading it leaves the position at header_size, so the
  // first sequential read gets block 1.
  h.seek(0);
  const std::vector<Element> elements = h.read(f.header_size);
  ElementReader in(elements);
  run.trace(line, texts::kFeatures[language]);
  // Too few elements in the file makes read_value raise 18 at the first characteristic that does
  // not fit.
  for (std::size_t k = 0; k < f.header_types.size() && k < static_cast<std::size_t>(block->count);
       ++k) {
    const char letter = f.header_types[k];
    const std::string value = read_value(run, in, letter, block->fields[k], line);
    // Values are stored even with the trace off; only the messages are skipped.
    if (!run.trace_on()) continue;
    const bool text = is_text_letter(letter);
    run.trace(line, std::string(texts::kFeatureHead[language]) + std::to_string(k + 1) +
                        std::string(text ? texts::kFeatureTailText[language]
                                         : texts::kFeatureTailNumber[language]));
    // Any letter other than E, B or C is labelled as a string.
    const Text3* kind = letter == 'E'   ? &texts::kAnInteger
                        : letter == 'B' ? &texts::kABoolean
                        : letter == 'C' ? &texts::kACharacter
                                        : &texts::kAString;
    run.trace(line, std::string((*kind)[language]) + value);
  }
}

std::string data_file_name(Run& run, const Operand& name, int line) {
  return files::data_file_path(run.text_value(name, line), data_file_directory());
}

void open(Run& run, const Instr& in) {
  const int line = in.line;
  run.trace(line, files::texts::kOpening[run.language()]);
  FileObj* f = file_of(run, in.op1);
  if (f == nullptr) raise(errors::kFileNotOpen, line);
  files::FileSlots& slots = run.file_slots();
  // Reopening an open file keeps its slot and path; only a closed file takes a new slot.
  const bool was_open = f->open;
  if (!was_open) {
    // Checked before a slot is taken, so this error leaves the slot count unchanged.
    if (slots.in_use() + 1 > files::kMaxOpenFiles) raise(errors::kTooManyFiles, line);
    f->open = true;
    f->slot = slots.take(data_file_name(run, in.op2, line));
  }
  const files::OpenMode mode =
      run.text_value(in.op3, line) == "N" ? files::OpenMode::New : files::OpenMode::Existing;
  if (!slots.open(f->slot, mode)) raise(errors::kNoSuchFile, line);
  // A headerless file needs no header work and starts at its first block.
  if (f->header_types.empty()) return;
  ElementFile& h = system_file(run, *f, line);
  // The new file is truncated and its header area filled with spaces so blocks start after it; the
  // in-memory header starts as a fresh field block.
  if (mode == files::OpenMode::New) {
    const std::vector<Element> spaces(static_cast<std::size_t>(f->header_size), files::kSpace);
    h.write(spaces);
    run.memory().set(f->header, run.objects().new_field_block(f->header_types));
  } else if (!was_open) {
    read_header(run, *f, h, line);
  } else {
    // The slot opened a fresh handle, so the file skips past the header again while the header
    // already in memory is kept.
    h.seek(f->header_size);
  }
}

void close(Run& run, const Instr& in) {
  const int line = in.line;
  // Here the file is taken from op3, unlike the other operations.
  FileObj& f = open_file(run, in.op3, line);
  ElementFile& h = system_file(run, f, line);
  const Obj* o = f.header.get();
  if (o != nullptr && o->kind == ObjKind::Fields) {
    const auto* block = static_cast<const FieldBlock*>(o);
    ElementWriter out;
    for (std::size_t k = 0; k < f.header_types.size() && k < static_cast<std::size_t>(block->count);
         ++k) {
      const Cell& c = block->fields[k];
      switch (f.header_types[k]) {
        case 'E':
        case 'B':
          // Missing values are written as defaults: integer 0, character space, string " " padded
          // to 255 spaces.
          out.integer(c.holds_int() ? c.int_value() : 0);
          break;
        case 'C':
          out.character(c.text_box() != nullptr
                            ? static_cast<unsigned char>(Memory::first_char(c.text_box()->text))
                            : ' ');
          break;
        case 'S':
          out.string(c.text_box() != nullptr ? std::string_view(c.text_box()->text) : " ");
          break;
        default:
          break;
      }
    }
    // The header is rewritten in place at element 0, so blocks after it are untouched.
    h.seek(0);
    h.write(out.elements());
  }
  run.memory().clear(f.header);
  // Releasing the slot destroys its ElementFile, which closes the descriptor.
  run.file_slots().release(f.slot);
  // Slot 0 is never valid, so later handle lookups on this file fail until it is reopened.
  f.slot = 0;
  f.open = false;
}

void read_block(Run& run, const Instr& in, bool direct) {
  namespace texts = files::texts;
  const int line = in.line;
  const tesmir::Language language = run.language();
  run.trace(line, texts::kReading[language]);
  FileObj& f = open_file(run, in.op1, line);
  ElementFile& h = system_file(run, f, line);
  if (direct) {
    const std::int64_t n = run.int_value(in.op3, line);
    // n must lie between 1 and the current block count; a sequential read instead starts at the
    // handle's current position.
    if (n < 1 || n > blocks_of(f, h)) raise(errors::kFilePosition, line);
    h.seek(block_start(f, n));
  }
  const BlockShape shape = shape_of(in.op2, line);
  // The reader is limited to the block's element count, so a read never consumes the next block.
  BlockReader reader(h, shape.elements());
  Cell& buffer = run.cell(in.op2);

  const auto read_array = [&](ArrayObj& a, char letter) {
    for (std::int32_t i = 0; i < a.count; ++i)
      run.trace(line, read_value(run, reader, letter, a.elements[i], line));
  };
  switch (shape.kind) {
    case BlockShape::Kind::Scalar: {
      run.trace(line, texts::kFileOfScalars[language]);
      // A constant given as the buffer reads its block but keeps its own value.
      ScratchCell scratch(run.memory());
      // A constant buffer reads into the scratch cell, which is cleared when this case ends.
      Cell& target = in.op2.is_constant() ? scratch.cell : buffer;
      run.trace(line, read_value(run, reader, shape.parts[0].letter, target, line));
      break;
    }
    case BlockShape::Kind::Array:
      run.trace(line, texts::kFileOfArrays[language]);
      read_array(buffer_array(run, buffer, in.op2.type, true, line), shape.parts[0].letter);
      break;
    case BlockShape::Kind::Structure: {
      run.trace(line, texts::kFileOfStructures[language]);
      FieldBlock& block = buffer_structure(run, buffer, in.op2.type, true, line);
      // Fields beyond the structure's own count are not read; array fields fill their own arrays
      // value by value.
      for (std::size_t k = 0; k < shape.parts.size() && k < static_cast<std::size_t>(block.count);
           ++k) {
        const BlockPart& part = shape.parts[k];
        if (part.array) {
          run.trace(line, texts::kArrayField[language]);
          read_array(field_array(run, block.fields[k], part, true, line), part.letter);
        } else {
          run.trace(line, read_value(run, reader, part.letter, block.fields[k], line));
        }
      }
      break;
    }
  }
}

// Current writes at the handle's position, Block at block n, End after the last element of the
// file.
enum class WriteAt : std::uint8_t { Current, Block, End };

// Encodes the buffer op2 value by value and hands the elements to `sink` in chunks. A value
// missing anywhere raises its error before the end.
template <class Sink>
void encode_block(Run& run, const Instr& in, const BlockShape& shape, Sink&& sink) {
  const int line = in.line;
  ElementWriter out;
  const auto put = [&](char letter, const Cell& cell) {
    put_cell(out, letter, cell, line);
    // The elements are flushed every kChunk values, so a large block never sits whole in memory.
    if (static_cast<std::int64_t>(out.elements().size()) < kChunk) return;
    sink(out.elements());
    out.clear();
  };
  const auto put_array = [&](const ArrayObj& a, char letter) {
    for (std::int32_t i = 0; i < a.count; ++i) put(letter, a.elements[i]);
  };
  Cell& buffer = run.cell(in.op2);
  switch (shape.kind) {
    case BlockShape::Kind::Scalar:
      put(shape.parts[0].letter, buffer);
      break;
    case BlockShape::Kind::Array:
      put_array(buffer_array(run, buffer, in.op2.type, false, line), shape.parts[0].letter);
      break;
    case BlockShape::Kind::Structure: {
      FieldBlock& block = buffer_structure(run, buffer, in.op2.type, false, line);
      for (std::size_t k = 0; k < shape.parts.size(); ++k) {
        // A structure holding fewer fields than the shape gives error 12.
        if (k >= static_cast<std::size_t>(block.count)) raise(errors::kNoValue, line);
        const BlockPart& part = shape.parts[k];
        if (part.array)
          put_array(field_array(run, block.fields[k], part, false, line), part.letter);
        else
          put(part.letter, block.fields[k]);
      }
      break;
    }
  }
  // Hands over the remainder, which may be empty.
  sink(out.elements());
}

void write_block(Run& run, const Instr& in, WriteAt where) {
  const int line = in.line;
  FileObj& f = open_file(run, in.op1, line);
  ElementFile& h = system_file(run, f, line);
  // The position is taken before encoding, so a sequential write goes where the last read or write
  // left the file.
  std::int64_t start = h.position();
  if (where == WriteAt::Block) {
    const std::int64_t n = run.int_value(in.op3, line);
    // n may be one past the last block, which appends; with 3 blocks, n = 4 is accepted and n = 5
    // raises 18.
    if (n < 1 || n > blocks_of(f, h) + 1) raise(errors::kFilePosition, line);
    start = block_start(f, n);
  }
  const BlockShape shape = shape_of(in.op2, line);
  // Checked whole first: a block with a value missing writes nothing.
  encode_block(run, in, shape, [](std::span<const Element>) {});
  if (where == WriteAt::End)
    h.seek_end();
  else
    h.seek(start);
  encode_block(run, in, shape, [&h](std::span<const Element> elements) { h.write(elements); });
}

void header_field(Run& run, const Instr& in) {
  const int line = in.line;
  const FileObj& f = open_file(run, in.op1, line);
  Cell& c = characteristic(f, in.op2.raw, line);
  // An empty characteristic gives error 12.
  if (c.empty()) raise(errors::kNoValue, line);
  run.memory().set(run.cell(in.op3), c.get());
}

void set_header_field(Run& run, const Instr& in) {
  const int line = in.line;
  const FileObj& f = open_file(run, in.op1, line);
  Cell& c = characteristic(f, in.op2.raw, line);
  // characteristic already checked op2.raw against the letters, so this index is in range.
  const char letter = f.header_types[static_cast<std::size_t>(in.op2.raw) - 1];
  // op3 is assigned as a value of the characteristic's one-letter type.
  run.assign(c, std::string_view(&letter, 1), in.op3, line);
  if (!run.trace_on()) return;
  run.trace(line,
            std::string(files::texts::kHeaderUpdate[run.language()]) + std::string(in.op1.name));
  // The trace shows the whole header after the change.
  run.show_variable(line, in.op1.name, in.op1.type, f.header.get());
}

void next_free_block(Run& run, const Instr& in) {
  const int line = in.line;
  const FileObj& f = open_file(run, in.op1, line);
  // The number of the block just after the last, the same number write_block accepts for
  // appending; it is stored as 32 bits.
  const std::int64_t next = blocks_of(f, system_file(run, f, line)) + 1;
  run.memory().store_int(run.cell(in.op3), static_cast<std::int32_t>(next));
}

void end_of_file(Run& run, const Instr& in) {
  const int line = in.line;
  const FileObj& f = open_file(run, in.op1, line);
  // The end-of-file test is stored as the integer 1 or 0.
  run.memory().store_int(run.cell(in.op3), system_file(run, f, line).at_end() ? 1 : 0);
}

}  // namespace

std::string data_file_directory() {
  // The error_code overload makes a failure give "" instead of throwing.
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::current_path(error);
  return error ? std::string() : dir.string();
}

// The sequential and direct forms share one handler each, told apart by the direct flag or the
// WriteAt value.
void register_file_ops(MachineTable& table) {
  table.set(OpCode::Df, declare_file);
  table.set(OpCode::Ouvrir, open);
  table.set(OpCode::Fermer, close);
  table.set(OpCode::Lireseq, [](Run& run, const Instr& in) { read_block(run, in, false); });
  table.set(OpCode::Liredir, [](Run& run, const Instr& in) { read_block(run, in, true); });
  table.set(OpCode::Ecrireseq,
            [](Run& run, const Instr& in) { write_block(run, in, WriteAt::Current); });
  table.set(OpCode::Ecriredir,
            [](Run& run, const Instr& in) { write_block(run, in, WriteAt::Block); });
  table.set(OpCode::Rajouter,
            [](Run& run, const Instr& in) { write_block(run, in, WriteAt::End); });
  table.set(OpCode::Entete, header_field);
  table.set(OpCode::AffEntete, set_header_field);
  table.set(OpCode::AllocBloc, next_free_block);
  table.set(OpCode::Finfich, end_of_file);
}

}  // namespace ormel
