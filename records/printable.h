// Outside text made safe for a message: bytes that a terminal would act on are
// shown as \xNN, and a long name or field is cut with "...".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace records {

// The text with every byte that is not printable written as \xNN; printable ASCII
// and well-formed UTF-8 characters (control characters excepted) stay as they are.
// Applying it twice gives the same text.
std::string printable(std::string_view text);

// The first `limit` bytes of the text followed by "...", or the whole text when it
// is not longer; the result is printable.
std::string shortened(std::string_view text, std::size_t limit);

// How long a name (a file name, a quoted field) may stand in a message.
inline constexpr std::size_t kShownNameLength = 200;

}  // namespace records
