// Parsing of format texts into their compiled form, and the cache of compiled formats.
#include "records/format_compile.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace records {

namespace {

// Drops trailing blanks so that a blank-padded format text is quoted compactly in messages; an
// all-blank text becomes empty.
std::string shown(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// A recursive-descent reader of one format text. Blanks outside literals are not
// significant, so every look at the text skips them.
class Parser {
 public:
  // The parser reads through the view, but the compiled format keeps its own copy because where()
  // quotes the text after parsing is over.
  explicit Parser(std::string_view text) : t_(text) { f_.text = std::string(text); }

  // Parses the outer parentheses, appends the End op, then settles where reversion restarts and
  // checks its cost. It moves f_ out at the end, so a Parser is good for one run.
  CompiledFormat run() {
    if (peek() != '(') fail(i_, "a format must begin with '('");
    ++i_;
    // The base factor for the outermost level, so that multipliers_.back() is valid before a group
    // has been opened.
    multipliers_.push_back(1);
    if (peek() == ')') {
      ++i_;
    } else {
      list(0);
      if (peek() != ')') fail(i_, peek() ? "',' or ')' expected" : "missing ')' at the end");
      ++i_;
    }
    FormatOp end;
    end.code = OpCode::End;
    // i_ already stands just past the closing parenthesis, which makes it the 1-based position of
    // that parenthesis: 4 for "(I3)". End is appended without push() and so counts neither as a
    // step nor as data.
    end.at = end.atEnd = int(i_);
    f_.ops.push_back(end);
    // Characters after the format's closing parenthesis have no effect.
    f_.reversion = lastTopGroup_ >= 0 ? lastTopGroup_ : 0;
    // The two flags differ when the data descriptors all lie before the reversion point:
    // "(I3,(1X))" has data, but the group it reverts to has none.
    for (std::size_t k = 0; k < f_.ops.size(); ++k) {
      if (!isData(f_.ops[k].code)) continue;
      f_.hasData = true;
      if (k >= std::size_t(f_.reversion)) f_.reversionHasData = true;
    }
    // Each pass of reversion costs its positioning steps: many steps to few data
    // descriptors would make a long item list run for hours.
    long segmentData = data_ - dataAtReversion_;
    // Only the part from the reversion point on is weighed. In "(I3,2(1X,F4.1))" the group costs 1
    // step to open, 2 for the skips and 2 for the closes, so 5 steps stand against 2 data
    // descriptors.
    if (segmentData > 0 && steps_ - stepsAtReversion_ > kMaxStepsPerItem * segmentData)
      fail(std::size_t(f_.ops[std::size_t(f_.reversion)].at - 1),
           "the format repeats its positioning descriptors too often");
    return std::move(f_);
  }

 private:
  // Takes a 0-based index and reports it 1-based. Since it does not return, callers can go on as
  // if the tested condition held.
  [[noreturn]] void fail(std::size_t at, const std::string& what) {
    throw RecordError("format \"" + shown(t_) + "\", position " + std::to_string(at + 1) + ": " +
                      what);
  }

  // Moves i_ onto the next significant character, so after a call t_[i_] is the character looked
  // at. It returns upper case, which makes descriptors case-insensitive, and '\0' at the end of
  // the text.
  char peek() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
    return i_ < t_.size() ? char(std::toupper(static_cast<unsigned char>(t_[i_]))) : '\0';
  }
  bool digitNext() { return std::isdigit(static_cast<unsigned char>(peek())) != 0; }

  // An unsigned integer constant (blanks inside are not significant).
  long number() {
    long v = 0;
    if (!digitNext()) fail(i_, "a number expected");
    while (digitNext()) {
      // Further digits are consumed but no longer added once v reaches 100000000. The result stays
      // below 1000000000 however long the number is, so it cannot overflow before the range check.
      if (v < 100000000) v = v * 10 + (t_[i_] - '0');
      ++i_;
    }
    return v;
  }

  int bounded(long v, long lo, long hi, std::size_t at, const char* what) {
    if (v < lo || v > hi)
      fail(at, std::string(what) + " out of range " + std::to_string(lo) + ".." + std::to_string(hi));
    return int(v);
  }

  // Appends an op with its 1-based first and last text positions. Control ops add to the step
  // count, data ops to the data count, both multiplied by the enclosing groups: the 3I2 in
  // "2(3I2)" counts as 6 data descriptors.
  void push(FormatOp op, std::size_t start, long steps) {
    op.at = int(start + 1);
    op.atEnd = int(lastSignificant() + 1);
    if (!isData(op.code))
      addSteps(steps, start);
    else
      data_ += long(std::max(1, op.repeat)) * multipliers_.back();
    f_.ops.push_back(op);
  }

  // Digits (blanks between them not significant) at the end of the text before i_.
  int trailingDigits() const {
    int n = 0;
    for (std::size_t k = i_; k > 0; --k) {
      char ch = t_[k - 1];
      if (ch == ' ') continue;
      if (!std::isdigit(static_cast<unsigned char>(ch))) break;
      ++n;
    }
    return n;
  }

  // Index of the last nonblank character before i_. It is needed because peek() may already have
  // moved i_ over blanks that follow the descriptor.
  std::size_t lastSignificant() const {
    std::size_t k = i_;
    while (k > 0 && t_[k - 1] == ' ') --k;
    return k == 0 ? 0 : k - 1;
  }

  // Charges steps once per repetition of the enclosing groups and fails during parsing as soon as
  // the limit is passed: 1X inside "3(2(1X))" costs 6.
  void addSteps(long steps, std::size_t at) {
    long total = steps * multipliers_.back();
    steps_ += total;
    if (total > kMaxControlSteps || steps_ > kMaxControlSteps)
      fail(at, "the format repeats its positioning descriptors too often");
  }

  // format-items up to (not including) the closing ')' of the current group.
  void list(int depth) {
    bool needComma = false;
    for (;;) {
      char c = peek();
      // Both ends are left to the caller, which decides whether a ')' was due here or is missing.
      if (c == ')' || c == '\0') return;
      if (c == ',') {
        if (!needComma) fail(i_, "an edit descriptor expected before ','");
        ++i_;
        needComma = false;
        // Older runtimes took a comma before the closing parenthesis: "(F3.0,)".
        if (peek() == ',') fail(i_, "an edit descriptor expected after ','");
        continue;
      }
      // Older runtimes also took a missing comma, as in "(2X,F3.0 I2)". It is taken
      // only where the text cannot be read two ways: when the previous descriptor ends
      // in two or more digits and the next one may carry a repeat count ("(F3.02F3.0)",
      // "(T12 X)"), some of those digits could be that count, and the comma stays needed.
      if (needComma && c != '/' && !afterSlash_ && !afterScale_ && trailingDigits() >= 2 &&
          std::string_view("IFEDGA(XP").find(c) != std::string_view::npos)
        fail(i_, "',' expected");
      // Cleared before the item is read, so that afterwards the flags describe this item alone.
      afterSlash_ = afterScale_ = false;
      item(depth);
      needComma = true;
    }
  }

  // Reads one item. A leading number is ambiguous until the next letter is seen: 2P is a scale
  // factor, 3X a distance, and in 3F5.1 it is a repeat count.
  void item(int depth) {
    std::size_t start = i_;
    char c = peek();
    long rep = 1;
    bool hasRep = false;
    if (c == '+' || c == '-') {
      bool neg = c == '-';
      ++i_;
      long k = number();
      if (peek() != 'P') fail(start, "a signed number must be a scale factor kP");
      ++i_;
      scale(neg ? -k : k, start);
      return;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
      rep = number();
      hasRep = true;
      c = peek();
      if (c == 'P') {
        ++i_;
        scale(rep, start);
        return;
      }
      if (c == 'X') {
        ++i_;
        FormatOp op;
        op.code = OpCode::Skip;
        // The count of X is a distance, not a repetition: 3X becomes one op with n = 3 and costs
        // one step.
        op.n = bounded(rep, 1, kMaxColumn, start, "position count");
        push(op, start, 1);
        return;
      }
      if (c == 'H') fail(start, "Hollerith descriptors are not supported; use '...'");
      // Called for its check alone; rep is narrowed to int further down and has to be in range by
      // then.
      bounded(rep, 1, kMaxRepeat, start, "repeat count");
    }
    switch (c) {
      case '(': group(int(rep), start, depth); return;
      case '/': {
        ++i_;
        FormatOp op;
        op.code = OpCode::Slash;
        op.repeat = int(rep);
        push(op, start, rep);
        afterSlash_ = true;
        return;
      }
      case 'I': case 'F': case 'E': case 'D': case 'G': case 'A':
        ++i_;
        data(c, int(rep), start);
        return;
      default: break;
    }
    // The descriptors below take no repeat count, so "2T5" ends here.
    if (hasRep) fail(i_, "a repeatable edit descriptor or '(' expected after the repeat count");
    switch (c) {
      case '\'': case '"': literal(c, start); return;
      case 'T': {
        ++i_;
        FormatOp op;
        char k = peek();
        if (k == 'L' || k == 'R') ++i_;
        // TRn moves right just as nX does, so both compile to Skip.
        op.code = k == 'L' ? OpCode::TabLeft : k == 'R' ? OpCode::Skip : OpCode::TabTo;
        op.n = bounded(number(), 1, kMaxColumn, start, "position");
        push(op, start, 1);
        return;
      }
      case 'B': {
        ++i_;
        char k = peek();
        if (k != 'N' && k != 'Z') fail(start, "BN or BZ expected");
        ++i_;
        FormatOp op;
        op.code = k == 'N' ? OpCode::BlankNull : OpCode::BlankZero;
        push(op, start, 1);
        return;
      }
      case 'X': {  // X without a count, as older runtimes took it, is 1X
        ++i_;
        FormatOp op;
        op.code = OpCode::Skip;
        op.n = 1;
        push(op, start, 1);
        return;
      }
      case 'P': fail(start, "P needs a scale factor (kP)");
      default: break;
    }
    fail(start, "unknown edit descriptor");
  }

  void scale(long k, std::size_t start) {
    FormatOp op;
    op.code = OpCode::Scale;
    op.n = bounded(k, -kMaxScale, kMaxScale, start, "scale factor");
    push(op, start, 1);
    afterScale_ = true;
  }

  // Reads t_ directly instead of through peek(), since blanks and case count inside a literal. A
  // doubled quote stands for one: 'it''s' stores it's with len 4. The op holds an offset into the
  // shared literals text, which stays valid as that text grows.
  void literal(char quote, std::size_t start) {
    ++i_;
    FormatOp op;
    op.code = OpCode::Literal;
    op.n = int(f_.literals.size());
    for (;;) {
      if (i_ >= t_.size()) fail(start, "unterminated character string");
      char ch = t_[i_++];
      if (ch == quote) {
        if (i_ < t_.size() && t_[i_] == quote) {
          ++i_;
        } else {
          break;
        }
      }
      f_.literals.push_back(ch);
    }
    op.len = int(f_.literals.size()) - op.n;
    push(op, start, 1);
  }

  void data(char c, int rep, std::size_t start) {
    FormatOp op;
    op.repeat = rep;
    switch (c) {
      case 'I': op.code = OpCode::Integer; break;
      case 'F': op.code = OpCode::Fixed; break;
      case 'E': op.code = OpCode::Exponent; break;
      case 'D': op.code = OpCode::DoubleExp; break;
      case 'G': op.code = OpCode::General; break;
      default: op.code = OpCode::Alpha; break;
    }
    if (c == 'A') {
      // The width of A is optional, so its absence is recorded here instead of refused as for the
      // other descriptors.
      op.hasWidth = digitNext();
      if (op.hasWidth) op.w = bounded(number(), 1, kMaxWidth, start, "field width");
      push(op, start, 0);
      return;
    }
    if (!digitNext()) fail(i_, std::string("a field width expected after ") + c);
    long w = number();
    op.w = bounded(w, (c == 'I' || c == 'F') ? 0 : 1, kMaxWidth, start, "field width");
    if (c == 'I') {
      if (peek() == '.') {
        ++i_;
        op.m = bounded(number(), 0, kMaxWidth, start, "minimum digits");
        if (op.w > 0 && op.m > op.w) fail(start, "Iw.m with m greater than w");
      }
      push(op, start, 0);
      return;
    }
    if (peek() != '.') fail(i_, std::string("'.' and the number of decimals expected after ") + c);
    ++i_;
    op.d = bounded(number(), 0, kMaxWidth, start, "number of decimals");
    // E12.4E3 gives w 12, d 4 and e 3. Blanks are not significant, so an E after the decimals is
    // taken as the exponent part even across a blank; a separate E descriptor needs its comma.
    if ((c == 'E' || c == 'G') && peek() == 'E') {
      ++i_;
      op.e = bounded(number(), 1, 9, start, "exponent digits");
    }
    push(op, start, 0);
  }

  void group(int rep, std::size_t start, int depth) {
    // list() and group() call each other, so this limit also bounds the recursion.
    if (depth + 1 >= kMaxDepth) fail(start, "groups nested too deeply");
    ++i_;  // '('
    // Each group directly inside the outer parentheses overwrites the last, so the rightmost one
    // becomes the reversion point. The totals are saved before the open op is pushed, which puts
    // its step inside the repeated part.
    if (depth == 0) {
      lastTopGroup_ = int(f_.ops.size());
      stepsAtReversion_ = steps_;
      dataAtReversion_ = data_;
    }
    FormatOp open;
    open.code = OpCode::GroupOpen;
    open.repeat = rep;
    std::size_t openIndex = f_.ops.size();
    push(open, start, 1);
    // The product is capped so that nested repeat counts cannot overflow it. The cap lies one
    // above the step limit, so a single step inside such a group is still refused.
    multipliers_.push_back(std::min<long>(multipliers_.back() * rep, kMaxControlSteps + 1));
    if (peek() == ')') fail(i_, "an empty group");
    list(depth + 1);
    if (peek() != ')') fail(i_, peek() ? "',' or ')' expected" : "missing ')'");
    ++i_;
    FormatOp close;
    close.code = OpCode::GroupClose;
    close.partner = int(openIndex);
    // Pushed while the group's multiplier is still in force, because the close is passed once per
    // repetition.
    push(close, start, 1);
    multipliers_.pop_back();
    // Open and close refer to each other by index, not by pointer, since f_.ops may move its
    // storage as it grows.
    f_.ops[openIndex].partner = int(f_.ops.size() - 1);
    // Items inside the group may have set the flags; what precedes the next item is now the
    // closing parenthesis.
    afterSlash_ = afterScale_ = false;
  }

  std::string_view t_;
  std::size_t i_ = 0;
  CompiledFormat f_;
  // -1 means no inner group was seen; reversion then starts at op 0 and covers the whole format.
  int lastTopGroup_ = -1;
  bool afterSlash_ = false;
  bool afterScale_ = false;
  // The last entry is the product of the repeat counts of all groups now open, capped in group().
  std::vector<long> multipliers_;
  long steps_ = 0;
  long data_ = 0;               // data descriptors in one pass, repeats expanded
  long stepsAtReversion_ = 0;   // steps_ and data_ where reversion starts
  long dataAtReversion_ = 0;
};

}  // namespace

