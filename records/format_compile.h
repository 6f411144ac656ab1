// The compiled form of a format text: a flat list of edit descriptors with group
// brackets, as the read and write statements walk it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/records.h"

namespace records {

// Bounds on what a format text may ask for: user format texts are untrusted.
inline constexpr int kMaxRepeat = 100000;       // repeat count of a descriptor or group
inline constexpr int kMaxWidth = 100000;        // field width w, digits d, m and e
inline constexpr int kMaxColumn = 1000000;      // record position reached by X, T, TR
inline constexpr int kMaxScale = 1000;          // |k| of kP
inline constexpr int kMaxDepth = 32;            // nesting of parenthesised groups
inline constexpr long kMaxControlSteps = 10000000;  // positioning steps in one pass
inline constexpr long kMaxStepsPerItem = 10000;  // positioning steps per data descriptor in
                                                 // the part that reversion repeats

enum class OpCode : std::uint8_t {
  Literal,    // 'text': literals[n, n + len)
  Skip,       // nX and TRn: n columns to the right
  TabLeft,    // TLn
  TabTo,      // Tn
  Slash,      // r/
  Integer,    // Iw[.m]
  Fixed,      // Fw.d
  Exponent,   // Ew.d[Ee]
  DoubleExp,  // Dw.d
  General,    // Gw.d[Ee]
  Alpha,      // Aw or A
  Scale,      // kP
  BlankNull,  // BN
  BlankZero,  // BZ
  GroupOpen,  // r( : partner is the index of its GroupClose
  GroupClose,
  End,        // the final right parenthesis
};

inline bool isData(OpCode c) { return c >= OpCode::Integer && c <= OpCode::Alpha; }

struct FormatOp {
  OpCode code;
  bool hasWidth = true;  // Alpha: false for A without width
  int repeat = 1;        // data descriptors, Slash, GroupOpen
  int w = 0, d = 0;
  int e = 0;             // exponent digits of Ee; 0 when not given
  int m = -1;            // minimum digits of Iw.m; -1 when not given
  int n = 0;             // positions, scale factor, or literal offset
  int len = 0;           // literal length
  int partner = -1;      // matching group bracket
  int at = 0;            // 1-based position of the descriptor in the format text
  int atEnd = 0;         // 1-based position of its last character
};

class CompiledFormat {
 public:
  std::string text;
  std::vector<FormatOp> ops;  // ends with End
  std::string literals;
  int reversion = 0;             // index where format control resumes on reversion
  bool hasData = false;           // the format holds a data edit descriptor
  bool reversionHasData = false;  // the resumed part holds a data edit descriptor

  // The descriptor as written, for messages.
  std::string spelling(const FormatOp& op) const {
    return text.substr(std::size_t(op.at - 1), std::size_t(op.atEnd - op.at + 1));
  }
  // "format \"(...)\"" with its position, the tail of every message.
  std::string where(const FormatOp& op) const;
};

// Parses a format text; throws RecordError naming the text and the position.
CompiledFormat parseFormat(std::string_view text);

}  // namespace records
