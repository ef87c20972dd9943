/*
 * Exercises the request queue behind ResourceLoader against a local web server whose status the
 * tests switch while it runs. Requests go in through get() and getPicture(), their callbacks
 * append to mAnswers, and the server's own list shows how many really went out. Time is moved by
 * hand on the shared clock, while finishBackgroundWork() lets transfers and decoding complete, so
 * the order of these two steps decides what each test observes.
 */
#include "engine/Network/ResourceLoader.hpp"

#include "engine/Network/RequestQueue.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/net/HttpClient.hpp"
#include "runtime/window/Runtime.hpp"
#include "support/runtime/TempFolder.hpp"
#include "support/runtime/WebServer.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class RequestQueueTest : public testing::Test {
protected:
    static constexpr std::size_t LARGE_REPLY_BYTES = 100'000;

    RequestQueueTest() {
        // The folder lasts only as long as this constructor, so the encoded picture is read into
        // memory here.
        const support::TempFolder folder;
        EXPECT_TRUE(rt::Bitmap(3, 2, 0xFF102030).savePng(folder / "picture"));
        mPicture = rt::readFile(folder / "picture").value_or("");
    }

    void get(const std::string& path, int id = 0) {
        ResourceLoader().getData(
            mServer.url(path),
            [this](const std::string& bytes, int given) { mAnswers.push_back(bytes + " " + std::to_string(given)); },
            id);
    }

    void getPicture() {
        ResourceLoader().loadImage(mServer.url("/picture"), [this](const rt::Bitmap& bitmap) {
            mAnswers.push_back("picture " + std::to_string(bitmap.width()));
        });
    }

    std::string mPicture;
    // Atomic because the server's handler reads it while the test changes it. It and mPicture are
    // declared before the server so that they outlive the handler.
    std::atomic<int> mStatus = 200;
    support::WebServer mServer{[this](const std::string& target) {
        if (target.starts_with("/large/"))
            return support::WebServer::Reply{mStatus, std::string(LARGE_REPLY_BYTES, 'x')};
        return support::WebServer::Reply{mStatus, target == "/picture" ? mPicture : target};
    }};
    std::vector<std::string> mAnswers;
};

TEST_F(RequestQueueTest, MergesIdenticalRequestsAndAnswersLaterOnesAtOnce) {
    // All three are asked for before any reply can be handled, so they share one transfer. The
    // fourth is answered inside get() itself, with no background work after it.
    for (const int id : {1, 2, 3})
        get("/a", id);
    rt::finishBackgroundWork();
    get("/a", 4);
    EXPECT_THAT(mAnswers, ElementsAre("/a 1", "/a 2", "/a 3", "/a 4"));
    EXPECT_THAT(mServer.requests(), SizeIs(1));
}

TEST_F(RequestQueueTest, KeepsTheLatestOneOffRepliesWithinABoundAndEverythingElseForTheRun) {
    // A picture and a streamed file first, as a menu asks for them: they stay for the run, whatever comes after them.
    getPicture();
    get("/large/menu");
    rt::finishBackgroundWork();
    // A long session's worth of replies to URLs that never repeat.
    constexpr int REPLIES = 40;
    // Each number gives its own URL, and mIsOneOff puts the reply among those that may be dropped
    // again.
    const auto getOneOff = [this](int each) {
        ResourceLoader loader;
        loader.mIsOneOff = true;
        loader.getData(mServer.url("/large/" + std::to_string(each)),
                       [this](const std::string& bytes, int) { mAnswers.push_back(bytes.substr(0, 1)); });
    };
    for (int each = 0; each < REPLIES; ++each) {
        getOneOff(each);
        rt::finishBackgroundWork();
        EXPECT_LE(RequestQueue::getInstance().cachedLatestBytes(), ImageCache::MOST_DATA_BYTES);
    }
    // The lower limit shows that replies are dropped only as far as needed: the cache stays within
    // two large replies of its bound.
    EXPECT_GT(RequestQueue::getInstance().cachedLatestBytes(), ImageCache::MOST_DATA_BYTES - 2 * LARGE_REPLY_BYTES);
    // The difference is what is kept for the run: the streamed file's 100,000 bytes and the
    // picture on top.
    EXPECT_GT(RequestQueue::getInstance().cachedBytes(),
              RequestQueue::getInstance().cachedLatestBytes() + LARGE_REPLY_BYTES);

    getOneOff(REPLIES - 1);
    EXPECT_THAT(mAnswers, SizeIs(2 + REPLIES + 1)); // at once, from the cache
    // The oldest one-off reply has been dropped by now, so this one needs the network again.
    getOneOff(0);
    rt::finishBackgroundWork();
    EXPECT_THAT(mAnswers, SizeIs(2 + REPLIES + 2));
    const std::size_t sent = mServer.requests().size();
    // Two lasting requests, forty one-off ones and the repeat of number 0 make 43. The repeat of
    // number 39 added an answer but no request.
    EXPECT_EQ(sent, 2 + REPLIES + 1);

    // Neither the file nor the picture is fetched again.
    get("/large/menu", 7);
    EXPECT_EQ(mAnswers.back(), std::string(LARGE_REPLY_BYTES, 'x') + " 7");
    getPicture();
    rt::finishBackgroundWork();
    EXPECT_EQ(mAnswers.back(), "picture 3");
    EXPECT_THAT(mServer.requests(), SizeIs(sent));
}

