// GardenModule.cpp - The module tree "Garden": three commands and a value type of its own.
#include <ModuleTrees.h>
#include <QDXCommandsInfra.h>

#include <stdexcept>
#include <string>

// The value type: Garden.bed(name, plants) makes one, Garden.water and Garden.harvest take it.
struct Bed
{
    std::wstring name;
    int plants = 0;
};
QDX_VALUE_TYPE(Bed, "GardenBed", L"A garden bed.")
    .ReadOnly<&Bed::name>("name", L"The bed's name.")
    .ReadWrite<&Bed::plants>("plants", L"How many plants grow in it.")
    .Maker("bed", L"Makes a bed.");

namespace
{

// Garden.label(text): a text command that refuses bad input.
struct LabelCommand : CommandBase
{
    LabelCommand()
    {
        RegisterCommandInfo("label", L"Writes a bed's label.");
        RegisterMember<&LabelCommand::_text>("text", L"The words on the label.", In, Required);
        RegisterReturnMember<&LabelCommand::_label>(L"The label.");
        RegisterArgList({"text"});
    }
    void RunImpl() override
    {
        if (_text.empty() || _text.size() > 20)
        {
            throw std::invalid_argument("A label holds 1 to 20 characters."); // the script gets an Error
        }
        _label = L"[" + _text + L"]";
    }
    std::wstring _text, _label;
};

// Garden.water(bed, mode, [litres]): an enumerated mode, an optional input and an output option.
struct WaterCommand : CommandBase
{
    WaterCommand()
    {
        RegisterCommandInfo("water", L"Waters a bed.");
        RegisterMember<&WaterCommand::_bed>("bed", L"The bed to water.", In, Required);
        RegisterMember<&WaterCommand::_mode>("mode", L"How.", In, Required, Enumerated{"Can", "Hose"});
        RegisterMember<&WaterCommand::_litres>("litres", L"Litres per plant.", In, Optional);
        RegisterOptionMember<&WaterCommand::_used>("used", L"The litres used in all.", Out);
        RegisterReturnMember<&WaterCommand::_report>(L"What was watered.");
        RegisterArgList({"bed", "mode", "litres"});
    }
    void RunImpl() override
    {
        _used = _litres * _bed.plants;
        _report =
            (_mode == 0 ? L"Can: " : L"Hose: ") + _bed.name + L" got " + std::to_wstring(_used) + L" l.";
    }
    Bed _bed;
    int _mode = 0, _litres = 2, _used = 0;
    std::wstring _report;
};

// Garden.harvest(count) or Garden.harvest(bed): two signatures; the body asks which one the call fitted.
struct HarvestCommand : CommandBase
{
    HarvestCommand()
    {
        RegisterCommandInfo("harvest", L"Harvests plants.");
        RegisterMember<&HarvestCommand::_count>("count", L"How many plants.", In, Required);
        RegisterMember<&HarvestCommand::_bed>("bed", L"A bed to harvest whole.", In, Required);
        RegisterReturnMember<&HarvestCommand::_report>(L"What was harvested.");
        RegisterArgList({"count"}); // signature 0
        RegisterArgList({"bed"});   // signature 1
    }
    void RunImpl() override
    {
        const bool whole = GetMatchedSignature() == 1;
        _report = L"Harvested " + std::to_wstring(whole ? _bed.plants : _count) +
                  (whole ? L" of " + _bed.name : L"");
    }
    int _count = 0;
    Bed _bed;
    std::wstring _report;
};

template <class Command> std::shared_ptr<CommandBase> Create()
{
    return std::make_shared<Command>();
}

void InitializeGarden(QDXStrongModule& module)
{
    module.Register(QDXCommandsNamespace::DefinedStrongType<Bed>::GetInstance());
    module.Register(QDXCommandsNamespace::ValueMaker<Bed>(), &QDXCommandsNamespace::ValueMaker<Bed>::Create);
    module.Register(LabelCommand(), &Create<LabelCommand>);
    module.Register(WaterCommand(), &Create<WaterCommand>);
    module.Register(HarvestCommand(), &Create<HarvestCommand>);
}

std::shared_ptr<QDXStrongModule> CreateGardenModule()
{
    return std::make_shared<QDXStrongModule>("Garden", L"A garden.", "Garden", &InitializeGarden, nullptr);
}

} // namespace

QDXHOST_MODULE_TREE(CreateGardenModule)
