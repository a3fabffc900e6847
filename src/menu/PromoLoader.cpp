#include "menu/PromoLoader.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "game/Game.h"
#include "menu/Text.h"
#include "platform/IOErrorEvent.h"

namespace tavrin::menu {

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

PromoLoader::PromoLoader(std::shared_ptr<game::Save> save, PromoSettings settings)
    : _save(std::move(save)), _settings(std::move(settings)) {
  fl::URLVariables variables;
  variables.set("name", game::Game::DEVICE);
  _loader = std::make_shared<fl::URLLoader>();
  _infoComplete =
      _loader->addEventListener(fl::Event::COMPLETE, this, [this](fl::Event&) { infoOk(); });
  _infoFailure = _loader->addEventListener(fl::IOErrorEvent::IO_ERROR, this,
                                           [this](fl::Event&) { infoFail(); });
  try {
    _loader->load(request("/info", std::move(variables)));
  } catch (const std::exception&) {
    // No program to carry the request: nothing is ever offered.
  }
}

fl::URLRequest PromoLoader::request(const std::string& path, fl::URLVariables variables) const {
  // With a bad setting the URL is empty, and the request fails as an unreachable service does.
  return {_settings.baseUrl() ? *_settings.baseUrl() + path : std::string(), std::move(variables)};
}

void PromoLoader::infoOk() {
  readList(_loader->data());
  _infoComplete.reset();
  _infoFailure.reset();
  _walk = _infos;
  _walkAt = 0;
  _state = State::PREPARING;
}

void PromoLoader::readList(const std::string& list) {
  const std::string opened = _save->_data.promo.value_or("");
  std::vector<std::string> lines = split(list, "\n");
  if (lines.size() > MAX_LINES) lines.resize(MAX_LINES);
  for (const std::string& line : lines) {
    const auto fields = boundedFields(line);
    if (!fields) continue;
    // An id found anywhere in the opened ones counts as opened; an empty line's empty id too.
    if (opened.find(fields->front()) != std::string::npos) continue;
    auto info = PromoInfo::fromFields(*fields);
    if (!info) continue;
    if (info->id == GAMENAME) {
      _url = info->url;
      continue;
    }
    const auto same = std::find_if(_infos.begin(), _infos.end(),
                                   [&](const PromoInfo& known) { return known.id == info->id; });
    if (same != _infos.end()) {
      *same = std::move(*info);
    } else {
      _infos.push_back(std::move(*info));
    }
  }
}

void PromoLoader::infoFail() {
  _state = State::NOTHING;
  _infoComplete.reset();
  _infoFailure.reset();
}

void PromoLoader::prepareNext(std::function<void()> onReady) {
  _onReady = std::move(onReady);
  if (_state == State::NOTHING) return;
  if (_walkAt >= _walk.size()) {
    // The titles come in turn; after the last the walk starts again.
    _walk = _infos;
    _walkAt = 0;
    keepOfferedPictures();
    if (_walk.empty()) {
      _state = State::NOTHING;
      return;
    }
  }
  _infoNext = _walk[_walkAt++];
  _state = State::PREPARING;
  _img = std::make_shared<fl::Loader>();
  _imgComplete = _img->addEventListener(fl::Event::COMPLETE, this, [this](fl::Event&) { imgOk(); });
  _imgFailure =
      _img->addEventListener(fl::IOErrorEvent::IO_ERROR, this, [this](fl::Event&) { imgFail(); });
  try {
    // A picture loaded before is decoded again from its bytes, not fetched again.
    if (const auto kept = _imgs.find(_infoNext->id); kept != _imgs.end()) {
      _img->loadBytes(kept->second);
    } else {
      fl::URLVariables variables;
      variables.set("id", _infoNext->id);
      _img->load(request("/png", std::move(variables)));
    }
  } catch (const std::exception&) {
    // No program to carry the request: this title never shows.
  }
}

void PromoLoader::imgOk() {
  _infoCur = _infoNext;
  _imgs[_infoCur->id] = _img->bytes();
  _picture = _img->content();
  _imgComplete.reset();
  _imgFailure.reset();
  _state = State::READY;
  const auto ready = _onReady;
  if (ready) ready();
}

void PromoLoader::imgFail() {
  _imgComplete.reset();
  _imgFailure.reset();
}

void PromoLoader::keepOfferedPictures() {
  std::erase_if(_imgs, [this](const auto& kept) {
    return std::none_of(_infos.begin(), _infos.end(),
                        [&](const PromoInfo& info) { return info.id == kept.first; });
  });
}

std::shared_ptr<fl::BitmapData> PromoLoader::getImage() const {
  if (_state != State::READY) return nullptr;
  return _picture;
}

std::optional<std::string> PromoLoader::getTitle() const {
  if (_state != State::READY) return std::nullopt;
  return _infoCur->title(Text::LANG);
}

std::string PromoLoader::getURL() const {
  if (!_infoCur) return "";
  return _infoCur->id == kRateIt ? _url : _infoCur->url;
}

void PromoLoader::click() {
  if (!_infoCur) return;
  const std::string id = _infoCur->id;
  _save->_data.promo = _save->_data.promo.value_or("") + ";" + id;
  std::erase_if(_infos, [&](const PromoInfo& info) { return info.id == id; });
  // Separate variables: an id holding "&" or "=" stays one value.
  fl::URLVariables variables;
  variables.set("id", id);
  variables.set("device", game::Game::DEVICE);
  variables.set("game", GAMENAME);
  _loader = std::make_shared<fl::URLLoader>();
  try {
    _loader->load(request("/click", std::move(variables)));
  } catch (const std::exception&) {
    // The report is a courtesy to the service: a click goes on without it.
  }
}

}  // namespace tavrin::menu
