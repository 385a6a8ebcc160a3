// FunctionRecordsTest.cpp - The plain records of function pointers handed to the script binding.
#include "FunctionRecords_QDX.h"

#include <gtest/gtest.h>

namespace
{

// Reads function-pointer records back from fresh objects and from copies of filled ones. The small
// functions here serve only through their addresses and are not called. Within a record each
// pointer field gets a different function, so a setter, getter or copy that confused two fields
// would return the wrong address.
void First() {}
void Second() {}
void Third() {}
void Fourth() {}
// Has the void* parameter that the destructor fields of the nullable and vector records take,
// which the four functions above do not fit.
void Destroy(void*) {}

TEST(FunctionRecords, DefaultRecordsHoldNothing)
{
    // A pointer member has no defined value unless its class gives it one, so null here shows that
    // a fresh record is initialised.
    EXPECT_EQ(InitializeFromUndefinedFunctionInterface().GetGetFromUndefinedFunctionPointer(), nullptr);
    EXPECT_EQ(IsNullFunctionInterface().GetIsNullFunctionPointer(), nullptr);

    // A const object without an initialiser compiles only if the class has its own default
    // constructor or default values for its members, and its getters must be const to be called on
    // it.
    const StrongTypeFunctionsInterface functions;
    EXPECT_EQ(functions.GetDumpFunctionPointer(), nullptr);
    EXPECT_EQ(functions.GetDestructorFunctionPointer(), nullptr);

    const NullableMethodsInterface nullable;
    EXPECT_EQ(nullable.GetSetValueFunctionPointer(), nullptr);
    EXPECT_EQ(nullable.GetGetValueFunctionPointer(), nullptr);
    EXPECT_EQ(nullable.GetHasValueFunctionPointer(), nullptr);
    EXPECT_EQ(nullable.GetCreateNullableObjectFunctionPointer(), nullptr);
    EXPECT_EQ(nullable.GetDestructNullableObjectFunctionPointer(), nullptr);
    // The fields that are not pointers have defaults as well: false for the flag and an empty text
    // for the name.
    EXPECT_FALSE(nullable.GetNullableElementIsESPrimitive());
    EXPECT_EQ(nullable.GetUnderlyingTypeName(), "");

    const VectorMethodsInterface vector;
    EXPECT_EQ(vector.GetPushBackFunctionPointer(), nullptr);
    EXPECT_EQ(vector.GetSizeFunctionPointer(), nullptr);
    EXPECT_EQ(vector.GetElementFromSTDVectorFunctionPointer(), nullptr);
    EXPECT_EQ(vector.GetCreateSTDVectorFunctionPointer(), nullptr);
    EXPECT_EQ(vector.GetDestructSTDVectorFunctionPointer(), nullptr);
    EXPECT_FALSE(vector.GetVectorElementIsESPrimitive());
}

TEST(FunctionRecords, CopiesOfAFilledNullableRecordCarryEveryField)
{
    NullableMethodsInterface filled;
    filled.SetSetValueFunctionPointer(&First);
    filled.SetGetValueFunctionPointer(&Second);
    filled.SetHasValueFunctionPointer(&Third);
    filled.SetCreateNullableObjectFunctionPointer(&Fourth);
    filled.SetDestructNullableObjectFunctionPointer(&Destroy);
    // Set to true because false is the default; a copy that lost the flag would otherwise pass
    // unnoticed.
    filled.SetNullableElementIsESPrimitive(true);
    filled.SetUnderlyingTypeName("int");

    // Created first and filled in a separate statement, so that the assignment operator runs and
    // not the copy constructor.
    NullableMethodsInterface assigned;
    assigned = filled;
    // Both kinds of copy go through the same checks. The braced list copies its elements, so
    // assigned is copied once more on its way into the loop.
    for (const NullableMethodsInterface& copy : {NullableMethodsInterface(filled), assigned})
    {
        EXPECT_EQ(copy.GetSetValueFunctionPointer(), &First);
        EXPECT_EQ(copy.GetGetValueFunctionPointer(), &Second);
        EXPECT_EQ(copy.GetHasValueFunctionPointer(), &Third);
        EXPECT_EQ(copy.GetCreateNullableObjectFunctionPointer(), &Fourth);
        EXPECT_EQ(copy.GetDestructNullableObjectFunctionPointer(), &Destroy);
        EXPECT_TRUE(copy.GetNullableElementIsESPrimitive());
        EXPECT_EQ(copy.GetUnderlyingTypeName(), "int");
    }
}

TEST(FunctionRecords, CopiesOfAFilledVectorRecordCarryEveryField)
{
    VectorMethodsInterface filled;
    filled.SetPushBackFunctionPointer(&First);
    filled.SetSizeFunctionPointer(&Second);
    filled.SetElementFromSTDVectorFunctionPointer(&Third);
    filled.SetCreateSTDVectorFunctionPointer(&Fourth);
    filled.SetDestructSTDVectorFunctionPointer(&Destroy);
    filled.SetVectorElementIsESPrimitive(true);

    // This record is checked through copy construction alone; assignment is not covered here.
    const VectorMethodsInterface copy(filled);
    EXPECT_EQ(copy.GetPushBackFunctionPointer(), &First);
    EXPECT_EQ(copy.GetSizeFunctionPointer(), &Second);
    EXPECT_EQ(copy.GetElementFromSTDVectorFunctionPointer(), &Third);
    EXPECT_EQ(copy.GetCreateSTDVectorFunctionPointer(), &Fourth);
    EXPECT_EQ(copy.GetDestructSTDVectorFunctionPointer(), &Destroy);
    EXPECT_TRUE(copy.GetVectorElementIsESPrimitive());
}

} // namespace
