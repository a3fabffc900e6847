#include "platform/pixels/RowCoding.h"

#include <algorithm>

namespace fl {

bool RowCoding::code(const std::uint32_t* argb, int count, std::vector<std::uint32_t>& words) {
  words.clear();
  if (count > MAX_WIDTH) return false;
  // Without as many neighbours alike as the shortest stretch coded has, a row (a photograph's)
  // has none: counted many at once, where finding the stretches goes a pixel at a time.
  int alike = 0;
  for (int i = 1; i < count; ++i) alike += argb[i] == argb[i - 1] ? 1 : 0;
  if (alike < std::min(MIN_GAP, MIN_RUN) - 1) return false;
  int codedUpTo = 0;     // the end of the last stretch coded
  int literalFrom = -1;  // the start of the distinct pixels not coded yet
  const auto stretch = [&](int from, int to, bool repeated) {
    words.push_back(write({from - codedUpTo, to - from, repeated}));
    if (repeated) {
      words.push_back(argb[from]);
    } else {
      words.insert(words.end(), argb + from, argb + to);
    }
    codedUpTo = to;
  };
  for (int i = 0; i < count;) {
    int end = i + 1;
    while (end < count && argb[end] == argb[i]) ++end;
    const bool gap = argb[i] == 0 && end - i >= MIN_GAP;
    if (gap || end - i >= MIN_RUN) {
      if (literalFrom >= 0) stretch(literalFrom, i, false);
      literalFrom = -1;
      if (!gap) stretch(i, end, true);
    } else if (literalFrom < 0) {
      literalFrom = i;
    }
    i = end;
  }
  if (literalFrom >= 0) stretch(literalFrom, count, false);
  if (words.size() < std::size_t(count)) return true;
  words.clear();
  return false;
}

}  // namespace fl
