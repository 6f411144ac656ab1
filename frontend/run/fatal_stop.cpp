#include "frontend/run/fatal_stop.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace frontend {

namespace {

constexpr const char* kFatalLine = "FATAL ERROR ENCOUNTERED";

std::size_t indentOf(const std::string& line) {
  std::size_t n = line.find_first_not_of(' ');
  return n == std::string::npos ? line.size() : n;
}

std::string trimmed(const std::string& line) {
  std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// The second line of an engine's fault of two lines goes on with the sentence of
// the first ("... MUST BE 1 OR 2" / "IF THERE ARE ..."); a fault of one line right
// below an echo or a warning of the same column begins a sentence of its own.
bool continuesTheLineAbove(const std::string& line) {
  static const char* const kWords[] = {"IF", "OR", "AFTER", "MUST", "EXPECTING", "NOT", "DOES"};
  const std::string first = line.substr(0, line.find(' '));
  for (const char* word : kWords)
    if (first == word) return true;
  return false;
}

}  // namespace

std::optional<std::string> FatalStopFault(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::size_t fatal = lines.size();
  while (fatal > 0 && trimmed(lines[fatal - 1]) != kFatalLine) --fatal;
  if (fatal == 0) return std::nullopt;
  std::size_t last = fatal - 1;  // index of the fatal line
  // "PROCESSING DISCONTINUED" below a fault repeats what the fatal lines say.
  while (last > 0 && (trimmed(lines[last - 1]).empty() || trimmed(lines[last - 1]) == "PROCESSING DISCONTINUED"))
    --last;
  if (last == 0) return std::string();
  const std::string& message = lines[last - 1];
  std::string fault = trimmed(message);
  if (last >= 2) {
    const std::string& above = lines[last - 2];
    const std::size_t a = indentOf(above), m = indentOf(message);
    if (!trimmed(above).empty() && (a > m ? a - m : m - a) <= 1 && continuesTheLineAbove(fault))
      fault = trimmed(above) + " " + fault;
  }
  return fault;
}

std::string FileTail(const std::string& path, std::size_t maxBytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  const std::streamoff start = size > static_cast<std::streamoff>(maxBytes) ? size - maxBytes : 0;
  in.seekg(start);
  std::string tail(static_cast<std::size_t>(size - start), '\0');
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  tail.resize(static_cast<std::size_t>(in.gcount()));
  return tail;
}

}  // namespace frontend
