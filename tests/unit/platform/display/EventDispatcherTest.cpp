/*
 * Exercises event dispatch. Covered: the capture, target and bubbling phases in order, events that
 * do not bubble, stopping propagation, which listeners a dispatch sees when the set changes during
 * it, and how a `ListenerRegistration` bounds a listener's life. `addEventListener` takes a type,
 * an owner pointer, a callback and an optional capture flag, and returns the registration. Moving,
 * assigning over, resetting or destroying that registration decides when the listener goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/input/MouseEvent.h"

namespace {

// A three-level chain, root > middle > leaf, wired up in the constructor.
struct Tree {
  std::shared_ptr<fl::Sprite> root = std::make_shared<fl::Sprite>();
  std::shared_ptr<fl::Sprite> middle = std::make_shared<fl::Sprite>();
  std::shared_ptr<fl::Sprite> leaf = std::make_shared<fl::Sprite>();
  Tree() {
    root->addChild(middle);
    middle->addChild(leaf);
  }
};

TEST(EventDispatcher, CapturesDownThenReachesTargetThenBubblesUp) {
  Tree t;
  std::vector<std::string> seen;
  int tag = 0;
  // Records each call as name:phase:whether a target is set. The expected strings show phases as 1
  // for capture, 2 for at the target and 3 for bubbling.
  auto note = [&](const char* who) {
    return [&seen, who](fl::Event& e) {
      seen.push_back(std::string(who) + ":" + std::to_string(int(e.eventPhase())) + ":" +
                     (e.target() != nullptr ? "t" : "-"));
    };
  };
  // Root's two listeners share the same owner and type but differ in the capture flag. Both run,
  // so they are not treated as duplicates. The initializer list keeps every registration alive
  // through the dispatch.
  [[maybe_unused]] const auto listening = {
      t.root->addEventListener(fl::MouseEvent::CLICK, &tag, note("root-capture"), true),
      t.root->addEventListener(fl::MouseEvent::CLICK, &tag, note("root")),
      t.middle->addEventListener(fl::MouseEvent::CLICK, &tag, note("middle")),
      t.leaf->addEventListener(fl::MouseEvent::CLICK, &tag, note("leaf"))};

  fl::MouseEvent click(fl::MouseEvent::CLICK, 0, 0);
  t.leaf->dispatchEvent(click);

  // Root's capture listener runs only on the way down, and its plain listener only while bubbling
  // up.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"root-capture:1:t", "leaf:2:t", "middle:3:t", "root:3:t"}));
  EXPECT_EQ(click.target(), t.leaf.get());
}

// An event built from a type alone does not bubble, so a listener on an ancestor never hears it.
TEST(EventDispatcher, NonBubblingEventStaysAtTarget) {
  Tree t;
  int calls = 0;
  const auto listening = t.root->addEventListener("custom", &calls, [&](fl::Event&) { ++calls; });
  fl::Event e("custom");
  t.leaf->dispatchEvent(e);
  EXPECT_EQ(calls, 0);
}

TEST(EventDispatcher, StopPropagationEndsTheJourney) {
  Tree t;
  int rootCalls = 0;
  int owner = 0;
  // Stopping in middle's bubbling call keeps the event from ever reaching root.
  const auto stopping = t.middle->addEventListener(fl::MouseEvent::CLICK, &owner,
                                                   [](fl::Event& e) { e.stopPropagation(); });
  const auto counting =
      t.root->addEventListener(fl::MouseEvent::CLICK, &owner, [&](fl::Event&) { ++rootCalls; });
  fl::MouseEvent click(fl::MouseEvent::CLICK, 0, 0);
  t.leaf->dispatchEvent(click);
  EXPECT_EQ(rootCalls, 0);
}

TEST(EventDispatcher, ListenersChangedDuringDispatchTakeEffectFromTheNextEvent) {
  fl::Sprite s;
  int first = 0, second = 0, late = 0;
  int ownerA = 0, ownerB = 0, ownerC = 0;
  fl::ListenerRegistration b, c;
  // Listener a runs first. It removes b, which was set to run after it in the same dispatch, so b
  // is skipped. It also adds c, which is not part of the dispatch already under way.
  const auto a = s.addEventListener("e", &ownerA, [&](fl::Event&) {
    ++first;
    b.reset();
    c = s.addEventListener("e", &ownerC, [&](fl::Event&) { ++late; });
  });
  b = s.addEventListener("e", &ownerB, [&](fl::Event&) { ++second; });
  fl::Event e("e");
  s.dispatchEvent(e);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);  // removed by the listener before it
  EXPECT_EQ(late, 0);    // added while the event was on its way
  s.dispatchEvent(e);
  EXPECT_EQ(late, 1);
}

// Moving a registration transfers the listener. Assigning a new one releases the old listener.
// Resetting leaves the registration inactive and the sprite with no listener for the type.
TEST(EventDispatcher, ListenerLivesExactlyAsLongAsItsRegistration) {
  fl::Sprite s;
  int calls = 0;
  int owner = 0;
  fl::Event e("e");
  fl::ListenerRegistration kept;
  {
    auto registration = s.addEventListener("e", &owner, [&](fl::Event&) { ++calls; });
    kept = std::move(registration);
  }  // the moved-from registration goes without taking the listener along
  s.dispatchEvent(e);
  EXPECT_EQ(calls, 1);

  // A different owner (`&calls`) makes this a second, separate listener. Only it runs, so the
  // count goes 1 + 10 = 11.
  kept = s.addEventListener("e", &calls, [&](fl::Event&) { calls += 10; });
  s.dispatchEvent(e);  // assigning over the first registration removed its listener
  EXPECT_EQ(calls, 11);

  kept.reset();
  EXPECT_FALSE(kept.active());
  EXPECT_FALSE(s.hasEventListener("e"));
}

// A second add with the same type and owner does not replace the first callback. Instead both
// registrations point at it, and it goes only when both are reset: first goes 1, 2, 2 and second
// stays 0.
TEST(EventDispatcher, DuplicateAddKeepsTheFirstListenerUntilEveryRegistrationHasGone) {
  fl::Sprite s;
  int first = 0, second = 0;
  int owner = 0;
  auto original = s.addEventListener("e", &owner, [&](fl::Event&) { ++first; });
  auto duplicate = s.addEventListener("e", &owner, [&](fl::Event&) { ++second; });
  fl::Event e("e");
  s.dispatchEvent(e);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);

  original.reset();
  s.dispatchEvent(e);
  EXPECT_EQ(first, 2);  // the duplicate's registration still holds it
  duplicate.reset();
  s.dispatchEvent(e);
  EXPECT_EQ(first, 2);
}

// An owner listening on another object's events, as the controller listens on the stage.
struct Listener {
  int calls = 0;
  // Destroying the owner destroys this member, which removes the listener that captures `this`.
  fl::ListenerRegistration registration;
  explicit Listener(fl::EventDispatcher& source)
      : registration(source.addEventListener("e", this, [this](fl::Event&) { ++calls; })) {}
};

TEST(EventDispatcher, OwnerTakesItsListenerAlongWhenItGoes) {
  auto source = std::make_shared<fl::Sprite>();
  auto owner = std::make_unique<Listener>(*source);
  fl::Event e("e");
  source->dispatchEvent(e);
  EXPECT_EQ(owner->calls, 1);
  owner.reset();
  EXPECT_FALSE(source->hasEventListener("e"));
  source->dispatchEvent(e);  // would reach a dead owner if the listener had stayed
}

TEST(EventDispatcher, RegistrationOutlivingItsDispatcherIsHarmless) {
  // The sprite is a temporary that is destroyed at the end of this statement, yet the registration
  // still reports itself active.
  auto owner = std::make_unique<Listener>(*std::make_shared<fl::Sprite>());
  EXPECT_TRUE(owner->registration.active());
  owner.reset();  // the sprite is long gone: removing does nothing
}

TEST(EventDispatcher, ListenerMayDropItsOwnRegistrationWhileRunning) {
  fl::Sprite s;
  int calls = 0;
  int owner = 0;
  fl::ListenerRegistration once;
  // The listener resets its own registration while running. The second dispatch then finds
  // nothing, so `calls` stays 1.
  once = s.addEventListener("e", &owner, [&](fl::Event&) {
    ++calls;
    once.reset();
  });
  fl::Event e("e");
  s.dispatchEvent(e);
  s.dispatchEvent(e);
  EXPECT_EQ(calls, 1);
}

}  // namespace
