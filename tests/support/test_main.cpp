/*
 * Runs the tests inside the test application, which stays alive until RUN_ALL_TESTS returns.
 */
#include "support/SkippedCaseLog.h"
#include "support/TestApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const auto app = startTestApplication(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    logSkippedCases();
    return RUN_ALL_TESTS();
}
