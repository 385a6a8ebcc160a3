// AngularRange_QDX.h - Start and end angles in radians, or the full circle when absent.
#pragma once

#include "QDXExport_QDX.h"

#include <vector>

class QDX_API AngularRange
{
public:
    /// No angles: the full circle.
    AngularRange();
    AngularRange(const AngularRange& other);
    /// Stored unchanged; the end may be smaller than the start.
    AngularRange(double start, double end);
    /// Size 0 gives the full circle, size 2 the start and end angles; any other size throws
    /// std::invalid_argument. The vector is only read.
    AngularRange(std::vector<double>& values);
    AngularRange& operator=(const AngularRange& other);

    /// Without angles both are 0.
    void Get(double& start, double& end) const;
    /// Without angles 0.
    double GetStartAngle() const;
    /// Without angles two pi.
    double GetEndAngle() const;

    /// Whether the range spans at least two pi less the tolerance; a negative tolerance throws
    /// std::invalid_argument.
    bool CoversFullCircle(double tolerance);

private:
    bool _anglesGiven;
    double _startAngle;
    double _endAngle;
};
