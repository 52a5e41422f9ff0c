// The feeding game's ingredients and stirring, by touch: each ingredient's drag picture, pour
// animation, sounds and follow-up; the tip (not the finger) deciding a pour; the stirring hint;
// the stick clamped to its rectangle, the count, the bar, the puffs and the layers' cross-fade.
#include <set>

#include "engine/render/sprite.h"
#include "engine/ui/loading_bar.h"
#include "tests/games/cooking_hair/feeding_session.h"
#include "toolkit/par_manager.h"

namespace {

class FeedingBatterTest : public FeedingSession {
  protected:
    static eng::Vec2 area() { return worldOf(ui("jiaoban/dao_area")); }
    static float bar() { return static_cast<eng::LoadingBar*>(ui("jdt/loading"))->getPercent(); }
    static int layer(int k) { return ui("jiaoban/wan/jiaoban" + std::to_string(k))->getOpacity(); }
    // Flour puffs in the bowl not seen before (each is marked when counted).
    static int newPuffs() {
        int k = 0;
        for (eng::Node* c : ui("jiaoban/wan")->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c))
                if (p->getFile() == "Brackenmere/mianfen1.plist" && p->getTag() != 77) {
                    p->setTag(77);
                    ++k;
                }
        return k;
    }
};

TEST_F(FeedingBatterTest, EachIngredientPoursWithItsPictureAnimationAndSoundsThenBringsTheNext) {
    struct Pour {
        const char* name;
        const char* dragPicture;  // "" : the node's own picture
        const char* anim;         // the animation layout's root name
        const char* sound;
    };
    const Pour pours[] = {
        {"jidan", "", "3_dajidan_anim", "Brackenmere/baikaijidan.mp3"},
        {"mianfen", "qx_3weishi/qx_guocheng/jiaoban/qx_mianfen2.png", "3_daomianfen_anim",
         "Brackenmere/daomianfen.mp3"},
        {"niunai", "qx_3weishi/qx_guocheng/jiaoban/qx_niunai2.png", "3_daoniunai_anim",
         "Brackenmere/daoshui.mp3"},
        {"tang", "qx_3weishi/qx_guocheng/jiaoban/qx_baitang1.png", "3_daotang_anim",
         "Brackenmere/daomianfen.mp3"},
        {"ganlanyou", "qx_3weishi/qx_guocheng/jiaoban/qx_ganlany1.png", "3_daoganlanyou_anim",
         "Brackenmere/daoshui.mp3"},
    };
    playUpTo(Stage::Ingredients);
    for (int n = 1; n <= 5; ++n) {
        const Pour& p = pours[n - 1];
        SCOPED_TRACE(p.name);
        eng::Node* food = ingredient(n);
        ASSERT_TRUE(waitFor([food] { return food->isVisible(); }, 3.0));
        EXPECT_EQ(food->getName(), p.name);
        for (int later = n + 1; later <= 5; ++later) EXPECT_FALSE(ingredient(later)->isVisible());
        seconds(0.9);
        const float home = food->getPositionX();
        ASSERT_TRUE(pick(food));
        auto* dragged = static_cast<eng::Sprite*>(copy());
        if (*p.dragPicture)
            EXPECT_EQ(dragged->fileName(), p.dragPicture);
        else
            EXPECT_EQ(dragged->getTexture(), static_cast<eng::Sprite*>(food)->getTexture());
        EXPECT_TRUE(hasChild(ParManager::kGuideName));
        tipTo(area());
        const double poured = now();
        EXPECT_FALSE(copy()->isVisible());
        EXPECT_FALSE(hasChild(ParManager::kGuideName));
        EXPECT_NEAR(food->getPositionX(), home + 1024.f, 0.01f);
        EXPECT_EQ(playedSince(p.sound, poured - 0.05), 1);
        eng::Node* piece = ui("jiaoban/wan/jiaoban0")->getChildByTag(n);
        eng::Node* anim = piece->getParent()->getChildByName(p.anim);
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->getPosition(), piece->getPosition());
        release();
        advanceTo(poured + 1.95);
        EXPECT_FALSE(piece->isVisible());
        EXPECT_EQ(playedSince("doudou.mp3", poured), n == 1 ? 1 : 0);
        advanceTo(poured + 2.05);
        EXPECT_TRUE(piece->isVisible());
        EXPECT_EQ(piece->getParent()->getChildByName(p.anim), nullptr);
        EXPECT_EQ(playedSince("xiaochenggong.mp3", poured), 1);
        // The poured ingredient stays out of the window, also after its copy flew back.
        EXPECT_NEAR(food->getPositionX(), home + 1024.f, 0.01f);
        if (n == 5) break;
        advanceTo(poured + 2.45);
        EXPECT_FALSE(ingredient(n + 1)->isVisible());
        advanceTo(poured + 2.55);
        EXPECT_TRUE(ingredient(n + 1)->isVisible());
    }
    // After the olive oil the stick fades in instead of a sixth ingredient.
    seconds(0.6);
    EXPECT_TRUE(ui("jiaoban/wan/qx_jiaobanbang")->isVisible());
}

