// Finding an engine's fatal stop in its report or console: the fault it reported
// just before "FATAL ERROR ENCOUNTERED".
#pragma once

#include <optional>
#include <string>

namespace frontend {

// Nothing when the text holds no fatal stop. Otherwise the fault's message, its
// lines trimmed and joined by a blank: the last line that is not empty above the
// fatal lines (and not a repeated "PROCESSING DISCONTINUED"), with the line above
// it when that one is indented within a column of it and the last goes on with its
// sentence (a message of two lines); empty when there is no such line.
std::optional<std::string> FatalStopFault(const std::string& text);

// The last maxBytes of a file; empty when it cannot be read.
std::string FileTail(const std::string& path, std::size_t maxBytes);

}  // namespace frontend
