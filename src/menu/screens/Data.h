#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "menu/screens/Screen.h"

namespace tavrin::menu {

// The menu's screens by name: each screen's item records, its Escape button and its hook. The
// table is fixed at construction. Screens that differ only in their back button hold the same
// record objects for the rest, so a record is one object however many screens show it.
class Data {
 public:
  using Record = Screen::Record;
  using Records = std::vector<Record>;

  Data();

  // The screen `name`, or null when the table has no such screen.
  const Screen* screen(std::string_view name) const;
  // Every screen name, in the order the table defines them.
  const std::vector<std::string>& names() const { return names_; }

 private:
  void add(std::string_view name, Screen screen);

  std::map<std::string, Screen, std::less<>> menu_;
  std::vector<std::string> names_;
};

}  // namespace tavrin::menu
