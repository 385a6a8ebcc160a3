// QuietApplicationServices.h - Application services that ignore the defaults they are given.
#pragma once

#include "IQDXApplicationCoreServices_QDX.h"

/// The base of the application doubles of tests, fuzzers and benchmarks: every pure setter is
/// overridden and keeps nothing; everything else has the library's defaults.
class QuietApplicationServices : public IQDXApplicationCoreServices
{
protected:
    void SetDefaultFaceAlphaImpl(const NullableInt8&) override {}
    void SetDefaultEdgeAlphaImpl(const NullableInt8&) override {}
    void SetDefaultVertexAlphaImpl(const NullableInt8&) override {}
    void SetDefaultFaceColorImpl(const NullableColor24&) override {}
    void SetDefaultEdgeColorImpl(const NullableColor24&) override {}
    void SetDefaultVertexColorImpl(const NullableColor24&) override {}
    void SetDefaultTessEdgeColorImpl(const NullableColor24&) override {}
    void SetBackgroundColorImpl(const NullableColor24&, int) override {}
};
