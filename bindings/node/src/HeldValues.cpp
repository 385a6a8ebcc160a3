// HeldValues.cpp - Script objects that hold a native value, and functions that name their extension.
#include "HeldValues.h"

#include "HeldValueClass.h"
#include "NodeApi.h"

#include <atomic>
#include <cstdint>

using QDXHost::BoundExtension;

namespace QDXNode
{
namespace
{

// Ties native values to script objects and extensions to script functions. Make creates an
// instance of the class from DefineClass, adds accessors, tags it and wraps a heap-allocated
// shared_ptr, which ReleaseHeld later deletes. The callbacks recover that pointer through Held and
// leave conversions to ValueRules. MarkFunction and Extension do the same for functions, with a
// pointer they do not own. The two tags tell the kinds apart and are checked before a wrapped
// pointer is cast.
const napi_type_tag HeldValueTag = {0x51d8a1f07c3e4b29ULL, 0x8e6f2d4c1a9b7053ULL};
const napi_type_tag ExtensionTag = {0x2b7e9c4d5f1a3e68ULL, 0x9d3c6b8a0e2f4175ULL};

// Environments of worker threads finalize on their own threads.
std::atomic<std::size_t>& Live()
{
    static std::atomic<std::size_t> live{0};
    return live;
}

bool HasTag(napi_env env, napi_value value, const napi_type_tag& tag)
{
    bool tagged = false;
    // A failed query counts as untagged, so callers treat the value as foreign.
    return napi_check_object_type_tag(env, value, &tag, &tagged) == napi_ok && tagged;
}

void* Unwrapped(napi_env env, napi_value value)
{
    void* data = nullptr;
    Check(napi_unwrap(env, value, &data));
    return data;
}

// What one held value costs outside the V8 heap (the wrap's record, the shared pointer, the value), as
// the engine is told, so that it collects soon enough when scripts drop many values.
constexpr std::int64_t NativeBytesPerValue = 256;

// An object that was disposed of keeps its empty pointer until it is collected.
void Release(napi_env env, std::shared_ptr<WeakValue>& held)
{
    if (held)
    {
        held.reset();
        --Live();
        napi_adjust_external_memory(env, -NativeBytesPerValue, nullptr);
    }
}

// Runs inside the collection, before the script goes on: it must call nothing that touches the heap.
void ReleaseHeld(napi_env env, void* data, void* /*hint*/)
{
    const std::unique_ptr<std::shared_ptr<WeakValue>> held(static_cast<std::shared_ptr<WeakValue>*>(data));
    Release(env, *held);
}

napi_value Hold(napi_env env, napi_value object, const std::shared_ptr<WeakValue>& value)
{
    Check(napi_type_tag_object(env, object, &HeldValueTag));
    auto held = std::make_unique<std::shared_ptr<WeakValue>>(value);
    Check(napi_wrap(env, object, held.get(), &ReleaseHeld, nullptr, nullptr));
    held.release();
    ++Live();
    napi_adjust_external_memory(env, NativeBytesPerValue, nullptr);
    return object;
}

} // namespace

napi_value HeldValues::Make(napi_env env, HeldValueClass& valueClass, const std::shared_ptr<WeakValue>& value,
                            const std::vector<std::string>& propertyNames)
{
    return Hold(env, valueClass.NewInstance(propertyNames), value);
}

napi_value HeldValues::MakeOptions(napi_env env, HeldValueClass& valueClass, const BoundExtension& extension,
                                   const std::shared_ptr<WeakValue>& value,
                                   const std::vector<std::string>& propertyNames)
{
    return Hold(env, valueClass.NewOptionsInstance(extension, propertyNames), value);
}

bool HeldValues::IsHolder(napi_env env, napi_value value)
{
    return TypeOf(env, value) == napi_object && HasTag(env, value, HeldValueTag);
}

std::shared_ptr<WeakValue> HeldValues::Held(napi_env env, napi_value value)
{
    // The type is tested first because only objects can carry this tag. Any other value gives
    // null, which callers must expect.
    if (TypeOf(env, value) != napi_object || !HasTag(env, value, HeldValueTag))
    {
        return nullptr;
    }
    return *static_cast<std::shared_ptr<WeakValue>*>(Unwrapped(env, value));
}

void HeldValues::Dispose(napi_env env, napi_value value)
{
    if (TypeOf(env, value) == napi_object && HasTag(env, value, HeldValueTag))
    {
        Release(env, *static_cast<std::shared_ptr<WeakValue>*>(Unwrapped(env, value)));
    }
}

void HeldValues::MarkFunction(napi_env env, napi_value function, const BoundExtension& extension)
{
    Check(napi_type_tag_object(env, function, &ExtensionTag));
    // No finalizer is passed because the extension is not owned here; it must outlive the
    // function. The const_cast only satisfies napi_wrap, and Extension returns the pointer as
    // const again.
    Check(napi_wrap(env, function, const_cast<BoundExtension*>(&extension), nullptr, nullptr, nullptr));
}

const BoundExtension* HeldValues::Extension(napi_env env, napi_value value)
{
    if (TypeOf(env, value) != napi_function || !HasTag(env, value, ExtensionTag))
    {
        return nullptr;
    }
    return static_cast<const BoundExtension*>(Unwrapped(env, value));
}

std::size_t HeldValues::LiveCount()
{
    return Live();
}

} // namespace QDXNode
