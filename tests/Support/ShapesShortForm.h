// ShapesShortForm.h - The module Shapes with every property registered by its member.
#pragma once

#include "CommandBase_QDX.h"
#include "ShapesModule.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ShapesShortForm
{

using QDXCommandsNamespace::Nullable;

// Keeps the names, texts, defaults and formulas of the long form, so any change here has to be
// made there too if the modules are to stay equivalent.
class Rectangle : public CommandBase
{
public:
    Rectangle()
    {
        RegisterCommandInfo("rectangle", L"The area of a rectangle.");
        // The member pointer supplies both the class and the value type, so neither accessors nor
        // a type descriptor are written out. Naming a private member is allowed because this code
        // is inside the class.
        RegisterMember<&Rectangle::_width>("width", L"The width.", In, Required);
        RegisterMember<&Rectangle::_height>("height", L"The height.", In, Required);
        RegisterMember<&Rectangle::_unit>("unit", L"The unit of the lengths.", In, Optional);
        RegisterOptionMember<&Rectangle::_scale>("scale", L"A factor for both lengths.");
        // Out is given explicitly because RunImpl writes this field; the scale above is an input
        // and passes no direction.
        RegisterOptionMember<&Rectangle::_perimeter>("perimeter", L"The perimeter.", Out);
        RegisterReturnMember<&Rectangle::_area>(L"The area in square millimetres.");
        RegisterEnumeratedPropertyValues("unit", Shapes::Units());
        RegisterArgList(ArgumentList{"width", "height", "unit"}, nullptr);
    }

private:
    void RunImpl() override
    {
        // Both results use the raw lengths, and only the area is converted: width 1, height 2,
        // scale 3 and unit 2 give perimeter 18 and area 18e6.
        _perimeter = 2.0 * _scale * (_width + _height);
        _area = _scale * _scale * _width * _height * Shapes::SquareMillimetresPer(_unit);
    }
    std::uint64_t SizeOfImpl() const override { return sizeof(Rectangle); }

    double _width = 0.0;
    double _height = 0.0;
    int _unit = 0;
    double _scale = 1.0;
    double _perimeter = 0.0;
    double _area = 0.0;
};

// The radius is reached through a getter and a setter, the rest through data members.
class Circle : public CommandBase
{
public:
    Circle()
    {
        RegisterCommandInfo("circle", L"The area of a circle.");
        // The getter comes first and the setter second. Both are ordinary member functions, so
        // this is the counterpart of naming a data member when access must run through code.
        RegisterMember<&Circle::Radius, &Circle::SetRadius>("radius", L"The radius.", In, Required);
        RegisterMember<&Circle::_unit>("unit", L"The unit of the radius.", In, Optional);
        RegisterReturnMember<&Circle::_area>(L"The area in square millimetres.");
        RegisterEnumeratedPropertyValues("unit", Shapes::Units());
        RegisterArgList(ArgumentList{"radius", "unit"}, nullptr);
    }

    double Radius() const { return _radius; }
    // Accepts every value; the range is checked in CircleArea during the run.
    void SetRadius(double radius) { _radius = radius; }

private:
    // A radius that is not positive throws before _area is assigned, as in the long form.
    void RunImpl() override { _area = Shapes::CircleArea(_radius, _unit); }
    std::uint64_t SizeOfImpl() const override { return sizeof(Circle); }

    double _radius = 0.0;
    int _unit = 0;
    double _area = 0.0;
};

class Describe : public CommandBase
{
public:
    Describe()
    {
        RegisterCommandInfo("describe", L"Names a shape.");
        // The detailed text comes last here, after the direction and the necessity, whereas the
        // long form passes it before them.
        RegisterMember<&Describe::_name>("name", L"The name.", In, Required, L"Any text; it is repeated.");
        RegisterMember<&Describe::_count>("count", L"How often; once when null.", In, Optional);
        RegisterReturnMember<&Describe::_text>(L"The description.");
        RegisterArgList(ArgumentList{"name", "count"}, nullptr);
    }

private:
    void RunImpl() override { _text = Shapes::Description(_name, _count); }
    std::uint64_t SizeOfImpl() const override { return sizeof(Describe); }

    std::wstring _name;
    // Left unset it is null, which the help text above defines as a single repetition.
    Nullable<int> _count;
    std::wstring _text;
};

inline std::shared_ptr<QDXStrongModule> CreateShapesModule()
{
    // These class names resolve to the ones in this namespace, so the shared template is
    // instantiated separately for each form.
    return Shapes::CreateModule<Rectangle, Circle, Describe>();
}

} // namespace ShapesShortForm
