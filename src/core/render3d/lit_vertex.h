// The one vertex format of the 3D view: every strip it draws and the DXF
// face export's input are made of these.
#pragma once

#include <cstdint>

namespace kv {

// 28 bytes, fields in this order: the position (hull lengths, single
// precision), two packed colours and two texture coordinates that stay 0.
struct LitVertex {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  std::uint32_t diffuse = 0;
  std::uint32_t specular = 0;
  float tu = 0.0f;
  float tv = 0.0f;

  friend bool operator==(const LitVertex&, const LitVertex&) = default;
};
static_assert(sizeof(LitVertex) == 28, "LitVertex is handed on as 28-byte records");

// A colour triple (r, g, b) packed as r + 256 g + 65536 b, each component
// held to 0..255 first. The drawing reads a packed colour with the first
// component in the lowest byte as blue, so (r, g, b) shows with red b,
// green g and blue r.
constexpr std::uint32_t packColour(int r, int g, int b) {
  auto clamp = [](int c) { return static_cast<std::uint32_t>(c < 0 ? 0 : (c > 255 ? 255 : c)); };
  return clamp(r) + 256u * clamp(g) + 65536u * clamp(b);
}

// What a packed colour shows on screen, as 8-bit red, green and blue.
struct ScreenRgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const ScreenRgb&, const ScreenRgb&) = default;
};
constexpr ScreenRgb screenRgb(std::uint32_t packed) {
  return ScreenRgb{static_cast<std::uint8_t>((packed >> 16) & 0xFFu),
                   static_cast<std::uint8_t>((packed >> 8) & 0xFFu),
                   static_cast<std::uint8_t>(packed & 0xFFu)};
}

// The position rounded once to single precision, the colours and texture
// coordinates as given.
inline LitVertex makeLitVertex(double x, double y, double z, std::uint32_t diffuse, std::uint32_t specular,
                               float tu = 0.0f, float tv = 0.0f) {
  return LitVertex{
      static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), diffuse, specular, tu, tv};
}

}  // namespace kv
