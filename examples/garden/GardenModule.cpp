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

// Each command is a struct of its values whose call operator is its body.
namespace
{

// Garden.label(text): a text command that refuses bad input.
struct Label
{
    std::wstring text;
    std::wstring operator()() const
    {
        if (text.empty() || text.size() > 20)
        {
            throw std::invalid_argument("A label holds 1 to 20 characters."); // the script gets an Error
        }
        return L"[" + text + L"]";
    }
};

// Garden.water(bed, mode, [litres]): an enumerated mode, an optional input and an output option.
struct Water
{
    Bed bed;
    int mode = 0, litres = 2, used = 0;
    std::wstring operator()()
    {
        used = litres * bed.plants;
        return (mode == 0 ? L"Can: " : L"Hose: ") + bed.name + L" got " + std::to_wstring(used) + L" l.";
    }
};

// Garden.harvest(count) or Garden.harvest(bed): two signatures; the body is told which one the call fitted.
struct Harvest
{
    int count = 0;
    Bed bed;
    std::wstring operator()(int signature) const
    {
        return signature == 0 ? L"Harvested " + std::to_wstring(count)
                              : L"Harvested " + std::to_wstring(bed.plants) + L" of " + bed.name;
    }
};

} // namespace

QDX_COMMAND(Label, "label", L"Writes a bed's label.")
    .Input<&Label::text>("text", L"The words on the label.")
    .Returns(L"The label.");

QDX_COMMAND(Water, "water", L"Waters a bed.")
    .Input<&Water::bed>("bed", L"The bed to water.")
    .Input<&Water::mode>("mode", L"How.", Enumerated{"Can", "Hose"})
    .Input<&Water::litres>("litres", L"Litres per plant.", Optional)
    .Option<&Water::used>("used", L"The litres used in all.", Out)
    .Returns(L"What was watered.");

QDX_COMMAND(Harvest, "harvest", L"Harvests plants.")
    .Input<&Harvest::count>("count", L"How many plants.")
    .Input<&Harvest::bed>("bed", L"A bed to harvest whole.")
    .Returns(L"What was harvested.")
    .Signatures({{"count"}, {"bed"}});

namespace
{

void InitializeGarden(QDXStrongModule& module)
{
    module.Register(QDXCommandsNamespace::DefinedStrongType<Bed>::GetInstance());
    module.Register(QDXCommandsNamespace::ValueMaker<Bed>(), &QDXCommandsNamespace::ValueMaker<Bed>::Create);
    QDXCommandsNamespace::RegisterCommands<Label, Water, Harvest>(module);
}

std::shared_ptr<QDXStrongModule> CreateGardenModule()
{
    return std::make_shared<QDXStrongModule>("Garden", L"A garden.", "Garden", &InitializeGarden, nullptr);
}

} // namespace

QDXHOST_MODULE_TREE(CreateGardenModule)
