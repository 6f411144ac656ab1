// The input unit: records of a file read through a large buffer, and the read
// statement that applies a compiled format to them.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "records/format_cursor.h"
#include "records/numeric_input.h"
#include "records/records.h"
#include "records/regular_file.h"
#include "records/statement_context.h"

namespace records {

namespace {

// Aw into element e of a character item of length len: a wider field gives its
// rightmost len characters, a narrower one is left-justified and padded with blanks.
void storeText(const char* field, int w, const Item& item, int e) {
  int len = item.length;
  char* dst = static_cast<char*>(item.address) + std::size_t(e) * std::size_t(len);
  if (w >= len) {
    std::memcpy(dst, field + (w - len), std::size_t(len));
  } else {
    std::memcpy(dst, field, std::size_t(w));
    std::memset(dst + w, ' ', std::size_t(len - w));
  }
}

}  // namespace

struct RecordReader::State {
  int fd = -1;
  std::string path;
  bool missing = false;     // the last open failed because the file does not exist
  bool notRegular = false;  // the last open failed because the file is not a regular file
  std::string failure;      // why the last open failed
  long records = 0;
  std::vector<char> buffer;  // room for the longest record with its line end, and more
  std::size_t begin = 0, end = 0;
  bool atEnd = false;
  bool started = false;      // the byte order mark has been looked for
  const char* record = nullptr;
  std::size_t length = 0;
  FormatCache formats;
  std::vector<char> field;  // a field that runs past the end of its record

  ~State() {
    if (fd >= 0) ::close(fd);
  }

  // Makes the next record current; false at the end of the file. A record ends at
  // LF, at CR LF, or at a CR that no LF follows.
  bool nextRecord() {
    if (!started) skipByteOrderMark();
    for (;;) {
      const char* from = buffer.data() + begin;
      const std::size_t held = end - begin;
      const std::size_t window = std::min(held, kMaxRecordLength + 2);
      const void* lf = std::memchr(from, '\n', window);
      const std::size_t toLf =
          lf != nullptr ? std::size_t(static_cast<const char*>(lf) - from) : window;
      const void* cr = std::memchr(from, '\r', toLf);
      if (cr != nullptr) {
        const std::size_t n = std::size_t(static_cast<const char*>(cr) - from);
        if (n + 1 < held) {
          take(from, n, from[n + 1] == '\n' ? n + 2 : n + 1);
          return true;
        }
        if (atEnd) {
          take(from, n, n + 1);  // a CR that ends the file
          return true;
        }
      } else if (lf != nullptr) {
        take(from, toLf, toLf + 1);
        return true;
      } else if (atEnd) {
        if (held == 0) return false;
        take(from, held, held);  // a last line without a line end
        return true;
      } else if (held >= kMaxRecordLength + 2) {
        throw tooLong();
      }
      fill();
    }
  }

  RecordError tooLong() const {
    return RecordError(shortened(path, kShownNameLength) + ", record " +
                       std::to_string(records + 1) + ": longer than " +
                       std::to_string(kMaxRecordLength) + " characters");
  }

  void take(const char* from, std::size_t n, std::size_t used) {
    if (n > kMaxRecordLength) throw tooLong();
    record = from;
    length = n;
    begin += used;
    ++records;
  }

  // A UTF-8 byte order mark at the start of the file is not part of record 1.
  void skipByteOrderMark() {
    started = true;
    while (!atEnd && end - begin < 3) fill();
    if (end - begin >= 3 && std::memcmp(buffer.data() + begin, "\xEF\xBB\xBF", 3) == 0) begin += 3;
  }

  void fill() {
    if (buffer.empty()) buffer.resize(2 * kMaxRecordLength);
    if (begin > 0) {
      std::memmove(buffer.data(), buffer.data() + begin, end - begin);
      end -= begin;
      begin = 0;
    }
    for (;;) {
      ssize_t got = ::read(fd, buffer.data() + end, buffer.size() - end);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0)
        throw RecordError(shortened(path, kShownNameLength) + ": cannot be read: " +
                          std::strerror(errno));
      if (got == 0) atEnd = true;
      end += std::size_t(got);
      return;
    }
  }

  // The w characters of a field at column pos (0-based), blanks past the record's end.
  const char* fieldAt(long pos, int w) {
    if (std::size_t(pos) + std::size_t(w) <= length) return record + pos;
    field.assign(std::size_t(w), ' ');
    if (std::size_t(pos) < length)
      std::memcpy(field.data(), record + pos, length - std::size_t(pos));
    return field.data();
  }

  bool read(std::string_view text, const ItemList& list);
};

RecordReader::RecordReader() : s_(std::make_unique<State>()) {}
RecordReader::~RecordReader() = default;

bool RecordReader::open(const std::string& path) {
  std::string name = path.substr(0, path.find_last_not_of(' ') + 1);
  s_ = std::make_unique<State>();  // a unit opened again forgets its previous file
  s_->path = name;
  if (name.empty()) {
    s_->missing = true;
    s_->failure = std::strerror(ENOENT);
    return false;
  }
  OpenedFile opened = openRegularFile(name);
  if (opened.fd < 0) {
    s_->missing = opened.error == ENOENT;
    s_->notRegular = !opened.regular;
    s_->failure = opened.error != 0 ? std::strerror(opened.error) : "Not a regular file";
    return false;
  }
  s_->fd = opened.fd;
  return true;
}

