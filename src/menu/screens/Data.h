#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menu/widgets/ItemDef.h"

namespace tavrin::menu {

// The menu's screens: for each screen name, the definitions of its items in build order (later
// items are drawn on top). The table is fixed at construction. Screens that differ only in their
// back button hold the same record objects for the rest, so a record is one object however many
// screens show it.
class Data {
 public:
  using Record = std::shared_ptr<const ItemDef>;
  using Screen = std::vector<Record>;

  Data();

  // The records of the screen `name`, or null when the table has no such screen.
  const Screen* screen(std::string_view name) const;
  // Every screen name, in the order the table defines them.
  const std::vector<std::string>& names() const { return names_; }

 private:
  void add(std::string name, Screen records);

  std::map<std::string, Screen, std::less<>> menu_;
  std::vector<std::string> names_;
};

}  // namespace tavrin::menu
