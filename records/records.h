// The formatted record facility: read and write statements under edit-descriptor
// formats, as both engines use them for every record and report line.
//
//   RecordWriter out;  out.create("RUN.OUT");
//   out.write("(/,21X,'GROUP BEING PROCESSED:',I4)", group);
//   RecordReader in;   in.open("STUDY.DAT");
//   if (!in.read("(8A10)", std::span<Name>(names, count))) { /* end of file */ }
//
// Formats are compiled once per distinct text and cached. Faults of the facility
// itself (a format text that cannot be parsed, a malformed number, a descriptor that
// does not match its item) throw RecordError; an end of file where a read needs a
// record is the read's false result, never an exception.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "records/printable.h"
#include "records/text.h"

namespace records {

// A fault of the facility: the message names the format text, the position in it
// and the offending field or record. Bytes of the message that are not printable
// (a NUL or an escape sequence taken from a record) are shown as \xNN.
class RecordError : public std::runtime_error {
 public:
  explicit RecordError(const std::string& message) : std::runtime_error(printable(message)) {}
};

// The longest record a reader takes, without its line end; a longer one is a fault.
inline constexpr std::size_t kMaxRecordLength = std::size_t(1) << 20;

// One run of consecutive list items of one kind.
struct Item {
  enum class Kind : std::uint8_t { Real, Integer, Text };
  Kind kind;
  int length;     // Text: characters of one element; otherwise 0
  int count;      // number of consecutive elements
  void* address;  // float*, std::int32_t* or char*; never written by a write statement
};

// An input/output list, built item by item where the items are not contiguous
// (an implied loop over a table's rows, say).
class ItemList {
 public:
  ItemList& add(float& x) { return push(Item::Kind::Real, 0, 1, &x); }
  ItemList& add(std::int32_t& x) { return push(Item::Kind::Integer, 0, 1, &x); }
  ItemList& add(std::span<float> xs) { return push(Item::Kind::Real, 0, int(xs.size()), xs.data()); }
  ItemList& add(std::span<std::int32_t> xs) {
    return push(Item::Kind::Integer, 0, int(xs.size()), xs.data());
  }
  template <int N>
  ItemList& add(Text<N>& t) { return push(Item::Kind::Text, N, 1, t.c); }
  template <int N>
  ItemList& add(std::span<Text<N>> ts) {
    return push(Item::Kind::Text, N, int(ts.size()), ts.empty() ? nullptr : ts.data()->c);
  }
  ItemList& add(std::string& s) { return push(Item::Kind::Text, int(s.size()), 1, s.data()); }
  ItemList& addText(char* p, int length) { return push(Item::Kind::Text, length, 1, p); }

  // Values of a write statement: the list only reads through these.
  ItemList& add(const float& x) { return add(const_cast<float&>(x)); }
  ItemList& add(const std::int32_t& x) { return add(const_cast<std::int32_t&>(x)); }
  ItemList& add(std::span<const float> xs) {
    return push(Item::Kind::Real, 0, int(xs.size()), const_cast<float*>(xs.data()));
  }
  ItemList& add(std::span<const std::int32_t> xs) {
    return push(Item::Kind::Integer, 0, int(xs.size()), const_cast<std::int32_t*>(xs.data()));
  }
  template <int N>
  ItemList& add(const Text<N>& t) { return push(Item::Kind::Text, N, 1, const_cast<char*>(t.c)); }
  template <int N>
  ItemList& add(std::span<const Text<N>> ts) {
    return push(Item::Kind::Text, N, int(ts.size()),
                ts.empty() ? nullptr : const_cast<char*>(ts.data()->c));
  }
  ItemList& add(std::string_view s) {
    return push(Item::Kind::Text, int(s.size()), 1, const_cast<char*>(s.data()));
  }
  ItemList& add(const std::string& s) { return add(std::string_view(s)); }
  ItemList& add(const char* s) { return add(std::string_view(s)); }

  const std::vector<Item>& items() const { return items_; }
  void clear() { items_.clear(); }

 private:
  ItemList& push(Item::Kind k, int len, int count, void* p) {
    if (count > 0) items_.push_back(Item{k, len, count, p});
    return *this;
  }
  std::vector<Item> items_;
};

class CompiledFormat;

// A format text compiled once; the same text always yields the same object.
const CompiledFormat& compileFormat(std::string_view text);

// An input unit over an existing regular file, opened read-only and never created.
// A record ends at LF, CR LF or a lone CR; a UTF-8 byte order mark that starts the
// file is skipped.
class RecordReader {
 public:
  RecordReader();
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // Opens an existing regular file without blocking; false when it does not exist,
  // cannot be read, or is something else (a directory, a FIFO, a device).
  bool open(const std::string& path);
  bool isOpen() const;
  const std::string& path() const;
  // After a failed open: true when the file does not exist, and the reason in the
  // system's words ("Permission denied", "Is a directory", "Not a regular file").
  bool notFound() const;
  // After a failed open: true when the file exists but is not a regular file.
  bool notRegular() const;
  const std::string& openFailure() const;
  // Number of records read so far.
  long recordNumber() const;
  // The characters of the last record read, without its line end; valid until
  // the next read.
  std::string_view lastRecord() const;

  // One read statement: starts at the next record, transfers the items under the
  // format and takes as many records as they need. False when the end of the file
  // was met (at the start or within the statement).
  bool read(std::string_view format, const ItemList& items);
  bool read(std::string_view format, ItemList& items) {
    return read(format, static_cast<const ItemList&>(items));
  }
  // Items: variables, spans and Text fields (a span may be a temporary).
  template <class... Args>
  bool read(std::string_view format, Args&&... args) {
    ItemList list;
    (list.add(args), ...);
    return read(format, list);
  }

  // The next record as a whole line without its line end; false at the end of the file.
  bool readLine(std::string& line);

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// An output unit: a file rewritten from its start, or the console. Every write
// statement produces whole lines.
class RecordWriter {
 public:
  RecordWriter();
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Creates or empties the file; lines end in CR LF. False when it cannot be
  // written, with the system's reason in openFailure().
  bool create(const std::string& path);
  const std::string& openFailure() const;
  // Writes to an open stream (the console); lines end in LF.
  void attach(std::FILE* stream);
  bool isOpen() const;
  const std::string& path() const;
  // Flush and close pass on what the system refuses to take (a full disk) as a
  // RecordError naming the file and the reason. Lines the console does not take (a
  // pipe whose reader has gone) are dropped, and later ones are still tried. The
  // destructor closes without throwing.
  void flush();
  void close();

  void write(std::string_view format, const ItemList& items);
  template <class... Args>
  void write(std::string_view format, const Args&... args) {
    ItemList list;
    (list.add(args), ...);
    write(format, list);
  }

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace records
