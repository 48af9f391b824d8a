#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace platform {

// A source of fresh non-negative integers; the game draws r mod N from it.
class Random {
public:
    virtual ~Random() = default;
    virtual std::uint32_t next() = 0;
};

// The generator behind program_random(): seeded with the time, 31-bit values.
class SeededRandom final : public Random {
public:
    void seed(std::uint32_t seed) { engine_.seed(seed); }
    std::uint32_t next() override { return engine_() >> 1; }

private:
    std::mt19937 engine_{1};
};

// The program's one generator: boards and worksheets draw from it.
Random &program_random();
// Seeds it with the current time in seconds.
void seed_program_random_with_time();
void seed_program_random(std::uint32_t seed);

// Test hooks.

// Gives scripted values in order; running out throws, so a test that scripts
// too few values fails instead of looping.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
    std::uint32_t next() override;
    std::size_t drawn() const { return drawn_; }

private:
    std::vector<std::uint32_t> values_;
    std::size_t drawn_ = 0;
};

// Makes `random` the program's generator for the lifetime of this object.
class ScopedProgramRandom {
public:
    explicit ScopedProgramRandom(Random &random);
    ~ScopedProgramRandom();
    ScopedProgramRandom(const ScopedProgramRandom &) = delete;
    ScopedProgramRandom &operator=(const ScopedProgramRandom &) = delete;

private:
    Random *previous_;
};

} // namespace platform
