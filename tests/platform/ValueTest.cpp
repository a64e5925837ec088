/*
 * Checks that an empty Value, Null and typed values stay distinct and that text keeps its leading
 * zeros.
 */
#include "platform/Value.h"

#include <gtest/gtest.h>

using platform::Value;

TEST(Value, KnowsEmptyAndNullApartFromTypedValues)
{
    EXPECT_TRUE(Value().isEmpty());
    EXPECT_TRUE(Value::null().isNull());
    EXPECT_NE(Value(), Value::null());
    EXPECT_EQ(Value::fromInt16(3).kind(), Value::Kind::Int16);
    EXPECT_EQ(Value::fromText("007").text(), "007");
}
