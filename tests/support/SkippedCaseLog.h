#pragma once

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>

// Keeps each skipped case with its reason, so that the test run can name them all at its end:
// CTest names a skipped case among hundreds of lines and without its reason, and a case that
// skips for every user but the administrator would otherwise go unseen.
class SkippedCaseLog : public ::testing::EmptyTestEventListener {
public:
    explicit SkippedCaseLog(std::string file) : file_(std::move(file)) { }

    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        const ::testing::TestResult& result = *info.result();
        if (!result.Skipped())
            return;
        std::string reason;
        for (int i = 0; i < result.total_part_count(); ++i)
            if (const ::testing::TestPartResult& part = result.GetTestPartResult(i); part.skipped())
                reason += (reason.empty() ? "" : " ") + std::string(part.message());
        if (reason.empty())
            reason = "no reason given";
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        std::ofstream(file_, std::ios::app) << info.test_suite_name() << '.' << info.name() << ": " << reason << '\n';
    }

private:
    std::string file_;
};

// Logs the skipped cases to a file of this process's own in the folder SONDRUMEX_SKIPPED_CASES
// names, where it names one: CTest runs many cases at once, each in a process of its own, and a
// file each keeps their lines whole.
inline void logSkippedCases()
{
    const char* folder = std::getenv("SONDRUMEX_SKIPPED_CASES");
    if (folder == nullptr || *folder == '\0')
        return;
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new SkippedCaseLog(std::string(folder) + '/' + std::to_string(::getpid())));
}
