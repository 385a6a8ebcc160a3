// AreaCommand.cpp - Sample.Geometry.area: two signatures, an optional tail and an enumerated property.
#include "AreaCommand.h"

#include "MemberAccessors.h"
#include "StandardTypes_QDX.h"

#include <stdexcept>
#include <string>
#include <utility>

using QDXCommandsNamespace::DoubleType;
using QDXCommandsNamespace::IntType;

Sample::AreaCommand::AreaCommand()
{
    RegisterReflectionInfo();
}

void Sample::AreaCommand::RegisterReflectionInfo()
{
    using Radius = MemberAccessors<AreaCommand, double, &AreaCommand::_radius>;
    using Width = MemberAccessors<AreaCommand, double, &AreaCommand::_width>;
    using Height = MemberAccessors<AreaCommand, double, &AreaCommand::_height>;
    using UnitAccess = MemberAccessors<AreaCommand, int, &AreaCommand::_unit>;
    using Result = MemberAccessors<AreaCommand, double, &AreaCommand::_area>;

    RegisterCommandInfo("area", L"Computes the area of a circle or of a rectangle in square millimetres.");
    RegisterProperty<double, DoubleType>("radius", L"The radius of the circle.", EMPTY_DETAILED_DESCRIPTION,
                                         In, Required, &Radius::Set, &Radius::Get, &Radius::SetByValue,
                                         &Radius::GetByValue);
    RegisterProperty<double, DoubleType>("width", L"The width of the rectangle.", EMPTY_DETAILED_DESCRIPTION,
                                         In, Required, &Width::Set, &Width::Get, &Width::SetByValue,
                                         &Width::GetByValue);
    RegisterProperty<double, DoubleType>("height", L"The height of the rectangle.",
                                         EMPTY_DETAILED_DESCRIPTION, In, Required, &Height::Set, &Height::Get,
                                         &Height::SetByValue, &Height::GetByValue);
    // Optional properties may only close a signature: the arguments fill the required ones first.
    RegisterProperty<int, IntType>("unit", L"The unit of the lengths given; millimetres when left out.",
                                   EMPTY_DETAILED_DESCRIPTION, In, Optional, &UnitAccess::Set,
                                   &UnitAccess::Get, &UnitAccess::SetByValue, &UnitAccess::GetByValue);
    RegisterReturnValue<double, DoubleType>(L"The area in square millimetres.", EMPTY_DETAILED_DESCRIPTION,
                                            &Result::Set, &Result::Get, &Result::SetByValue,
                                            &Result::GetByValue);

    // Published as the script object Sample.Geometry.area.unitValues.
    EnumInfo units;
    units.AddValue("Millimetre", Millimetre);
    units.AddValue("Centimetre", Centimetre);
    units.AddValue("Metre", Metre);
    RegisterEnumeratedPropertyValues("unit", units);

    ArgumentList circle;
    circle.AddArgument("radius");
    circle.AddArgument("unit");
    RegisterArgList(std::move(circle), &ChooseCircle);

    ArgumentList rectangle;
    rectangle.AddArgument("width");
    rectangle.AddArgument("height");
    rectangle.AddArgument("unit");
    RegisterArgList(std::move(rectangle), &ChooseRectangle);
}

void Sample::AreaCommand::ChooseCircle(CommandBase* command)
{
    static_cast<AreaCommand*>(command)->_shape = Shape::Circle;
}

void Sample::AreaCommand::ChooseRectangle(CommandBase* command)
{
    static_cast<AreaCommand*>(command)->_shape = Shape::Rectangle;
}

void Sample::AreaCommand::RunImpl()
{
    double millimetresPerUnit = 1.0;
    switch (_unit)
    {
    case Millimetre:
        break;
    case Centimetre:
        millimetresPerUnit = 10.0;
        break;
    case Metre:
        millimetresPerUnit = 1000.0;
        break;
    default:
        // Nothing ties an integer argument to its enumeration, so the body checks it.
        throw std::invalid_argument("Unknown unit " + std::to_string(_unit) +
                                    "; use one of Sample.Geometry.area.unitValues.");
    }
    constexpr double pi = 3.14159265358979323846;
    const double squareMillimetres = millimetresPerUnit * millimetresPerUnit;
    _area = _shape == Shape::Circle ? pi * _radius * _radius * squareMillimetres
                                    : _width * _height * squareMillimetres;
}
