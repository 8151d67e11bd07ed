/*
 * Builds the step labels at compile time, so they need no start-up code and can be used during
 * static initialization. The label pointers refer into kNumbers, which therefore needs static
 * storage.
 */
#include "StepLabels.h"

namespace {

constexpr std::size_t kLastLabel = 200;

constexpr auto kNumbers = [] {
    std::array<std::array<char, 4>, kLastLabel + 1> numbers{};
    for (std::size_t number = 1; number <= kLastLabel; ++number) {
        std::size_t at = 0;
        // Leading zeros are dropped: 105 gives "105" and 7 gives "7". The fourth char stays the
        // terminator.
        for (const std::size_t unit : {100U, 10U, 1U}) {
            if (number >= unit)
                numbers[number][at++] = static_cast<char>('0' + number / unit % 10);
        }
    }
    return numbers;
}();

} // namespace

constinit const std::array<const char*, 202> kStepLabels = [] {
    std::array<const char*, 202> labels{"null"};
    for (std::size_t number = 1; number <= kLastLabel; ++number)
        labels[number] = kNumbers[number].data();
    return labels;
}();
