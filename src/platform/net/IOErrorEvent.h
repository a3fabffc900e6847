#pragma once

#include <string>

#include "platform/display/Event.h"

namespace fl {

// A transfer that could not be made or whose reply was refused.
class IOErrorEvent : public Event {
 public:
  static inline const std::string IO_ERROR = "ioError";
  IOErrorEvent() : Event(IO_ERROR) {}
};

}  // namespace fl
