#include "rtHooks.h"

#if MV_RT_HOOKS

#include <dlfcn.h>
#include <malloc.h>
#include <new>
#include <pthread.h>

extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);
}

extern "C" __attribute__ ((noinline, used)) void mvrtCountedEventHere() noexcept
{
    asm volatile ("" ::: "memory");
}

namespace mvrt
{
    namespace
    {
        // Only the thread that asked is counted; the counts live with it.
        thread_local bool counting = false;
        thread_local Counts current;

        using LockFunction = int (*) (pthread_mutex_t*);
        LockFunction realLock = nullptr;
        LockFunction realTryLock = nullptr;

        void resolveLocks() noexcept
        {
            if (realLock == nullptr)
                realLock = reinterpret_cast<LockFunction> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));
            if (realTryLock == nullptr)
                realTryLock = reinterpret_cast<LockFunction> (dlsym (RTLD_NEXT, "pthread_mutex_trylock"));
        }

        // Resolved before main, while one thread runs and nothing is counted.
        [[maybe_unused]] const bool resolvedAtStart = (resolveLocks(), true);
    }

    namespace
    {
        void noteEvent() noexcept { mvrtCountedEventHere(); }

        void countAllocation() noexcept
        {
            if (counting)
            {
                ++current.allocations;
                noteEvent();
            }
        }

        void countFree (void* p) noexcept
        {
            if (counting && p != nullptr)
            {
                ++current.frees;
                noteEvent();
            }
        }

        void countLock (const void* mutex) noexcept
        {
            if (! counting)
                return;
            ++current.locks;
            for (int i = 0; i < current.numMutexes; ++i)
                if (current.mutexes[i] == mutex)
                {
                    ++current.locksPerMutex[i];
                    noteEvent();
                    return;
                }
            if (current.numMutexes < Counts::maxMutexes)
            {
                current.mutexes[current.numMutexes] = mutex;
                current.locksPerMutex[current.numMutexes] = 1;
                ++current.numMutexes;
            }
            else
                current.mutexOverflow = true;
            noteEvent();
        }
    }

    void startCounting() noexcept
    {
        current = Counts();
        counting = true;
    }

    void stopCounting() noexcept { counting = false; }
    const Counts& counts() noexcept { return current; }
}

using namespace mvrt;

extern "C"
{
    void* malloc (size_t size)                      { countAllocation(); return __libc_malloc (size); }
    void* calloc (size_t n, size_t size)            { countAllocation(); return __libc_calloc (n, size); }
    void* realloc (void* p, size_t size)            { countAllocation(); return __libc_realloc (p, size); }
    void* memalign (size_t alignment, size_t size)  { countAllocation(); return __libc_memalign (alignment, size); }
    void* aligned_alloc (size_t alignment, size_t size) { countAllocation(); return __libc_memalign (alignment, size); }
    void free (void* p)                             { countFree (p); __libc_free (p); }

    int posix_memalign (void** out, size_t alignment, size_t size)
    {
        countAllocation();
        if (alignment % sizeof (void*) != 0 || (alignment & (alignment - 1)) != 0)
            return 22;   // EINVAL
        void* p = __libc_memalign (alignment, size);
        if (p == nullptr && size != 0)
            return 12;   // ENOMEM
        *out = p;
        return 0;
    }

    int pthread_mutex_lock (pthread_mutex_t* mutex)
    {
        countLock (mutex);
        if (realLock == nullptr)
            resolveLocks();
        return realLock (mutex);
    }

    int pthread_mutex_trylock (pthread_mutex_t* mutex)
    {
        countLock (mutex);
        if (realTryLock == nullptr)
            resolveLocks();
        return realTryLock (mutex);
    }
}

namespace
{
    void* allocateOrThrow (size_t size)
    {
        countAllocation();
        if (void* p = __libc_malloc (size == 0 ? 1 : size))
            return p;
        throw std::bad_alloc();
    }

    void* allocateAlignedOrThrow (size_t size, std::align_val_t alignment)
    {
        countAllocation();
        if (void* p = __libc_memalign ((size_t) alignment, size == 0 ? 1 : size))
            return p;
        throw std::bad_alloc();
    }

    void release (void* p) noexcept
    {
        countFree (p);
        __libc_free (p);
    }
}

void* operator new (size_t size) { return allocateOrThrow (size); }
void* operator new[] (size_t size) { return allocateOrThrow (size); }
void* operator new (size_t size, const std::nothrow_t&) noexcept { countAllocation(); return __libc_malloc (size == 0 ? 1 : size); }
void* operator new[] (size_t size, const std::nothrow_t&) noexcept { countAllocation(); return __libc_malloc (size == 0 ? 1 : size); }
void* operator new (size_t size, std::align_val_t a) { return allocateAlignedOrThrow (size, a); }
void* operator new[] (size_t size, std::align_val_t a) { return allocateAlignedOrThrow (size, a); }
void operator delete (void* p) noexcept { release (p); }
void operator delete[] (void* p) noexcept { release (p); }
void operator delete (void* p, size_t) noexcept { release (p); }
void operator delete[] (void* p, size_t) noexcept { release (p); }
void operator delete (void* p, std::align_val_t) noexcept { release (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { release (p); }
void operator delete (void* p, size_t, std::align_val_t) noexcept { release (p); }
void operator delete[] (void* p, size_t, std::align_val_t) noexcept { release (p); }

#else

namespace mvrt
{
    namespace { Counts none; }
    void startCounting() noexcept {}
    void stopCounting() noexcept {}
    const Counts& counts() noexcept { return none; }
}

#endif
