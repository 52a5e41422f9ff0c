// Easings: curve values at sample points, exact ends, driving the wrapped action, fallbacks.
#include <functional>

#include "action_fixture.h"

namespace eng::test {
namespace {

using MakeEase = std::function<Ease*(Action*)>;

// Gives the curves without a rate the common Ease*(Action*) shape, so that they can sit in the
// same table as the rated ones.
template <class E>
Ease* curve(Action* a) {
    return E::create(a);
}
// The rate is copied into the returned lambda, which lives on in the table after this call has
// ended. The spelled-out return type turns each concrete ease pointer into Ease*.
template <class E>
MakeEase rated(float rate) {
    return [rate](Action* a) -> Ease* { return E::create(a, rate); };
}

// One curve with its expected outputs. The order of values must match the sample times in
// CurveValuesAtSamplePoints, which pairs the two arrays by index.
struct Row {
    const char* name;
    MakeEase make;
    float values[4];  // at t = 0.1, 0.35, 0.5, 0.8
};

// Reference values computed independently (double precision) from the textbook formulas.
const Row kRows[] = {
    {"EaseBackIn", curve<EaseBackIn>, {-0.01431422f, -0.09261331f, -0.0876975f, 0.2941978f}},
    {"EaseBackOut", curve<EaseBackOut>, {0.408828f, 0.9769961f, 1.087697f, 1.046451f}},
    {"EaseBackInOut", curve<EaseBackInOut>, {-0.03751855f, -0.01922585f, 0.5f, 1.092556f}},
    {"EaseExpoIn", curve<EaseExpoIn>, {0.001953125f, 0.01104854f, 0.03125f, 0.25f}},
    {"EaseExpoOut", curve<EaseExpoOut>, {0.5f, 0.9116117f, 0.96875f, 0.9960938f}},
    {"EaseExpoInOut", curve<EaseExpoInOut>, {0.001953125f, 0.0625f, 0.5f, 0.9921875f}},
    {"EaseSineIn", curve<EaseSineIn>, {0.01231166f, 0.1473598f, 0.2928932f, 0.690983f}},
    {"EaseSineOut", curve<EaseSineOut>, {0.1564345f, 0.5224986f, 0.7071068f, 0.9510565f}},
    {"EaseSineInOut", curve<EaseSineInOut>, {0.02447174f, 0.2730048f, 0.5f, 0.9045085f}},
    {"EaseElasticIn", curve<EaseElasticIn>, {0.001953125f, 0.005524272f, -0.015625f, -0.125f}},
    {"EaseElasticOut", curve<EaseElasticOut>, {1.25f, 0.9558058f, 1.015625f, 1.001953f}},
    {"EaseElasticInOut", curve<EaseElasticInOut>, {-0.0009765625f, 0.0625f, 0.5f, 0.9921875f}},
    {"EaseBounceIn", curve<EaseBounceIn>, {0.011875f, 0.1673437f, 0.234375f, 0.6975f}},
    {"EaseBounceOut", curve<EaseBounceOut>, {0.075625f, 0.9264062f, 0.765625f, 0.94f}},
    {"EaseBounceInOut", curve<EaseBounceInOut>, {0.03f, 0.1596875f, 0.5f, 0.88625f}},
    {"EaseIn 2", rated<EaseIn>(2.f), {0.01f, 0.1225f, 0.25f, 0.64f}},
    {"EaseIn 3", rated<EaseIn>(3.f), {0.001f, 0.042875f, 0.125f, 0.512f}},
    {"EaseIn 4", rated<EaseIn>(4.f), {0.0001f, 0.01500625f, 0.0625f, 0.4096f}},
    {"EaseIn 5", rated<EaseIn>(5.f), {1e-05f, 0.005252187f, 0.03125f, 0.32768f}},
    {"EaseIn 6", rated<EaseIn>(6.f), {1e-06f, 0.001838266f, 0.015625f, 0.262144f}},
    {"EaseIn 2.5", rated<EaseIn>(2.5f), {0.003162278f, 0.07247198f, 0.1767767f, 0.5724334f}},
    {"EaseOut 2", rated<EaseOut>(2.f), {0.3162278f, 0.591608f, 0.7071068f, 0.8944272f}},
    {"EaseOut 3", rated<EaseOut>(3.f), {0.4641589f, 0.7047299f, 0.7937005f, 0.9283178f}},
    {"EaseOut 4", rated<EaseOut>(4.f), {0.5623413f, 0.7691606f, 0.8408964f, 0.9457416f}},
    {"EaseOut 5", rated<EaseOut>(5.f), {0.6309573f, 0.8106131f, 0.8705506f, 0.9563525f}},
    {"EaseOut 6", rated<EaseOut>(6.f), {0.6812921f, 0.8394819f, 0.8908987f, 0.9634925f}},
    {"EaseOut 2.5", rated<EaseOut>(2.5f), {0.3981072f, 0.6570936f, 0.7578583f, 0.9146101f}},
    {"EaseInOut 2", rated<EaseInOut>(2.f), {0.02f, 0.245f, 0.5f, 0.92f}},
    {"EaseInOut 3", rated<EaseInOut>(3.f), {0.004f, 0.1715f, 0.5f, 0.968f}},
    {"EaseInOut 4", rated<EaseInOut>(4.f), {0.0008f, 0.12005f, 0.5f, 0.9872f}},
    {"EaseInOut 5", rated<EaseInOut>(5.f), {0.00016f, 0.084035f, 0.5f, 0.99488f}},
    {"EaseInOut 6", rated<EaseInOut>(6.f), {3.2e-05f, 0.0588245f, 0.5f, 0.997952f}},
    {"EaseInOut 2.5", rated<EaseInOut>(2.5f), {0.008944272f, 0.2049817f, 0.5f, 0.9494036f}},
};

using Easing = ActionTest;

// Calls update directly, without running frames, and reads from the probe what the curve passed
// on. By hand at rate 2: EaseIn at 0.35 gives 0.35^2 = 0.1225, EaseOut at 0.1 gives the square
// root of 0.1 = 0.3162278, and EaseInOut at 0.8 gives 1 - 0.5 * 0.4^2 = 0.92.
TEST_F(Easing, CurveValuesAtSamplePoints) {
    const float ts[4] = {0.1f, 0.35f, 0.5f, 0.8f};
    for (const Row& r : kRows) {
        Probe* probe = Probe::create(1.f);
        Ease* ease = r.make(probe);
        ease->start(node);
        for (int i = 0; i < 4; ++i) {
            ease->update(ts[i]);
            EXPECT_NEAR(probe->last, r.values[i], 2e-6f) << r.name << " at " << ts[i];
        }
    }
}

// Compares exactly, since an eased action must start and land precisely on its end values. Some
// formulas do not do so by themselves: 2^(10(t - 1)) at t = 0 is about 0.00098, so such a curve
// has to treat its ends separately.
TEST_F(Easing, EveryCurveIsExactlyZeroAndOneAtItsEnds) {
    for (const Row& r : kRows) {
        Probe* probe = Probe::create(1.f);
        Ease* ease = r.make(probe);
        ease->start(node);
        ease->update(0.f);
        EXPECT_EQ(probe->last, 0.f) << r.name;
        ease->update(1.f);
        EXPECT_EQ(probe->last, 1.f) << r.name;
    }
}

// One second is 60 frames. After 30 the progress is 0.5, which rate 2 turns into 0.25, hence 250
// of 1000. The action must still be running after frame 59 and end on frame 60 at exactly 1000.
TEST_F(Easing, EaseDrivesTheWrappedActionOverItsDuration) {
    node->setPosition(0.f, 0.f);
    node->runAction(EaseIn::create(MoveBy::create(1.f, {1000.f, 0.f}), 2.f));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 250.f, 1e-2f);
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 1000.f);
}

