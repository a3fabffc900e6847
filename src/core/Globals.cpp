#include "core/Globals.h"

#include <utility>

namespace tavrin::core {

void Globals::init() {
  // Swap first: a destructor that runs as an old entry goes must already see the empty registry.
  auto forgotten = std::exchange(objs_, {});
}

}  // namespace tavrin::core
