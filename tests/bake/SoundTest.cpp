/*
 * Scores in text form are parsed into timed notes and synthesised to 16-bit samples, which are
 * then judged by peak and length. The real music is checked as a whole, short scores for exact
 * timing.
 */
#include "bake/Files.hpp"
#include "bake/sound/Synthesiser.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace bake {
namespace {

// The samples must not be empty. Negating happens in int, so -32768 gives 32768 without overflow.
int peakOf(std::span<const std::int16_t> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

TEST(SoundTest, TheMusicNeitherClipsNorPauses) {
    const auto music = synthesise(Tune::parse(readFile(fs::path(PENVARRO_ASSETS) / "sounds/music.tune")));
    EXPECT_GE(music.size(), 20U * SAMPLES_PER_SECOND);
    EXPECT_LT(peakOf(music), 30'000);
    EXPECT_LT(std::abs(music.front() - music.back()), 500) << "a click at the join";

    constexpr std::size_t WINDOW = SAMPLES_PER_SECOND / 10;
    // Goes back from the end in tenths of a second, so a fade before the loop point is caught.
    for (std::size_t end = music.size(); end >= WINDOW; end -= WINDOW) {
        ASSERT_GT(peakOf(std::span(music).subspan(end - WINDOW, WINDOW)), 300) << "silence before sample " << end;
    }
}

TEST(SoundTest, ANoteRingsOnIntoTheStartOfALoopAndPastTheEndOfAnEffect) {
    // At tempo 60 each step lasts one second: a rest, then the note.
    const std::string score = "tempo 60 voice steelpan 1 1  . A4";
    const auto loop = synthesise(Tune::parse("loop " + score));
    const auto once = synthesise(Tune::parse(score));
    ASSERT_EQ(loop.size(), 2U * SAMPLES_PER_SECOND);
    ASSERT_GT(once.size(), loop.size());
    const auto tail = std::span(once).subspan(loop.size());
    EXPECT_GT(peakOf(tail), 300);
    // The loop opens with a rest, so its start holds just the wrapped tail.
    EXPECT_TRUE(std::ranges::equal(tail, std::span(loop).first(tail.size())));
}

TEST(SoundTest, ReadsPitchesChordsHoldsAndRepeats) {
    const Tune tune = Tune::parse("tempo 120 # slowly\n voice horn 1 2  . A4+C#5 - - | voice kick 1 1  x");
    ASSERT_EQ(tune.notes.size(), 4U);
    EXPECT_NEAR(tune.notes[0].hertz, 440, 0.01);
    EXPECT_NEAR(tune.notes[1].hertz, 554.37, 0.01);
    // A beat lasts 0.5 s and a step half of that; the note and two holds make 0.75 s.
    EXPECT_DOUBLE_EQ(tune.notes[1].startSeconds, 0.25);
    EXPECT_DOUBLE_EQ(tune.notes[1].heldSeconds, 0.75);
    // The horn part lasts 1 s, so the kick's single 0.5 s step is played twice.
    EXPECT_DOUBLE_EQ(tune.notes[3].startSeconds, 0.5);

    for (const char* score : {"", "A4", "voice horn 1 2 H4", "voice horn loud 2 A4", "voice kazoo 1 2 A4"}) {
        EXPECT_THROW((void)synthesise(Tune::parse(score)), Error) << score;
    }
}

} // namespace
} // namespace bake
