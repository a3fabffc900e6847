/*
 * Maps an optional alignment name to TextFormatAlign; an empty optional matches neither name, so
 * it aligns left.
 */
#include "platform/text/TextFormat.h"

namespace fl {

TextFormatAlign TextFormat::alignFromName(const std::optional<std::string>& name) {
  if (name == "center") return TextFormatAlign::CENTER;
  if (name == "right") return TextFormatAlign::RIGHT;
  return TextFormatAlign::LEFT;
}

}  // namespace fl
