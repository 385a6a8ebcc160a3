// CommandSchema_QDX.h - The part of a command's reflection record that all objects of its class share.
#pragma once

#include "EnumInfo_QDX.h"
#include "PropertyModel_QDX.h"
#include "ReflectionInfo_QDX.h"
#include "detail/SameName_QDX.h"
#include "detail/SharedText_QDX.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Names, texts, property models, signatures resolved to those models, enumerations and the return
/// value, with the registration steps that built them in order. A construction that makes the same
/// steps again only compares them with these, and its record then refers to this schema.
class CommandSchema
{
public:
    using Step = QDXCommandsNamespace::Detail::SchemaStep;
    using StepKind = Step::Kind;
    struct Info
    {
        std::string name;
        QDXCommandsNamespace::SharedText description;
        ReflectionInfo::DetailedDescriptionFunction detailedDescriptionFunction;
    };
    /// A signature's properties in argument order; null for a name that is no property (possible only
    /// when a record is rebuilt from a properties map that its owner changed).
    struct Resolved
    {
        std::vector<const PropertyModel*> properties;
        std::size_t required = 0;
        bool complete = true;
    };

    // Registration, after the caller's checks.
    void SetInfo(std::string name, std::wstring_view description,
                 ReflectionInfo::DetailedDescriptionFunction function);
    /// Throws std::logic_error when a property of that name exists.
    void AddProperty(std::shared_ptr<const PropertyModel> model);
    void SetReturnValue(std::shared_ptr<const PropertyModel> model);
    void AddSignature(ArgumentList list);
    /// A checked enumeration's values are the only ones its property takes in a call.
    void AddEnumeration(EnumInfo info, std::string propertyName, bool checked = false);

    /// A new schema of the first count steps.
    std::shared_ptr<CommandSchema> Prefix(std::size_t count) const;
    /// Whether a schema of more than the given steps takes this registration as its next one.
    bool NextIsInfo(std::size_t position, std::string_view name,
                    const QDXCommandsNamespace::RegisteredText& description,
                    ReflectionInfo::DetailedDescriptionFunction function) const
    {
        if (position >= _steps.size() || _steps[position].kind != StepKind::Info)
        {
            return false;
        }
        const Info& info = _infos[_steps[position].index];
        return info.detailedDescriptionFunction == function &&
               QDXCommandsNamespace::Detail::SameName(name, info.name) &&
               info.description.Equals(description);
    }
    bool NextIsProperty(std::size_t position,
                        const QDXCommandsNamespace::Detail::PropertyRegistration& registration,
                        bool isReturnValue) const
    {
        const StepKind kind = isReturnValue ? StepKind::ReturnValue : StepKind::Property;
        return position < _steps.size() && _steps[position].kind == kind &&
               _registered[_steps[position].index]->Agrees(registration, isReturnValue);
    }
    bool NextIsSignature(std::size_t position, const ArgumentList& list,
                         ArgumentList::ConversionFunction function) const
    {
        if (position >= _steps.size() || _steps[position].kind != StepKind::Signature)
        {
            return false;
        }
        return _signatures[_steps[position].index].Agrees(list, function);
    }
    bool NextIsEnumeration(std::size_t position, const std::string& propertyName, const EnumInfo& values,
                           const std::vector<std::string>* subset) const;
    bool NextIsEnumerated(std::size_t position, std::string_view propertyName,
                          const QDXCommandsNamespace::Enumerated& values) const;

    std::size_t StepCount() const { return _steps.size(); }
    const Step* Steps() const { return _steps.data(); }
    /// False once a ready handle is registered: such a schema belongs to one object.
    bool IsShareable() const { return _shareable; }
    void MarkUnshareable() { _shareable = false; }

    bool HasName() const { return _hasInfo && !_info.name.empty(); }
    /// The name and texts last registered; null for none.
    const Info* CurrentInfo() const { return _hasInfo ? &_info : nullptr; }
    /// The same among the first count steps.
    const Info* InfoAfter(std::size_t count) const
    {
        for (std::size_t position = count; position > 0; --position)
        {
            if (_steps[position - 1].kind == StepKind::Info)
            {
                return &_infos[_steps[position - 1].index];
            }
        }
        return nullptr;
    }
    const std::string& Name() const { return _info.name; }
    const std::wstring& Description() const { return _info.description.Get(); }
    ReflectionInfo::DetailedDescriptionFunction DetailedDescriptionFunction() const
    {
        return _info.detailedDescriptionFunction;
    }
    /// In byte-wise name order.
    const std::vector<std::shared_ptr<const PropertyModel>>& Properties() const { return _properties; }
    /// The optional properties and the output (out and in/out) ones, each in name order, as a call
    /// visits them.
    const std::vector<const PropertyModel*>& OptionalProperties() const { return _optional; }
    const std::vector<const PropertyModel*>& OutputProperties() const { return _outputs; }
    const PropertyModel* FindProperty(const std::string& name) const;
    const PropertyModel* ReturnValue() const { return _returnValue.get(); }
    const std::vector<ArgumentList>& Signatures() const { return _signatures; }
    const Resolved& ResolvedSignature(std::size_t index) const { return _resolved[index]; }
    const std::vector<EnumInfo>& Enumerations() const { return _enums; }
    bool HasOptionalProperties() const { return !_optional.empty(); }
    /// A property whose value must be one of an enumeration's.
    struct EnumerationCheck
    {
        const PropertyModel* property;
        std::size_t enumeration;
    };
    const std::vector<EnumerationCheck>& EnumerationChecks() const { return _checks; }
    /// Whether the enumeration of that index is checked.
    bool IsChecked(std::size_t enumeration) const { return _enumChecked[enumeration]; }
    const std::string& EnumerationProperty(std::size_t enumeration) const
    {
        return _enumProperties[enumeration];
    }

private:
    void Apply(const CommandSchema& source, const Step& step);
    Resolved Resolve(const ArgumentList& list) const;

    std::vector<Step> _steps;
    std::vector<Info> _infos;
    std::vector<std::shared_ptr<const PropertyModel>> _registered;
    std::vector<std::string> _enumProperties;
    std::vector<bool> _enumChecked;
    std::vector<EnumerationCheck> _checks;

    bool _hasInfo = false;
    Info _info;
    std::vector<std::shared_ptr<const PropertyModel>> _properties;
    std::shared_ptr<const PropertyModel> _returnValue;
    std::vector<ArgumentList> _signatures;
    std::vector<Resolved> _resolved;
    std::vector<EnumInfo> _enums;
    std::vector<const PropertyModel*> _optional;
    std::vector<const PropertyModel*> _outputs;
    bool _shareable = true;
};
