// MemberAccessors.h - The old spelling of the generated accessors, kept only until bench/ registers by
// member.
#pragma once

#include "MemberAccessors_QDX.h"

namespace Sample
{

/// Use RegisterMember, or QDXCommandsNamespace::MemberAccessors<Member>, instead.
template <class Command, class T, T Command::*Member>
using MemberAccessors = QDXCommandsNamespace::MemberAccessors<Member>;

} // namespace Sample
