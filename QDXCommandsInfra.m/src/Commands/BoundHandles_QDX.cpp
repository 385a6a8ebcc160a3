// BoundHandles_QDX.cpp - The property handles of one command's record, bound to the command.
#include "Commands/BoundHandles_QDX.h"

#include "Commands/CommandSchema_QDX.h"
#include "Commands/HandlePropertyModel_QDX.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

namespace
{

// The implementation a handle shares with its copies.
struct ImplOf : PropertyBase
{
    static const void* Get(const PropertyBase& property) { return GetImplsPtr(property).get(); }
};

// Whether the view was built from exactly these handles, in the same order.
bool ViewsHandles(const CommandSchema& view, const PropertyManager& properties)
{
    const auto sameImpl = [](const std::shared_ptr<const PropertyModel>& model, const auto& entry)
    { return ImplOf::Get(entry.second) == ImplOf::Get(*model->ReadyHandle()); };
    return view.Properties().size() == static_cast<std::size_t>(properties.GetSize()) &&
           std::equal(view.Properties().begin(), view.Properties().end(), properties.Begin(), sameImpl);
}

// The implementations of one record's typed properties: up to InPlace of them in the block itself,
// so that the block and its control block are one allocation.
class BoundBlock
{
public:
    static constexpr std::size_t InPlace = 8;

    BoundBlock(std::shared_ptr<const void> keep, std::size_t count)
        : _keep(std::move(keep)), _capacity(count),
          _impls(count <= InPlace ? reinterpret_cast<ModelPropertyImpl*>(_inPlace)
                                  : std::allocator<ModelPropertyImpl>().allocate(count))
    {
    }
    BoundBlock(const BoundBlock&) = delete;
    BoundBlock& operator=(const BoundBlock&) = delete;
    ~BoundBlock()
    {
        while (_count > 0)
        {
            _impls[--_count].~ModelPropertyImpl();
        }
        if (_capacity > InPlace)
        {
            std::allocator<ModelPropertyImpl>().deallocate(_impls, _capacity);
        }
    }

    ModelPropertyImpl* Add(const PropertyModel& model, CommandBase* command)
    {
        ModelPropertyImpl* impl = new (_impls + _count) ModelPropertyImpl(model, command);
        ++_count;
        return impl;
    }

private:
    std::shared_ptr<const void> _keep;
    std::size_t _capacity;
    std::size_t _count = 0;
    alignas(ModelPropertyImpl) unsigned char _inPlace[InPlace * sizeof(ModelPropertyImpl)];
    ModelPropertyImpl* _impls;
};

// The handle of one model: its own for a model made from a handle, else a new implementation in the
// block, which a handle keeps alive with everything the block keeps.
PropertyBase HandleOf(const PropertyModel& model, const std::shared_ptr<BoundBlock>& block,
                      CommandBase* command)
{
    if (const PropertyBase* handle = model.ReadyHandle())
    {
        return *handle;
    }
    return ModelPropertyImpl::HandleOf(std::shared_ptr<PropertyImplBase>(block, block->Add(model, command)));
}

} // namespace

BoundHandles::BoundHandles(const CommandSchema& schema, std::shared_ptr<const void> keep,
                           CommandBase* command)
{
    // Only the typed properties need an implementation of their own; the others have their handles.
    std::size_t typed =
        schema.ReturnValue() != nullptr && schema.ReturnValue()->ReadyHandle() == nullptr ? 1 : 0;
    for (const std::shared_ptr<const PropertyModel>& property : schema.Properties())
    {
        typed += property->ReadyHandle() == nullptr ? 1U : 0U;
    }
    const std::shared_ptr<BoundBlock> block =
        typed == 0 ? nullptr : std::make_shared<BoundBlock>(std::move(keep), typed);
    for (const std::shared_ptr<const PropertyModel>& property : schema.Properties())
    {
        properties.AddProperty(HandleOf(*property, block, command));
    }
    if (schema.ReturnValue() != nullptr)
    {
        returnValue = HandleOf(*schema.ReturnValue(), block, command);
    }
}

void BoundHandles::Add(const std::shared_ptr<const PropertyModel>& model, bool isReturnValue,
                       CommandBase* command)
{
    PropertyBase handle = HandleOf(*model, std::make_shared<BoundBlock>(model, 1), command);
    if (isReturnValue)
    {
        returnValue = std::move(handle);
    }
    else
    {
        properties.AddProperty(std::move(handle));
    }
}

const std::shared_ptr<const CommandSchema>& BoundHandles::View(const CommandSchema& settled)
{
    if (_view && ViewsHandles(*_view, properties))
    {
        return _view;
    }
    auto rebuilt = std::make_shared<CommandSchema>();
    if (settled.HasName())
    {
        rebuilt->SetInfo(settled.Name(), settled.Description(), settled.DetailedDescriptionFunction());
    }
    for (PropertyManager::ConstIterator entry = properties.Begin(); entry != properties.End(); ++entry)
    {
        rebuilt->AddProperty(std::make_shared<HandlePropertyModel>(entry->second));
    }
    for (const ArgumentList& signature : settled.Signatures())
    {
        rebuilt->AddSignature(signature);
    }
    for (std::size_t index = 0; index < settled.Enumerations().size(); ++index)
    {
        if (settled.IsChecked(index))
        {
            rebuilt->AddEnumeration(settled.Enumerations()[index], settled.EnumerationProperty(index), true);
        }
    }
    _view = std::move(rebuilt);
    return _view;
}
