// ShapesDefinedForm.h - The module Shapes with each command a struct of its values and one definition.
#pragma once

#include "CommandDefinition_QDX.h"
#include "ShapesModule.h"

#include <memory>
#include <string>

namespace ShapesDefinedForm
{
namespace
{

// Three commands written as plain structs: the fields hold the inputs, options and results, and
// operator() computes the answer from them. The QDX_COMMAND definitions tie member pointers to
// property names, so a renamed or retyped field has to be changed there too. CreateShapesModule
// builds a module that carries Initialize, and Initialize registers the three structs.
struct Rectangle
{
    double width = 0.0;
    double height = 0.0;
    int unit = 0;
    double scale = 1.0;
    double perimeter = 0.0;
    double operator()()
    {
        // The perimeter stays in the caller's unit, while the returned area is converted: width 2,
        // height 3, scale 2 in unit 1 gives perimeter 20 and area 4 * 6 * 100 = 2400.
        perimeter = 2.0 * scale * (width + height);
        return scale * scale * width * height * Shapes::SquareMillimetresPer(unit);
    }
};

struct Circle
{
    double radius = 0.0;
    int unit = 0;
    // CircleArea throws std::invalid_argument unless the radius is above zero, so the default 0.0
    // is rejected, and so is NaN.
    double operator()() const { return Shapes::CircleArea(radius, unit); }
};

struct Describe
{
    std::wstring name;
    // Empty means one repetition; zero or a negative count gives an empty text.
    QDXCommandsNamespace::Nullable<int> count;
    std::wstring operator()() const { return Shapes::Description(name, count); }
};

} // namespace
} // namespace ShapesDefinedForm

// The definitions are the unnamed namespace's of each file that includes this header.
QDX_COMMAND(ShapesDefinedForm::Rectangle, "rectangle", L"The area of a rectangle.")
    .Input<&ShapesDefinedForm::Rectangle::width>("width", L"The width.")
    .Input<&ShapesDefinedForm::Rectangle::height>("height", L"The height.")
    .Input<&ShapesDefinedForm::Rectangle::unit>("unit", L"The unit of the lengths.", Optional,
                                                Enumerated(Shapes::Units()))
    .Option<&ShapesDefinedForm::Rectangle::scale>("scale", L"A factor for both lengths.")
    .Option<&ShapesDefinedForm::Rectangle::perimeter>("perimeter", L"The perimeter.", Out)
    .Returns(L"The area in square millimetres.");

QDX_COMMAND(ShapesDefinedForm::Circle, "circle", L"The area of a circle.")
    .Input<&ShapesDefinedForm::Circle::radius>("radius", L"The radius.")
    .Input<&ShapesDefinedForm::Circle::unit>("unit", L"The unit of the radius.", Optional,
                                             Enumerated(Shapes::Units()))
    .Returns(L"The area in square millimetres.");

QDX_COMMAND(ShapesDefinedForm::Describe, "describe", L"Names a shape.")
    .Input<&ShapesDefinedForm::Describe::name>("name", L"The name.")
    .Detailed(L"Any text; it is repeated.")
    .Input<&ShapesDefinedForm::Describe::count>("count", L"How often; once when null.", Optional)
    .Returns(L"The description.");

namespace ShapesDefinedForm
{
namespace
{

void Initialize(QDXStrongModule& module)
{
    // The struct types alone select the definitions above.
    QDXCommandsNamespace::RegisterCommands<Rectangle, Circle, Describe>(module);
}

std::shared_ptr<QDXStrongModule> CreateShapesModule()
{
    return std::make_shared<QDXStrongModule>("Shapes", L"Shapes of the plane.", "Shapes", &Initialize,
                                             nullptr);
}

} // namespace
} // namespace ShapesDefinedForm
