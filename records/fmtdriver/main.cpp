// Test driver of the formatted record facility: runs the read and write statements
// of a request file on a data file and an output file and prints what each delivered.
//
//   fmtdriver REQUEST DATA OUT
//
// Request lines: READ <items> |<format>|, WRITE |<format>| followed by its values
// (R <decimal>, I <decimal>, A |<text>|). Transcript: per READ one line per item and
// OK, or END; per WRITE OK; ERR (exit 1) when the facility refuses a statement.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "records/records.h"

namespace {

// One slot type serves both directions: the request line fills it for a WRITE, the record facility
// for a READ. kind tells which of r, i and a holds the value.
struct Value {
  char kind;  // 'R', 'I', 'A'
  float r = 0;
  std::int32_t i = 0;
  std::string a;
};

struct Statement {
  bool read = false;
  std::string format;
  std::vector<Value> values;  // READ: the item slots; WRITE: the values
};

// Takes the text between the first bar at or after from and the last bar of the line, so the text
// may contain bars itself: |a|b| gives a|b. Two adjacent bars give an empty text; a single bar is
// refused.
bool between(const std::string& line, std::size_t from, std::string& out) {
  std::size_t a = line.find('|', from), b = line.rfind('|');
  if (a == std::string::npos || b == a) return false;
  out = line.substr(a + 1, b - a - 1);
  return true;
}

// Expands an item list into slots: "3*R A8" gives three R slots and one text slot of eight blanks.
bool parseItems(const std::string& spec, std::vector<Value>& slots) {
  std::istringstream in(spec);
  std::string token;
  while (in >> token) {
    long count = 1;
    std::size_t star = token.find('*');
    if (star != std::string::npos) {
      char* end = nullptr;
      count = std::strtol(token.c_str(), &end, 10);
      // The count has to end exactly at the star, so "2x*R" fails here. "*R" converts to 0 and
      // fails the lower limit.
      if (end != token.c_str() + star || count < 1) return false;
      token = token.substr(star + 1);
    }
    Value v;
    if (token == "R" || token == "I") {
      v.kind = token[0];
    } else if (token.size() > 1 && token[0] == 'A') {
      char* end = nullptr;
      long n = std::strtol(token.c_str() + 1, &end, 10);
      if (*end != '\0' || n < 1) return false;
      v.kind = 'A';
      // The string gets its full length now because itemsOf passes its size as the length of the
      // text item.
      v.a.assign(std::size_t(n), ' ');
    } else {
      return false;
    }
    for (long k = 0; k < count; ++k) slots.push_back(v);
  }
  return true;
}

bool parseRequest(std::istream& in, std::vector<Statement>& out) {
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("READ ", 0) == 0 || line == "READ") {
      Statement s;
      s.read = true;
      std::size_t bar = line.find('|');
      if (bar == std::string::npos || !between(line, 0, s.format)) return false;
      // The item list is what stands between the word READ and the first bar: "READ 2*R |(2F5.1)|"
      // has its bar at index 9 and yields " 2*R ".
      if (!parseItems(line.substr(4, bar - 4), s.values)) return false;
      out.push_back(std::move(s));
    } else if (line.rfind("WRITE ", 0) == 0) {
      Statement s;
      if (!between(line, 0, s.format)) return false;
      out.push_back(std::move(s));
    } else if (line.rfind("R ", 0) == 0 || line.rfind("I ", 0) == 0 || line.rfind("A ", 0) == 0) {
      // A value line belongs to the statement last read, which has to be a WRITE.
      if (out.empty() || out.back().read) return false;
      Value v;
      v.kind = line[0];
      std::string rest = line.substr(2);
      if (v.kind == 'R') {
        char* end = nullptr;
        v.r = std::strtof(rest.c_str(), &end);
        if (end == rest.c_str()) return false;
      } else if (v.kind == 'I') {
        char* end = nullptr;
        long long n = std::strtoll(rest.c_str(), &end, 10);
        // Parsing in 64 bits lets the range be tested before narrowing. strtoll saturates on
        // overflow, so longer numbers fail the test too.
        if (end == rest.c_str() || n < INT32_MIN || n > INT32_MAX) return false;
        v.i = std::int32_t(n);
      } else if (!between(line, 1, v.a)) {
        return false;
      }
      out.back().values.push_back(std::move(v));
    } else {
      return false;
    }
  }
  return true;
}

// The bit pattern comes first so that values with the same decimal text can still be told apart;
// 1.0 prints as R 3F800000 1.00000000E+00.
void printReal(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  if (std::isnan(v)) {
    std::printf("R %08" PRIX32 " NaN\n", bits);
  } else if (std::isinf(v)) {
    std::printf("R %08" PRIX32 " %s\n", bits, v < 0 ? "-Inf" : "Inf");
  } else {
    std::printf("R %08" PRIX32 " %.8E\n", bits, double(v));
  }
}

void printText(const std::string& a) {
  std::printf("A |");
  // The bytes are taken as unsigned, otherwise a byte such as 0x80 could be negative and print
  // with its sign extended.
  for (unsigned char c : a) {
    if (c < 0x20 || c > 0x7E || c == '\\') {
      std::printf("\\x%02X", c);
    } else {
      std::putchar(c);
    }
  }
  std::printf("|\n");
}

// Takes the slots by non-const reference because a READ has to deliver into the same objects that
// main prints afterwards.
records::ItemList itemsOf(std::vector<Value>& values) {
  records::ItemList list;
  for (Value& v : values) {
    if (v.kind == 'R') {
      list.add(v.r);
    } else if (v.kind == 'I') {
      list.add(v.i);
    } else {
      list.addText(v.a.data(), int(v.a.size()));
    }
  }
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: fmtdriver REQUEST DATA OUT\n");
    return 2;
  }
  std::ifstream request(argv[1]);
  std::vector<Statement> statements;
  // The whole request is parsed before a file is opened or a statement runs, so one bad line stops
  // everything. This case is reported in the transcript and exits with 0.
  if (!request || !parseRequest(request, statements)) {
    std::printf("BADREQUEST\n");
    return 0;
  }
  records::RecordReader in;
  records::RecordWriter out;
  if (!in.open(argv[2]) || !out.create(argv[3])) {
    std::fprintf(stderr, "fmtdriver: cannot open %s or %s\n", argv[2], argv[3]);
    return 2;
  }
  for (Statement& s : statements) {
    try {
      records::ItemList list = itemsOf(s.values);
      if (s.read) {
        if (!in.read(s.format, list)) {
          // Running out of data ends the run: later statements are skipped, WRITEs included, and
          // the exit code is 0.
          std::printf("END\n");
          break;
        }
        for (const Value& v : s.values) {
          if (v.kind == 'R') {
            printReal(v.r);
          } else if (v.kind == 'I') {
            std::printf("I %d\n", v.i);
          } else {
            printText(v.a);
          }
        }
      } else {
        out.write(s.format, list);
      }
      std::printf("OK\n");
    } catch (const records::RecordError& e) {
      std::printf("# %s\nERR\n", e.what());
      // Flushing first keeps the transcript ahead of the error message when both streams go to the
      // same place.
      std::fflush(stdout);
      std::fprintf(stderr, "%s\n", e.what());
      out.close();
      return 1;
    }
  }
  out.close();
  return 0;
}
