/*
 * Draws one frame of the looping hint on a 5 by 3 board. momentOf turns a frame number into a
 * phase, a frame within that phase rounded down to even, and the phase's length. paint uses this
 * moment to place the row, the moving ball, the burst, the selection ring and the hand. The
 * constructor fixes the cells by line length, and frames() sums the timeline. Positions use
 * 40-unit cells, and board pieces drawn for 60-unit cells are scaled down to fit.
 */
#include "art/menu/HintAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/BallPainter.h"
#include "art/BoardPiecePainter.h"
#include "art/menu/PointingHand.h"
#include "core/AssetNames.h"

namespace assetgen::art {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr double kCell = 40;
constexpr double kBoardCell = 60;  // the board pieces are drawn for this cell
constexpr double kLeft = (HintAnimation::kWidth - kColumns * kCell) / 2;
constexpr double kTop = 12;
constexpr double kHandSize = 48;
constexpr double kRestX = 204;
constexpr double kRestY = 156;
constexpr int kBurstFrames = tavrin::core::assets::board::BLOW_FRAMES;

// The timeline, in frames at 30 a second.
enum class Phase { IDLE, REACH, PICK, CARRY, DROP, WALK, BURST, EMPTY, RETURN };
struct Span {
  Phase phase;
  int frames;
};
constexpr int kStepFrames = 4;  // the ball walks one cell in this many frames
constexpr int kBurstHold = 3;   // each burst picture stays this many frames
// The whole loop is 96 frames plus three for each burst picture.
constexpr Span kTimeline[] = {{Phase::IDLE, 12},
                              {Phase::REACH, 18},
                              {Phase::PICK, 8},
                              {Phase::CARRY, 18},
                              {Phase::DROP, 6},
                              {Phase::WALK, 3 * kStepFrames},
                              {Phase::BURST, kBurstFrames* kBurstHold},
                              {Phase::EMPTY, 10},
                              {Phase::RETURN, 12}};
constexpr int kPressFrames = 4;  // the hand stays down this long at the start of a press
constexpr int kHold = 2;         // moving poses change every other frame

struct Moment {
  Phase phase;
  int frame;   // within the phase, rounded down to the held pose
  int frames;  // the phase's length
};

// Frame 40 passes IDLE (12) and REACH (18), leaving 10, then passes PICK (8) and lands on CARRY at
// frame 2 of 18. Frame 41 rounds down to the same pose. Frames past the end give IDLE.
Moment momentOf(int frame) {
  for (const Span& span : kTimeline) {
    if (frame < span.frames) return {span.phase, frame - frame % kHold, span.frames};
    frame -= span.frames;
  }
  return {Phase::IDLE, 0, 1};
}

double centerX(int column) { return kLeft + kCell * (column + 0.5); }
double centerY(int row) { return kTop + kCell * (row + 0.5); }

// Smoothstep: 0, 0.5 and 1 map to themselves, and the motion starts and stops gently.
double ease(double t) { return t * t * (3 - 2 * t); }

// Each piece is painted in its own 60-unit cell from its top-left corner. Scaling by 40/60 and
// then shifting by half its size centres it on (cx, cy), so the rotation turns it about that
// point.
void drawScaled(cairo_t* cr, double cx, double cy, double size, void (*paint)(cairo_t*, int, int),
                double rotation = 0) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rotation);
  cairo_scale(cr, kCell / kBoardCell, kCell / kBoardCell);
  cairo_translate(cr, -size / 2, -size / 2);
  paint(cr, static_cast<int>(size), static_cast<int>(size));
  cairo_restore(cr);
}

