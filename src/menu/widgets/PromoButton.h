#pragma once

#include <memory>
#include <string>

#include "menu/widgets/Button.h"
#include "online/PromoLoader.h"

namespace tavrin::menu {

// The button of another title: shows the picture the promotion client has ready, swings to
// and fro, and opens the title's page when clicked.
class PromoButton : public Button {
 public:
  enum class Swing { COUNTER_CLOCKWISE = 0, CLOCKWISE = 1 };

  // Asks promo for its next title at once; the button shows it when its picture is ready. With
  // no promo the button never shows a picture and a click does nothing.
  PromoButton(std::shared_ptr<core::TileMan> tm, const ItemDef& data, std::string_view lang,
              std::shared_ptr<online::PromoLoader> promo);

  // Shows the promotion client's current picture and makes the button visible; false when no
  // picture is ready.
  bool init();
  int update(const core::Param& p) override;
  // Notes the title as opened and opens its page in the browser.
  void onClick(const fl::MouseEvent& e) override;

  Swing swing() const { return animState_; }

 private:
  std::string url_;
  std::shared_ptr<online::PromoLoader> promo_;
  Swing animState_ = Swing::COUNTER_CLOCKWISE;
  // Lets the client's callback reach the button only while the button exists.
  std::shared_ptr<PromoButton*> self_ = std::make_shared<PromoButton*>(this);
};

}  // namespace tavrin::menu
