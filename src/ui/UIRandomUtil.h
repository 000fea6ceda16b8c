#pragma once

#include <vector>

/// The weighted pick of the promotion dialogs.
class UIRandomUtil {
public:
    UIRandomUtil() = delete;

    /// An index with the probability weight / sum; -1 when nothing can be picked.
    static int getRandomIndex(const std::vector<int>& weights);
    /// Logs how a hundred thousand picks fall.
    static void test();
};
