#include "core/StaticReset.h"

#include <algorithm>
#include <vector>

namespace rpg {

namespace {
struct Entry {
    int rank;
    int order;
    ResetFunction reset;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

StaticReset::StaticReset(StartupRank rank, ResetFunction reset) {
    auto& entries = registry();
    entries.push_back({int(rank), int(entries.size()), reset});
}

void resetAll() {
    std::vector<Entry> entries = registry();
    // Latest first: higher ranks first, and within a rank the later registration first.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.rank != b.rank ? a.rank > b.rank : a.order > b.order;
    });
    for (const auto& entry : entries) entry.reset();
}

}  // namespace rpg
