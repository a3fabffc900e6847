#pragma once

namespace fl {

struct Point {
  double x = 0;
  double y = 0;
};

}  // namespace fl
