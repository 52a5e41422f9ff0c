// The card album and the card reveal, as a player meets them: the album opened on the shell's
// pop-up layer over the logo scene (no screen of this build opens it), with the open flags an
// earlier run saved, then driven by taps and time; the reveal shown over the title.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture_item.h"
#include "shell/app/button_layer.h"
#include "shell/core/collect_card_view.h"
#include "shell/core/collection_view.h"
#include "shell/core/navigation.h"
#include "shell/core/ui_layer.h"
#include "tests/support/game_session.h"

namespace {

class CardsTest : public GameSession<> {
protected:
    void TearDown() override {
        kept.clear();
        GameSession<>::TearDown();
    }
    // Boots at the logo with the given cards saved as open by an earlier run, then opens the
    // album on UiLayer as a screen would.
    // `picks` are the random numbers the album draws for its sparkles.
    void openAlbum(const std::vector<int>& open, const std::vector<int64_t>& picks = {}) {
        eng::KeyValueStore::get().setDataDir(dataDir());
        for (int id = 1; id <= 12; ++id)
            eng::KeyValueStore::get().setBool("collection" + std::to_string(id) + "_open",
                                              std::find(open.begin(), open.end(), id) != open.end());
        eng::Engine::instance().reset();
        ASSERT_NO_FATAL_FAILURE(bootAtLogo());
        eng::Random::get().setSequence(picks);
        album = BaseView::createView<CollectionView>();
        kept.push_back(album);
        UiLayer::getInstance()->addChild(album);
        frames(1);
    }
    eng::Node* ui() const { return album->getUINode(); }
    std::vector<eng::Sprite*> cards() const {
        std::vector<eng::Sprite*> out;
        for (eng::Node* n : ui()->getChildren())
            if (n->getName() == "card") out.push_back(static_cast<eng::Sprite*>(n));
        return out;
    }
    eng::Node* card(int id) const { return ui()->getChildByTag(id); }
    static int sparkles(const eng::Node* card) {
        int n = 0;
        for (eng::Node* c : card->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) n += p->getFile() == CollectionView::kSparkle;
        return n;
    }
    void tap(const eng::Node* n) { host().tap(eng::Host::centreOf(n)); }
    eng::Node* enlarged() const { return ui()->getChildByName(CollectionView::kEnlarged); }
    bool albumUp() const { return album->getParent() != nullptr; }

    CollectionView* album = nullptr;
    std::vector<eng::RefPtr<eng::Node>> kept;  // views asked about after they removed themselves
};

TEST_F(CardsTest, WithNoOpenCardTheAlbumShowsOnlyBacksAndCardsIgnoreTaps) {
    ASSERT_NO_FATAL_FAILURE(openAlbum({}));
    ASSERT_EQ(cards().size(), 12u);
    for (eng::Sprite* c : cards()) {
        EXPECT_EQ(c->fileName(), "collect/card_0.png") << "card " << c->getTag();
        EXPECT_EQ(sparkles(c), 0) << "card " << c->getTag();
    }
    const double t = now();
    tap(card(5));
    seconds(1);
    EXPECT_EQ(enlarged(), nullptr);
    EXPECT_TRUE(card(5)->isVisible());
    EXPECT_EQ(playedSince("click_btn.mp3", t), 0);
}

TEST_F(CardsTest, OneOrTwoOpenCardsAllSparkleAndThreeOrMoreAtMostTwo) {
    struct Case {
        std::vector<int> open;
        std::vector<int64_t> picks;  // the random numbers drawn for the two picks
        std::vector<int> sparkles;   // per open card, in child order
    };
    const Case cases[] = {
        {{4}, {}, {1}},
        {{2, 9}, {}, {1, 1}},
        {{1, 5, 12}, {2, 0}, {1, 0, 1}},       // picks 2 % 3 and 0 % 3
        {{1, 2, 3, 4}, {6, 10}, {0, 0, 2, 0}},  // both picks on the third open card
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.open));
        kept.clear();
        ASSERT_NO_FATAL_FAILURE(openAlbum(c.open, c.picks));
        int total = 0;
        for (size_t i = 0; i < c.open.size(); ++i) {
            const eng::Node* open = card(c.open[i]);
            EXPECT_EQ(static_cast<eng::Sprite*>(card(c.open[i]))->fileName(), CollectionView::cardPicture(c.open[i]));
            EXPECT_EQ(sparkles(open), c.sparkles[i]) << "card " << c.open[i];
            total += sparkles(open);
        }
        EXPECT_LE(total, 2);
        for (eng::Sprite* s : cards()) {
            const bool isOpen = std::find(c.open.begin(), c.open.end(), s->getTag()) != c.open.end();
            if (!isOpen) {
                EXPECT_EQ(sparkles(s), 0) << "closed card " << s->getTag();
                EXPECT_EQ(s->fileName(), "collect/card_0.png");
            }
        }
    }
}

