// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the product logo: "SPARVIK" in stroked capitals over a dusk sky with
// radio waves and a sine trace, 800 x 600 RGBA with rounded transparent
// corners. Run once by hand; the PNG it writes is committed.
//   c++ -std=c++20 -O2 make_logo.cpp -lpng -o make_logo && ./make_logo logo.png
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "write_png.h"

namespace {

constexpr int width = 800;
constexpr int height = 600;
constexpr double pi = 3.14159265358979323846;

struct Point {
    double x, y;
};
using Stroke = std::vector<Point>;

struct Colour {
    double r, g, b;
};

// t runs from 0 (all a) to 1 (all b). Every call in this file passes t in that range, so channels
// stay within 0-255.
Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Smooth curve through the given points (Catmull-Rom), as a polyline.
Stroke spline(const std::vector<Point>& p) {
    Stroke out;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        // At either end the first or last point stands in for the missing neighbour, so the curve
        // starts at p[0] and ends at p.back().
        const Point p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(i + 2, p.size() - 1)];
        // Each span is sampled at t = 0 to 11/12. f gives b at t = 0, so the polyline passes
        // through every given point.
        for (int s = 0; s < 12; ++s) {
            const double t = s / 12.0, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // t = 1 is never sampled, so the final point is added here.
    out.push_back(p.back());
    return out;
}

Stroke arc(Point centre, double radius, double from_deg, double to_deg) {
    Stroke out;
    // Gives 25 points including both ends. With y pointing down, -90 degrees is the top. For P the
    // arc runs from (3.3, 0) through (5.9, 2.6) to (3.3, 5.2), bulging to the right.
    for (int s = 0; s <= 24; ++s) {
        const double a = (from_deg + (to_deg - from_deg) * s / 24.0) * pi / 180.0;
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return out;
}

// Joining makes the stem, bowl and return into one polyline, so their joints get no gaps.
Stroke join(Stroke a, const Stroke& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The letters on a 6 x 10 grid, y downwards.
std::vector<Stroke> letter(char c) {
    // Each stroke is a separate polyline in grid units. Letters not listed have no strokes and
    // draw nothing.
    switch (c) {
        case 'S':
            return {spline({{5.4, 1.4},
                            {4.3, 0.2},
                            {2.8, 0.0},
                            {1.2, 0.5},
                            {0.5, 1.8},
                            {1.0, 3.6},
                            {3.0, 4.8},
                            {5.0, 6.0},
                            {5.6, 7.8},
                            {4.8, 9.4},
                            {3.0, 10.0},
                            {1.3, 9.7},
                            {0.4, 8.5}})};
        case 'P': return {join(join({{0, 10}, {0, 0}, {3.3, 0}}, arc({3.3, 2.6}, 2.6, -90, 90)), {{0, 5.2}})};
        case 'A': return {{{0, 10}, {3, 0}, {6, 10}}, {{1.25, 6.3}, {4.75, 6.3}}};
        case 'R':
            return {join(join({{0, 10}, {0, 0}, {3.3, 0}}, arc({3.3, 2.6}, 2.6, -90, 90)), {{0, 5.2}}),
                    {{2.8, 5.2}, {6, 10}}};
        case 'V': return {{{0, 0}, {3, 10}, {6, 0}}};
        case 'I': return {{{0, 0}, {0, 10}}};
        case 'K': return {{{0, 0}, {0, 10}}, {{5.8, 0}, {0, 6.4}}, {{2.2, 4.1}, {6, 10}}};
        default: return {};
    }
}

double segment_distance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // t is the projection of p onto the line through a and b, clamped so that points beyond either
    // end are measured to that end. A zero-length segment measures to a.
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

struct Segment {
    Point a, b;
};

double distance_to(const std::vector<Segment>& segments, Point p) {
    // An empty list gives 1e9, which any cover turns into 0.
    double best = 1e9;
    for (const Segment& s : segments) best = std::min(best, segment_distance(p, s.a, s.b));
    return best;
}

// Coverage of a stroke of the given half width at distance d, anti-aliased.
double cover(double d, double half_width) {
    // Coverage is 1 up to half_width - 0.5 and 0 from half_width + 0.5, with a one-pixel linear
    // ramp between. For example, cover(8, 8) is 0.5.
    return std::clamp(half_width - d + 0.5, 0.0, 1.0);
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "logo.png";

    // Lay the word out: letters 72 px wide (the I a bare stem), 120 high,
    // 34 apart.
    const std::string_view word = "SPARVIK";
    const double unit = 12.0, gap = 34.0;
    auto letter_width = [&](char c) { return c == 'I' ? 0.0 : 6 * unit; };
    // Starting at -gap means n letters add only n - 1 gaps: 6 * 72 + 0 + 6 * 34 = 636, so the word
    // starts at x = (800 - 636) / 2 = 82.
    double total = -gap;
    for (char c : word) total += letter_width(c) + gap;
    // Letters are 10 units of 12 px, so they span y = 200 to 320.
    const double top = 200.0;
    std::vector<Segment> text;
    double x0 = (width - total) / 2.0;
    for (char c : word) {
        const double here = x0;
        x0 += letter_width(c) + gap;
        for (const Stroke& stroke : letter(c)) {
            for (std::size_t k = 0; k + 1 < stroke.size(); ++k) {
                text.push_back({{here + stroke[k].x * unit, top + stroke[k].y * unit},
                                {here + stroke[k + 1].x * unit, top + stroke[k + 1].y * unit}});
            }
        }
    }

    // A sine trace under the word, one and a half periods.
    std::vector<Segment> trace;
    Point last{120, 400};
    for (int x = 121; x <= 680; ++x) {
        // x runs over 560 px and the phase over 3 pi, which is one and a half periods. The
        // amplitude is 22 around y = 400, and the minus puts rising values upward.
        const Point next{double(x), 400 - 22 * std::sin((x - 120) / 560.0 * 3 * pi)};
        trace.push_back({last, next});
        last = next;
    }

    const Colour sky_top{14, 26, 64}, sky_bottom{24, 98, 122}, amber{255, 190, 70}, cream{250, 244, 228},
        wave{120, 200, 220}, shadow{6, 10, 28};
    const Point mast{400, 80};

    std::vector<png_byte> rgba(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Point p{x + 0.5, y + 0.5};
            Colour c = mix(sky_top, sky_bottom, double(y) / height);

            // Radio waves spreading from the top, fading with distance.
            const double r = std::hypot(p.x - mast.x, p.y - mast.y);
            // ring is the distance of r mod 46 from 23. 23 - ring is therefore the distance to the
            // nearest multiple of 46, so thin rings lie at radii 46, 92, and so on.
            const double ring = std::fabs(std::fmod(r, 46.0) - 23.0);
            // The strength 0.35 - r/1600 reaches 0 at r = 560. Nothing is drawn within 30 px of
            // the mast.
            if (r > 30) c = mix(c, wave, cover(23.0 - ring, 1.2) * std::max(0.0, 0.35 - r / 1600.0));

            c = mix(c, amber, cover(distance_to(trace, p), 2.5));
            // Sampling at p - (5, 6) shifts the shadow 5 px right and 6 px down, and it is one
            // pixel wider on each side than the cream text drawn over it next.
            c = mix(c, shadow, 0.7 * cover(distance_to(text, {p.x - 5, p.y - 6}), 9.0));
            c = mix(c, cream, cover(distance_to(text, p), 8.0));

            // Rounded corners, transparent outside.
            const double corner = 36.0;
            // Clamping into the rectangle inset by 36 px makes the distance 0 well inside it. In
            // the corners the distance is to the corner circle's centre, so alpha falls to 0 at 36
            // px and the corners become quarter circles.
            const double cx = std::clamp(p.x, corner, width - corner), cy = std::clamp(p.y, corner, height - corner);
            const double alpha = cover(std::hypot(p.x - cx, p.y - cy), corner - 0.5);

            png_byte* out = &rgba[(std::size_t(y) * width + x) * 4];
            // Channels are kept as doubles in 0-255 throughout and rounded only here.
            out[0] = png_byte(std::lround(c.r));
            out[1] = png_byte(std::lround(c.g));
            out[2] = png_byte(std::lround(c.b));
            out[3] = png_byte(std::lround(alpha * 255));
        }
    }

    return write_png(path, width, height, rgba) ? 0 : 1;
}