TEST_F(RequestQueueTest, RunsTenAtATimeAndEvenCachedOnesWait) {
    get("/cached");
    rt::finishBackgroundWork();
    mStatus = 503;
    // With "/cached" already fetched, "/0" to "/9" take the ten places and bring the server's
    // count to 11. "/10" is not sent, and the last request waits behind it although its reply is
    // in the cache.
    for (int i = 0; i < 11; ++i)
        get("/" + std::to_string(i));
    get("/cached");
    rt::finishBackgroundWork();
    EXPECT_THAT(mServer.requests(), testing::AllOf(SizeIs(11), testing::Not(testing::Contains("/10"))));
    EXPECT_THAT(mAnswers, SizeIs(1));

    mStatus = 200;
    // A quarter of a second is the first pause before a retry. The eleven numbered requests and
    // the waiting cached one then add 12 answers to the first.
    rt::Clock::get().advance(0.25);
    rt::finishBackgroundWork();
    EXPECT_THAT(mAnswers, SizeIs(13));
}

TEST_F(RequestQueueTest, SendsAgainAfterGrowingPausesUntilAnyAnswerComes) {
    mStatus = 0;
    get("/a", 1);
    get("/a", 2);
    // The pause doubles from 0.25 seconds and stops growing at 5. Each round checks that nothing
    // is sent 0.01 seconds early, and swaps between no connection and a 500 to show that both are
    // retried with the same growing pause.
    for (const double pause : {0.25, 0.5, 1.0, 2.0, 4.0, 5.0, 5.0}) {
        rt::finishBackgroundWork();
        rt::Clock::get().advance(pause - 0.01);
        EXPECT_FALSE(rt::HttpClient::get().isBusy()) << pause;
        mStatus = mStatus == 0 ? 500 : 0;
        rt::Clock::get().advance(0.01);
        EXPECT_TRUE(rt::HttpClient::get().isBusy()) << pause;
    }
    // A 404 is an answer, so it ends the retries, and its body goes to both merged callers.
    mStatus = 404;
    rt::finishBackgroundWork();
    EXPECT_THAT(mAnswers, ElementsAre("/a 1", "/a 2"));
}