bool RecordReader::isOpen() const { return s_->fd >= 0; }
const std::string& RecordReader::path() const { return s_->path; }
bool RecordReader::notFound() const { return s_->missing; }
bool RecordReader::notRegular() const { return s_->notRegular; }
const std::string& RecordReader::openFailure() const { return s_->failure; }
long RecordReader::recordNumber() const { return s_->records; }
std::string_view RecordReader::lastRecord() const {
  return s_->record != nullptr ? std::string_view(s_->record, s_->length) : std::string_view();
}

bool RecordReader::readLine(std::string& line) {
  if (s_->fd < 0) throw RecordError("read from a unit that is not open");
  if (!s_->nextRecord()) return false;
  line.assign(s_->record, s_->length);
  return true;
}

bool RecordReader::read(std::string_view format, const ItemList& items) {
  if (s_->fd < 0) throw RecordError("read from a unit that is not open");
  return s_->read(format, items);
}

bool RecordReader::State::read(std::string_view text, const ItemList& list) {
  const CompiledFormat& f = formats.get(text, [&] {
    return shortened(path, kShownNameLength) + ", record " + std::to_string(records + 1) + ": ";
  });
  if (!nextRecord()) return false;
  const std::vector<Item>& items = list.items();
  ItemWalk walk(items);
  FormatCursor cursor(f);
  long pos = 0;
  int scale = 0;
  bool blankZero = false;

  auto fault = [&](const FormatOp& op, const std::string& what, int w) -> RecordError {
    std::string place = shortened(path, kShownNameLength) + ", record " + std::to_string(records);
    if (w > 0) {
      std::string shown = shortened(std::string_view(fieldAt(pos, w), std::size_t(w)), 40);
      place += ", columns " + std::to_string(pos + 1) + "-" + std::to_string(pos + w) + " \"" +
               shown + "\"";
    }
    return RecordError(place + ": " + what + ", item " + std::to_string(walk.number()) + ", " +
                       f.where(op));
  };

  if (!walk.done() && !f.hasData)
    throw fault(f.ops.back(), "no data edit descriptor for the items", 0);
  for (;;) {
    const FormatOp& op = cursor.next();
    switch (op.code) {
      case OpCode::End:
        if (walk.done()) return true;
        if (!f.reversionHasData) throw fault(op, "no data edit descriptor for the items left", 0);
        if (!nextRecord()) return false;
        pos = 0;
        cursor.revert();
        continue;
      case OpCode::Literal:
        throw fault(op, "a character string edit descriptor in an input format", 0);
      case OpCode::Skip:
        pos += op.n;
        if (pos > kMaxColumn)
          throw fault(op, "position beyond column " + std::to_string(kMaxColumn), 0);
        break;
      case OpCode::TabLeft: pos = std::max(0L, pos - op.n); break;
      case OpCode::TabTo: pos = op.n - 1; break;
      case OpCode::Slash:
        for (int k = 0; k < op.repeat; ++k)
          if (!nextRecord()) return false;
        pos = 0;
        break;
      case OpCode::Scale: scale = op.n; break;
      case OpCode::BlankNull: blankZero = false; break;
      case OpCode::BlankZero: blankZero = true; break;
      default: break;
    }
    if (!isData(op.code)) {
      cursor.use();
      continue;
    }
    if (walk.done()) return true;
    const Item& item = walk.item();
    int w = op.w;
    if (op.code == OpCode::Alpha) {
      if (item.kind != Item::Kind::Text)
        throw fault(op, std::string(kindName(item.kind)) + " item under A", 0);
      if (!op.hasWidth) w = item.length;
      storeText(fieldAt(pos, w), w, item, walk.element());
      pos += w;
      cursor.use();
      walk.advance(1);
      continue;
    }
    if (w == 0) throw fault(op, "a field width of zero in an input format", 0);
    bool general = op.code == OpCode::General;
    if (op.code == OpCode::Integer || (general && item.kind == Item::Kind::Integer)) {
      if (item.kind != Item::Kind::Integer)
        throw fault(op, std::string(kindName(item.kind)) + " item under I", 0);
      auto* dst = static_cast<std::int32_t*>(item.address) + walk.element();
      if (!readInteger(fieldAt(pos, w), w, blankZero, *dst)) throw fault(op, "not an integer", w);
      pos += w;
      cursor.use();
      walk.advance(1);
      continue;
    }
    if (general && item.kind == Item::Kind::Text) {
      storeText(fieldAt(pos, w), w, item, walk.element());  // Gw on a character item is Aw
      pos += w;
      cursor.use();
      walk.advance(1);
      continue;
    }
    if (item.kind != Item::Kind::Real)
      throw fault(op, std::string(kindName(item.kind)) + " item under " + letter(op.code), 0);
    // A run of real fields: as many as both the descriptor and the item allow.
    int k = std::min(cursor.left(), item.count - walk.element());
    float* dst = static_cast<float*>(item.address) + walk.element();
    for (int j = 0; j < k; ++j) {
      const char* src = fieldAt(pos, w);
      if (blankZero || scale != 0 || !readPlainReal(src, w, op.d, dst[j])) {
        // Inf, NaN and values beyond single precision are no data a study can use.
        const char* wrong = !readReal(src, w, op.d, scale, blankZero, dst[j]) ? "not a number"
                            : !std::isfinite(dst[j])                          ? "not a finite number"
                                                                              : nullptr;
        if (wrong != nullptr) {
          cursor.use(j);
          walk.advance(j);
          throw fault(op, wrong, w);
        }
      }
      pos += w;
    }
    cursor.use(k);
    walk.advance(k);
  }
}

}  // namespace records
