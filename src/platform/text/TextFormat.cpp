#include "platform/text/TextFormat.h"

namespace fl {

TextFormatAlign TextFormat::alignFromName(const std::optional<std::string>& name) {
  if (name == "center") return TextFormatAlign::Center;
  if (name == "right") return TextFormatAlign::Right;
  return TextFormatAlign::Left;
}

}  // namespace fl
