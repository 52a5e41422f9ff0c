// RetryBackoff: when a failed request may be sent again. The first failure waits kFirstDelay
// seconds, each further failure in a row twice as long as the one before, up to kMaxDelay; a
// success starts the series again. Times are game seconds (Engine::time()), so a paused or slow
// frame loop never shortens a wait.
#pragma once

class RetryBackoff {
public:
    static constexpr double kFirstDelay = 1.0;
    static constexpr double kMaxDelay = 60.0;

    // Records a failure at `now`; answers the delay before the next try.
    double failed(double now);
    // A reply arrived: the next failure waits kFirstDelay again.
    void succeeded();
    // Ends the current wait at once (the timed retry itself is running).
    void release() { retryAt_ = 0.0; }
    // True while a failure's delay has not run out.
    bool waiting(double now) const { return now < retryAt_; }
    // The delay the next failure will get.
    double nextDelay() const { return next_; }

private:
    double next_ = kFirstDelay;
    double retryAt_ = 0.0;
};
