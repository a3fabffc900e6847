#include "platform/render/ChangedRegions.h"

#include <algorithm>
#include <unordered_map>

namespace fl {
namespace {

constexpr int kUnmatched = -1;

// The commands of each frame left to pair by their looks: from `first` up to (not including)
// `beforeLast` of the old frame and `afterLast` of the new one. The frames' common start and end
// outside pair up in place.
struct Span {
  int first = 0;
  int beforeLast = 0;
  int afterLast = 0;
};

// Most frames draw what the last one drew, in the same order, but for a few pictures; pairing
// the alike start and end in place spares looking up every command of both frames.
Span unpairedSpan(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& after) {
  Span span{0, int(before.size()), int(after.size())};
  while (span.first < span.beforeLast && span.first < span.afterLast &&
         before[span.first].looksLike(after[span.first])) {
    ++span.first;
  }
  while (span.first < span.beforeLast && span.first < span.afterLast &&
         before[span.beforeLast - 1].looksLike(after[span.afterLast - 1])) {
    --span.beforeLast;
    --span.afterLast;
  }
  return span;
}

// For each command of `after`, the index of a command of `before` that looks like it, or
// kUnmatched; alike commands pair up in order. Outside `span` they pair in place.
std::vector<int> pairAlike(const std::vector<DrawCommand>& before,
                           const std::vector<DrawCommand>& after, const Span& span) {
  std::vector<int> pairs(after.size(), kUnmatched);
  for (int i = 0; i < span.first; ++i) pairs[i] = i;
  const int shift = span.beforeLast - span.afterLast;
  for (int i = span.afterLast; i < int(after.size()); ++i) pairs[i] = i + shift;
  std::unordered_map<std::size_t, std::vector<int>> byLook;
  for (int i = span.beforeLast - 1; i >= span.first; --i) {
    byLook[before[i].lookHash()].push_back(i);
  }
  for (int i = span.first; i < span.afterLast; ++i) {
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

// Of the paired commands, the most that keep their order: the common start and end, and a
// longest increasing run of the old indices of those paired within `span`. Marks them in `kept`
// (indexed like `after`).
std::vector<bool> keptInOrder(const std::vector<int>& pairs, const Span& span) {
  std::vector<int> tails;  // index into pairs of the smallest tail of each run length
  std::vector<int> before(pairs.size(), kUnmatched);
  for (int i = span.first; i < span.afterLast; ++i) {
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
  std::fill(kept.begin(), kept.begin() + span.first, true);
  std::fill(kept.begin() + span.afterLast, kept.end(), true);
  for (int i = tails.empty() ? kUnmatched : tails.back(); i != kUnmatched; i = before[i]) {
    kept[i] = true;
  }
  return kept;
}

}  // namespace

std::vector<Rectangle> ChangedRegions::between(const std::vector<DrawCommand>& before,
                                               const std::vector<DrawCommand>& after) {
  const Span span = unpairedSpan(before, after);
  const std::vector<int> pairs = pairAlike(before, after, span);
  const std::vector<bool> kept = keptInOrder(pairs, span);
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
