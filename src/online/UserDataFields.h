#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tavrin::online {

// The named fields of a user-data request, as texts, in the order they are sent.
using UserDataFields = std::vector<std::pair<std::string, std::string>>;

}  // namespace tavrin::online
