#pragma once

// Counts heap and mutex calls made on the current thread while counting is on.
// The hooks replace the C allocator, operator new/delete and
// pthread_mutex_lock for the whole test executable; outside a counted region
// they only forward.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
 #define MV_RT_HOOKS 0
#else
 #define MV_RT_HOOKS 1
#endif

namespace mvrt
{
    struct Counts
    {
        long allocations = 0;   // malloc, calloc, realloc, memalign and friends, operator new
        long frees = 0;         // free, operator delete
        long locks = 0;         // pthread_mutex_lock, pthread_mutex_trylock

        // The distinct mutexes locked, in first-locked order.
        static constexpr int maxMutexes = 8;
        const void* mutexes[maxMutexes] = {};
        long locksPerMutex[maxMutexes] = {};
        int numMutexes = 0;
        bool mutexOverflow = false;
    };

    void startCounting() noexcept;   // resets the counts
    void stopCounting() noexcept;
    const Counts& counts() noexcept;

    // Every counted event passes through the C function mvrtCountedEventHere:
    // a breakpoint there shows who allocated or locked.
}
