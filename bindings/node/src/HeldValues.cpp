// HeldValues.cpp - Script objects that hold a native value, and functions that name their extension.
#include "HeldValues.h"

#include "NativeCallbacks.h"
#include "NodeApi.h"
#include "NodeValueReader.h"
#include "NodeValueWriter.h"

#include "ValueRules.h"

#include <atomic>
#include <set>

using QDXHost::BoundExtension;
using QDXHost::ValueRules;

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

// Accessors point to their property's name; names are kept for the life of the process.
const std::string* InternedName(const std::string& name)
{
    // Inserting into a std::set does not move its elements, so addresses handed out earlier stay
    // valid. A name seen before yields the existing string.
    static std::set<std::string> names;
    return &*names.insert(name).first;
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

// Runs when the script object is finalized. It drops only this object's share of the value, which
// lives on while other shared_ptrs refer to it.
void ReleaseHeld(napi_env /*env*/, void* data, void* /*hint*/)
{
    delete static_cast<std::shared_ptr<WeakValue>*>(data);
    --Live();
}

// Only returns the new object. A script that reaches the constructor through an instance can
// create one too, but it carries no tag, so Held gives null for it.
napi_value Construct(napi_env env, napi_callback_info info)
{
    napi_value self = nullptr;
    napi_get_cb_info(env, info, nullptr, nullptr, &self, nullptr);
    return self;
}

napi_value ToText(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       const std::shared_ptr<WeakValue> held = HeldValues::Held(env, call.This());
                       return MakeString(env, ValueRules::WrappedText(held.get()));
                   });
}

napi_value GetProperty(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       NodeValueWriter result(env);
                       // The accessor's data pointer is the interned property name, which lets one
                       // getter and one setter serve every property.
                       ValueRules::Write(ValueRules::ReadWrappedProperty(HeldValues::Held(env, call.This()),
                                                                         *call.DataAs<const std::string>()),
                                         false, result);
                       return result.Top();
                   });
}

napi_value SetProperty(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       const NodeValueReader value(env, call.Argument(0));
                       ValueRules::WriteWrappedProperty(HeldValues::Held(env, call.This()),
                                                        *call.DataAs<const std::string>(),
                                                        ValueRules::ToWeakValue(value));
                       // The cast gives the lambda the return type napi_value instead of
                       // nullptr_t; a null result reaches the script as undefined.
                       return static_cast<napi_value>(nullptr);
                   });
}

} // namespace

napi_ref HeldValues::DefineClass(napi_env env)
{
    const napi_property_descriptor toString = {"toString", nullptr, &ToText,           nullptr,
                                               nullptr,    nullptr, napi_configurable, nullptr};
    napi_value constructor = nullptr;
    Check(napi_define_class(env, "QDXValue", NAPI_AUTO_LENGTH, &Construct, nullptr, 1, &toString,
                            &constructor));
    napi_ref reference = nullptr;
    // The initial count of 1 makes the reference strong, so the constructor is not collected
    // before the owner deletes the reference.
    Check(napi_create_reference(env, constructor, 1, &reference));
    return reference;
}

napi_value HeldValues::Make(napi_env env, napi_ref valueClass, const std::shared_ptr<WeakValue>& value,
                            const std::vector<std::string>& propertyNames)
{
    napi_value constructor = nullptr;
    Check(napi_get_reference_value(env, valueClass, &constructor));
    napi_value object = nullptr;
    Check(napi_new_instance(env, constructor, 0, nullptr, &object));
    std::vector<napi_property_descriptor> accessors;
    accessors.reserve(propertyNames.size());
    for (const std::string& name : propertyNames)
    {
        const std::string* interned = InternedName(name);
        // Accessors are defined on the object itself, not on the class, because the property names
        // vary per value. For the names x and y, two descriptors differ only in name and data
        // pointer.
        accessors.push_back({interned->c_str(), nullptr, nullptr, &GetProperty, &SetProperty, nullptr,
                             napi_enumerable, const_cast<std::string*>(interned)});
    }
    Check(napi_define_properties(env, object, accessors.size(), accessors.data()));
    Check(napi_type_tag_object(env, object, &HeldValueTag));
    // The unique_ptr covers a failure of the wrap. Once the wrap has succeeded, ReleaseHeld owns
    // the copy, and the counter is raised to match its later decrement.
    auto held = std::make_unique<std::shared_ptr<WeakValue>>(value);
    Check(napi_wrap(env, object, held.get(), &ReleaseHeld, nullptr, nullptr));
    held.release();
    ++Live();
    return object;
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
