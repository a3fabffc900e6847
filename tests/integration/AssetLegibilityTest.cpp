// Checks that the generated board pieces read well: the seven plain balls stay apart for players
// with red-green colour blindness, and tiles leave a transparent margin so that nothing is cut
// off at their edge, even when turned.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "AtlasFile.h"

namespace {

using asset_checks::atlasFile;
using asset_checks::Rect;
using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;

// The seven ball colours. The board tile of each is "balls_" followed by the colour, and failure
// messages name pairs in this order.
const std::vector<std::string> kColours = {"red",  "orange", "yellow", "green",
                                           "cyan", "blue",   "purple"};

// Undoes the sRGB transfer curve. Values up to 0.04045 lie on the straight segment, the rest
// follow the 2.4 power. For example, 255 gives 1.0 and 0 gives 0.
double toLinear(unsigned char value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Multiplies a matrix by a column vector, row by row.
Vector3 times(const Matrix3& m, const Vector3& v) {
  return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
          m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
          m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// The mean colour, in linear RGB, of a tile's fully opaque pixels.
Vector3 meanOpaqueColour(const std::string& atlas, const std::string& tile) {
  const auto& file = atlasFile(atlas);
  const Rect r = file.tiles().at(tile);
  Vector3 sum{};
  int count = 0;
  for (long y = r.y; y < r.y + r.height; ++y) {
    for (long x = r.x; x < r.x + r.width; ++x) {
      const auto p = file.pixel(x, y);
      // Only fully opaque pixels count, so soft edges and shading blended with transparency do not
      // pull the mean.
      if (p[3] != 255) continue;
      for (int c = 0; c < 3; ++c) sum[c] += toLinear(p[c]);
      ++count;
    }
  }
  // max(count, 1) avoids dividing by zero: a tile with no opaque pixel comes out as black, (0, 0,
  // 0).
  for (double& c : sum) c /= std::max(count, 1);
  return sum;
}

// CIELAB (D65) of a linear sRGB colour.
Vector3 toLab(const Vector3& rgb) {
  // Each row sums to the white point below (0.95047, 1.0, 1.08883). So linear white (1, 1, 1) maps
  // to that white and gets L 100, a 0, b 0.
  constexpr Matrix3 kToXyz = {{{0.4124564, 0.3575761, 0.1804375},
                               {0.2126729, 0.7151522, 0.0721750},
                               {0.0193339, 0.1191920, 0.9503041}}};
  const Vector3 xyz = times(kToXyz, rgb);
  const Vector3 white = {0.95047, 1.0, 1.08883};
  auto f = [](double t) {
    // The cube root applies above 216/24389. Below it, a straight line meets the cube root at that
    // point, which keeps dark colours finite. For white, t = 1 gives f = 1 and L = 116 − 16 = 100.
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
  };
  const double fx = f(xyz[0] / white[0]);
  const double fy = f(xyz[1] / white[1]);
  const double fz = f(xyz[2] / white[2]);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double ciede2000(const Vector3& lab1, const Vector3& lab2) {
  const auto [l1, a1, b1] = lab1;
  const auto [l2, a2, b2] = lab2;
  const double cBar = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2.0;
  // g stretches a* for colours of low mean chroma: at cBar 0, g is 0.5 and a′ = 1.5·a. As chroma
  // grows far past 25, g falls towards 0.
  const double g =
      0.5 * (1.0 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25.0, 7))));
  const double a1p = (1.0 + g) * a1;
  const double a2p = (1.0 + g) * a2;
  const double c1p = std::hypot(a1p, b1);
  const double c2p = std::hypot(a2p, b2);
  // Hue in degrees from 0 up to 360. A colour with no chroma gets 0.
  auto hue = [](double b, double a) {
    if (a == 0.0 && b == 0.0) return 0.0;
    const double h = degrees(std::atan2(b, a));
    return h < 0.0 ? h + 360.0 : h;
  };
  const double h1p = hue(b1, a1p);
  const double h2p = hue(b2, a2p);

  const double dLp = l2 - l1;
  const double dCp = c2p - c1p;
  double dhp = 0.0;
  // When either colour has zero chroma, its hue means nothing, so the hue difference stays 0.
  // Otherwise it is folded into −180..180.
  if (c1p * c2p != 0.0) {
    dhp = h2p - h1p;
    if (dhp > 180.0) dhp -= 360.0;
    if (dhp < -180.0) dhp += 360.0;
  }
  const double dHp = 2.0 * std::sqrt(c1p * c2p) * std::sin(radians(dhp / 2.0));

  const double lBarP = (l1 + l2) / 2.0;
  const double cBarP = (c1p + c2p) / 2.0;
  // The mean hue takes the short way round the circle. For example, with h1 350 and h2 10, the gap
  // is 340 and the sum 360 is not below 360, so the mean is (360 − 360)/2 = 0. If either chroma is
  // zero, the plain sum is used.
  double hBarP = h1p + h2p;
  if (c1p * c2p != 0.0) {
    if (std::abs(h1p - h2p) <= 180.0) {
      hBarP /= 2.0;
    } else {
      hBarP = h1p + h2p < 360.0 ? (hBarP + 360.0) / 2.0 : (hBarP - 360.0) / 2.0;
    }
  }
  const double t =
      1.0 - 0.17 * std::cos(radians(hBarP - 30.0)) + 0.24 * std::cos(radians(2.0 * hBarP)) +
      0.32 * std::cos(radians(3.0 * hBarP + 6.0)) - 0.20 * std::cos(radians(4.0 * hBarP - 63.0));
  // A bell centred on a mean hue of 275° with width 25. It is 30 at the centre and near 0 far from
  // it, and it drives the rotation term rT.
  const double dTheta = 30.0 * std::exp(-std::pow((hBarP - 275.0) / 25.0, 2));
  const double rC = 2.0 * std::sqrt(std::pow(cBarP, 7) / (std::pow(cBarP, 7) + std::pow(25.0, 7)));
  const double sL =
      1.0 + 0.015 * std::pow(lBarP - 50.0, 2) / std::sqrt(20.0 + std::pow(lBarP - 50.0, 2));
  const double sC = 1.0 + 0.045 * cBarP;
  const double sH = 1.0 + 0.015 * cBarP * t;
  const double rT = -std::sin(radians(2.0 * dTheta)) * rC;
  return std::sqrt(std::pow(dLp / sL, 2) + std::pow(dCp / sC, 2) + std::pow(dHp / sH, 2) +
                   rT * (dCp / sC) * (dHp / sH));
}

TEST(Ciede2000, MatchesPublishedReferencePairs) {
  // Pairs from the published test data of the formula.
  struct Pair {
    Vector3 lab1, lab2;
    double expected;
  };
  const Pair pairs[] = {
      {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
      {{50.0, 2.5, 0.0}, {50.0, 0.0, -2.5}, 4.3065},
      {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
  };
  // Each pair is also checked in reverse: the difference must not depend on which colour comes
  // first.
  for (const auto& [lab1, lab2, expected] : pairs) {
    EXPECT_NEAR(ciede2000(lab1, lab2), expected, 1e-4);
    EXPECT_NEAR(ciede2000(lab2, lab1), expected, 1e-4);
  }
}

struct Vision {
  const char* name;
  // Rows give the simulated linear R, G and B. The "normal" identity matrix leaves colours
  // unchanged.
  Matrix3 simulation;  // applied to linear RGB (full severity)
};

// Lets gtest print a parameter by its name instead of as raw bytes.
void PrintTo(const Vision& vision, std::ostream* out) { *out << vision.name; }

class BallColours : public ::testing::TestWithParam<Vision> {};

TEST_P(BallColours, EveryTwoPlainBallsDifferByAtLeastEightUnits) {
  std::vector<Vector3> labs;
  for (const auto& colour : kColours) {
    // The simulation acts on linear RGB before the conversion to Lab, since its matrices are
    // defined for linear light.
    labs.push_back(
        toLab(times(GetParam().simulation, meanOpaqueColour("board", "balls_" + colour))));
  }
  double smallest = 1e9;
  std::string closest;
  // All 21 pairs of the seven colours are compared, each once (j starts after i).
  for (std::size_t i = 0; i < labs.size(); ++i) {
    for (std::size_t j = i + 1; j < labs.size(); ++j) {
      const double difference = ciede2000(labs[i], labs[j]);
      EXPECT_GE(difference, 8.0) << kColours[i] << " and " << kColours[j];
      if (difference < smallest) {
        smallest = difference;
        closest = kColours[i] + "/" + kColours[j];
      }
    }
  }
  // The closest pair is printed even when the test passes, so the remaining headroom above 8 can
  // be seen per vision.
  std::cout << GetParam().name << ": smallest difference " << smallest << " (" << closest << ")\n";
}

// Simulations of red-green colour blindness in linear RGB at full severity.
INSTANTIATE_TEST_SUITE_P(Visions, BallColours,
                         ::testing::Values(Vision{"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
                                           Vision{"deuteranopia",
                                                  {{{0.367322, 0.860646, -0.227968},
                                                    {0.280085, 0.672501, 0.047413},
                                                    {-0.011820, 0.042940, 0.968881}}}},
                                           Vision{"protanopia",
                                                  {{{0.152286, 1.052583, -0.204868},
                                                    {0.114503, 0.786281, 0.099216},
                                                    {-0.003882, -0.048116, 1.051998}}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every board piece and level-up sparkle but the banner, which enters from the screen's edge, and
// every menu picture, which pops in by scale.
std::vector<std::pair<std::string, std::string>> marginedTiles() {
  std::vector<std::pair<std::string, std::string>> tiles;
  for (const auto& [name, rect] : atlasFile("board").tiles()) {
    // Every board tile except "vestrelup".
    if (name != "vestrelup") tiles.emplace_back("board", name);
  }
  for (const auto& [name, rect] : atlasFile("menu").tiles()) tiles.emplace_back("menu", name);
  // Seven stars, star0 to star6, in each of seven theme atlases: 49 pairs.
  for (const char* theme : {"yellow", "red", "purple", "orange", "green", "cyan", "blue"}) {
    for (int i = 0; i < 7; ++i) tiles.emplace_back(theme, "star" + std::to_string(i));
  }
  return tiles;
}

TEST(TileMargin, PiecesLeaveTwoTransparentPixelsAtEveryEdge) {
  constexpr long kMargin = 2;
  const auto tiles = marginedTiles();
  ASSERT_GT(tiles.size(), 40u);
  for (const auto& [atlas, name] : tiles) {
    const auto& file = atlasFile(atlas);
    ASSERT_NE(file.picture(), nullptr) << atlas;
    // at() throws if a listed tile is missing from its atlas.
    const Rect r = file.tiles().at(name);
    int touching = 0;
    for (long y = 0; y < r.height; ++y) {
      for (long x = 0; x < r.width; ++x) {
        // With kMargin 2 and a width of 60, columns 0, 1, 58 and 59 are margin, and rows likewise.
        const bool inMargin =
            x < kMargin || y < kMargin || x >= r.width - kMargin || y >= r.height - kMargin;
        // Any alpha above 0, however faint, counts as visible in the margin.
        if (inMargin && file.pixel(r.x + x, r.y + y)[3] != 0) ++touching;
      }
    }
    EXPECT_EQ(touching, 0) << atlas << ": " << name << " has " << touching
                           << " visible pixels in its margin";
  }
}

}  // namespace
