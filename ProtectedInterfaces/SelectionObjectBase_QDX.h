// SelectionObjectBase_QDX.h - Empty polymorphic base of the host's selection objects.
#pragma once

#include "QDXExport_QDX.h"

class QDX_API SelectionObjectBase
{
public:
    SelectionObjectBase();
    SelectionObjectBase(const SelectionObjectBase& other);
    SelectionObjectBase& operator=(const SelectionObjectBase& other);
    virtual ~SelectionObjectBase();
};
