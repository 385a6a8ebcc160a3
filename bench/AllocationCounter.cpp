// AllocationCounter.cpp - Replaces the global operator new and delete with counting versions.
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{

// Benchmarks run on one thread; a plain counter keeps the measuring cheap.
std::size_t allocationCount = 0;
// Like the count, a running total that no delete lowers, so a cost is the difference of two
// readings.
std::size_t allocatedBytes = 0;

void* CountedAllocate(std::size_t size)
{
    // Counted before the allocation is tried, so a failed request counts too.
    ++allocationCount;
    allocatedBytes += size;
    // malloc(0) may return null, which would look like a failure, while operator new must return a
    // non-null pointer even for size 0. One byte is requested then, though 0 is added to the
    // total.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
    {
        throw std::bad_alloc();
    }
    return memory;
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t alignment)
{
    ++allocationCount;
    // Adds the size asked for, not the rounded size that is really allocated.
    allocatedBytes += size;
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // With alignment 16, size 20 gives (20 + 15) / 16 = 2 blocks, so 32 bytes; size 0 rounds to 0
    // and takes one block of 16 instead.
    void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded);
    if (memory == nullptr)
    {
        throw std::bad_alloc();
    }
    return memory;
}

} // namespace

std::size_t QDXBench::AllocationCount()
{
    return allocationCount;
}

std::size_t QDXBench::AllocatedBytes()
{
    return allocatedBytes;
}

void* operator new(std::size_t size)
{
    return CountedAllocate(size);
}

void* operator new[](std::size_t size)
{
    return CountedAllocate(size);
}

// The nothrow form reports failure as null. The exception must be caught here, because one leaving
// a noexcept function ends the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return CountedAllocate(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return CountedAllocate(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return CountedAllocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return CountedAllocateAligned(size, alignment);
}

// Memory from malloc and from aligned_alloc is both released with free, so the delete forms share
// one body and leave the counters alone.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

// Called by a nothrow new expression when the constructor throws after the memory was obtained.
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

// Size and alignment go unused, as free needs only the pointer.
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
