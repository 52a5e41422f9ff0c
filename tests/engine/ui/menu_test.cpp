// Menu and PictureItem: which item a touch claims, the selected look while the finger stays,
// callbacks on release over the item, hidden ancestors, swallowing, and the item's looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/menu.h"
#include "engine/ui/picture_item.h"
#include "widget_test_support.h"

using namespace eng;

namespace {

// Sends touches with down, move and up to menus placed in the scene and compares what was
// journaled. Item callbacks and the late listener write to the same list, so one comparison shows
// both which item was called and whether the touch was passed on. Tests that reuse the list clear
// it between steps. The last test needs no touches and drives the items' states directly.
class MenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // All three pictures are 40 x 40, so an item centred at (100, 100) covers 80 to 120 on
        // both axes in every state; the touch points below rely on this.
        makePicture("btn.png", 40, 40);
        makePicture("btn_on.png", 40, 40);
        makePicture("btn_off.png", 40, 40);
    }
    // An item centred at `at` that journals its callback.
    PictureItem* item(const std::string& name, Vec2 at) {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        PictureItem* it = PictureItem::create("btn.png", "btn_on.png", "", [this, name](Ref*) { calls.push_back(name); });
        it->setPosition(at);
        it->setName(name);
        return it;
    }
    // A listener asked after every scene-graph listener, journaling the touches it sees.
    void addLateListener() {
        TouchListener* l = TouchListener::create();
        // Only the began is journaled, so a full tap that reaches this listener adds a single
        // "late".
        l->onBegan = [this](Touch&) {
            calls.push_back("late");
            return true;
        };
        TouchDispatcher::get().addListener(l, 10);
    }
    std::vector<std::string> calls;
};

TEST_F(MenuTest, TopmostItemUnderTheFingerIsClaimedAndCalledOnRelease) {
    PictureItem* below = item("below", {100, 100});
    PictureItem* above = item("above", {110, 100});
    // The boxes span x 80 to 120 and 90 to 130. At x = 105 they overlap and the item added later
    // wins; at x = 85 only the first is hit.
    Menu* menu = Menu::create(below, above);
    scene->addChild(menu);
    addLateListener();

    down({105, 100});  // inside both boxes
    EXPECT_TRUE(above->isSelected());
    EXPECT_FALSE(below->isSelected());
    up({106, 101});
    EXPECT_EQ(calls, std::vector<std::string>{"above"});  // swallowed: the late listener saw nothing
    EXPECT_FALSE(above->isSelected());

    calls.clear();
    down({85, 100});  // only in "below"
    up({85, 100});
    EXPECT_EQ(calls, std::vector<std::string>{"below"});

    calls.clear();
    down({300, 300});  // no item: not claimed, passed on
    EXPECT_EQ(calls, std::vector<std::string>{"late"});
}

TEST_F(MenuTest, SelectedOnlyWhileTheFingerStaysOnTheItemAndCalledOnlyOnReleaseOverIt) {
    PictureItem* a = item("a", {100, 100});
    PictureItem* b = item("b", {200, 100});
    scene->addChild(Menu::create(a, b));

    down({100, 100});
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(a->shownSprite(), a->selectedSprite());
    move({200, 100});  // onto the other item: it does not take over
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(a->shownSprite(), a->normalSprite());
    move({101, 99});
    EXPECT_TRUE(a->isSelected());
    move({200, 100});
    up({200, 100});
    EXPECT_TRUE(calls.empty());

    down({100, 100});
    // (150, 150) is off the item, but (110, 110) is inside its box again, so leaving on the way
    // does not cancel the press; the place of the release decides.
    move({150, 150});
    move({110, 110});
    up({110, 110});
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, RefusesTouchesWhileItOrAnAncestorIsHidden) {
    Node* holder = Node::create();
    scene->addChild(holder);
    Menu* menu = Menu::create(item("a", {100, 100}));
    holder->addChild(menu);
    addLateListener();

    // The menu's own flag stays true here, so the refusal has to come from looking at its
    // ancestors. The second round swaps the two flags.
    holder->setVisible(false);
    down({100, 100});
    up({100, 100});
    EXPECT_EQ(calls, std::vector<std::string>{"late"});

    calls.clear();
    holder->setVisible(true);
    menu->setVisible(false);
    down({100, 100});
    up({100, 100});
    EXPECT_EQ(calls, std::vector<std::string>{"late"});

    calls.clear();
    menu->setVisible(true);
    down({100, 100});
    up({100, 100});
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, SkipsHiddenDisabledAndPictureLessItems) {
    // All four share one position and "bottom" is added first, so the other three lie above it.
    // The touch gets to it only if each of them is skipped.
    PictureItem* bottom = item("bottom", {100, 100});
    PictureItem* disabled = item("disabled", {100, 100});
    PictureItem* hidden = item("hidden", {100, 100});
    PictureItem* marker = PictureItem::create();
    marker->setPosition(100, 100);
    disabled->setEnabled(false);
    hidden->setVisible(false);
    scene->addChild(Menu::create({bottom, disabled, hidden, marker}));
    EXPECT_EQ(marker->getContentSize(), Size(0, 0));

    down({100, 100});
    up({100, 100});
    EXPECT_EQ(calls, std::vector<std::string>{"bottom"});

    // Disabled while pressed: the release does nothing.
    calls.clear();
    down({100, 100});
    // The item was enabled when the touch claimed it, so the enabled state has to be looked at
    // again on release.
    bottom->setEnabled(false);
    up({100, 100});
    EXPECT_TRUE(calls.empty());
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    // The menu is created empty because the item's callback refers to it. Capturing by reference
    // works since the taps happen before this test returns.
    Menu* menu = Menu::create();
    PictureItem* it = PictureItem::create("btn.png", "", "", [&](Ref* sender) {
        calls.push_back(static_cast<Node*>(sender)->getName());
        // This runs while the menu is still handling the release, so the menu and its item must
        // survive until that handling is over.
        menu->removeFromParent();
    });
    it->setName("closer");
    it->setPosition(50, 50);
    menu->addChild(it);
    scene->addChild(menu);
    down({50, 50});
    up({50, 50});
    frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"closer"});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // A second tap at the same spot must reach nothing: the count stays at 1 only if the removed
    // menu no longer gets touches.
    down({50, 50});
    up({50, 50});
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MenuTest, ItemLooks) {
    PictureItem* one = PictureItem::create("btn.png");
    EXPECT_EQ(one->getContentSize(), Size(40, 40));
    one->selected();
    EXPECT_EQ(one->shownSprite(), one->normalSprite());  // one file serves every state

    PictureItem* three = PictureItem::create("btn.png", "btn_on.png", "btn_off.png");
    three->setEnabled(false);
    EXPECT_EQ(three->shownSprite(), three->disabledSprite());
    EXPECT_FALSE(three->normalSprite()->isVisible());
    three->setEnabled(true);
    EXPECT_EQ(three->shownSprite(), three->normalSprite());

    three->setColor(Color3B(255, 0, 0));  // tints the pictures
    EXPECT_EQ(three->normalSprite()->getDisplayedColor(), Color3B(255, 0, 0));

    // A picture that fails to load gives the item the placeholder's 32 x 32 box, unlike an item
    // created with no picture, which is 0 x 0.
    PictureItem* missing = PictureItem::create("gone.png");
    EXPECT_TRUE(logged("missing picture: gone.png"));
    EXPECT_EQ(missing->getContentSize(), Size(32, 32));
}

}  // namespace
