// Format control: walks a compiled format descriptor by descriptor, through repeat
// counts, nested groups and reversion.
#pragma once

#include <array>

#include "records/format_compile.h"

namespace records {

class FormatCursor {
 public:
  explicit FormatCursor(const CompiledFormat& f) : ops_(f.ops.data()), reversion_(f.reversion) {}

  // The descriptor to process now: never a group bracket. A data descriptor stays
  // current until its repeats are used up (see left() and use()).
  const FormatOp& next() {
    for (;;) {
      const FormatOp& op = ops_[pc_];
      if (op.code == OpCode::GroupOpen) {
        groups_[depth_++] = Group{pc_, op.repeat};
        ++pc_;
      } else if (op.code == OpCode::GroupClose) {
        Group& g = groups_[depth_ - 1];
        if (--g.left > 0) {
          pc_ = g.open + 1;
        } else {
          --depth_;
          ++pc_;
        }
      } else {
        if (left_ == 0) left_ = isData(op.code) ? op.repeat : 1;
        return op;
      }
    }
  }
  // Repeats of the current descriptor not yet used.
  int left() const { return left_; }
  // Uses k repeats of the current descriptor (1 for a descriptor without repeats).
  void use(int k = 1) {
    left_ -= k;
    if (left_ <= 0) {
      left_ = 0;
      ++pc_;
    }
  }
  // Reversion: resumes at the last top-level group with its repeat count, or at the start.
  void revert() {
    pc_ = reversion_;
    depth_ = 0;
    left_ = 0;
  }

 private:
  struct Group {
    int open;
    int left;
  };
  const FormatOp* ops_;
  int reversion_;
  int pc_ = 0;
  int depth_ = 0;
  int left_ = 0;
  std::array<Group, kMaxDepth + 1> groups_{};
};

}  // namespace records
