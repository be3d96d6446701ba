// Random play: what a restless person could do to a table, one step at a time.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace dovapack {

class Engine;

namespace testing {

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : random_(seed) {}

    // One user event chosen at random among those a person can reach: a click on a
    // shown card, pile, the background or a button, a right press or release, or an
    // enabled menu command. Answers what it did.
    std::string Step(Engine& engine);

private:
    std::mt19937 random_;
};

}  // namespace testing
}  // namespace dovapack
