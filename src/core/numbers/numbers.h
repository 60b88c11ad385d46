// The program's number rules, written once: every conversion of a double to a
// whole number, every rounding to decimals, every number shown to the user and
// every typed or stored number text goes through these functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// Rounds to the nearest whole number; an exact half goes to the even neighbour
// (4.5 -> 4, 5.5 -> 6, -2.5 -> -2).
double roundHalfEven(double v);

// Rounds to `decimals` places, a half going to the even neighbour.
double roundHalfEven(double v, int decimals);

// Rounds to the nearest whole number with an exact half going up (2.5 -> 3,
// -2.5 -> -2): the rule of the offsets table's sixteenths.
double roundHalfUp(double v);

// A double converted to a whole number the way the program always does it:
// half to even. Values outside the int range saturate (never UB).
int toInt(double v);

// The same, checked against the 16-bit range that some stored values and
// results keep: nullopt when the rounded value lies outside -32768..32767.
std::optional<std::int16_t> toInt16(double v);

// Reads the leading number of a text (a line of a file that is read that
// way; never what a user typed, see readTypedNumber): blanks and tabs anywhere in the number
// are skipped, an optional sign, digits, a "." decimal point and an exponent
// ("E" or "D") are taken, and reading stops at the first other character.
// A text that does not begin with a number reads as 0. Never fails; the
// decimal point is "." whatever the locale.
double leadingNumber(std::string_view text);

// Reads a text that must hold one number and nothing else (surrounding blanks
// allowed; a carriage return is none). nullopt when it does not.
std::optional<double> parseNumber(std::string_view text);

// What a user typed into a box, read the one way every box reads it: the
// whole text, with the blanks and tabs around it trimmed, must be one
// number: an optional sign, digits with at most one "." as the decimal point
// (whatever the locale), and an optional exponent ("e" or "E" with digits).
// nullopt for anything else ("90,5", "12 lbs", "1 2", "", "Infinity"). A
// number beyond the range of a double reads as the largest one of its sign.
std::optional<double> readTypedNumber(std::string_view text);

// The shown text of a number: rounded to at most 15 significant digits, then
// written in its shortest decimal form: "-" for a negative number, at least
// one integer digit ("0.25"), a "." and the fractional digits only when there
// is a fraction, no exponent, no leading blank ("83.82" for 33 * 2.54).
std::string formatShownNumber(double v);

// The older "sign place" form of a number text: a blank in front of a number
// that is not negative (a "-" otherwise), no zero before the decimal point,
// at most 15 significant digits, no point when it is whole
// (3 -> " 3", 0.0078125 -> " .0078125", -0.5 -> "-.5").
std::string formatSignedNumber(double v);

// A whole number with one leading blank when it is not negative (" 3", "-2").
std::string formatSignedInt(long long v);

// The text of a number in a file: the shortest text that reads back to the
// same double.
std::string formatRoundTrip(double v);

// A coordinate as the drawing calls take it: rounded to the nearest single
// precision value.
double toSingle(double v);

}  // namespace kv
