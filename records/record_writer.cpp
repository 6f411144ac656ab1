// The output unit and the write statement: lines built under a compiled format.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "records/format_cursor.h"
#include "records/numeric_output.h"
#include "records/records.h"
#include "records/statement_context.h"

namespace records {

// Everything a unit holds between statements. The stream is null whenever the unit is closed, and
// owned separates a created file, whose refusals throw, from an attached stream, whose refusals
// are dropped. The buffers line and field are members so that their storage is reused from one
// statement to the next.
struct RecordWriter::State {
  std::FILE* stream = nullptr;
  bool owned = false;
  bool failed = false;   // a write was refused; its fault has been reported
  std::string path;
  std::string failure;   // why the last create failed
  const char* lineEnd = "\r\n";
  long lines = 0;
  std::string line;      // the line being built
  std::size_t pos = 0;   // its current column, 0-based
  std::string field;
  FormatCache formats;

  ~State() {
    try {
      close();
    } catch (const RecordError&) {
      // A unit left open on the way out of a fault: that fault is the one reported.
    }
  }

  RecordError refused(int error) const {
    return RecordError(shortened(path, kShownNameLength) + ": cannot be written: " +
                       std::strerror(error));
  }

  // Closes the unit; a file whose last lines the system does not take is a fault.
  void close() {
    if (stream == nullptr) return;
    std::FILE* s = stream;
    // Cleared before anything can throw, so a failed close still leaves the unit closed and the
    // destructor can't close the same stream twice.
    stream = nullptr;
    if (!owned) {
      if (std::fflush(s) != 0) std::clearerr(s);  // the console's lines are a courtesy
      return;
    }
    int error = 0;
    if (std::fflush(s) != 0) error = errno;
    if (std::fclose(s) != 0 && error == 0) error = errno;
    // The first error is kept, and a unit that already reported a refusal closes quietly, so one
    // full disk gives one fault.
    if (error != 0 && !failed) {
      failed = true;
      throw refused(error);
    }
  }

  void flush() {
    if (stream == nullptr) return;
    if (std::fflush(stream) != 0) {
      if (!owned) {
        dropped();
        return;
      }
      if (!failed) {
        failed = true;
        throw refused(errno);
      }
    }
  }

  // The console is a courtesy: what it does not take (a pipe whose reader has gone)
  // is dropped, and its error state is cleared so that later lines are still tried.
  void dropped() { std::clearerr(stream); }

  // Places characters at the current column; columns skipped over become blanks.
  void put(const char* s, std::size_t n) {
    if (pos == line.size()) {  // the common case: the line grows at its end
      line.append(s, n);
    } else {
      if (pos > line.size()) line.resize(pos, ' ');
      // Overwrites what is there and lets the rest extend the line: at column 4 of "ABCDEF",
      // putting "xyz" replaces two characters and gives "ABCDxyz".
      line.replace(pos, std::min(n, line.size() - pos), s, n);
    }
    pos += n;
  }

  // Sends the line and its line end in one write, then starts an empty line at column 0. A line
  // the console drops still counts in lines; a file's refused line throws before it is counted.
  void endLine() {
    line += lineEnd;
    if (std::fwrite(line.data(), 1, line.size(), stream) != line.size()) {
      if (!owned) {
        dropped();
      } else {
        // Saved at once, because later library calls may change errno.
        int error = errno;
        failed = true;
        throw refused(error);
      }
    }
    ++lines;
    line.clear();
    pos = 0;
  }

