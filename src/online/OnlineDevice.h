#pragma once

namespace tavrin::online {

// How this build of the game names itself to the online services, in every request it sends.
struct OnlineDevice {
  static constexpr int VERSION = 100;
  static constexpr const char* DEVICE = "win_pelmor";
  static constexpr int DEVICEID = 7;
};

}  // namespace tavrin::online
