// ConversionStrategyBase_QDX.cpp - Strategies that let a value of one strong type stand in for another.
#include "ConversionStrategy_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"

ConversionStrategyBase::~ConversionStrategyBase() = default;

#define QDX_INSTANTIATE_CONVERSION_STRATEGY(T) template class QDX_INSTANTIATION_API ConversionStrategy<T>;
QDX_FOR_EACH_LIBRARY_VALUE_TYPE(QDX_INSTANTIATE_CONVERSION_STRATEGY)
#undef QDX_INSTANTIATE_CONVERSION_STRATEGY
