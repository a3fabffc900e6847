#include "platform/render/ChangedRegions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"

// Which bounds two frames' commands mark as changed, where the frames share their start, their
// end, both or neither.

namespace {

// A frame written as pictures in drawing order: a letter names the picture, its place in the
// string is where it stands (20 pixels apart); "." draws nothing there.
class Frames {
 public:
  std::vector<fl::DrawCommand> frame(const std::string& pictures) {
    std::vector<fl::DrawCommand> commands;
    for (std::size_t place = 0; place < pictures.size(); ++place) {
      if (pictures[place] == '.') continue;
      auto& data = pictures_[pictures[place]];
      if (!data) data = std::make_shared<fl::BitmapData>(10, 10, true, 0xFFFF0000);
      commands.push_back(fl::DrawCommand::make(data, {1, 0, 0, 1, 20.0 * double(place), 0}, 255,
                                               false, false, false, std::nullopt));
    }
    return commands;
  }

 private:
  std::map<char, std::shared_ptr<fl::BitmapData>> pictures_;
};

// The places whose bounds were marked, in order, once for each time they were.
std::vector<int> markedPlaces(const std::vector<fl::Rectangle>& changed) {
  std::vector<int> places;
  for (const auto& r : changed) places.push_back(int(r.x + 1) / 20);  // bounds bleed a pixel
  std::sort(places.begin(), places.end());
  return places;
}

TEST(ChangedRegions, MarksOnlyWhatDiffersWhereverTheFramesAgree) {
  struct Case {
    const char* before;
    const char* after;
    std::vector<int> marked;
  };
  const Case cases[] = {
      {"abcd", "abcd", {}},
      {"", "", {}},
      {"abcd", "abxd", {2, 2}},    // one picture changed between a common start and end
      {"abcd", "xbcd", {0, 0}},    // at the start
      {"abcd", "abcx", {3, 3}},    // at the end
      {"ab.d", "abcd", {2}},       // one added within
      {"abcd", "ab.d", {2}},       // and removed
      {"abc", "abcd", {3}},        // added at the end
      {".bcd", "abcd", {0}},       // and at the start
      {"abcd", "", {0, 1, 2, 3}},  // all gone
      {"", "ab", {0, 1}},          // all new
      {"ab.c", "a.bc", {1, 2}},    // one moved within: its old and new place
      {"aaaa", "aa.a", {2}},       // alike pictures: only the one gone
      {"abcdabcd", "abcd.bcd", {4}},
  };
  Frames frames;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    EXPECT_EQ(
        markedPlaces(fl::ChangedRegions::between(frames.frame(c.before), frames.frame(c.after))),
        c.marked);
  }
}

TEST(ChangedRegions, PicturesDrawnInAnotherOrderMarkTheFewestThatMoved) {
  Frames frames;
  // Three pictures keep their order; the one that went from the start to the end is marked.
  const std::vector<fl::DrawCommand> before = frames.frame("abcd");
  std::vector<fl::DrawCommand> after = frames.frame("abcd");
  std::rotate(after.begin(), after.begin() + 1, after.end());
  EXPECT_EQ(markedPlaces(fl::ChangedRegions::between(before, after)), (std::vector<int>{0, 0}));
}

}  // namespace
