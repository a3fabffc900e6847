#pragma once

#include <string>

#include "platform/net/URLVariables.h"

namespace fl {

// What a URLLoader sends: its variables, form-encoded, as the body of a POST to its URL.
struct URLRequest {
  std::string url;
  URLVariables data;
};

}  // namespace fl
