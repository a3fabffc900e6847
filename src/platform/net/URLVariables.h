#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fl {

// The variables of a form-encoded request body, in the order they were first set.
class URLVariables {
 public:
  // Sets name to value, replacing an earlier value of the same name in its place.
  void set(const std::string& name, const std::string& value);
  // "name=value" pairs joined by "&", names and values escaped.
  std::string toString() const;

  // Every byte but ASCII letters, digits, "-", "_" and "." becomes "%" and two upper-case hex
  // digits (a space too, as "%20").
  static std::string escape(const std::string& text);

 private:
  std::vector<std::pair<std::string, std::string>> variables_;
};

}  // namespace fl
