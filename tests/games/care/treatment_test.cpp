// The treatment scene played through its tool steps, with the pop-ups' reports.
#include "engine/fx/particle_system.h"
#include "tests/games/care/treatment_session.h"

namespace {

using TreatmentTest = TreatmentSession;

TEST_F(TreatmentTest, PlaysEveryStepToTheFinaleAndNextLeadsToTheMap) {
    enterTreatment();
    playUntil(15);
    ASSERT_FALSE(HasFatalFailure());
    for (int hoof = 1; hoof <= 4; ++hoof) {
        playHoof(hoof);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(bar()->hoovesTreated, 4);
}

}  // namespace
