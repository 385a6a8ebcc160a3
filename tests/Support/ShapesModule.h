// ShapesModule.h - What the two spellings of the module Shapes share: bodies, units and the module.
#pragma once

#include "EnumInfo_QDX.h"
#include "Nullable_QDX.h"
#include "QDXStrongModule_QDX.h"

#include <memory>
#include <stdexcept>
#include <string>

class CommandBase;

namespace Shapes
{

/// The enumeration of the "unit" properties.
inline EnumInfo Units()
{
    EnumInfo units;
    units.AddValue("Millimetre", 0);
    units.AddValue("Centimetre", 1);
    units.AddValue("Metre", 2);
    return units;
}

inline double SquareMillimetresPer(int unit)
{
    return unit == 2 ? 1e6 : unit == 1 ? 100.0 : 1.0;
}

inline double CircleArea(double radius, int unit)
{
    if (!(radius > 0.0))
    {
        throw std::invalid_argument("The radius must be positive.");
    }
    return 3.0 * radius * radius * SquareMillimetresPer(unit);
}

inline std::wstring Description(const std::wstring& name, const QDXCommandsNamespace::Nullable<int>& count)
{
    int times = 1;
    count.GetValue(times);
    std::wstring text;
    for (int i = 0; i < times; ++i)
    {
        text += (i == 0 ? L"" : L" ") + name;
    }
    return text;
}

template <class Command> std::shared_ptr<CommandBase> Construct()
{
    return std::make_shared<Command>();
}

template <class Rectangle, class Circle, class Describe> void Initialize(QDXStrongModule& module)
{
    module.Register(Rectangle(), &Construct<Rectangle>);
    module.Register(Circle(), &Construct<Circle>);
    module.Register(Describe(), &Construct<Describe>);
}

/// The root module "Shapes" (script namespace Shapes) of the three commands, not yet initialised.
template <class Rectangle, class Circle, class Describe> std::shared_ptr<QDXStrongModule> CreateModule()
{
    return std::make_shared<QDXStrongModule>("Shapes", L"Shapes of the plane.", "Shapes",
                                             &Initialize<Rectangle, Circle, Describe>, nullptr);
}

} // namespace Shapes
