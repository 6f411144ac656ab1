// Output editing of numbers: the characters of one I, F, E, D or G field.
#pragma once

#include <cstdint>
#include <string>

namespace records {

// Each routine replaces `out` with the field: exactly w characters (right-justified,
// or w asterisks when the value does not fit or is not finite); for w = 0 (I0, F0.d)
// the shortest form. Rounding is to nearest, ties to even, on the exact binary value.
void editInteger(std::int32_t v, int w, int m, std::string& out);
void editFixed(float v, int w, int d, int scale, std::string& out);
// letter is 'E' or 'D'; e = 0 when the exponent width is not given. False when the
// scale factor is out of the range the descriptor allows (-d < k < d + 2).
bool editExponent(float v, int w, int d, int e, int scale, char letter, std::string& out);
bool editGeneral(float v, int w, int d, int e, int scale, std::string& out);

}  // namespace records
