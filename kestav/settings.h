// The constants of the shared numerical routines as the round-robin engine uses them.
#pragma once

#include "numeric/settings.h"

namespace kestav {

// Matrix order 6; TTEST needs both variances above 1e-5 and r squared below 0.99999;
// no test value reaches the critical value for no degrees of freedom.
inline constexpr numeric::Settings kSettings{6, 1.0e-5f, 0.99999f, 9999999.0f};

}  // namespace kestav
