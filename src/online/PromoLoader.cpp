#include "online/PromoLoader.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "online/OnlineDevice.h"
#include "platform/net/IOErrorEvent.h"

namespace tavrin::online {

namespace {

constexpr const char* kRateIt = "rateit";

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + separator.size();
  }
}

// The fields of one list line, or nothing when one is longer than the bound.
std::optional<std::vector<std::string>> boundedFields(std::string_view line) {
  std::vector<std::string> fields = split(line, ";;");
  const bool tooLong = std::any_of(fields.begin(), fields.end(), [](const std::string& field) {
    return field.size() > PromoLoader::MAX_FIELD_BYTES;
  });
  if (tooLong) return std::nullopt;
  return fields;
}

}  // namespace

PromoLoader::PromoLoader(std::string opened, Remember remember, PromoSettings settings)
    : opened_(std::move(opened)), remember_(std::move(remember)), settings_(std::move(settings)) {
  fl::URLVariables variables;
  variables.set("name", OnlineDevice::DEVICE);
  loader_ = std::make_shared<fl::URLLoader>();
  infoComplete_ =
      loader_->addEventListener(fl::Event::COMPLETE, this, [this](fl::Event&) { infoOk(); });
  infoFailure_ = loader_->addEventListener(fl::IOErrorEvent::IO_ERROR, this,
                                           [this](fl::Event&) { infoFail(); });
  try {
    loader_->load(request("/info", std::move(variables)));
  } catch (const std::exception&) {
    // No program to carry the request: nothing is ever offered.
  }
}

fl::URLRequest PromoLoader::request(const std::string& path, fl::URLVariables variables) const {
  // With a bad setting the URL is empty, and the request fails as an unreachable service does.
  return {settings_.baseUrl() ? *settings_.baseUrl() + path : std::string(), std::move(variables)};
}

void PromoLoader::infoOk() {
  readList(loader_->data());
  infoComplete_.reset();
  infoFailure_.reset();
  walk_ = infos_;
  walkAt_ = 0;
  state_ = State::PREPARING;
}

void PromoLoader::readList(const std::string& list) {
  std::vector<std::string> lines = split(list, "\n");
  if (lines.size() > MAX_LINES) lines.resize(MAX_LINES);
  for (const std::string& line : lines) {
    const auto fields = boundedFields(line);
    if (!fields) continue;
    // An id found anywhere in the opened ones counts as opened; an empty line's empty id too.
    if (opened_.find(fields->front()) != std::string::npos) continue;
    auto info = PromoInfo::fromFields(*fields);
    if (!info) continue;
    if (info->id == GAMENAME) {
      url_ = info->url;
      continue;
    }
    const auto same = std::find_if(infos_.begin(), infos_.end(),
                                   [&](const PromoInfo& known) { return known.id == info->id; });
    if (same != infos_.end()) {
      *same = std::move(*info);
    } else {
      infos_.push_back(std::move(*info));
    }
  }
}

void PromoLoader::infoFail() {
  state_ = State::NOTHING;
  infoComplete_.reset();
  infoFailure_.reset();
}

void PromoLoader::prepareNext(std::function<void()> onReady) {
  onReady_ = std::move(onReady);
  if (state_ == State::NOTHING) return;
  if (walkAt_ >= walk_.size()) {
    // The titles come in turn; after the last the walk starts again.
    walk_ = infos_;
    walkAt_ = 0;
    keepOfferedPictures();
    if (walk_.empty()) {
      state_ = State::NOTHING;
      return;
    }
  }
  infoNext_ = walk_[walkAt_++];
  state_ = State::PREPARING;
  img_ = std::make_shared<fl::Loader>();
  imgComplete_ = img_->addEventListener(fl::Event::COMPLETE, this, [this](fl::Event&) { imgOk(); });
  imgFailure_ =
      img_->addEventListener(fl::IOErrorEvent::IO_ERROR, this, [this](fl::Event&) { imgFail(); });
  try {
    // A picture loaded before is decoded again from its bytes, not fetched again.
    if (const auto kept = imgs_.find(infoNext_->id); kept != imgs_.end()) {
      img_->loadBytes(kept->second);
    } else {
      fl::URLVariables variables;
      variables.set("id", infoNext_->id);
      img_->load(request("/png", std::move(variables)));
    }
  } catch (const std::exception&) {
    // No program to carry the request: this title never shows.
  }
}

void PromoLoader::imgOk() {
  infoCur_ = infoNext_;
  imgs_[infoCur_->id] = img_->bytes();
  picture_ = img_->content();
  imgComplete_.reset();
  imgFailure_.reset();
  state_ = State::READY;
  const auto ready = onReady_;
  if (ready) ready();
}

void PromoLoader::imgFail() {
  imgComplete_.reset();
  imgFailure_.reset();
}

void PromoLoader::keepOfferedPictures() {
  std::erase_if(imgs_, [this](const auto& kept) {
    return std::none_of(infos_.begin(), infos_.end(),
                        [&](const PromoInfo& info) { return info.id == kept.first; });
  });
}

std::shared_ptr<fl::BitmapData> PromoLoader::getImage() const {
  if (state_ != State::READY) return nullptr;
  return picture_;
}

std::optional<std::string> PromoLoader::getTitle(const std::string& lang) const {
  if (state_ != State::READY) return std::nullopt;
  return infoCur_->title(lang);
}

std::string PromoLoader::getURL() const {
  if (!infoCur_) return "";
  return infoCur_->id == kRateIt ? url_ : infoCur_->url;
}

void PromoLoader::click() {
  if (!infoCur_) return;
  const std::string id = infoCur_->id;
  opened_ += ";" + id;
  remember_(opened_);
  std::erase_if(infos_, [&](const PromoInfo& info) { return info.id == id; });
  // Separate variables: an id holding "&" or "=" stays one value.
  fl::URLVariables variables;
  variables.set("id", id);
  variables.set("device", OnlineDevice::DEVICE);
  variables.set("game", GAMENAME);
  loader_ = std::make_shared<fl::URLLoader>();
  try {
    loader_->load(request("/click", std::move(variables)));
  } catch (const std::exception&) {
    // The report is a courtesy to the service: a click goes on without it.
  }
}

}  // namespace tavrin::online
