#include "platform/display/ChangedRegions.h"

#include <algorithm>
#include <unordered_map>

namespace fl {
namespace {

constexpr int kUnmatched = -1;

// For each command of `after`, the index of a command of `before` that looks like it, or
// kUnmatched; alike commands pair up in order.
std::vector<int> pairAlike(const std::vector<DrawCommand>& before,
                           const std::vector<DrawCommand>& after) {
  std::unordered_map<std::size_t, std::vector<int>> byLook;
  for (int i = int(before.size()) - 1; i >= 0; --i) byLook[before[i].lookHash()].push_back(i);
  std::vector<int> pairs(after.size(), kUnmatched);
  for (std::size_t i = 0; i < after.size(); ++i) {
    const auto found = byLook.find(after[i].lookHash());
    if (found == byLook.end()) continue;
    auto& candidates = found->second;  // the earliest last
    const auto alike = std::find_if(candidates.rbegin(), candidates.rend(),
                                    [&](int j) { return before[j].looksLike(after[i]); });
    if (alike == candidates.rend()) continue;
    pairs[i] = *alike;
    candidates.erase(std::next(alike).base());
  }
  return pairs;
}

// Of the paired commands, the most that keep their order: a longest increasing run of their old
// indices. Marks them in `kept` (indexed like `after`).
std::vector<bool> keptInOrder(const std::vector<int>& pairs) {
  std::vector<int> tails;  // index into pairs of the smallest tail of each run length
  std::vector<int> before(pairs.size(), kUnmatched);
  for (int i = 0; i < int(pairs.size()); ++i) {
    if (pairs[i] == kUnmatched) continue;
    const auto at = std::lower_bound(tails.begin(), tails.end(), pairs[i],
                                     [&](int t, int value) { return pairs[t] < value; });
    if (at != tails.begin()) before[i] = *std::prev(at);
    if (at == tails.end()) {
      tails.push_back(i);
    } else {
      *at = i;
    }
  }
  std::vector<bool> kept(pairs.size(), false);
  for (int i = tails.empty() ? kUnmatched : tails.back(); i != kUnmatched; i = before[i]) {
    kept[i] = true;
  }
  return kept;
}

}  // namespace

std::vector<Rectangle> ChangedRegions::between(const std::vector<DrawCommand>& before,
                                               const std::vector<DrawCommand>& after) {
  const std::vector<int> pairs = pairAlike(before, after);
  const std::vector<bool> kept = keptInOrder(pairs);
  std::vector<bool> oldKept(before.size(), false);
  std::vector<Rectangle> changed;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (kept[i]) {
      oldKept[pairs[i]] = true;
    } else if (!after[i].bounds.isEmpty()) {
      changed.push_back(after[i].bounds);
    }
  }
  for (std::size_t j = 0; j < before.size(); ++j) {
    if (!oldKept[j] && !before[j].bounds.isEmpty()) changed.push_back(before[j].bounds);
  }
  return changed;
}

}  // namespace fl
