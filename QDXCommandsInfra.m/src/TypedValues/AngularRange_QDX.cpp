// AngularRange_QDX.cpp - Start and end angles in radians, or the full circle when absent.
#include "AngularRange_QDX.h"

#include <cmath>
#include <stdexcept>

namespace
{

// Holds a start and an end angle in radians with a flag that tells whether they were given;
// without them the range stands for the full circle. The getters and the full-circle test consult
// the flag before the stored angles.
double TwoPi()
{
    // The angle of the point (-1, 0) is pi, so this is two pi, computed once.
    static const double twoPi = 2.0 * std::atan2(0.0, -1.0);
    return twoPi;
}

} // namespace

AngularRange::AngularRange() : _anglesGiven(false), _startAngle(0.0), _endAngle(TwoPi()) {}

AngularRange::AngularRange(const AngularRange& other) = default;

AngularRange::AngularRange(double start, double end) : _anglesGiven(true), _startAngle(start), _endAngle(end)
{
}

// Delegating first means an empty vector leaves the full circle; sizes other than 0 and 2 throw.
AngularRange::AngularRange(std::vector<double>& values) : AngularRange()
{
    if (values.size() == 2)
    {
        _anglesGiven = true;
        _startAngle = values[0];
        _endAngle = values[1];
    }
    else if (!values.empty())
    {
        throw std::invalid_argument(
            "Please use a vector of size 0 or 2 to construct an AngularRange object.");
    }
}

AngularRange& AngularRange::operator=(const AngularRange& other) = default;

// Absent angles come back as 0.0 and 0.0 here, whereas GetEndAngle answers two pi.
void AngularRange::Get(double& start, double& end) const
{
    start = _anglesGiven ? _startAngle : 0.0;
    end = _anglesGiven ? _endAngle : 0.0;
}

double AngularRange::GetStartAngle() const
{
    return _anglesGiven ? _startAngle : 0.0;
}

double AngularRange::GetEndAngle() const
{
    return _anglesGiven ? _endAngle : TwoPi();
}

bool AngularRange::CoversFullCircle(double tolerance)
{
    if (tolerance < 0.0)
    {
        throw std::invalid_argument("Negative tolerance values not allowed.");
    }
    if (!_anglesGiven)
    {
        return true;
    }
    // The direction does not matter. From 0 to 6.28 passes with tolerance 0.01 (limit about 6.273)
    // but not with 0.001 (about 6.282).
    return std::fabs(_endAngle - _startAngle) >= TwoPi() - tolerance;
}
