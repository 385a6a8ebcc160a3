// AreaCommand.h - Sample.Geometry.area: two signatures, an optional tail and an enumerated property.
#pragma once

#include "CommandBase_QDX.h"

namespace Sample
{

/// Scripts call area(radius) for a circle or area(width, height) for a rectangle, each optionally
/// followed by a unit from Sample.Geometry.area.unitValues. The arguments must fit exactly one
/// signature; each signature's conversion function records which shape was meant.
class AreaCommand : public CommandBase
{
public:
    /// The values of the enumerated "unit" property.
    enum Unit
    {
        Millimetre = 0,
        Centimetre = 1,
        Metre = 2
    };

    AreaCommand();

private:
    enum class Shape
    {
        Circle,
        Rectangle
    };

    void RegisterReflectionInfo();
    void RunImpl() override;

    static void ChooseCircle(CommandBase* command);
    static void ChooseRectangle(CommandBase* command);

    Shape _shape = Shape::Circle;
    double _radius = 0.0;
    double _width = 0.0;
    double _height = 0.0;
    int _unit = Millimetre;
    double _area = 0.0;
};

} // namespace Sample
