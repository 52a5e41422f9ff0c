/*
 * Clock's accessor fetches the service instance that the current Engine holds.
 */
#include "engine/platform/clock.h"

namespace eng {

Clock& Clock::get() { return Engine::instance().service<Clock>(); }

}  // namespace eng
