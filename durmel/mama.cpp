#include "durmel/mama.h"

namespace durmel {

// The groups are not processed yet: the set-up ends here.
void MAMA(Problem& /*problem*/, Units& /*units*/) {}

}  // namespace durmel
