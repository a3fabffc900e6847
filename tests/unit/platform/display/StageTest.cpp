/*
 * Checks how the stage gives focus to text fields on a press and how keys travel while a field
 * holds focus. The fixture puts an input-type field at x = 100, so with its 100 × 100 size it
 * covers x 100..199. `key` sends one key event and runs a frame so that the event is delivered.
 */
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/text/TextField.h"
#include "support/HeadlessRun.h"

namespace {

using fl::InputEvent;

class StageTest : public ::testing::Test {
 protected:
  testing_support::HeadlessRun run_{false};
  std::shared_ptr<fl::TextField> field_ = std::make_shared<fl::TextField>();  // 100 x 100

  void SetUp() override {
    field_->setType(fl::TextFieldType::INPUT);
    field_->setX(100);
    run_.app().root()->addChild(field_);
  }
  void key(InputEvent::Kind kind, unsigned code) {
    run_.input({kind, 0, 0, int(code)});
    run_.frames(1);
  }
};

TEST_F(StageTest, APressOnAnInputFieldFocusesItAndAPressElsewhereTakesTheFocusAway) {
  auto plain = std::make_shared<fl::TextField>();  // dynamic: takes no focus
  plain->setX(300);
  run_.app().root()->addChild(plain);

  // (150, 50) falls inside the input field. (350, 50) hits the dynamic field, which does not take
  // focus, so focus is cleared.
  run_.click(150, 50);
  EXPECT_EQ(run_.stage().focus(), field_);
  run_.click(350, 50);
  EXPECT_EQ(run_.stage().focus(), nullptr);

  run_.click(150, 50);
  // Taking the focused field off the stage clears the focus.
  run_.app().root()->removeChild(field_);
  EXPECT_EQ(run_.stage().focus(), nullptr);  // a field off the stage has no focus
}

TEST_F(StageTest, KeysReachTheStageThroughAFocusedField) {
  std::vector<std::string> log;
  const auto onStage =
      run_.stage().addEventListener(fl::KeyboardEvent::KEY_UP, this, [&](fl::Event& e) {
        log.push_back(std::to_string(static_cast<fl::KeyboardEvent&>(e).keyCode()) +
                      (e.target() == field_.get() ? " via field" : " on stage"));
      });
  // With no focus, the key event targets the stage. Once the field has focus, the same key is
  // dispatched at the field and bubbles up to the stage listener. Only key-up events are logged.
  key(InputEvent::Kind::KEY_UP, fl::Keyboard::ESCAPE);
  run_.click(150, 50);
  field_->setText("name");
  key(InputEvent::Kind::KEY_DOWN, fl::Keyboard::ESCAPE);
  key(InputEvent::Kind::KEY_UP, fl::Keyboard::ESCAPE);
  EXPECT_EQ(log, (std::vector<std::string>{"27 on stage", "27 via field"}));
  EXPECT_EQ(field_->text(), "name");  // Escape edits nothing
}

}  // namespace
