/*
 * Hands out the program's random generator: the one a ScopedProgramRandom has installed or, with
 * none installed, a SeededRandom built at first use. Seeding reaches the seeded one alone, so it
 * changes nothing that is drawn from an installed generator.
 */
#include "platform/random.h"

#include <ctime>
#include <stdexcept>

namespace platform {

namespace {

SeededRandom &seeded_random()
{
    static SeededRandom random;
    return random;
}

Random *&installed_random()
{
    static Random *random = nullptr;
    return random;
}

} // namespace

Random &program_random()
{
    Random *installed = installed_random();
    return installed ? *installed : seeded_random();
}

void seed_program_random_with_time()
{
    seed_program_random(static_cast<std::uint32_t>(std::time(nullptr)));
}

void seed_program_random(std::uint32_t seed)
{
    seeded_random().seed(seed);
}

std::uint32_t ScriptedRandom::next()
{
    if (drawn_ >= values_.size()) {
        throw std::out_of_range("scripted random values ran out");
    }
    return values_[drawn_++];
}

// Remembers the generator installed before, so nested scopes must end in reverse order.
ScopedProgramRandom::ScopedProgramRandom(Random &random) : previous_(installed_random())
{
    installed_random() = &random;
}

ScopedProgramRandom::~ScopedProgramRandom()
{
    installed_random() = previous_;
}

} // namespace platform
