/*
 * Joins the dropped notes with commas; an empty list gives an empty string.
 */
#include "game/store/DroppedValues.h"

namespace tavrin::game {

std::string DroppedValues::list() const {
  std::string joined;
  for (const std::string& what : dropped_) joined += (joined.empty() ? "" : ", ") + what;
  return joined;
}

}  // namespace tavrin::game
