#include "kestav/mama.h"

namespace kestav {

// Placeholder until the group loop lands: processes no group.
void MAMA(Problem&, Units&) {}

}  // namespace kestav
