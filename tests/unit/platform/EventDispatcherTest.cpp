/*
 * Checks event dispatch through a tree of fl::Sprite objects. Capture listeners on ancestors run
 * first, then the target's listeners, then bubbling listeners from the parent upward, with
 * eventPhase reporting 1, 2 and 3. An event built from a type alone does not bubble, and
 * stopPropagation ends the dispatch. Listeners are keyed by type and owner pointer, so a second
 * add with the same owner is ignored. A listener removed during a dispatch is not called later in
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MouseEvent.h"
#include "platform/Sprite.h"

namespace {

// root holds middle, which holds leaf; the shared pointers keep all three alive for the whole
// test.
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
  auto note = [&](const char* who) {
    // Each entry records the listener's name, the event phase and whether a target was set at that
    // point.
    return [&seen, who](fl::Event& e) {
      seen.push_back(std::string(who) + ":" + std::to_string(int(e.eventPhase())) + ":" +
                     (e.target() != nullptr ? "t" : "-"));
    };
  };
  // The final true makes this a capture listener; the second root listener, without it, is heard
  // while bubbling.
  t.root->addEventListener(fl::MouseEvent::CLICK, &tag, note("root-capture"), true);
  t.root->addEventListener(fl::MouseEvent::CLICK, &tag, note("root"));
  t.middle->addEventListener(fl::MouseEvent::CLICK, &tag, note("middle"));
  t.leaf->addEventListener(fl::MouseEvent::CLICK, &tag, note("leaf"));

  fl::MouseEvent click(fl::MouseEvent::CLICK, 0, 0);
  t.leaf->dispatchEvent(click);

  // middle and leaf have no capture listener, so only root appears in phase 1.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"root-capture:1:t", "leaf:2:t", "middle:3:t", "root:3:t"}));
  EXPECT_EQ(click.target(), t.leaf.get());
}

TEST(EventDispatcher, NonBubblingEventStaysAtTarget) {
  Tree t;
  int calls = 0;
  t.root->addEventListener("custom", &calls, [&](fl::Event&) { ++calls; });
  fl::Event e("custom");
  // A plain fl::Event built from a type does not bubble, so the root listener is never reached
  // from leaf.
  t.leaf->dispatchEvent(e);
  EXPECT_EQ(calls, 0);
}

TEST(EventDispatcher, StopPropagationEndsTheJourney) {
  Tree t;
  int rootCalls = 0;
  int owner = 0;
  t.middle->addEventListener(fl::MouseEvent::CLICK, &owner,
                             [](fl::Event& e) { e.stopPropagation(); });
  t.root->addEventListener(fl::MouseEvent::CLICK, &owner, [&](fl::Event&) { ++rootCalls; });
  fl::MouseEvent click(fl::MouseEvent::CLICK, 0, 0);
  t.leaf->dispatchEvent(click);
  // middle stops the bubbling, so root, the next ancestor, is never called.
  EXPECT_EQ(rootCalls, 0);
}

TEST(EventDispatcher, DuplicateAddIsIgnoredAndRemovalDuringDispatchSkipsTheRemoved) {
  fl::Sprite s;
  int first = 0, second = 0;
  int ownerA = 0, ownerB = 0;
  s.addEventListener("e", &ownerA, [&](fl::Event&) {
    ++first;
    // This listener removes ownerB's while the dispatch is still under way, so that later listener
    // is skipped.
    s.removeEventListener("e", &ownerB);
  });
  // Same type and owner as the listener above, so this add is ignored; first ends at 1, not 101.
  s.addEventListener("e", &ownerA, [&](fl::Event&) { first += 100; });
  s.addEventListener("e", &ownerB, [&](fl::Event&) { ++second; });
  fl::Event e("e");
  s.dispatchEvent(e);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // Only ownerA's listener is left after the removal during dispatch.
  EXPECT_TRUE(s.hasEventListener("e"));
  s.removeEventListener("e", &ownerA);
  EXPECT_FALSE(s.hasEventListener("e"));
}

}  // namespace
