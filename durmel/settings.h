// DURMEL's constants for the shared numerical routines.
#pragma once

#include "numeric/settings.h"

namespace durmel {

// Order 12 coefficient matrix; TTEST thresholds 0 and 0.9999; 99999.0 for no
// degrees of freedom.
inline constexpr numeric::Settings kSettings{12, 0.0f, 0.9999f, 99999.0f};

}  // namespace durmel
