#pragma once

namespace bench {

// The work one iteration of a benchmark measures, marked for callgrind's instruction count:
// bench/ratios.sh starts a benchmark with counting off, and a section counts the instructions
// from its construction to its destruction and hands them over under its label ("road" or
// "yardstick"). Set-up and checks outside the sections are not counted. Outside callgrind, and
// in a build without valgrind's header, a section does nothing.
class CountedSection {
public:
    explicit CountedSection(const char* label);
    ~CountedSection();
    CountedSection(const CountedSection&) = delete;
    CountedSection& operator=(const CountedSection&) = delete;

private:
    const char* label_;
};

} // namespace bench
