#pragma once

#include <cstdint>
#include <iterator>
#include <random>

/** The session's one source of chance: the same seed gives the same session, action for action. */
class Random {
  public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    /** 0 to `count` - 1. */
    int below(int count) { return between(0, count - 1); }

    int between(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(m_engine); }

    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_engine); }

    /** One element of a container that holds some. */
    template <class Container>
    const auto& pick(const Container& among) {
        return among[static_cast<std::size_t>(below(static_cast<int>(std::size(among))))];
    }

  private:
    std::mt19937_64 m_engine;
};
