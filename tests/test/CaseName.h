#pragma once

#include <gtest/gtest.h>
#include <string>

// Names a parameterised test after the `name` of its case, which is written as an identifier.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};
