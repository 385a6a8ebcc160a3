// AreaCommand.cpp - Sample.Geometry.area: two signatures, an optional tail and an enumerated property.
#include "AreaCommand.h"

// Computes the area of a circle or a rectangle from lengths in a chosen unit. The constructor
// registers two signatures, each with a function that stores the shape in the command. RunImpl
// later reads that shape to pick the formula, and scales the result to square millimetres.
Sample::AreaCommand::AreaCommand()
{
    RegisterReflectionInfo();
}

void Sample::AreaCommand::RegisterReflectionInfo()
{
    RegisterCommandInfo("area", L"Computes the area of a circle or of a rectangle in square millimetres.");
    RegisterMember<&AreaCommand::_radius>("radius", L"The radius of the circle.", In, Required);
    RegisterMember<&AreaCommand::_width>("width", L"The width of the rectangle.", In, Required);
    RegisterMember<&AreaCommand::_height>("height", L"The height of the rectangle.", In, Required);
    // Optional properties may only close a signature: the arguments fill the required ones first. The
    // values are published as the script object Sample.Geometry.area.unitValues, and a call with any
    // other value fails before the body runs.
    RegisterMember<&AreaCommand::_unit>(
        "unit", L"The unit of the lengths given; millimetres when left out.", In, Optional,
        Enumerated{{"Millimetre", Millimetre}, {"Centimetre", Centimetre}, {"Metre", Metre}});
    RegisterReturnMember<&AreaCommand::_area>(L"The area in square millimetres.");

    // Each conversion function runs once a call's arguments fit its signature, before the body.
    RegisterArgList({"radius", "unit"}, &ChooseCircle);
    RegisterArgList({"width", "height", "unit"}, &ChooseRectangle);
}

void Sample::AreaCommand::ChooseCircle(CommandBase* command)
{
    // The cast holds because the constructor of this class registers the function for its own
    // commands.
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
    default: // the registration admits no other unit
        break;
    }
    constexpr double pi = 3.14159265358979323846;
    const double squareMillimetres = millimetresPerUnit * millimetresPerUnit;
    _area = _shape == Shape::Circle ? pi * _radius * _radius * squareMillimetres
                                    : _width * _height * squareMillimetres;
}
