// StrongType_QDX.cpp - The strong-type templates, instantiated once for the library's own value types.
#include "StrongType_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"

namespace QDXCommandsNamespace
{

template class QDX_INSTANTIATION_API StrongType<bool>;
template class QDX_INSTANTIATION_API StrongType<int>;
template class QDX_INSTANTIATION_API StrongType<double>;
template class QDX_INSTANTIATION_API StrongType<std::wstring>;
template class QDX_INSTANTIATION_API StrongType<std::uint64_t>;
template class QDX_INSTANTIATION_API StrongType<Nullable<bool>>;
template class QDX_INSTANTIATION_API StrongType<Nullable<int>>;
template class QDX_INSTANTIATION_API StrongType<Nullable<double>>;
template class QDX_INSTANTIATION_API StrongType<Nullable<std::wstring>>;

template class QDX_INSTANTIATION_API StrongStandardType<bool>;
template class QDX_INSTANTIATION_API StrongStandardType<int>;
template class QDX_INSTANTIATION_API StrongStandardType<double>;
template class QDX_INSTANTIATION_API StrongStandardType<std::wstring>;
template class QDX_INSTANTIATION_API StrongStandardType<std::uint64_t>;
template class QDX_INSTANTIATION_API StrongStandardType<Nullable<bool>>;
template class QDX_INSTANTIATION_API StrongStandardType<Nullable<int>>;
template class QDX_INSTANTIATION_API StrongStandardType<Nullable<double>>;
template class QDX_INSTANTIATION_API StrongStandardType<Nullable<std::wstring>>;

template class QDX_INSTANTIATION_API StrongNullableType<bool>;
template class QDX_INSTANTIATION_API StrongNullableType<int>;
template class QDX_INSTANTIATION_API StrongNullableType<double>;
template class QDX_INSTANTIATION_API StrongNullableType<std::wstring>;

} // namespace QDXCommandsNamespace
