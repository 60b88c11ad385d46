// The line cursor that the design-file readers work through: one value a line,
// lines ending in CRLF or LF, every conversion the file format knows, and the
// checks that turn a bad line into a failed read instead of a wrong design.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Thrown inside the readers only; ReadDesignText turns it into a failed result.
struct DesignFileError {
  std::string what;
};

class DesignLines {
 public:
  explicit DesignLines(std::string_view bytes);

  // Lines not read yet.
  std::size_t remaining() const { return total_ - index_; }
  // The number of the next line (1-based), for problem texts.
  std::size_t lineNumber() const { return index_ + 1; }

  // The next line without its end (a trailing CR is dropped); fails at the end.
  std::string_view next(const char* what);

  // The first item of the first line, read the way earlier versions read a
  // list field into a text: leading blanks skipped, ending at a comma or the
  // line's end, surrounding blanks and double quotes dropped. The rest of the
  // line is skipped: the next read starts on the second line.
  std::string versionItem();

  // The value readings of the format.
  double toDouble(const char* what);              // line to double: one number, nothing else
  std::int16_t toInteger(const char* what);       // line to integer: rounded half to even, 16-bit
  std::int16_t toFlag(const char* what);          // line to flag: leading number, -1 / 0
  std::string toText(const char* what);           // line as text
  std::int16_t leadingInteger(const char* what);  // leading number to integer
  // Field reads store the line's one number as a 16-bit integer or a byte.
  std::int16_t fieldInteger(const char* what) { return toInteger(what); }
  std::uint8_t fieldByte(const char* what);

  // A count: not negative, and each element needs at least `linesEach` more
  // lines, so a count the rest of the file cannot hold is refused before any
  // list is allocated for it.
  int count(const char* what, std::size_t linesEach);
  int fieldCount(const char* what, std::size_t linesEach) { return count(what, linesEach); }

  [[noreturn]] void fail(const std::string& why) const;

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;    // offset of the next line in bytes_
  std::size_t total_ = 0;  // lines in the file
  std::size_t index_ = 0;  // lines read
};

}  // namespace kv
