/*
 * Typed text passes the length and character checks in userEdit and then joins setText, the path
 * that code uses directly. There the text is stored, the view told and OnChange fired, in that
 * order. Memo keeps no lines of its own but splits or joins that one text on demand.
 */
#include "frontend/controls/edit.h"

namespace ctl {

void Edit::setText(const std::string& text) {
  // Also stops the recursion when OnChange sets the same text again.
  if (text_ == text) return;
  text_ = text;
  changed();
  fire(OnChange);
}

void Edit::SelectAll() {
  ++selectAllRequests_;
  changed();
}

namespace {
std::size_t unprintable(const std::string& text) {
  std::size_t n = 0;
  // Counts bytes, so a two-byte UTF-8 letter counts twice; the cast keeps bytes above 0x7f from
  // comparing as negative.
  for (char c : text) n += static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e;
  return n;
}
}  // namespace

bool Edit::userEdit(const std::string& text) {
  // With a limit of 5 and 8 characters set by code, deleting down to 7 is accepted although still
  // too long, while 9 is refused.
  bool tooLong = maxLength_ > 0 && static_cast<int>(text.size()) > maxLength_ && text.size() > text_.size();
  bool notAscii = printableAsciiOnly_ && unprintable(text) > unprintable(text_);
  if (tooLong || notAscii) {
    changed();  // the view goes back to the model's text
    return false;
  }
  userEvent([&] { setText(text); });
  return true;
}

char Edit::userKeyPress(char key) {
  // The handler gets this local by reference, so what it writes is what the caller receives.
  userEvent([&] { fire(OnKeyPress, key); });
  return key;
}

void Edit::userExit() {
  userEvent([&] { fire(OnExit); });
}

std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> lines;
  const std::string& t = Text();
  std::string line;
  std::size_t i = 0;
  while (i < t.size()) {
    char c = t[i++];
    if (c == '\r' || c == '\n') {
      // CR LF is taken as one line end: "a\r\nb" gives two lines, "a\n\nb" three with an empty one
      // between.
      if (c == '\r' && i < t.size() && t[i] == '\n') ++i;
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void Memo::setLines(const std::vector<std::string>& lines) {
  std::string t;
  for (const auto& l : lines) t += l + "\r\n";
  setText(t);
}

}  // namespace ctl
