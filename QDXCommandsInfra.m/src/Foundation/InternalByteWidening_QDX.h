// InternalByteWidening_QDX.h - The public byte widening under the names the library's sources use.
#pragma once

#include "ByteWidening_QDX.h"

namespace QDXCommandsNamespace
{
namespace Internal
{

using QDXCommandsNamespace::AppendWidenedBytes;
using QDXCommandsNamespace::NarrowToLowByte;
using QDXCommandsNamespace::NarrowToLowBytes;
using QDXCommandsNamespace::WidenByte;
using QDXCommandsNamespace::WidenBytes;

} // namespace Internal
} // namespace QDXCommandsNamespace
