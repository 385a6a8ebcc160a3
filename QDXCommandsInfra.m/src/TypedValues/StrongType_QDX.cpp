// StrongType_QDX.cpp - The strong-type templates, instantiated once for the library's own value types.
#include "StrongType_QDX.h"

#include "TypedValues/ExplicitInstantiation_QDX.h"

namespace QDXCommandsNamespace
{

// Explicitly instantiates the strong-type class templates, so that their members are emitted from
// this translation unit. A helper macro turns one type into its instantiations, a list macro is
// given that helper to apply, and the helper is undefined straight afterwards.
#define QDX_INSTANTIATE_STRONG_TYPE_TEMPLATES(T)                                                             \
    template class QDX_INSTANTIATION_API StrongType<T>;                                                      \
    template class QDX_INSTANTIATION_API StrongStandardType<T>;
// The helper's text already ends in a semicolon, so none follows here.
QDX_FOR_EACH_LIBRARY_VALUE_TYPE(QDX_INSTANTIATE_STRONG_TYPE_TEMPLATES)
#undef QDX_INSTANTIATE_STRONG_TYPE_TEMPLATES

#define QDX_INSTANTIATE_NULLABLE_TYPE_TEMPLATE(T) template class QDX_INSTANTIATION_API StrongNullableType<T>;
QDX_FOR_EACH_NULLABLE_UNDERLYING_TYPE(QDX_INSTANTIATE_NULLABLE_TYPE_TEMPLATE)
#undef QDX_INSTANTIATE_NULLABLE_TYPE_TEMPLATE

} // namespace QDXCommandsNamespace