TEST_F(RequestQueueTest, APatientRequestHearsOnceThatItIsOverdueAndStillGetsItsReply) {
    constexpr double PATIENCE = 8;
    std::vector<std::string> overdue;
    const auto getPatiently = [&](const std::string& path, int id) {
        ResourceLoader loader;
        loader.mPatienceSeconds = PATIENCE;
        loader.mOnOverdue = [&overdue, path] { overdue.push_back(path); };
        loader.getData(
            mServer.url(path),
            [this](const std::string& bytes, int given) { mAnswers.push_back(bytes + " " + std::to_string(given)); },
            id);
    };
    const auto sentFor = [this](const std::string& path) { return std::ranges::count(mServer.requests(), path); };
    const auto advance = [](double seconds) {
        // Moves in steps as long as the shortest pause and drains the work between them, so that
        // retries can be sent and fail along the way. One big jump would not give them the chance.
        for (double passed = 0; passed < seconds; passed += 0.25) {
            rt::finishBackgroundWork();
            rt::Clock::get().advance(0.25);
        }
        rt::finishBackgroundWork();
    };

    // A server that cannot be reached: told at the patience, not before, and sent again under the same URL after it.
    mStatus = 0;
    getPatiently("/a", 1);
    advance(PATIENCE - 0.5);
    EXPECT_THAT(overdue, testing::IsEmpty());
    advance(0.5);
    EXPECT_THAT(overdue, ElementsAre("/a"));
    const auto attempts = sentFor("/a");
    advance(10);
    EXPECT_GT(sentFor("/a"), attempts);
    EXPECT_THAT(mAnswers, testing::IsEmpty());
    mStatus = 200;
    // Five seconds is the longest pause between attempts, so a retry is certain to fall within it.
    advance(5);
    EXPECT_THAT(mAnswers, ElementsAre("/a 1"));
    EXPECT_THAT(overdue, ElementsAre("/a"));

    // A server that answers late: the one transfer goes on, and its reply counts.
    std::atomic<bool> isSlow = true;
    // The handler holds its reply until isSlow is cleared, so background work may be finished only
    // after that.
    support::WebServer slow([&](const std::string& target) {
        while (isSlow)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return support::WebServer::Reply{200, target};
    });
    ResourceLoader loader;
    loader.mPatienceSeconds = PATIENCE;
    loader.mOnOverdue = [&overdue] { overdue.emplace_back("/slow"); };
    loader.getData(slow.url("/slow"), [this](const std::string& bytes, int) { mAnswers.push_back(bytes); });
    // Moving the clock is enough to report the request overdue, with the transfer still open.
    rt::Clock::get().advance(PATIENCE + 1);
    EXPECT_THAT(overdue, ElementsAre("/a", "/slow"));
    isSlow = false;
    rt::finishBackgroundWork();
    EXPECT_THAT(mAnswers, ElementsAre("/a 1", "/slow"));
    EXPECT_THAT(slow.requests(), SizeIs(1));

    // Patience also runs while a request waits for a place among the ten that run.
    mStatus = 0;
    // These fill every place with requests that keep failing, so "/c" becomes overdue without
    // having been sent once.
    for (int i = 0; i < ResourceLoader::MAX_REQUEST; ++i)
        get("/busy" + std::to_string(i));
    getPatiently("/c", 3);
    advance(PATIENCE);
    EXPECT_THAT(overdue, ElementsAre("/a", "/slow", "/c"));
    EXPECT_EQ(sentFor("/c"), 0);
    mStatus = 200;
    advance(5);
    EXPECT_THAT(mAnswers, testing::Contains("/c 3"));
}

TEST_F(RequestQueueTest, LetsACallbackQueueMore) {
    // The request for "/a" made inside the callback does not overtake the caller already waiting
    // for that reply, hence "/a 1" before "/a 2".
    ResourceLoader().getData(mServer.url("/a"), [this](const std::string&, int) {
        get("/a", 2);
        get("/b", 3);
    });
    get("/a", 1);
    rt::finishBackgroundWork();
    EXPECT_THAT(mAnswers, ElementsAre("/a 1", "/a 2", "/b 3"));
}

TEST_F(RequestQueueTest, DropsAFailedPictureAndCachesAGoodOne) {
    // The server still sends valid picture bytes with the 404, so it is the status that makes the
    // request fail. No callback runs for it, and nothing is cached.
    mStatus = 404;
    getPicture();
    rt::finishBackgroundWork();
    mStatus = 200;
    getPicture();
    rt::finishBackgroundWork();
    getPicture();
    EXPECT_THAT(mAnswers, ElementsAre("picture 3", "picture 3"));
    EXPECT_THAT(mServer.requests(), SizeIs(2));
}

TEST_F(RequestQueueTest, FetchesAPictureAgainWhenDecodingTakesTooLong) {
    getPicture();
    // Polls until the transfer is over but leaves the decoded picture uncollected. The three
    // seconds that follow then count against decoding, which causes a second request but still
    // only one answer.
    while (rt::HttpClient::get().isBusy())
        rt::HttpClient::get().poll(10);
    rt::Clock::get().advance(3); // before the decoder's result is handed over
    rt::finishBackgroundWork();
    EXPECT_THAT(mAnswers, ElementsAre("picture 3"));
    EXPECT_THAT(mServer.requests(), SizeIs(2));
}

} // namespace
} // namespace engine