// The pour is decided by the tip (0.3 of the copy's width left of and 0.3 of its height above
// the finger), which must come closer than 65 to the pouring target.
TEST_F(FeedingBatterTest, TheTipNotTheFingerPoursAndAMissFliesBack) {
    playUpTo(Stage::Ingredients);
    seconds(0.9);
    eng::Node* egg = ingredient(1);
    const float home = egg->getPositionX();
    ASSERT_TRUE(pick(egg));
    // The tip 66 from the target, below it and then to its right: no pour.
    tipTo(area() + eng::Vec2{0.f, -66.f});
    EXPECT_TRUE(copy()->isVisible());
    tipTo(area() + eng::Vec2{66.f, 0.f});
    EXPECT_TRUE(copy()->isVisible());
    release();
    seconds(0.4);
    EXPECT_EQ(copy(), nullptr);
    EXPECT_TRUE(egg->isVisible());
    EXPECT_NEAR(egg->getPositionX(), home, 0.01f);
    EXPECT_TRUE(hasChild(ParManager::kGuideName));  // the sparkle stays until a pour
    EXPECT_EQ(ui("jiaoban/wan/jiaoban0")->getChildByName("3_dajidan_anim"), nullptr);

    // Again: the tip 64 below the target pours, though the finger is farther from it.
    ASSERT_TRUE(pick(egg));
    tipTo(area() + eng::Vec2{0.f, -64.f});
    EXPECT_GT((finger() - area()).length(), 65.f);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_NE(ui("jiaoban/wan/jiaoban0")->getChildByName("3_dajidan_anim"), nullptr);
    // Moves after the pour test nothing more.
    tipTo(area());
    release();
    seconds(2.6);
    EXPECT_TRUE(ingredient(2)->isVisible());
    EXPECT_FALSE(ingredient(3)->isVisible());
}

