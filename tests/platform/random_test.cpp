/*
 * Checks the program's random numbers: a seed repeats its sequence, draws are spread evenly over
 * ten digits, and a scoped replacement feeds fixed values until its scope ends.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramRandom, ScriptedValuesComeInOrderAndTheOldGeneratorReturns)
{
    platform::seed_program_random(7);
    const std::uint32_t first_of_seed_7 = platform::program_random().next();
    // Seeding again rewinds the sequence, so the draw after the scope should equal the first one.
    platform::seed_program_random(7);
    {
        platform::ScriptedRandom scripted({5, 0, 19});
        // Declared after scripted, so it is destroyed first and the old generator is back before
        // the scripted one goes.
        platform::ScopedProgramRandom use(scripted);
        EXPECT_EQ(platform::program_random().next(), 5u);
        EXPECT_EQ(platform::program_random().next(), 0u);
        EXPECT_EQ(platform::program_random().next(), 19u);
        EXPECT_EQ(scripted.drawn(), 3u);
        EXPECT_THROW(platform::program_random().next(), std::out_of_range);
    }
    EXPECT_EQ(platform::program_random().next(), first_of_seed_7);
}

TEST(ProgramRandom, TheSameSeedGivesTheSameNonNegativeDraws)
{
    platform::SeededRandom a;
    platform::SeededRandom b;
    a.seed(12345);
    b.seed(12345);
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t value = a.next();
        EXPECT_EQ(value, b.next());
        EXPECT_LE(value, 0x7FFFFFFFu);
    }
}

TEST(ProgramRandom, DrawsModuloTenCoverEveryDigit)
{
    platform::SeededRandom random;
    random.seed(99);
    int seen[10] = {};
    for (int i = 0; i < 10000; ++i) {
        ++seen[random.next() % 10];
    }
    for (int digit = 0; digit < 10; ++digit) {
        // 10000 draws should give about 1000 a digit, with 200 allowed either way.
        EXPECT_GT(seen[digit], 800) << digit;
        EXPECT_LT(seen[digit], 1200) << digit;
    }
}

} // namespace
