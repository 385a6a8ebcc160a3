// ActiveCollectionsTest.cpp - The collection getters answer the one live set of collections.
#include "ActiveCollections.h"
#include "ConsoleApplicationServices.h"
#include "ServiceSetCollection.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using QDXHostKit::ActiveCollections;
using QDXHostKit::ServiceSetCollection;

namespace
{

// Looks the getter up by name and calls it afresh, so each expectation sees the state of that
// moment.
std::shared_ptr<QDXServiceSetCollectionBase> Answer(const char* getter)
{
    return QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(getter)();
}

} // namespace

TEST(ActiveCollections, GettersAnswerTheLiveCollectionsOnly)
{
    std::ostringstream out;
    QDXHostKit::ConsoleApplicationServices application(out, out);
    // Three separate collections around one service, so that comparing pointers shows which member
    // a getter answered.
    const auto first = std::make_shared<ServiceSetCollection>(application);
    const auto second = std::make_shared<ServiceSetCollection>(application);
    const auto third = std::make_shared<ServiceSetCollection>(application);
    ActiveCollections::RegisterGetters();
    // The second call checks that registering again is harmless.
    ActiveCollections::RegisterGetters();
    {
        const ActiveCollections live(first, second, third);
        // Shared pointers compare by address, so an answer that shares no ownership still equals
        // the original.
        EXPECT_EQ(Answer("GetApplicationCollection"), first);
        EXPECT_EQ(Answer("GetActiveDocumentCollection"), second);
        EXPECT_EQ(Answer("GetActiveViewCollection"), third);
        EXPECT_EQ(first->QueryServiceSet<IQDXApplicationCoreServices>(), &application);
        try
        {
            // The host member is constructed first and throws, so the constructor body never makes
            // this object the current one, and its destructor does not run to clear the live one.
            const ActiveCollections another(third, third, third);
            FAIL() << "a second live set was accepted";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ(
                error.what(),
                "Another host is running in this process: only one QDXActiveHost may be alive at a time.");
        }
        EXPECT_EQ(Answer("GetApplicationCollection"), first) << "after the refused set";
    }
    // Leaving the block destroyed the live set; the getters stay registered but now answer empty
    // pointers.
    for (const char* getter :
         {"GetApplicationCollection", "GetActiveDocumentCollection", "GetActiveViewCollection"})
    {
        EXPECT_EQ(Answer(getter), nullptr) << "from " << getter;
    }
}
