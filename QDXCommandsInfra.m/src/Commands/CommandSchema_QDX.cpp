// CommandSchema_QDX.cpp - The part of a command's reflection record that all objects of its class share.
#include "Commands/CommandSchema_QDX.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace
{

// Inserts the property into a list in name order.
void InsertByName(std::vector<const PropertyModel*>& list, const PropertyModel* property)
{
    // The search is binary, so the list must already be in name order. The raw pointers stay valid
    // because the schema's _registered list owns the models.
    list.insert(std::upper_bound(list.begin(), list.end(), property,
                                 [](const PropertyModel* entry, const PropertyModel* other)
                                 { return entry->GetName() < other->GetName(); }),
                property);
}

// The value of the pair with that name, without the exception of EnumInfo::GetValue.
const EnumInfo::Value* FindValue(const EnumInfo& values, const std::string& name)
{
    // The result points into the given set, so it holds only while that set lives unchanged. The
    // first pair with the name wins.
    for (EnumInfo::ConstIterator value = values.Begin(); value != values.End(); ++value)
    {
        if (value->first == name)
        {
            return &*value;
        }
    }
    return nullptr;
}

} // namespace

void CommandSchema::SetInfo(std::string name, std::wstring_view description,
                            ReflectionInfo::DetailedDescriptionFunction function)
{
    _info = Info{std::move(name), QDXCommandsNamespace::SharedText(description), function};
    _hasInfo = true;
    // The step takes the size before the push, which is the index the new entry is about to get:
    // the second call records index 1. Every registration stays in _infos for replaying, while
    // _info holds only the latest.
    _steps.push_back(Step{StepKind::Info, _infos.size(), nullptr, nullptr});
    _infos.push_back(_info);
}

void CommandSchema::AddProperty(std::shared_ptr<const PropertyModel> model)
{
    if (_properties.empty())
    {
        _properties.reserve(4);
    }
    // Finds the first entry not less than the new name. With A and C present, B lands before C,
    // while another C meets its equal and throws before any list has been changed.
    const auto position = std::lower_bound(_properties.begin(), _properties.end(), model->GetName(),
                                           [](const std::shared_ptr<const PropertyModel>& entry,
                                              const std::string& name) { return entry->GetName() < name; });
    if (position != _properties.end() && (*position)->GetName() == model->GetName())
    {
        throw std::logic_error("Attempted to add a property with the same name (" + model->GetName() +
                               ") as a previously added property.");
    }
    _properties.insert(position, model);
    if (model->IsOptional())
    {
        InsertByName(_optional, model.get());
    }
    if (model->IsOutOrInOut())
    {
        InsertByName(_outputs, model.get());
    }
    // The raw pointer is taken before the model is moved away on the next line. Properties and the
    // return value share _registered, so two properties followed by a return value have indexes 0,
    // 1 and 2.
    _steps.push_back(Step{StepKind::Property, _registered.size(), model.get(), nullptr});
    _registered.push_back(std::move(model));
}

void CommandSchema::SetReturnValue(std::shared_ptr<const PropertyModel> model)
{
    // A later return value replaces this one, but the earlier model stays in _registered, so the
    // pointer in its step remains valid.
    _returnValue = model;
    _steps.push_back(Step{StepKind::ReturnValue, _registered.size(), model.get(), nullptr});
    _registered.push_back(std::move(model));
}

void CommandSchema::AddSignature(ArgumentList list)
{
    // Names are looked up among the properties registered so far; one that is added later stays
    // null in this signature. This must come before the list is moved from.
    _resolved.push_back(Resolve(list));
    _steps.push_back(Step{StepKind::Signature, _signatures.size(), nullptr, nullptr});
    _signatures.push_back(std::move(list));
    // The vector may have moved its lists.
    for (Step& step : _steps)
    {
        if (step.kind == StepKind::Signature)
        {
            // The new step was pushed with a null pointer and gets its address here too. The index
            // is what lasts; the address holds until _signatures grows again.
            step.signature = &_signatures[step.index];
        }
    }
}

void CommandSchema::AddEnumeration(EnumInfo info, std::string propertyName, bool checked)
{
    const PropertyModel* property = checked ? FindProperty(propertyName) : nullptr;
    // A checked enumeration whose property is unknown is still stored and marked as checked, but
    // makes no entry in _checks.
    if (property != nullptr)
    {
        _checks.push_back(EnumerationCheck{property, _enums.size()});
    }
    _steps.push_back(Step{StepKind::Enumeration, _enums.size(), nullptr, nullptr});
    // These three lists run in parallel under one index, so they must grow together.
    _enums.push_back(std::move(info));
    _enumProperties.push_back(std::move(propertyName));
    _enumChecked.push_back(checked);
}

