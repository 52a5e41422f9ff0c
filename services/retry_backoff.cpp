/*
 * Delays for failures in a row run 1, 2, 4, 8, 16, 32, then 60.
 */
#include "services/retry_backoff.h"

#include <algorithm>

double RetryBackoff::failed(double now) {
    const double delay = next_;
    retryAt_ = now + delay;
    next_ = std::min(next_ * 2.0, kMaxDelay);
    return delay;
}

void RetryBackoff::succeeded() {
    next_ = kFirstDelay;
    retryAt_ = 0.0;
}
