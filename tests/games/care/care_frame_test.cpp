// The care-scene frame on the treatment scene: set-up, the dialogue bubble and its two closing
// rules, the eye blink, the step tool bar's pick rule, slides, pages and check marks.
#include "engine/ui/text.h"
#include "tests/games/care/treatment_session.h"

namespace {

using CareFrameTest = TreatmentSession;

TEST_F(CareFrameTest, FirstBubbleOpensAfterOneSecondAndTypesItsText) {
    enterTreatment();
    eng::Node* group = ui("dhk_root/dhk1");
    auto* text = dynamic_cast<eng::Text*>(textNode());
    ASSERT_TRUE(group && text);
    EXPECT_FALSE(group->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FALSE(ui("jdt")->isVisible());
    EXPECT_FALSE(ui("shiyong/pan")->isVisible());
    EXPECT_FALSE(ui("shiyong/Bchao/area")->isVisible());

    ASSERT_TRUE(waitFor([&] { return group->isVisible(); }, 2.f));
    EXPECT_NEAR(now() - builtAt, 1.2, 0.04);
    EXPECT_TRUE(audio().effectPlayedSince("Brackenmere/dhk_kai.mp3", builtAt));
    EXPECT_EQ(text->getOpacity(), 254);
    const double openedAt = now();
    host().advance(0.5f);
    const std::string partial = text->getString();
    EXPECT_FALSE(partial.empty());
    EXPECT_LT(partial.size(), std::string("My pony is hurt! Please help me take care of it.").size());
    EXPECT_NE(skipSprite(), nullptr);
    ASSERT_TRUE(waitFor([&] { return text->getOpacity() == 255; }, 5.f));
    EXPECT_EQ(text->getString(), "My pony is hurt! Please help me take care of it.");
    EXPECT_NEAR(now() - openedAt, 50.0 / 15.0, 0.05);
}

}  // namespace
