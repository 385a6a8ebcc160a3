// RecordedFunction.h - A function that a record holds type-erased, back at the signature a test expects.
#pragma once

#include "FunctionRecords_QDX.h"

namespace QDXTesting
{

// Tests call what a record holds instead of comparing its address: outside the library's DLL the address of
// a library function may be a jump stub of the program's own. The call has the function's own type, as
// UBSan checks.
template <class Function, class ErasedFunction> Function Recorded(ErasedFunction function)
{
    return reinterpret_cast<Function>(function);
}

} // namespace QDXTesting
