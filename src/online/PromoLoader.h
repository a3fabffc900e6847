#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/PromoInfo.h"
#include "online/PromoSettings.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ListenerRegistration.h"
#include "platform/net/Loader.h"
#include "platform/net/URLLoader.h"

namespace tavrin::online {

// The client of the cross-promotion service: fetches the list of other titles at once, loads
// their pictures one at a time (each once per run), offers them in turn and remembers in the
// settings which ones the player has opened, so that they are not offered again. Pictures are
// decoded off the main thread; only the current one is kept decoded, and the others as they came
// (far smaller) while their titles are offered.
class PromoLoader {
 public:
  // This game's id in the list, and its name in a click report.
  static constexpr const char* GAMENAME = "vestrel";
  // The list is read up to these bounds: lines past the first MAX_LINES are ignored, and a line
  // with a field longer than MAX_FIELD_BYTES is skipped.
  static constexpr std::size_t MAX_LINES = 100;
  static constexpr std::size_t MAX_FIELD_BYTES = 2048;

  enum class State {
    NOTHING = 0,    // no list yet, the list request failed, or nothing is left to offer
    PREPARING = 1,  // the list has arrived, or a picture is on its way
    READY = 2,      // the picture of the current title is ready
  };

  // Keeps the ids of the titles the player has opened in the settings: one string, ";" before
  // each id.
  using Remember = std::function<void(const std::string& opened)>;

  // Sends the list request at once. opened: the titles opened in earlier runs; remember keeps
  // the grown list in the settings whenever the player opens one more.
  PromoLoader(std::string opened, Remember remember,
              PromoSettings settings = PromoSettings::fromEnvironment());
  PromoLoader(const PromoLoader&) = delete;
  PromoLoader& operator=(const PromoLoader&) = delete;

  // Moves on to the next title and calls onReady, between frames, once its picture is decoded
  // (from the bytes kept when it was loaded before); never when the picture fails or nothing is
  // on offer.
  void prepareNext(std::function<void()> onReady);
  // The picture of the current title, when it is ready.
  std::shared_ptr<fl::BitmapData> getImage() const;
  // The current title's name in the language lang, when it is ready.
  std::optional<std::string> getTitle(const std::string& lang) const;
  // The page the current title opens: for "rateit", this game's own page.
  std::string getURL() const;
  // Notes the current title as opened, in the settings and with the service.
  void click();

  State state() const { return state_; }

 private:
  void infoOk();
  void infoFail();
  void imgOk();
  void imgFail();
  // A POST of variables to the service's path, or nothing (and a failure) when none is set.
  fl::URLRequest request(const std::string& path, fl::URLVariables variables) const;
  void readList(const std::string& list);
  // Forgets the pictures of titles no longer offered (opened by the player).
  void keepOfferedPictures();

  State state_ = State::NOTHING;
  std::string opened_;
  Remember remember_;
  PromoSettings settings_;
  std::shared_ptr<fl::URLLoader> loader_;  // the list request, then each click report
  fl::ListenerRegistration infoComplete_, infoFailure_;
  std::vector<PromoInfo> infos_;  // in the list's order
  // The walk through the titles: a copy of infos_ as it was when the walk began.
  std::vector<PromoInfo> walk_;
  std::size_t walkAt_ = 0;
  std::optional<PromoInfo> infoCur_;
  std::optional<PromoInfo> infoNext_;
  // The pictures loaded so far, as they came, by title id.
  std::map<std::string, std::shared_ptr<const std::string>> imgs_;
  std::shared_ptr<fl::BitmapData> picture_;  // the current title's, decoded
  std::shared_ptr<fl::Loader> img_;
  fl::ListenerRegistration imgComplete_, imgFailure_;
  std::function<void()> onReady_;
  std::string url_;  // this game's own page, from its line in the list
};

}  // namespace tavrin::online
