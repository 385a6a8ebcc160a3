// SelectionObjectBase_QDX.cpp - Empty polymorphic base of the host's selection objects.
#include "SelectionObjectBase_QDX.h"

SelectionObjectBase::SelectionObjectBase() = default;

SelectionObjectBase::SelectionObjectBase(const SelectionObjectBase& /*other*/) = default;

SelectionObjectBase& SelectionObjectBase::operator=(const SelectionObjectBase& /*other*/) = default;

SelectionObjectBase::~SelectionObjectBase() = default;
