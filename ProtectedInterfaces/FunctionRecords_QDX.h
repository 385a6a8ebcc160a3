// FunctionRecords_QDX.h - Plain function-pointer records that a strong type hands to the script binding.
#pragma once

#include "QDXExport_QDX.h"

#include <string>

/// How the records and members store functions; the user casts each back to its real signature.
using QDXFunctionPointer = void (*)();
/// How the records store functions that destroy a heap object given as an untyped pointer.
using QDXDestroyFunctionPointer = void (*)(void*);

/// Turns the script's undefined value into a native value: T() for primitive types, T*() (a new heap
/// value) for the others.
class QDX_API InitializeFromUndefinedFunctionInterface
{
public:
    InitializeFromUndefinedFunctionInterface() = default;
    InitializeFromUndefinedFunctionInterface(const InitializeFromUndefinedFunctionInterface&) = default;
    InitializeFromUndefinedFunctionInterface&
    operator=(const InitializeFromUndefinedFunctionInterface&) = default;
    virtual ~InitializeFromUndefinedFunctionInterface();

    void SetGetFromUndefinedFunctionPointer(QDXFunctionPointer function) { _getFromUndefined = function; }
    QDXFunctionPointer GetGetFromUndefinedFunctionPointer() const { return _getFromUndefined; }

private:
    QDXFunctionPointer _getFromUndefined = nullptr;
};

/// Tests a value for null: bool(T) for primitive types, bool(const T&) for the others.
class QDX_API IsNullFunctionInterface
{
public:
    IsNullFunctionInterface() = default;
    IsNullFunctionInterface(const IsNullFunctionInterface&) = default;
    IsNullFunctionInterface& operator=(const IsNullFunctionInterface&) = default;
    virtual ~IsNullFunctionInterface();

    void SetIsNullFunctionPointer(QDXFunctionPointer function) { _isNull = function; }
    QDXFunctionPointer GetIsNullFunctionPointer() const { return _isNull; }

private:
    QDXFunctionPointer _isNull = nullptr;
};

/// Dumps a value into a new heap std::wstring (from T or const T&) and destroys heap values (void(T*),
/// null for primitive types, whose values are never on the heap).
class QDX_API StrongTypeFunctionsInterface
{
public:
    StrongTypeFunctionsInterface() = default;
    StrongTypeFunctionsInterface(const StrongTypeFunctionsInterface&) = default;
    StrongTypeFunctionsInterface& operator=(const StrongTypeFunctionsInterface&) = default;
    virtual ~StrongTypeFunctionsInterface();

    void SetDumpFunctionPointer(QDXFunctionPointer function) { _dump = function; }
    QDXFunctionPointer GetDumpFunctionPointer() const { return _dump; }
    void SetDestructorFunctionPointer(QDXDestroyFunctionPointer function) { _destructor = function; }
    QDXDestroyFunctionPointer GetDestructorFunctionPointer() const { return _destructor; }

private:
    QDXFunctionPointer _dump = nullptr;
    QDXDestroyFunctionPointer _destructor = nullptr;
};

/// Creates, destroys, tests, reads and sets Nullable<T> objects. Set: void(Nullable<T>*, T) or
/// void(Nullable<T>*, const T&); get: T(const Nullable<T>*) or T*(const Nullable<T>*); has-value:
/// bool(const Nullable<T>*); create: void*(); destruct: void(void*).
class QDX_API NullableMethodsInterface
{
public:
    NullableMethodsInterface() = default;
    NullableMethodsInterface(const NullableMethodsInterface&) = default;
    NullableMethodsInterface& operator=(const NullableMethodsInterface&) = default;
    virtual ~NullableMethodsInterface();

    void SetSetValueFunctionPointer(QDXFunctionPointer function) { _setValue = function; }
    QDXFunctionPointer GetSetValueFunctionPointer() const { return _setValue; }
    void SetGetValueFunctionPointer(QDXFunctionPointer function) { _getValue = function; }
    QDXFunctionPointer GetGetValueFunctionPointer() const { return _getValue; }
    void SetHasValueFunctionPointer(QDXFunctionPointer function) { _hasValue = function; }
    QDXFunctionPointer GetHasValueFunctionPointer() const { return _hasValue; }
    void SetCreateNullableObjectFunctionPointer(QDXFunctionPointer function) { _create = function; }
    QDXFunctionPointer GetCreateNullableObjectFunctionPointer() const { return _create; }
    void SetDestructNullableObjectFunctionPointer(QDXDestroyFunctionPointer function)
    {
        _destruct = function;
    }
    QDXDestroyFunctionPointer GetDestructNullableObjectFunctionPointer() const { return _destruct; }
    void SetNullableElementIsESPrimitive(bool isESPrimitive) { _elementIsESPrimitive = isESPrimitive; }
    bool GetNullableElementIsESPrimitive() const { return _elementIsESPrimitive; }
    void SetUnderlyingTypeName(const std::string& typeName) { _underlyingTypeName = typeName; }
    std::string GetUnderlyingTypeName() const { return _underlyingTypeName; }

private:
    QDXFunctionPointer _setValue = nullptr;
    QDXFunctionPointer _getValue = nullptr;
    QDXFunctionPointer _hasValue = nullptr;
    QDXFunctionPointer _create = nullptr;
    QDXDestroyFunctionPointer _destruct = nullptr;
    bool _elementIsESPrimitive = false;
    std::string _underlyingTypeName;
};

/// Handles native vectors for vector strong types that host modules define; the signatures are fixed
/// by those types and the binding. No type of this library fills one.
class QDX_API VectorMethodsInterface
{
public:
    VectorMethodsInterface() = default;
    VectorMethodsInterface(const VectorMethodsInterface&) = default;
    VectorMethodsInterface& operator=(const VectorMethodsInterface&) = default;
    virtual ~VectorMethodsInterface();

    void SetPushBackFunctionPointer(QDXFunctionPointer function) { _pushBack = function; }
    QDXFunctionPointer GetPushBackFunctionPointer() const { return _pushBack; }
    void SetSizeFunctionPointer(QDXFunctionPointer function) { _size = function; }
    QDXFunctionPointer GetSizeFunctionPointer() const { return _size; }
    void SetElementFromSTDVectorFunctionPointer(QDXFunctionPointer function) { _element = function; }
    QDXFunctionPointer GetElementFromSTDVectorFunctionPointer() const { return _element; }
    void SetCreateSTDVectorFunctionPointer(QDXFunctionPointer function) { _create = function; }
    QDXFunctionPointer GetCreateSTDVectorFunctionPointer() const { return _create; }
    void SetDestructSTDVectorFunctionPointer(QDXDestroyFunctionPointer function) { _destruct = function; }
    QDXDestroyFunctionPointer GetDestructSTDVectorFunctionPointer() const { return _destruct; }
    void SetVectorElementIsESPrimitive(bool isESPrimitive) { _elementIsESPrimitive = isESPrimitive; }
    bool GetVectorElementIsESPrimitive() const { return _elementIsESPrimitive; }

private:
    QDXFunctionPointer _pushBack = nullptr;
    QDXFunctionPointer _size = nullptr;
    QDXFunctionPointer _element = nullptr;
    QDXFunctionPointer _create = nullptr;
    QDXDestroyFunctionPointer _destruct = nullptr;
    bool _elementIsESPrimitive = false;
};