void ball(cairo_t* cr, int color, double cx, double cy, double alpha = 1) {
  // Painting through a group lets the whole ball fade evenly under alpha, rather than each of its
  // layers separately.
  cairo_push_group(cr);
  paintBall(cr, BallStyle::STONES, color, cx, cy - 1, kCell * 0.43);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

struct Point {
  double x;
  double y;
};

struct HandPose {
  Point tip;
  bool pressed;
};

// The hand glides from its rest to the ball, presses, glides to the gap, presses and goes back.
HandPose handAt(const Moment& now, Point ball, Point gap) {
  const Point rest{kRestX, kRestY};
  // frame is always below frames, so a glide stops just short of its target; for example, frame 16
  // of 18 gives ease(0.89), about 0.97. The next phase then starts exactly on the target.
  const double t = ease(static_cast<double>(now.frame) / now.frames);
  auto glide = [t](Point from, Point to) {
    return HandPose{{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, false};
  };
  const bool pressing = now.frame < kPressFrames;
  switch (now.phase) {
    case Phase::REACH:
      return glide(rest, ball);
    case Phase::PICK:
      return {ball, pressing};
    case Phase::CARRY:
      return glide(ball, gap);
    case Phase::DROP:
      return {gap, pressing};
    case Phase::WALK:
      return glide(gap, rest);
    default:
      return {rest, false};
  }
}

}  // namespace

HintAnimation::HintAnimation(int lineLength, std::shared_ptr<const IconSet> icons)
    : icons_(std::move(icons)) {
  // The gap is the middle of the row; the ball comes from the bottom row, round the corner.
  if (lineLength == 4) {
    // For length 4, three balls plus the gap at (2, 1) make a row of four, and the mover walks
    // left along the bottom from (4, 2). Any other length takes the five-cell row, with the mover
    // coming from (0, 2).
    lineColor_ = 0;
    line_ = {{0, 1}, {1, 1}, {3, 1}};
    path_ = {{4, 2}, {3, 2}, {2, 2}, {2, 1}};
    others_ = {{{1, 0}, 5}, {{4, 0}, 3}, {{0, 2}, 6}};
  } else {
    lineColor_ = 5;
    line_ = {{0, 1}, {1, 1}, {3, 1}, {4, 1}};
    path_ = {{0, 2}, {1, 2}, {2, 2}, {2, 1}};
    others_ = {{{0, 0}, 2}, {{3, 0}, 0}, {{4, 2}, 3}};
  }
}

int HintAnimation::frames() const {
  int total = 0;
  for (const Span& span : kTimeline) total += span.frames;
  return total;
}

void HintAnimation::paint(cairo_t* cr, int frame, int, int) const {
  const Moment now = momentOf(frame);
  const Cell start = path_.front();
  const Cell gap = path_.back();

  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      drawScaled(cr, centerX(column), centerY(row), kBoardCell, paintCell);
    }
  }
  for (const auto& other : others_) {
    ball(cr, other.color, centerX(other.cell.first), centerY(other.cell.second));
  }

  // The row and the moving ball.
  std::vector<Cell> lineNow = line_;
  Cell mover = start;
  double lineAlpha = 1;
  bool lineShown = true;
  switch (now.phase) {
    case Phase::WALK: {
      // Frames 0 to 3 put the ball on path_[1], frames 4 to 7 on path_[2], and frame 8 on the gap;
      // the clamp keeps it on the gap after that.
      const std::size_t step = 1 + static_cast<std::size_t>(now.frame / kStepFrames);
      mover = path_[std::min(step, path_.size() - 1)];
      break;
    }
    case Phase::BURST: {
      lineShown = false;
      // The gap joins the row so that every cell of the completed line bursts. Each burst picture
      // is held for kBurstHold frames.
      lineNow.push_back(gap);
      const int burst = now.frame / kBurstHold;
      for (const Cell& cell : lineNow) {
        cairo_save(cr);
        cairo_translate(cr, centerX(cell.first), centerY(cell.second));
        cairo_scale(cr, kCell / kBoardCell, kCell / kBoardCell);
        cairo_translate(cr, -36, -36);
        paintBurst(cr, 72, 72, burst, kBurstFrames);
        cairo_restore(cr);
      }
      break;
    }
    case Phase::EMPTY:
      lineShown = false;
      break;
    case Phase::RETURN:
      // Fades the line back in over the phase, from (0 + 2)/12 at its first frame up to 1 at frame
      // 10.
      lineAlpha = std::min(1.0, (now.frame + kHold) / static_cast<double>(now.frames));
      break;
    default:
      break;
  }
  if (lineShown) {
    for (const Cell& cell : line_) {
      ball(cr, lineColor_, centerX(cell.first), centerY(cell.second), lineAlpha);
    }
    ball(cr, lineColor_, centerX(mover.first), centerY(mover.second), lineAlpha);
  }
  // The ring appears halfway through the press on the ball and stays until the drop ends.
  const bool selected = (now.phase == Phase::PICK && now.frame >= kPressFrames / 2) ||
                        now.phase == Phase::CARRY || now.phase == Phase::DROP;
  if (selected) {
    // The marker turns as in the game, a step every held pose.
    const double angle = (frame - frame % kHold) * (50.0 / 30.0) * std::numbers::pi / 180;
    drawScaled(cr, centerX(start.first), centerY(start.second), kBoardCell, paintSelectionRing,
               angle);
  }

  const HandPose hand = handAt(now, {centerX(start.first), centerY(start.second)},
                               {centerX(gap.first), centerY(gap.second)});
  paintHand(cr, hand.tip.x, hand.tip.y, hand.pressed);
}

void HintAnimation::paintHand(cairo_t* cr, double tipX, double tipY, bool pressed) const {
  const double size = pressed ? kHandSize * 0.9 : kHandSize;
  paintPointingHand(cr, *icons_, tipX, tipY, size, pressed ? kCell * 0.42 : 0);
}

}  // namespace assetgen::art
