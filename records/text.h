// Fixed-length, blank-filled character fields: names (10), titles, format records.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace records {

template <int N>
struct Text {
  static constexpr int length = N;
  char c[N];

  Text() { std::fill(c, c + N, ' '); }
  Text(std::string_view s) {  // NOLINT: a literal or string converts as a blank-padded field
    std::fill(c, c + N, ' ');
    std::copy_n(s.data(), std::min<std::size_t>(s.size(), N), c);
  }
  std::string_view view() const { return {c, static_cast<std::size_t>(N)}; }
  // The text without its trailing blanks.
  std::string trimmed() const {
    std::string_view v = view();
    std::size_t end = v.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(v.substr(0, end + 1));
  }
  bool blank() const { return view().find_first_not_of(' ') == std::string_view::npos; }
  bool operator==(const Text& o) const { return view() == o.view(); }
};

// A dyadic, personality or construct name as read from the name records.
using Name = Text<10>;

}  // namespace records
