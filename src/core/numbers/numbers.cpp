#include "core/numbers/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kv {

double roundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  // nearbyint honours the current rounding mode; the program never changes it
  // from round-to-nearest, ties to even.
  return std::nearbyint(v);
}

double roundHalfEven(double v, int decimals) {
  if (!std::isfinite(v)) return v;
  if (decimals <= 0) return roundHalfEven(v);
  const double scale = std::pow(10.0, decimals);
  const double scaled = v * scale;
  if (!std::isfinite(scaled)) return v;
  return std::nearbyint(scaled) / scale;
}

double roundHalfUp(double v) {
  if (!std::isfinite(v)) return v;
  // floor(v + 0.5) would round 0.49999999999999994 up; compare the fraction.
  const double whole = std::floor(v);
  return v - whole >= 0.5 ? whole + 1.0 : whole;
}

int toInt(double v) {
  if (std::isnan(v)) return 0;
  const double r = roundHalfEven(v);
  if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

std::optional<std::int16_t> toInt16(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = roundHalfEven(v);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

namespace {

// A carriage return is no blank: in a file it only ends a line, and one
// anywhere else makes the line no number ("2\r5" is not 25).
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Collects the characters of a leading number (blanks dropped) into `out`.
// Returns the number of characters of `text` consumed.
std::size_t scanNumber(std::string_view text, std::string& out) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto skipBlanks = [&] {
    while (i < n && isBlank(text[i])) ++i;
  };
  skipBlanks();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out.push_back('-');
    ++i;
  }
  bool digits = false;
  bool point = false;
  for (;;) {
    skipBlanks();
    if (i >= n) break;
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      out.push_back(c);
      digits = true;
      ++i;
    } else if (c == '.' && !point) {
      out.push_back('.');
      point = true;
      ++i;
    } else {
      break;
    }
  }
  if (!digits) {
    out.clear();
    return 0;
  }
  // Exponent: only taken when digits follow it.
  std::size_t save = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::string exp = "e";
    ++i;
    skipBlanks();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') exp.push_back('-');
      ++i;
    }
    bool expDigits = false;
    for (;;) {
      skipBlanks();
      if (i < n && text[i] >= '0' && text[i] <= '9') {
        exp.push_back(text[i]);
        expDigits = true;
        ++i;
      } else {
        break;
      }
    }
    if (expDigits) {
      out += exp;
    } else {
      i = save;
    }
  }
  return i;
}

double toDouble(const std::string& s) {
  double v = 0.0;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  // from_chars does not take a leading "+" or a bare leading "."; scanNumber
  // never produces "+", and "." is fine for from_chars in general format.
  auto res = std::from_chars(first, last, v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large or too small: saturate the way a reader would expect.
    const bool neg = !s.empty() && s[0] == '-';
    const auto epos = s.find('e');
    const bool tiny = epos != std::string::npos && s.find('-', epos) != std::string::npos;
    if (tiny) return neg ? -0.0 : 0.0;
    return neg ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  }
  if (res.ec != std::errc()) return 0.0;
  return v;
}

}  // namespace

double leadingNumber(std::string_view text) {
  std::string s;
  scanNumber(text, s);
  if (s.empty()) return 0.0;
  return toDouble(s);
}

std::optional<double> parseNumber(std::string_view text) {
  std::string s;
  const std::size_t used = scanNumber(text, s);
  if (s.empty()) return std::nullopt;
  for (std::size_t i = used; i < text.size(); ++i) {
    if (!isBlank(text[i])) return std::nullopt;
  }
  return toDouble(s);
}

std::optional<double> readTypedNumber(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  const std::string_view t = text.substr(first, last - first);
  const auto digit = [&t](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
  std::size_t i = 0;
  std::string number;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') number.push_back('-');
    ++i;
  }
  bool digits = false;
  for (; digit(i); ++i, digits = true) number.push_back(t[i]);
  if (i < t.size() && t[i] == '.') {
    number.push_back('.');
    for (++i; digit(i); ++i, digits = true) number.push_back(t[i]);
  }
  if (!digits) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    number.push_back('e');
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) number.push_back(t[i++]);
    if (!digit(i)) return std::nullopt;
    for (; digit(i); ++i) number.push_back(t[i]);
  }
  if (i != t.size()) return std::nullopt;
  return toDouble(number);
}

namespace {

// Digits and decimal exponent of v rounded to 15 significant digits, with
// trailing zeros dropped. v must be finite and non-zero.
void decimalDigits15(double v, std::string& digits, int& exponent) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  const auto e = s.find('e');
  digits.clear();
  for (char c : s.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  exponent = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Plain positional text of |v| to 15 significant digits, with or without the
// zero before the decimal point.
std::string positional15(double v, bool leadingZero) {
  std::string digits;
  int exponent = 0;
  decimalDigits15(v, digits, exponent);
  std::string out;
  const int n = static_cast<int>(digits.size());
  if (exponent >= 0) {
    const int intDigits = exponent + 1;
    if (n <= intDigits) {
      out = digits + std::string(static_cast<std::size_t>(intDigits - n), '0');
    } else {
      out = digits.substr(0, static_cast<std::size_t>(intDigits)) + "." +
            digits.substr(static_cast<std::size_t>(intDigits));
    }
  } else {
    out = leadingZero ? "0." : ".";
    out += std::string(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  }
  return out;
}

}  // namespace

std::string formatShownNumber(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  if (v == 0.0) return "0";
  std::string s = positional15(v, true);
  if (s == "0") return "0";
  return v < 0 ? "-" + s : s;
}

std::string formatSignedNumber(double v) {
  if (std::isnan(v)) return " NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : " Infinity";
  if (v == 0.0) return " 0";
  // Appended rather than prepended: GCC 12 warns of a bogus overlap in
  // const char* + std::string&& when optimising.
  std::string out = v < 0 ? "-" : " ";
  out += positional15(v, false);
  return out;
}

std::string formatSignedInt(long long v) {
  std::string out = v < 0 ? "" : " ";
  out += std::to_string(v);
  return out;
}

std::string formatRoundTrip(double v) {
  if (v == 0.0) return std::signbit(v) ? "-0" : "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, static_cast<std::size_t>(res.ptr - buf));
}

double toSingle(double v) { return static_cast<double>(static_cast<float>(v)); }

}  // namespace kv
