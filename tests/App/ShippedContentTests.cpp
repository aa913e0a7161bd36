#include "Support/TestWorld.h"

#include <gtest/gtest.h>

TEST(ShippedContent, EveryFileLoads)
{
    const TestWorld world;
    for (const std::string& error : GetSystem<ContentLibrary>().CheckAll())
        ADD_FAILURE() << error;
}
