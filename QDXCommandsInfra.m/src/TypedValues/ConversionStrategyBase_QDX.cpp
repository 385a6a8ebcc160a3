// ConversionStrategyBase_QDX.cpp - Strategies that let a value of one strong type stand in for another.
#include "ConversionStrategy_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"

ConversionStrategyBase::~ConversionStrategyBase() = default;

template class QDX_INSTANTIATION_API ConversionStrategy<bool>;
template class QDX_INSTANTIATION_API ConversionStrategy<int>;
template class QDX_INSTANTIATION_API ConversionStrategy<double>;
template class QDX_INSTANTIATION_API ConversionStrategy<std::wstring>;
template class QDX_INSTANTIATION_API ConversionStrategy<std::uint64_t>;
template class QDX_INSTANTIATION_API ConversionStrategy<QDXCommandsNamespace::Nullable<bool>>;
template class QDX_INSTANTIATION_API ConversionStrategy<QDXCommandsNamespace::Nullable<int>>;
template class QDX_INSTANTIATION_API ConversionStrategy<QDXCommandsNamespace::Nullable<double>>;
template class QDX_INSTANTIATION_API ConversionStrategy<QDXCommandsNamespace::Nullable<std::wstring>>;