// An ingredient caught during its fly-in and poured at once stays out of the window: the fly-in
// does not carry it back onto its place, where it could be poured a second time.
TEST_F(FeedingBatterTest, AnIngredientPouredDuringItsFlyInStaysOut) {
    playUpTo(Stage::Ingredients);
    eng::Node* egg = ingredient(1);
    seconds(0.4);
    ASSERT_GT(egg->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(pick(egg, 0.1));
    tipTo(area());
    ASSERT_FALSE(copy()->isVisible());
    const float out = egg->getPositionX();
    EXPECT_GT(out, 1024.f);
    release();
    seconds(1.0);
    EXPECT_FLOAT_EQ(egg->getPositionX(), out);
    seconds(2.0);
    EXPECT_EQ(playedSince("Brackenmere/baikaijidan.mp3", 0.0), 1);
}

TEST_F(FeedingBatterTest, TheHintThenTheStickClampedCountingEveryMoveWithPuffsAndLayers) {
    playUpTo(Stage::Stirring);
    eng::Node* bowl = ui("jiaoban/wan");
    eng::Node* stick = ui("jiaoban/wan/qx_jiaobanbang");
    // The hint: the bowl hidden under its animation; a touch on the stick is not taken yet.
    ASSERT_TRUE(waitFor([bowl] { return !bowl->isVisible(); }, 1.0));
    EXPECT_NE(bowl->getParent()->getChildByName("jiaoban_tishi_anim"), nullptr);
    EXPECT_FALSE(view()->isStirReady);
    ASSERT_TRUE(waitFor([] { return view()->isStirReady; }, 2.5));
    EXPECT_TRUE(bowl->isVisible());
    EXPECT_EQ(bowl->getParent()->getChildByName("jiaoban_tishi_anim"), nullptr);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(layer(k), 0) << k;
    EXPECT_TRUE(ui("jdt")->isVisible());
    EXPECT_FLOAT_EQ(bar(), 0.f);

    // The stick follows the finger inside x 140..270, y 140..205 of the bowl, however far it goes.
    press(centreOf(stick));
    const std::pair<eng::Vec2, eng::Vec2> clamps[] = {
        {{1000.f, 660.f}, {270.f, 205.f}}, {{5.f, 5.f}, {140.f, 140.f}}, {{1000.f, 5.f}, {270.f, 140.f}}};
    std::set<int> puffMoves;
    for (const auto& [to, at] : clamps) {
        moveTo(to);
        EXPECT_EQ(stick->getPosition(), at);
        if (newPuffs()) puffMoves.insert(view()->stirCount);
    }
    // Every move counts one, however short; the bar shows count / 255.
    const eng::Vec2 mid = bowl->toWorld({200.f, 170.f});
    while (view()->stirCount < 254) {
        moveTo(mid + eng::Vec2{view()->stirCount % 2 ? 1.f : -1.f, 0.f});
        const int c = view()->stirCount;
        EXPECT_NEAR(bar(), c * 100.f / 255.f, 0.001f);
        if (newPuffs()) puffMoves.insert(c);
        if (c == 50) {
            EXPECT_EQ(layer(0), 127);
            EXPECT_EQ(layer(1), 127);
        } else if (c == 100) {
            EXPECT_EQ(layer(0), 0);
            EXPECT_EQ(layer(1), 255);
        } else if (c == 200) {
            EXPECT_EQ(layer(1), 0);
            EXPECT_EQ(layer(2), 255);
        } else if (c == 230) {
            EXPECT_EQ(layer(2), (255 - 230) * 255 / 55);
            EXPECT_EQ(layer(3), 30 * 255 / 55);
        }
    }
    EXPECT_TRUE(view()->isStirReady);
    moveTo(mid);
    if (newPuffs()) puffMoves.insert(view()->stirCount);
    EXPECT_EQ(view()->stirCount, 255);
    std::set<int> expected;
    for (int c = 1; c <= 255; ++c)
        if (c * 100 / 255 % 10 == 0) expected.insert(c);
    EXPECT_EQ(puffMoves, expected);

    // Done: only the top layer is seen, the stick leaves, the tray comes; later moves count nothing.
    EXPECT_FALSE(view()->isStirReady);
    EXPECT_EQ(layer(3), 255);
    for (int k = 0; k <= 2; ++k)
        EXPECT_FALSE(ui("jiaoban/wan/jiaoban" + std::to_string(k))->isVisible()) << k;
    EXPECT_TRUE(ui("dao")->isVisible());
    moveTo(mid + eng::Vec2{5.f, 0.f});
    EXPECT_EQ(view()->stirCount, 255);
    release();
    seconds(1.2);
    EXPECT_EQ(stick->getOpacity(), 0);
    EXPECT_EQ(ui("jdt")->getOpacity(), 0);
}

}  // namespace
