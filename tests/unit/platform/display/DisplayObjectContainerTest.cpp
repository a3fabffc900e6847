/*
 * Tests how containers keep their child lists. Covered: moving a child between parents, ordering
 * by index, removals that find nothing, refusing cycles, telling a whole branch when it joins or
 * leaves the stage, subclasses that redirect their children, and parent links after the parent
 * dies. Children are handed over as `std::shared_ptr` because `addChild` takes one. `parent()` and
 * `stage()` give raw pointers, which the tests compare against `get()`.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

// A child has one parent at a time, so adding it to `b` also takes it out of `a`.
TEST(DisplayObjectContainer, AddingMovesAChildFromItsOldParent) {
  auto a = std::make_shared<fl::Sprite>();
  auto b = std::make_shared<fl::Sprite>();
  auto child = std::make_shared<fl::Sprite>();
  a->addChild(child);
  b->addChild(child);
  EXPECT_EQ(a->numChildren(), 0);
  EXPECT_EQ(b->getChildIndex(child.get()), 0);
  EXPECT_EQ(child->parent(), b.get());
}

// Trace: [x, y], then `addChildAt(z, 0)` gives [z, x, y]. Adding z again moves it to the end, [x,
// y, z], without making a second entry, so the count stays 3.
TEST(DisplayObjectContainer, AddChildAtOrdersAndReAddingMovesToTheTop) {
  auto parent = std::make_shared<fl::Sprite>();
  auto x = std::make_shared<fl::Sprite>(), y = std::make_shared<fl::Sprite>(),
       z = std::make_shared<fl::Sprite>();
  parent->addChild(x);
  parent->addChild(y);
  parent->addChildAt(z, 0);
  EXPECT_EQ(parent->getChildAt(0), z);
  parent->addChild(z);
  EXPECT_EQ(parent->getChildIndex(z.get()), 2);
  EXPECT_EQ(parent->numChildren(), 3);
  // An index past the end, and a sprite that is not a child, both give null rather than throwing.
  EXPECT_EQ(parent->removeChildAt(7), nullptr);
  EXPECT_EQ(parent->removeChild(std::make_shared<fl::Sprite>()), nullptr);
}

// The check refuses a parent held by its own child and a container added to itself.
TEST(DisplayObjectContainer, AContainerCannotHoldItsAncestor) {
  auto parent = std::make_shared<fl::Sprite>();
  auto child = std::make_shared<fl::Sprite>();
  parent->addChild(child);
  EXPECT_THROW(child->addChild(parent), std::invalid_argument);
  EXPECT_THROW(parent->addChild(parent), std::invalid_argument);
}

TEST(DisplayObjectContainer, JoiningTheStageTellsEveryDescendantAtOnce) {
  auto stage = std::make_shared<fl::Stage>();
  auto branch = std::make_shared<fl::Sprite>();
  auto leaf = std::make_shared<fl::Sprite>();
  branch->addChild(leaf);
  // Nodes are recorded as `const void*` so that one vector can hold both and compare against
  // `get()`.
  std::vector<const void*> added, removed;
  // The registrations are kept for the whole test because a listener lasts only as long as its
  // registration.
  std::vector<fl::ListenerRegistration> listening;
  for (auto* node : {branch.get(), leaf.get()}) {
    listening.push_back(node->addEventListener(
        fl::Event::ADDED_TO_STAGE, node, [&added, node](fl::Event&) { added.push_back(node); }));
    listening.push_back(
        node->addEventListener(fl::Event::REMOVED_FROM_STAGE, node,
                               [&removed, node](fl::Event&) { removed.push_back(node); }));
  }
  stage->addChild(branch);
  // The parent hears of joining the stage before its descendant does.
  EXPECT_EQ(added, (std::vector<const void*>{branch.get(), leaf.get()}));
  EXPECT_EQ(leaf->stage(), stage.get());
  stage->addChild(branch);  // already there: nothing new
  EXPECT_EQ(added.size(), 2u);
  // Removing the branch tells both nodes, and the leaf's `stage()` becomes null again.
  stage->removeChild(branch);
  EXPECT_EQ(removed.size(), 2u);
  EXPECT_EQ(leaf->stage(), nullptr);
}

// A container that puts the children it is given into an inner one, as a scrolling list does.
class Redirecting : public fl::Sprite {
 public:
  // The qualified call is needed here. Inside the constructor the override is already in force, so
  // a plain `addChild` would send `inner` into itself and throw. `inner` already exists at this
  // point because member initializers run before the constructor body.
  Redirecting() { Sprite::addChild(inner); }
  // Each override forwards to `inner`, so items given to the list never become its own children.
  std::shared_ptr<fl::DisplayObject> addChild(std::shared_ptr<fl::DisplayObject> c) override {
    return inner->addChild(std::move(c));
  }
  std::shared_ptr<fl::DisplayObject> addChildAt(std::shared_ptr<fl::DisplayObject> c,
                                                int i) override {
    return inner->addChildAt(std::move(c), i);
  }
  std::shared_ptr<fl::DisplayObject> removeChild(
      const std::shared_ptr<fl::DisplayObject>& c) override {
    return inner->removeChild(c);
  }
  std::shared_ptr<fl::DisplayObject> removeChildAt(int i) override {
    return inner->removeChildAt(i);
  }
  // This is the list's only direct child, added by the constructor.
  std::shared_ptr<fl::Sprite> inner = std::make_shared<fl::Sprite>();
};

TEST(DisplayObjectContainer, AContainerCanRedirectItsChildrenAndStillKeepsItsOwn) {
  auto list = std::make_shared<Redirecting>();
  // The count is 1 from the start because the constructor added `inner`.
  ASSERT_EQ(list->numChildren(), 1);
  auto item = std::make_shared<fl::Sprite>();
  list->addChild(item);
  EXPECT_EQ(item->parent(), list->inner.get());
  EXPECT_EQ(list->numChildren(), 1);

  // One of its own children, moved elsewhere, leaves its list.
  auto elsewhere = std::make_shared<fl::Sprite>();
  // Re-parenting `inner` through `elsewhere` still takes it out of the list's own child list, even
  // though the list's `removeChild` forwards to `inner`.
  elsewhere->addChild(list->inner);
  EXPECT_EQ(list->numChildren(), 0);
  EXPECT_EQ(list->inner->parent(), elsewhere.get());
  EXPECT_EQ(elsewhere->numChildren(), 1);
}

// The parent is destroyed at the end of the inner scope, and afterwards the child reports no
// parent.
TEST(DisplayObjectContainer, ChildrenOutliveADeadParentWithoutDanglingLinks) {
  auto child = std::make_shared<fl::Sprite>();
  {
    auto parent = std::make_shared<fl::Sprite>();
    parent->addChild(child);
  }
  EXPECT_EQ(child->parent(), nullptr);
}

}  // namespace