// The back curve overshoots 1, so a scale going from 1 to 0 passes below zero. At half time the
// curve gives about 1.0877 and the scale is about -0.0877, which clears the -0.05 limit. Clamping
// progress to 1 would break this.
TEST_F(Easing, BackEasedScaleDipsBelowZeroAndLandsExactly) {
    node->setScale(1.f);
    node->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 0.f)));
    float lowest = 1.f;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        lowest = std::min(lowest, node->getScale());
    }
    EXPECT_LT(lowest, -0.05f);
    EXPECT_EQ(node->getScale(), 0.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The outer ease is applied first and hands its result to the inner one: 0.5 becomes 0.125, then
// 0.015625. Since both curves are powers, swapping the rates would give the same number.
TEST_F(Easing, EasesCompose) {
    Probe* probe = Probe::create(1.f);
    Ease* ease = EaseIn::create(EaseIn::create(probe, 2.f), 3.f);
    ease->start(node);
    ease->update(0.5f);
    EXPECT_FLOAT_EQ(probe->last, 0.015625f);  // (0.5^3)^2
}

// Each 0.1 s step takes 6 frames. A Call takes no frame of its own: it runs in the frame in which
// the step before it ends, so the notes carry 6 and 12.
TEST_F(Easing, EasedActionsInsideSequencesKeepTheirTiming) {
    node->setPosition(0.f, 0.f);
    node->runAction(Sequence::create(EaseExpoOut::create(MoveBy::create(0.1f, {10.f, 0.f})), note("moved"),
                                     EaseSineInOut::create(FadeOut::create(0.1f)), note("faded")));
    frames(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"moved@6", "faded@12"}));
    EXPECT_EQ(node->getPosition(), Vec2(10.f, 0.f));
    EXPECT_EQ(node->getOpacity(), 0);
}

// Log capture has to start before the ease is created. The line is counted before any frame runs,
// so the message must come from creating or starting the action, and the sequence inside still
// ends on its normal frame 6.
TEST_F(Easing, WrappingANonIntervalActionIsLoggedAndRunsUneased) {
    captureLog();
    node->runAction(EaseIn::create(Sequence::create(Delay::create(0.1f), note("end")), 3.f));
    EXPECT_EQ(logLines.size(), 1u);
    frames(6);
    EXPECT_EQ(journal, std::vector<std::string>{"end@6"});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// EaseOut raises progress to 1 / rate, so a rate of zero has no usable exponent. With rate 1 the
// curve is the identity and 0.3 comes out as 0.3. The message is expected at creation, before
// start.
TEST_F(Easing, BadRateIsLoggedAndTreatedAsOne) {
    captureLog();
    Probe* probe = Probe::create(1.f);
    Ease* ease = EaseOut::create(probe, 0.f);
    EXPECT_EQ(logLines.size(), 1u);
    ease->start(node);
    ease->update(0.3f);
    EXPECT_FLOAT_EQ(probe->last, 0.3f);
}

}  // namespace
}  // namespace eng::test