CommandSchema::Resolved CommandSchema::Resolve(const ArgumentList& list) const
{
    Resolved resolved;
    resolved.properties.reserve(static_cast<std::size_t>(list.GetSize()));
    for (ArgumentList::ConstIterator name = list.Begin(); name != list.End(); ++name)
    {
        const PropertyModel* property = FindProperty(*name);
        resolved.properties.push_back(property);
        // One unknown name makes the whole signature incomplete for good. For A (required), B
        // (optional) and an unknown X, the result is A, B and null, with required 1 and complete
        // false.
        resolved.complete = resolved.complete && property != nullptr;
        resolved.required += property != nullptr && !property->IsOptional() ? 1U : 0U;
    }
    return resolved;
}

const PropertyModel* CommandSchema::FindProperty(const std::string& name) const
{
    const auto position = std::lower_bound(_properties.begin(), _properties.end(), name,
                                           [](const std::shared_ptr<const PropertyModel>& entry,
                                              const std::string& key) { return entry->GetName() < key; });
    // The end must be tested before the entry is read. An unknown name gives null; a found model
    // remains owned by the schema.
    return position != _properties.end() && (*position)->GetName() == name ? position->get() : nullptr;
}

// ---- Replaying

void CommandSchema::Apply(const CommandSchema& source, const Step& step)
{
    // Replaying through the registering methods rebuilds the sorted lists, indexes and signature
    // pointers for this schema; copied steps would point into the source's signatures. The models
    // themselves are shared.
    switch (step.kind)
    {
    case StepKind::Info:
    {
        const Info& info = source._infos[step.index];
        SetInfo(info.name, info.description.Get(), info.detailedDescriptionFunction);
        break;
    }
    case StepKind::Property:
        AddProperty(source._registered[step.index]);
        break;
    case StepKind::ReturnValue:
        SetReturnValue(source._registered[step.index]);
        break;
    case StepKind::Signature:
        AddSignature(source._signatures[step.index]);
        break;
    case StepKind::Enumeration:
        AddEnumeration(source._enums[step.index], source._enumProperties[step.index],
                       source._enumChecked[step.index]);
        break;
    }
}

std::shared_ptr<CommandSchema> CommandSchema::Prefix(std::size_t count) const
{
    auto prefix = std::make_shared<CommandSchema>();
    // A count beyond the number of steps simply takes all of them. The order matters, since
    // signatures and checks look up properties added by earlier steps.
    for (std::size_t index = 0; index < count && index < _steps.size(); ++index)
    {
        prefix->Apply(*this, _steps[index]);
    }
    // Shareability is not a step, so replaying does not bring it along.
    prefix->_shareable = _shareable;
    return prefix;
}

bool CommandSchema::NextIsEnumeration(std::size_t position, const std::string& propertyName,
                                      const EnumInfo& values, const std::vector<std::string>* subset) const
{
    if (position >= _steps.size() || _steps[position].kind != StepKind::Enumeration ||
        _enumProperties[_steps[position].index] != propertyName)
    {
        return false;
    }
    const EnumInfo& published = _enums[_steps[position].index];
    // Checked enumerations are matched by NextIsEnumerated only, so the two kinds of registration
    // never pass for each other.
    if (_enumChecked[_steps[position].index])
    {
        return false;
    }
    if (subset == nullptr)
    {
        // Names, numbers, order and length must all agree.
        return std::equal(published.Begin(), published.End(), values.Begin(), values.End());
    }
    EnumInfo::ConstIterator entry = published.Begin();
    for (const std::string& name : *subset)
    {
        const EnumInfo::Value* value = FindValue(values, name);
        // The subset must follow the published order: with B, A published, the subset B, A agrees
        // and A, B does not. Testing for the end first keeps the iterator from being read past it.
        if (entry == published.End() || value == nullptr || *entry != *value)
        {
            return false;
        }
        ++entry;
    }
    // Published entries left over mean that the subset is shorter, which is no match.
    return entry == published.End();
}

bool CommandSchema::NextIsEnumerated(std::size_t position, std::string_view propertyName,
                                     const QDXCommandsNamespace::Enumerated& values) const
{
    if (position >= _steps.size() || _steps[position].kind != StepKind::Enumeration ||
        !_enumChecked[_steps[position].index] || _enumProperties[_steps[position].index] != propertyName)
    {
        return false;
    }
    const EnumInfo& published = _enums[_steps[position].index];
    // Equal sizes are settled first, because the visit below reads one published entry for each
    // value without testing for the end.
    if (static_cast<std::size_t>(published.End() - published.Begin()) != values.Size())
    {
        return false;
    }
    EnumInfo::ConstIterator entry = published.Begin();
    // The iterator moves on only after the numbers agree, and the name is compared with the entry
    // it has just left. A false result marks a mismatch.
    return values.ForEach([&entry](std::string_view name, int value)
                          { return entry->second == value && (entry++)->first == name; });
}
