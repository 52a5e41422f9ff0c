// Linked into every test binary that uses the engine: tears the engine down once all tests of
// the process have run, so that nodes still in the autorelease pool or held by services are
// released before the leak checker looks.
#include <gtest/gtest.h>

#include "engine/scene/engine.h"

namespace {

class EngineTeardown : public ::testing::Environment {
public:
    void TearDown() override { eng::Engine::instance().reset(); }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new EngineTeardown);

}  // namespace
