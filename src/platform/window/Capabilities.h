#pragma once

#include <string>

namespace fl {

// What the system tells about the machine: the screen and the user's language. The backend fills
// these at start; tests set them directly.
class Capabilities {
 public:
  static double screenResolutionX() { return screenX_; }
  static double screenResolutionY() { return screenY_; }
  // A language tag such as "en-US".
  static const std::string& language() { return language_; }

  static void setScreenResolution(double width, double height);
  static void setLanguage(std::string tag);
  // Reads the language from the environment (LC_ALL, LC_MESSAGES, LANG), e.g. "de_DE.UTF-8" ->
  // "de-DE".
  static std::string languageFromEnvironment();

 private:
  static inline double screenX_ = 1024;
  static inline double screenY_ = 600;
  static inline std::string language_ = "en-US";
};

}  // namespace fl