TEST_F(CardsTest, AnEnlargedCardClosesOnAnyTapAndTheAlbumStaysUntilClose) {
    ASSERT_NO_FATAL_FAILURE(openAlbum({3, 7}));
    eng::Node* three = card(3);
    const eng::Vec2 home = three->getPosition();
    const double t = now();
    tap(card(6));  // closed: nothing
    EXPECT_EQ(playedSince("click_btn.mp3", t), 0);
    tap(three);
    EXPECT_EQ(playedSince("click_btn.mp3", t), 1);
    ASSERT_NE(enlarged(), nullptr);
    EXPECT_FALSE(three->isVisible());
    EXPECT_NE(ui()->getChildByName(CollectionView::kShade), nullptr);
    seconds(0.5);
    EXPECT_NEAR(enlarged()->getPositionX(), 340, 0.01);
    EXPECT_NEAR(enlarged()->getPositionY(), 440, 0.01);
    EXPECT_FLOAT_EQ(enlarged()->getScaleX(), 2.f);

    // Taps while the card is enlarged: on "close", on another open card, on nothing: each only
    // closes the enlarged card.
    const std::vector<eng::Vec2> taps = {eng::Host::centreOf(ui()->getChildByName("close")), eng::Host::centreOf(card(7)),
                                         {5, 5}};
    for (const eng::Vec2& at : taps) {
        SCOPED_TRACE(::testing::PrintToString(at.x));
        if (!enlarged()) {
            tap(three);
            seconds(0.5);
        }
        ASSERT_NE(enlarged(), nullptr);
        host().tap(at);
        EXPECT_EQ(enlarged()->getOpacity(), 254);
        seconds(0.2);
        host().tap(at);  // during the return: ignored
        ASSERT_NO_FATAL_FAILURE(seconds(0.3));
        EXPECT_EQ(enlarged(), nullptr);
        EXPECT_EQ(ui()->getChildByName(CollectionView::kShade), nullptr);
        EXPECT_TRUE(three->isVisible());
        EXPECT_EQ(three->getPosition(), home);
        EXPECT_TRUE(card(7)->isVisible());
        EXPECT_TRUE(albumUp());
    }

    tap(ui()->getChildByName("close"));
    seconds(0.6);
    EXPECT_FALSE(albumUp());
}

TEST_F(CardsTest, TheRevealTurnsItsLightThenFliesTheCardToTheTopButtonsAndGoes) {
    ASSERT_NO_FATAL_FAILURE(bootAtLogo());
    const double t = now();
    auto* reveal = BaseView::createView<CollectCardView>();
    kept.push_back(reveal);
    UiLayer::getInstance()->addChild(reveal);
    reveal->addCollectCard(9);
    eng::Node* core = reveal->getUINode()->getChildByName("core");
    eng::Node* light = reveal->getUINode()->getChildByName("guang");
    ASSERT_NE(core, nullptr);
    ASSERT_EQ(core->getChildrenCount(), 1u);
    EXPECT_EQ(static_cast<eng::Sprite*>(core->getChildren()[0])->fileName(), "collect/card_9.png");
    eng::Node* particle = reveal->getUINode()->getChildByName("particle");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(playedSince("hecai.mp3", t), 1);

    seconds(0.5);
    EXPECT_NEAR(light->getRotation(), 90, 1);  // half-way to 180 degrees
    EXPECT_NEAR(core->getScaleX(), 1.1f, 0.01f);  // the pulse's top
    const eng::Vec2 start = worldOf(core);
    seconds(3.45);
    EXPECT_TRUE(light->isVisible());
    ASSERT_TRUE(waitFor([&] { return !light->isVisible(); }, 0.1f)) << "the card never left at 4 s";
    EXPECT_TRUE(audio().isLoopRunning("lizilingling.mp3"));
    // The flight: in 1 s to the top buttons' picture-less item, shrinking to 0.1.
    const eng::Vec2 target = Navigation::get().getCardTarget();
    const eng::Node* item = ButtonLayer::getInstance()->getAchievementItem();
    EXPECT_EQ(target, worldOf(item));
    seconds(0.9);
    const eng::Vec2 expected = start + (target - start) * 0.9f;
    EXPECT_NEAR(worldOf(core).x, expected.x, 10);  // within a frame's share of the way
    EXPECT_NEAR(worldOf(core).y, expected.y, 10);
    EXPECT_NEAR(worldOf(particle).x, worldOf(core).x, 0.01);
    EXPECT_NEAR(core->getScaleX(), 0.19f, 0.02f);
    seconds(0.15);
    EXPECT_EQ(reveal->getParent(), nullptr);
    EXPECT_FALSE(audio().isLoopRunning("lizilingling.mp3"));
}

}  // namespace
