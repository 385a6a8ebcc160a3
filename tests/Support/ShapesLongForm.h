// ShapesLongForm.h - The module Shapes with every property registered with its accessors written out.
#pragma once

#include "CommandBase_QDX.h"
#include "NullableTypes_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "ShapesModule.h"
#include "StandardTypes_QDX.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace ShapesLongForm
{

using QDXCommandsNamespace::DoubleType;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::Nullable;
using QDXCommandsNamespace::NullableIntType;
using QDXCommandsNamespace::WStringType;
using Holder = std::shared_ptr<CommandBase>;

// Turns the holder passed to an ES accessor into a reference to the concrete command. A null
// holder, an empty one and one that owns another class all end in the same exception, so callers
// never see a null pointer. The reference is valid only while the command is alive.
template <class C> C& Held(const Holder* holder)
{
    // The null test must come before the dereference; dynamic_cast itself yields null for an empty
    // holder or a foreign class, so one check afterwards covers all three cases.
    C* command = holder == nullptr ? nullptr : dynamic_cast<C*>(holder->get());
    if (command == nullptr)
    {
        throw std::runtime_error("A property accessor was called without a command of its class.");
    }
    return *command;
}

// Each property needs four static functions: a setter and getter taking a CommandBase pointer, and
// an ES pair taking a holder. All four reach the same field, so a change to a field's type must be
// repeated in each of them and in the template arguments of the registration.
class Rectangle : public CommandBase
{
public:
    // The accessors are passed as plain function pointers and receive the command as an argument,
    // so nothing registered here is tied to this particular instance.
    Rectangle()
    {
        RegisterCommandInfo("rectangle", L"The area of a rectangle.");
        RegisterProperty<double, DoubleType>("width", L"The width.", EMPTY_DETAILED_DESCRIPTION, In, Required,
                                             &SetWidth, &GetWidth, &SetWidthES, &GetWidthES);
        RegisterProperty<double, DoubleType>("height", L"The height.", EMPTY_DETAILED_DESCRIPTION, In,
                                             Required, &SetHeight, &GetHeight, &SetHeightES, &GetHeightES);
        RegisterProperty<int, IntType>("unit", L"The unit of the lengths.", EMPTY_DETAILED_DESCRIPTION, In,
                                       Optional, &SetUnit, &GetUnit, &SetUnitES, &GetUnitES);
        RegisterProperty<double, DoubleType>("scale", L"A factor for both lengths.",
                                             EMPTY_DETAILED_DESCRIPTION, In, Optional, &SetScale, &GetScale,
                                             &SetScaleES, &GetScaleES);
        // Perimeter is registered as Out because RunImpl computes it; it still has setters, since
        // the registration call takes a complete set of accessors.
        RegisterProperty<double, DoubleType>("perimeter", L"The perimeter.", EMPTY_DETAILED_DESCRIPTION, Out,
                                             Optional, &SetPerimeter, &GetPerimeter, &SetPerimeterES,
                                             &GetPerimeterES);
        RegisterReturnValue<double, DoubleType>(L"The area in square millimetres.",
                                                EMPTY_DETAILED_DESCRIPTION, &SetArea, &GetArea, &SetAreaES,
                                                &GetAreaES);
        // The name must match the property registered above. The units are 0, 1 and 2, and the
        // default of _unit is 0, the millimetre.
        RegisterEnumeratedPropertyValues("unit", Shapes::Units());
        // Only these three can be given by position, in this order; scale and perimeter are left
        // out of the signature.
        RegisterArgList(ArgumentList{"width", "height", "unit"}, nullptr);
    }

private:
    // Unchecked cast for the accessors that take a plain CommandBase pointer; the command must
    // really be a Rectangle. The ES accessors go through Held instead, which checks.
    static Rectangle& Of(CommandBase* c) { return *static_cast<Rectangle*>(c); }
    static const Rectangle& Of(const CommandBase* c) { return *static_cast<const Rectangle*>(c); }
    static void SetWidth(CommandBase* c, const double& v) { Of(c)._width = v; }
    static double GetWidth(const CommandBase* c) { return Of(c)._width; }
    // Numbers are passed and returned by value here, so unlike the text accessors of Describe no
    // allocation changes hands.
    static void SetWidthES(Holder* h, double v) { Held<Rectangle>(h)._width = v; }
    static double GetWidthES(const Holder* h) { return Held<Rectangle>(h)._width; }
    static void SetHeight(CommandBase* c, const double& v) { Of(c)._height = v; }
    static double GetHeight(const CommandBase* c) { return Of(c)._height; }
    static void SetHeightES(Holder* h, double v) { Held<Rectangle>(h)._height = v; }
    static double GetHeightES(const Holder* h) { return Held<Rectangle>(h)._height; }
    static void SetUnit(CommandBase* c, const int& v) { Of(c)._unit = v; }
    static int GetUnit(const CommandBase* c) { return Of(c)._unit; }
    static void SetUnitES(Holder* h, int v) { Held<Rectangle>(h)._unit = v; }
    static int GetUnitES(const Holder* h) { return Held<Rectangle>(h)._unit; }
    static void SetScale(CommandBase* c, const double& v) { Of(c)._scale = v; }
    static double GetScale(const CommandBase* c) { return Of(c)._scale; }
    static void SetScaleES(Holder* h, double v) { Held<Rectangle>(h)._scale = v; }
    static double GetScaleES(const Holder* h) { return Held<Rectangle>(h)._scale; }
    static void SetPerimeter(CommandBase* c, const double& v) { Of(c)._perimeter = v; }
    static double GetPerimeter(const CommandBase* c) { return Of(c)._perimeter; }
    static void SetPerimeterES(Holder* h, double v) { Held<Rectangle>(h)._perimeter = v; }
    static double GetPerimeterES(const Holder* h) { return Held<Rectangle>(h)._perimeter; }
    static void SetArea(CommandBase* c, const double& v) { Of(c)._area = v; }
    static double GetArea(const CommandBase* c) { return Of(c)._area; }
    static void SetAreaES(Holder* h, double v) { Held<Rectangle>(h)._area = v; }
    static double GetAreaES(const Holder* h) { return Held<Rectangle>(h)._area; }

    void RunImpl() override
    {
        // The perimeter stays in the unit of the lengths, while the area below is converted. With
        // width 2, height 3, scale 2 and unit 1, the perimeter is 2 * 2 * 5 = 20.
        _perimeter = 2.0 * _scale * (_width + _height);
        // The scale applies to both lengths and therefore enters squared: the same example gives 4
        // * 6 * 100 = 2400. A unit other than 1 or 2 counts as millimetres, with factor 1.
        _area = _scale * _scale * _width * _height * Shapes::SquareMillimetresPer(_unit);
    }
    std::uint64_t SizeOfImpl() const override { return sizeof(Rectangle); }

    double _width = 0.0;
    double _height = 0.0;
    int _unit = 0;
    // Must start at 1, the neutral factor, because a caller may leave the optional scale unset and
    // 0 would wipe out both results.
    double _scale = 1.0;
    double _perimeter = 0.0;
    double _area = 0.0;
};

// Same accessor scheme as Rectangle, but the computation can fail.
class Circle : public CommandBase
{
public:
    Circle()
    {
        RegisterCommandInfo("circle", L"The area of a circle.");
        RegisterProperty<double, DoubleType>("radius", L"The radius.", EMPTY_DETAILED_DESCRIPTION, In,
                                             Required, &SetRadius, &GetRadius, &SetRadiusES, &GetRadiusES);
        RegisterProperty<int, IntType>("unit", L"The unit of the radius.", EMPTY_DETAILED_DESCRIPTION, In,
                                       Optional, &SetUnit, &GetUnit, &SetUnitES, &GetUnitES);
        // The return value is registered without a name, unlike the properties, and is likewise
        // backed by a field, which RunImpl fills.
        RegisterReturnValue<double, DoubleType>(L"The area in square millimetres.",
                                                EMPTY_DETAILED_DESCRIPTION, &SetArea, &GetArea, &SetAreaES,
                                                &GetAreaES);
        RegisterEnumeratedPropertyValues("unit", Shapes::Units());
        RegisterArgList(ArgumentList{"radius", "unit"}, nullptr);
    }

private:
    static Circle& Of(CommandBase* c) { return *static_cast<Circle*>(c); }
    static const Circle& Of(const CommandBase* c) { return *static_cast<const Circle*>(c); }
    static void SetRadius(CommandBase* c, const double& v) { Of(c)._radius = v; }
    static double GetRadius(const CommandBase* c) { return Of(c)._radius; }
    // Stores the radius without checking its range; a value that is not positive is reported only
    // when the command runs.
    static void SetRadiusES(Holder* h, double v) { Held<Circle>(h)._radius = v; }
    static double GetRadiusES(const Holder* h) { return Held<Circle>(h)._radius; }
    static void SetUnit(CommandBase* c, const int& v) { Of(c)._unit = v; }
    static int GetUnit(const CommandBase* c) { return Of(c)._unit; }
    static void SetUnitES(Holder* h, int v) { Held<Circle>(h)._unit = v; }
    static int GetUnitES(const Holder* h) { return Held<Circle>(h)._unit; }
    static void SetArea(CommandBase* c, const double& v) { Of(c)._area = v; }
    static double GetArea(const CommandBase* c) { return Of(c)._area; }
    static void SetAreaES(Holder* h, double v) { Held<Circle>(h)._area = v; }
    static double GetAreaES(const Holder* h) { return Held<Circle>(h)._area; }

    // CircleArea throws std::invalid_argument for a radius that is zero, negative or NaN. The
    // exception leaves before the assignment, so _area keeps its earlier value. Radius 2 in unit 1
    // gives 3 * 4 * 100 = 1200.
    void RunImpl() override { _area = Shapes::CircleArea(_radius, _unit); }
    std::uint64_t SizeOfImpl() const override { return sizeof(Circle); }

    // The default is itself outside the accepted range, so running a circle whose radius was never
    // set throws.
    double _radius = 0.0;
    int _unit = 0;
    double _area = 0.0;
};

// Covers the types that are not plain numbers: text and a nullable integer. Their ES getters
// return pointers rather than values.
class Describe : public CommandBase
{
public:
    Describe()
    {
        RegisterCommandInfo("describe", L"Names a shape.");
        RegisterProperty<std::wstring, WStringType>("name", L"The name.", L"Any text; it is repeated.", In,
                                                    Required, &SetName, &GetName, &SetNameES, &GetNameES);
        // The template arguments pair the stored type with its type descriptor, so Nullable<int>
        // goes with NullableIntType and not with IntType.
        RegisterProperty<Nullable<int>, NullableIntType>("count", L"How often; once when null.",
                                                         EMPTY_DETAILED_DESCRIPTION, In, Optional, &SetCount,
                                                         &GetCount, &SetCountES, &GetCountES);
        RegisterReturnValue<std::wstring, WStringType>(L"The description.", EMPTY_DETAILED_DESCRIPTION,
                                                       &SetText, &GetText, &SetTextES, &GetTextES);
        RegisterArgList(ArgumentList{"name", "count"}, nullptr);
    }

private:
    static Describe& Of(CommandBase* c) { return *static_cast<Describe*>(c); }
    static const Describe& Of(const CommandBase* c) { return *static_cast<const Describe*>(c); }
    static void SetName(CommandBase* c, const std::wstring& v) { Of(c)._name = v; }
    static std::wstring GetName(const CommandBase* c) { return Of(c)._name; }
    static void SetNameES(Holder* h, const std::wstring& v) { Held<Describe>(h)._name = v; }
    // Returns a new string that the caller owns and must delete; the lookup in Held happens first,
    // so a failed check allocates no string.
    static std::wstring* GetNameES(const Holder* h) { return new std::wstring(Held<Describe>(h)._name); }
    static void SetCount(CommandBase* c, const Nullable<int>& v) { Of(c)._count = v; }
    static Nullable<int> GetCount(const CommandBase* c) { return Of(c)._count; }
    static void SetCountES(Holder* h, const Nullable<int>& v) { Held<Describe>(h)._count = v; }
    // Also a heap copy owned by the caller. The pointer is never null, even when the count is;
    // nullness is carried inside the Nullable.
    static Nullable<int>* GetCountES(const Holder* h) { return new Nullable<int>(Held<Describe>(h)._count); }
    static void SetText(CommandBase* c, const std::wstring& v) { Of(c)._text = v; }
    static std::wstring GetText(const CommandBase* c) { return Of(c)._text; }
    static void SetTextES(Holder* h, const std::wstring& v) { Held<Describe>(h)._text = v; }
    static std::wstring* GetTextES(const Holder* h) { return new std::wstring(Held<Describe>(h)._text); }

    // The name is repeated with single spaces between: "ab" with count 3 becomes "ab ab ab". A
    // count of zero or less gives an empty text.
    void RunImpl() override { _text = Shapes::Description(_name, _count); }
    std::uint64_t SizeOfImpl() const override { return sizeof(Describe); }

    std::wstring _name;
    Nullable<int> _count;
    std::wstring _text;
};

// Has the same name and signature as the function in ShapesShortForm, so a test can build either
// module by changing the namespace alone.
inline std::shared_ptr<QDXStrongModule> CreateShapesModule()
{
    // The order of the template arguments matters: Initialize registers the classes by position,
    // and swapping two would still compile.
    return Shapes::CreateModule<Rectangle, Circle, Describe>();
}

} // namespace ShapesLongForm
