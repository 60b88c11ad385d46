/*
 * Builds the crown circle through three deck points and reads heights off it, writes the vertex-id
 * list of the covered-deck generator, and turns numbers into whole-and-fraction texts.
 * FormatFraction takes off the sign and hands the magnitude to fractionOfMagnitude, which counts
 * the remainder in steps of 1/denominator, reduces that count by the gcd and carries a full unit
 * into the whole part.
 */
#include "core/geometry/small_helpers.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "core/numbers/numbers.h"

namespace kv {

SectionCircle CircleThrough3Points(const Point3D& p, const Point3D& q, const Point3D& r) {
  const double sp = p.y * p.y + p.z * p.z;
  const double sq = q.y * q.y + q.z * q.z;
  const double sr = r.y * r.y + r.z * r.z;
  // D is the determinant of the three (y, z) positions with a column of ones, twice the signed
  // area of their triangle, so it is exactly 0 only when the points lie on one line.
  const double D = (q.y - r.y) * p.z - (q.z - r.z) * p.y + r.y * q.z - r.z * q.y;
  const double A = sq * (p.y - r.y) + sp * (r.y - q.y) + sr * (q.y - p.y);
  const double B = sq * (r.z - p.z) + sp * (q.z - r.z) + sr * (p.z - q.z);
  const double Q = sp * (r.z * q.y - q.z * r.y) + sq * (r.y * p.z - r.z * p.y) + sr * (p.y * q.z - p.z * q.y);
  SectionCircle c;
  if (D == 0.0) {
    // Three points on one line (a flat deck): no crown. The circle shrinks to
    // the middle point, whose height the callers then use across the deck.
    c.centreZ = (p.z + r.z) / 2.0;
    c.centreY = q.y;
    c.radius = 0.0;
    return c;
  }
  c.centreZ = -A / (2.0 * D);
  c.centreY = -B / (2.0 * D);
  const double r2 = (B * B + A * A - 4.0 * D * Q) / (4.0 * D * D);
  // A negative r2 gives radius 0 instead of the NaN that std::sqrt would return.
  c.radius = r2 > 0.0 ? std::sqrt(r2) : 0.0;
  return c;
}

double CircleProfileHeight(const SectionCircle& circle, double z) {
  // Beyond the circle the crown stays at the level of its widest point, the
  // height the curve reaches at the edge of the circle.
  if (!(z - circle.centreZ <= circle.radius)) return 0.0;
  const double h2 = circle.radius * circle.radius - z * z;
  return h2 > 0.0 ? std::sqrt(h2) : 0.0;
}

// For n = 2, m = 1 the array starts 4, 8, 9, 7; lowering one panel takes 1 from each end, giving
// 3, 8, 9, 6, and after index 2n - m = 3 the id 4m + 3 = 7 is inserted, so the text is
// "3,8,9,6,7,". With m = 0 the index 2n is never reached, so nothing is inserted and the text
// holds 2n ids.
std::string CoveredDeckIndexList(int n, int m) {
  if (n < 1) return std::string();
  if (m < 0) m = 0;
  if (m > n) m = n;
  std::vector<long long> a(static_cast<std::size_t>(2 * n), 0);
  for (int i = 0; i <= n - 1; ++i) a[static_cast<std::size_t>(i)] = 4LL * i + 4;
  a[static_cast<std::size_t>(n)] = 4LL * n + 1;
  for (int i = 0; i <= n - 2; ++i) a[static_cast<std::size_t>(2 * n - 1 - i)] = 4LL * i + 7;
  for (int j = 0; j <= m - 1; ++j) {
    a[static_cast<std::size_t>(j)] -= 1;
    a[static_cast<std::size_t>(2 * n - 1 - j)] -= 1;
  }
  std::string text;
  for (int k = 0; k <= 2 * n - 1; ++k) {
    text += std::to_string(a[static_cast<std::size_t>(k)]);
    text += ',';
    if (k == 2 * n - m) {
      text += std::to_string(m == n ? 4LL * m + 1 : 4LL * m + 3);
      text += ',';
    }
  }
  return text;
}

namespace {

std::string wholeText(double w) {
  if (w == 0.0) return "0";  // never "-0"
  return formatShownNumber(w);
}

std::string fractionOfMagnitude(double value, int denominator, bool dash) {
  const double w = std::trunc(value);
  if (denominator < 1) return wholeText(w);
  // For 12.97 with denominator 8: w = 12 and 0.97 * 8 = 7.76 rounds to 8; the gcd 8 reduces 8/8 to
  // 1/1, which carries into "13".
  const double f = roundHalfUp(std::fabs(w - value) * denominator);
  if (f == 0.0) return wholeText(w);
  const long long num = static_cast<long long>(f);
  const long long g = std::gcd(num, static_cast<long long>(denominator));
  const long long n = num / g;
  const long long den = denominator / g;
  if (n == 1 && den == 1) return wholeText(w + 1.0);
  return wholeText(w) + (dash ? "-" : "  ") + std::to_string(n) + "/" + std::to_string(den);
}

}  // namespace

std::string FormatFraction(double value, int denominator, bool dash) {
  if (!std::isfinite(value)) return std::string();
  if (value < 0.0) {
    // The magnitude, with the sign in front: -0.5 reads "-0  1/2".
    std::string text = fractionOfMagnitude(-value, denominator, dash);
    // A magnitude that rounds to "0", such as -0.01 with denominator 8, comes back without a minus
    // sign.
    return text == "0" ? text : "-" + text;
  }
  return fractionOfMagnitude(value, denominator, dash);
}

std::string FormatFraction(std::string_view value, int denominator, bool dash) {
  const std::optional<double> v = parseNumber(value);
  if (!v) return std::string();
  return FormatFraction(*v, denominator, dash);
}

}  // namespace kv
