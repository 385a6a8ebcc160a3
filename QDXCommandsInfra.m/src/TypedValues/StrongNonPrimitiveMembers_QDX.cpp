// StrongNonPrimitiveMembers_QDX.cpp - Members of strong types that the script binding implements itself.
#include "StrongNonPrimitiveMembers_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{

namespace
{

// Ownership moves only once the entry is in: a throw leaves the object with the caller.
template <class Member, class InsertEmpty>
void AddOwned(Member* member, InsertEmpty insertEmpty, const char* nullMessage, const char* duplicateMessage)
{
    // Must come first, because the next step already asks the member for its name.
    if (member == nullptr)
    {
        throw std::invalid_argument(nullMessage);
    }
    // Reserves an empty slot under the member's name; a null result means that the name is taken.
    std::unique_ptr<Member>* entry = insertEmpty(member->GetName());
    if (entry == nullptr)
    {
        throw std::logic_error(duplicateMessage);
    }
    // From here on the slot owns the member and deletes it, so the caller must not.
    entry->reset(member);
}

} // namespace

StrongNonPrimitiveTypePropertyBase::~StrongNonPrimitiveTypePropertyBase() = default;

StrongNonPrimitiveTypeMethod::~StrongNonPrimitiveTypeMethod() = default;

// Takes over a heap-allocated property on success. After an exception the caller still owns it and
// has to free it.
void StrongTypeNonPrimitivePropertyManager::Add(StrongNonPrimitiveTypePropertyBase* property)
{
    AddOwned(
        property, [this](const std::string& name) { return InsertEmpty(name); },
        "Attempted to add an invalid StrongNonPrimitiveTypePropertyBase pointer.",
        "Attempted to add a StrongNonPrimitiveTypePropertyBase with the same name as a previously added "
        "StrongTypeProperty.");
}

// Follows the same ownership rule as the property version, but detects only duplicates within its
// own collection; clashes with properties are caught in StrongTypeMemberSet::Register.
void StrongTypeNonPrimitiveMethodManager::Add(StrongNonPrimitiveTypeMethod* method)
{
    AddOwned(
        method, [this](const std::string& name) { return InsertEmpty(name); },
        "Attempted to add an invalid StrongNonPrimitiveTypeMethodBase pointer.",
        "Attempted to add a StrongNonPrimitiveTypeMethodBase with the same name as a previously added "
        "StrongTypeProperty.");
}

} // namespace QDXCommandsNamespace
