#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/model/card_list.h"
#include "game/model/random_source.h"

namespace testsupport {

// A random source that hands out a fixed list of draws and counts them.
// Running past the list is a test fault, so it throws.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<double> draws = {}) : draws_(std::move(draws)) {}

    game::RandomSource source()
    {
        return [this] {
            if (count_ >= draws_.size())
                throw std::logic_error("scripted random source ran out of draws");
            return draws_[count_++];
        };
    }
    std::size_t drawCount() const { return count_; }

private:
    std::vector<double> draws_;
    std::size_t count_ = 0;
};

// The draws that make the shuffle leave `target` (a permutation of 1..n, given
// for positions 1..n) in the list: going down from the top, each draw picks
// the position where the number wanted at n currently sits, aimed at the
// middle of its interval so rounding cannot tip it over.
inline std::vector<double> drawsProducing(const std::vector<int>& target)
{
    const int n = static_cast<int>(target.size());
    std::vector<int> list(n + 1);
    for (int i = 1; i <= n; ++i)
        list[i] = i;
    std::vector<double> draws;
    for (int top = n; top >= 2; --top) {
        int r = 1;
        while (list[r] != target[top - 1])
            ++r;
        draws.push_back((r - 0.5) / top);
        std::swap(list[top], list[r]);
    }
    return draws;
}

}  // namespace testsupport
