#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <string>

// Names a parameterised test after the `name` of its case; any character a test name may not
// hold becomes "_", so a case may be named in plain words.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};
