#include "hosts/desktop/damage_tracker.h"

#include <algorithm>

namespace Game::Desktop {
namespace {

// Redrawing this share of the screen in parts costs about as much as redrawing all of it.
constexpr double FullShare = 0.6;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

long long AreaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w);
    const int y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

std::vector<SDL_Rect> MergeRegions(std::vector<SDL_Rect> regions) {
    regions.erase(std::remove_if(regions.begin(), regions.end(), Empty), regions.end());
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < regions.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < regions.size() && !merged; ++j) {
                const SDL_Rect joint = Union(regions[i], regions[j]);
                // Overlapping parts would be drawn twice (and blended twice); close neighbours
                // are cheaper as one box than as two passes over the items.
                if (Touch(regions[i], regions[j]) ||
                    AreaOf(joint) <= (AreaOf(regions[i]) + AreaOf(regions[j])) * 5 / 4) {
                    regions[i] = joint;
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
    }
    return regions;
}

DamageTracker::Damage DamageTracker::Update(const std::vector<DrawItem>& items, const std::vector<SDL_Rect>& bounds,
                                            const SDL_Rect& area, const std::vector<char>& covered) {
    std::unordered_map<const engine::Graphic*, Seen> current;
    current.reserve(items.size());
    std::vector<SDL_Rect> damaged;
    bool reordered = false;
    std::size_t lastIndex = 0;
    bool anyBefore = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Seen seen{ItemFingerprint(items[i]), bounds[i], i, i < covered.size() && covered[i] != 0};
        // A graphic listed twice cannot be told apart from its twin; the whole frame is redrawn.
        if (!current.emplace(items[i].graphic, seen).second) reordered = true;
        const auto before = _previous.find(items[i].graphic);
        if (before == _previous.end()) {
            damaged.push_back(seen.bounds);
            continue;
        }
        // Items kept from the frame before must keep their order, or what covers what changes.
        if (anyBefore && before->second.index <= lastIndex) reordered = true;
        lastIndex = before->second.index;
        anyBefore = true;
        if (before->second.covered && seen.covered) continue;
        if (before->second.fingerprint != seen.fingerprint || !SDL_RectEquals(&before->second.bounds, &seen.bounds)) {
            damaged.push_back(before->second.bounds);
            damaged.push_back(seen.bounds);
        }
    }
    for (const auto& [graphic, seen] : _previous)
        if (current.find(graphic) == current.end()) damaged.push_back(seen.bounds);
    const bool known = _known;
    _previous = std::move(current);
    _known = true;

    Damage damage;
    if (!known || reordered) return damage;
    damage.regions = MergeRegions(std::move(damaged));
    long long total = 0;
    for (const SDL_Rect& region : damage.regions) total += AreaOf(region);
    damage.full = static_cast<double>(total) > FullShare * static_cast<double>(AreaOf(area));
    if (damage.full) damage.regions.clear();
    return damage;
}

}  // namespace Game::Desktop
