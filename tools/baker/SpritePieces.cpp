#include "SpritePieces.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>

namespace zarn::baker {

namespace {

// What drawing a piece costs the game, in blended pixels: a pixel copied without blending costs a fifth of one
// blended, and each piece drawn costs as much as a strip of a hundred and fifty blended, in the copy's setting up
// and in the game's own work on its corners.
constexpr double kSolidCost = 0.2;
constexpr double kPieceCost = 150;
/// Pieces are only worth it when they save a tenth of drawing the sprite whole.
constexpr double kWorthIt = 0.9;
/// Band thickness tried, in pixels; the thinner, the closer the pieces follow an outline, but the more there are.
constexpr int kBands[] = {16, 32, 64, 128, 256};

enum class Kind : std::uint8_t { Empty, Mixed, Solid };

/// The alpha of the sprite, read along bands: across rows (x along a band) or, transposed, down columns.
struct Alpha {
    const Image& image;
    bool transposed;
    int along() const { return transposed ? image.height() : image.width(); }
    int across() const { return transposed ? image.width() : image.height(); }
    std::uint8_t at(int a, int b) const { return transposed ? image.pixel(b, a)[3] : image.pixel(a, b)[3]; }
};

struct Run {
    int from, to;
    Kind kind;
};

double cost(const std::vector<SpritePiece>& pieces) {
    double total = 0;
    for (const SpritePiece& p : pieces)
        total += kPieceCost + static_cast<double>(p.rect.width()) * p.rect.height() * (p.solid ? kSolidCost : 1.0);
    return total;
}

/// The runs of one band [b0, b1): columns wholly empty, wholly solid or mixed, short runs folded into their
/// neighbours where a piece of their own would cost more than it saves.
std::vector<Run> runsOf(const Alpha& alpha, int b0, int b1) {
    const int n = alpha.along();
    std::vector<Run> runs;
    for (int a = 0; a < n; ++a) {
        std::uint8_t low = 255, high = 0;
        for (int b = b0; b < b1; ++b) {
            const std::uint8_t v = alpha.at(a, b);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        const Kind kind = high == 0 ? Kind::Empty : low == 255 ? Kind::Solid : Kind::Mixed;
        if (!runs.empty() && runs.back().kind == kind)
            runs.back().to = a + 1;
        else
            runs.push_back({a, a + 1, kind});
    }
    const double thickness = b1 - b0;
    // A run apart saves its pixels (all of them when empty, most when solid) but may cost two pieces more.
    for (Run& r : runs) {
        const double saved = (r.to - r.from) * thickness * (r.kind == Kind::Empty ? 1.0 : 1.0 - kSolidCost);
        if (r.kind != Kind::Mixed && saved < 2 * kPieceCost) r.kind = Kind::Mixed;
    }
    std::vector<Run> merged;
    for (const Run& r : runs) {
        if (!merged.empty() && merged.back().kind == r.kind)
            merged.back().to = r.to;
        else
            merged.push_back(r);
    }
    return merged;
}

std::vector<SpritePiece> cutAlong(const Alpha& alpha, int band) {
    std::vector<SpritePiece> pieces;
    // Pieces still open at the last band, by their extent and kind, so that a run repeated below grows them.
    std::map<std::tuple<int, int, bool>, size_t> open;
    for (int b0 = 0; b0 < alpha.across(); b0 += band) {
        const int b1 = std::min(b0 + band, alpha.across());
        std::map<std::tuple<int, int, bool>, size_t> next;
        for (const Run& r : runsOf(alpha, b0, b1)) {
            if (r.kind == Kind::Empty) continue;
            const bool solid = r.kind == Kind::Solid;
            // A mixed run loses the empty lines at its top and bottom.
            int top = b0, bottom = b1;
            if (!solid) {
                const auto emptyLine = [&](int b) {
                    for (int a = r.from; a < r.to; ++a)
                        if (alpha.at(a, b) != 0) return false;
                    return true;
                };
                while (top < bottom && emptyLine(top)) ++top;
                while (bottom > top && emptyLine(bottom - 1)) --bottom;
                // A run of empty columns too short to leave out on its own may hold nothing at all.
                if (top == bottom) continue;
            }
            const auto key = std::make_tuple(r.from, r.to, solid);
            if (auto it = open.find(key); it != open.end() && top == b0 && pieces[it->second].rect.bottom == b0) {
                pieces[it->second].rect.bottom = bottom;
                if (bottom == b1) next[key] = it->second;
                continue;
            }
            pieces.push_back({{r.from, top, r.to, bottom}, solid});
            if (bottom == b1) next[key] = pieces.size() - 1;
        }
        open = std::move(next);
    }
    if (alpha.transposed)
        for (SpritePiece& p : pieces) p.rect = {p.rect.top, p.rect.left, p.rect.bottom, p.rect.right};
    return pieces;
}

/// Whether every pixel of `r` is opaque.
bool solidAll(const Image& pixels, const PixelRect& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (pixels.pixel(x, y)[3] != 255) return false;
    return true;
}

}  // namespace

std::vector<SpritePiece> cellsOf(const Image& pixels, const PixelBorders& slice) {
    const int xs[4] = {0, slice.left, pixels.width() - slice.right, pixels.width()};
    const int ys[4] = {0, slice.top, pixels.height() - slice.bottom, pixels.height()};
    std::vector<SpritePiece> cells;
    bool anySolid = false;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const PixelRect cell{xs[col], ys[row], xs[col + 1], ys[row + 1]};
            if (cell.empty()) continue;
            cells.push_back({cell, solidAll(pixels, cell)});
            anySolid = anySolid || cells.back().solid;
        }
    if (!anySolid) return {};
    return cells;
}

std::vector<SpritePiece> cutIntoPieces(const Image& pixels) {
    const double whole = kPieceCost + static_cast<double>(pixels.width()) * pixels.height();
    std::vector<SpritePiece> best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (bool transposed : {false, true}) {
        const Alpha alpha{pixels, transposed};
        for (int band : kBands) {
            if (band > 16 && band >= alpha.across() * 2) break;
            std::vector<SpritePiece> pieces = cutAlong(alpha, band);
            const double c = cost(pieces);
            if (c < bestCost) {
                bestCost = c;
                best = std::move(pieces);
            }
        }
    }
    if (bestCost >= whole * kWorthIt) return {};
    std::sort(best.begin(), best.end(), [](const SpritePiece& p, const SpritePiece& q) {
        return std::tie(p.rect.top, p.rect.left) < std::tie(q.rect.top, q.rect.left);
    });
    return best;
}

}  // namespace zarn::baker