std::string CompiledFormat::where(const FormatOp& op) const {
  // End stands for no descriptor in the text, so the message names the position instead of a
  // spelling.
  if (op.code == OpCode::End)
    return "at the end (position " + std::to_string(op.at) + ") of format \"" + shown(text) + "\"";
  return "edit descriptor " + spelling(op) + " at position " + std::to_string(op.at) +
         " of format \"" + shown(text) + "\"";
}

// Parses afresh on each call and returns an object of the caller's own; compileFormat() adds the
// cache.
CompiledFormat parseFormat(std::string_view text) { return Parser(text).run(); }

// Formats are compiled once per distinct text; the objects live as long as the program.
const CompiledFormat& compileFormat(std::string_view text) {
  static std::mutex lock;
  static std::unordered_map<std::string, std::unique_ptr<CompiledFormat>> cache;
  // Held during parsing too, so two threads asking for the same new text do not both compile it.
  // If parsing throws, the guard releases the lock and nothing is cached.
  std::lock_guard<std::mutex> guard(lock);
  // The key is the exact text: formats that differ only in blanks or case get separate entries.
  auto found = cache.find(std::string(text));
  if (found != cache.end()) return *found->second;
  auto compiled = std::make_unique<CompiledFormat>(parseFormat(text));
  const CompiledFormat& result = *compiled;
  // No entry is erased or replaced, and each format sits in its own heap object, so references
  // handed out earlier stay valid as the map grows.
  cache.emplace(std::string(text), std::move(compiled));
  return result;
}

}  // namespace records
