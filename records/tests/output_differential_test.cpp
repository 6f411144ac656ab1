// Output editing against the exact-decimal reference: random floats of every
// magnitude (all bit patterns, NaN and infinities included) and values of the sizes
// reports hold, under F, E, D and G with assorted widths, decimals and scale factors.
// Not one byte may differ.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "records/numeric_output.h"
#include "records/tests/output_reference.h"

namespace records {
namespace {

TEST(OutputDifferential, EveryFieldAsTheExactDecimalPathWritesIt) {
  std::mt19937_64 random(20261226);
  std::uniform_int_distribution<std::uint32_t> anyBits;
  std::uniform_real_distribution<float> reportSized(-1000.0f, 1000.0f);
  std::uniform_int_distribution<int> pick(0, 1 << 20);
  const int widths[] = {0, 1, 4, 6, 8, 10, 12, 15, 20, 50};
  constexpr long kValues = 2000000;
  long compared = 0;
  std::string got, want;
  for (long n = 0; n < kValues; ++n) {
    float v = n % 2 == 0 ? std::bit_cast<float>(anyBits(random)) : reportSized(random);
    int r = pick(random);
    int w = widths[r % 10];
    int d = (r >> 4) % 9;
    int scale = (r >> 8) % 5 - 2;
    int e = (r >> 11) % 4;
    switch ((r >> 13) % 4) {
      case 0:  // F, mostly without a scale factor as the reports write it
        if ((r >> 15) % 4 != 0) scale = 0;
        editFixed(v, w, d, scale, got);
        reference::editFixed(v, w, d, scale, want);
        break;
      case 1:
      case 2: {
        if (w == 0) w = 12;
        char letter = (r >> 13) % 4 == 1 ? 'E' : 'D';
        bool ok = editExponent(v, w, d, e, scale, letter, got);
        EXPECT_EQ(ok, reference::editExponent(v, w, d, e, scale, letter, want));
        if (!ok) continue;
        break;
      }
      default:
        if (w == 0) w = 12;
        if (!editGeneral(v, w, d, e, scale, got)) got = "(false)";
        if (!reference::editGeneral(v, w, d, e, scale, want)) want = "(false)";
        break;
    }
    ++compared;
    if (got != want) {
      ADD_FAILURE() << "value " << std::bit_cast<std::uint32_t>(v) << " (" << v << "), w " << w << " d " << d
                    << " scale " << scale << " e " << e << " kind " << (r >> 13) % 4 << ": \"" << got
                    << "\" instead of \"" << want << "\"";
      return;  // the first difference says enough
    }
  }
  EXPECT_GT(compared, kValues / 2);
}

}  // namespace
}  // namespace records
