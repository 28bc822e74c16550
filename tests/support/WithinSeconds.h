#pragma once
// Ends the test program if a step blocks: a call that waits for ever (a FIFO
// without its other end) fails the test in place of hanging it.

#include <unistd.h>

// Runs Step and returns its result; SIGALRM ends the process should the
// step take more than Seconds.
template <class F> auto WithinSeconds(unsigned Seconds, F&& Step) {
    alarm(Seconds);
    struct TDisarm {
        ~TDisarm() { alarm(0); }
    } disarm;
    return Step();
}