  void write(std::string_view text, const ItemList& list);
};

RecordWriter::RecordWriter() : s_(std::make_unique<State>()) {}
RecordWriter::~RecordWriter() = default;

// The previous unit is closed first, and a fault from that leaves the new file untouched. After a
// false result the unit is closed, though path() already gives the new name.
bool RecordWriter::create(const std::string& path) {
  close();
  // Trailing blanks are cut. For an all-blank name npos + 1 wraps to 0, giving an empty name that
  // is refused below as ENOENT.
  std::string name = path.substr(0, path.find_last_not_of(' ') + 1);
  s_->path = name;
  s_->failed = false;
  s_->failure.clear();
  if (name.empty() || name.find('\0') != std::string::npos) {
    s_->failure = std::strerror(name.empty() ? ENOENT : EINVAL);
    return false;
  }
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (f == nullptr) {
    s_->failure = std::strerror(errno);
    return false;
  }
  s_->stream = f;
  s_->owned = true;
  s_->lineEnd = "\r\n";
  s_->lines = 0;
  return true;
}

// The stream stays the caller's: this unit flushes it but never closes it, so it must remain valid
// until the unit is closed or given another stream.
void RecordWriter::attach(std::FILE* stream) {
  close();
  s_->stream = stream;
  s_->owned = false;
  s_->failed = false;
  s_->path = stream == stdout ? "standard output" : stream == stderr ? "standard error" : "console";
  s_->lineEnd = "\n";
  s_->lines = 0;
}

bool RecordWriter::isOpen() const { return s_->stream != nullptr; }
const std::string& RecordWriter::path() const { return s_->path; }

const std::string& RecordWriter::openFailure() const { return s_->failure; }

void RecordWriter::flush() { s_->flush(); }

void RecordWriter::close() { s_->close(); }

void RecordWriter::write(std::string_view format, const ItemList& items) {
  if (s_->stream == nullptr) throw RecordError("write to a unit that is not open");
  s_->write(format, items);
  // Attached output is flushed after each statement; a file waits for its buffer, flush() or
  // close().
  if (!s_->owned) s_->flush();
}

void RecordWriter::State::write(std::string_view text, const ItemList& list) {
  // The lambda runs only when the text fails to parse; lines + 1 is the line that would have come
  // next.
  const CompiledFormat& f = formats.get(text, [&] {
    return shortened(path, kShownNameLength) + ", line " + std::to_string(lines + 1) + ": ";
  });
  line.clear();
  pos = 0;
  const std::vector<Item>& items = list.items();
  ItemWalk walk(items);
  FormatCursor cursor(f);
  // Holds for the rest of the statement, across reversion too, and starts at 0 again in the next
  // one.
  int scale = 0;

  auto fault = [&](const FormatOp& op, const std::string& what) -> RecordError {
    // The line in hand is lost; lines already completed stay written.
    line.clear();
    pos = 0;
    return RecordError(shortened(path, kShownNameLength) + ", line " + std::to_string(lines + 1) +
                       ": " + what + ", item " +
                       std::to_string(walk.number()) + ", " + f.where(op));
  };

  // Checked before the loop so that a format such as ('X') given an item faults before any line is
  // written.
  if (!walk.done() && !f.hasData)
    throw fault(f.ops.back(), "no data edit descriptor for the items");
  for (;;) {
    const FormatOp& op = cursor.next();
    switch (op.code) {
      case OpCode::End:
        if (walk.done()) {
          endLine();
          return;
        }
        endLine();
        // Reverting to a part without data descriptors would write lines forever without using an
        // item.
        if (!f.reversionHasData) throw fault(op, "no data edit descriptor for the items left");
        cursor.revert();
        continue;
      case OpCode::Literal: put(f.literals.data() + op.n, std::size_t(op.len)); break;
      case OpCode::Skip:
        // Only the column moves; blanks appear when something is put further on, so a skip at the
        // end adds none.
        pos += std::size_t(op.n);
        if (pos > std::size_t(kMaxColumn))
          throw fault(op, "position beyond column " + std::to_string(kMaxColumn));
        break;
      // Stops at column 0, as pos is unsigned: 5 left from 12 gives 7, from 3 gives 0.
      case OpCode::TabLeft: pos = pos > std::size_t(op.n) ? pos - std::size_t(op.n) : 0; break;
      case OpCode::TabTo: pos = std::size_t(op.n - 1); break;
      case OpCode::Slash:
        // With "AB" in hand, a repeat of 3 writes "AB" and two empty lines.
        for (int k = 0; k < op.repeat; ++k) endLine();
        break;
      case OpCode::Scale: scale = op.n; break;
      case OpCode::BlankNull:
      case OpCode::BlankZero: break;
      default: break;
    }
    if (!isData(op.code)) {
      cursor.use();
      continue;
    }
    // Output stops at the first data descriptor without an item, after the literals before it:
    // ('A=',I4,' B=',I4) with 7 gives "A=   7 B=".
    if (walk.done()) {
      endLine();
      return;
    }
    const Item& item = walk.item();
    int e = walk.element();
    bool general = op.code == OpCode::General;
    if (op.code == OpCode::Alpha || (general && item.kind == Item::Kind::Text)) {
      if (item.kind != Item::Kind::Text)
        throw fault(op, std::string(kindName(item.kind)) + " item under A");
      int len = item.length;
      int w = op.hasWidth ? op.w : len;
      const char* src = static_cast<const char*>(item.address) + std::size_t(e) * std::size_t(len);
      // A wide field is blank-filled on the left, a narrow one keeps the leading characters:
      // "ABCD" gives "  ABCD" at width 6 and "AB" at width 2.
      if (w > len) {
        field.assign(std::size_t(w - len), ' ');
        field.append(src, std::size_t(len));
        put(field.data(), field.size());
      } else {
        put(src, std::size_t(w));
      }
    } else if (op.code == OpCode::Integer || (general && item.kind == Item::Kind::Integer)) {
      if (item.kind != Item::Kind::Integer)
        throw fault(op, std::string(kindName(item.kind)) + " item under I");
      editInteger(static_cast<const std::int32_t*>(item.address)[e], op.w, general ? -1 : op.m,
                  field);
      put(field.data(), field.size());
    } else {
      if (item.kind != Item::Kind::Real)
        throw fault(op, std::string(kindName(item.kind)) + " item under " +
                            letter(op.code));
      float v = static_cast<const float*>(item.address)[e];
      bool ok = true;
      switch (op.code) {
        case OpCode::Fixed: editFixed(v, op.w, op.d, scale, field); break;
        case OpCode::Exponent: ok = editExponent(v, op.w, op.d, op.e, scale, 'E', field); break;
        case OpCode::DoubleExp: ok = editExponent(v, op.w, op.d, op.e, scale, 'D', field); break;
        default: ok = editGeneral(v, op.w, op.d, op.e, scale, field); break;
      }
      if (!ok)
        throw fault(op, "scale factor " + std::to_string(scale) + " outside -d < k < d+2 for d = " +
                            std::to_string(op.d));
      put(field.data(), field.size());
    }
    cursor.use();
    walk.advance(1);
  }
}

}  // namespace records
