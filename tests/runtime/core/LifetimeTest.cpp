// Objects that die inside their own callbacks. Most of what these tests prove, the sanitizers check.
#include "runtime/core/Clock.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/net/HttpClient.hpp"
#include "support/runtime/TestStage.hpp"
#include "support/runtime/WebServer.hpp"

#include <gtest/gtest.h>

namespace rt {
namespace {

/// Drops its parent, the only thing that holds it, and goes on using itself.
struct Doomed : Quad, Animatable {
    explicit Doomed(int& calls) : Quad(100, 100), mCalls(calls) {}

    void die() {
        if (parent())
            parent()->removeFromParent();
        // Uses the object after the drop. Unless the caller keeps it alive for the length of the
        // call, this writes to freed memory, which a sanitizer reports.
        setName("a text long enough to live on the heap");
        ++mCalls;
    }
    void advanceTime(double) override { die(); }

    // Refers to the fixture's counter, which can still be read when the object is gone.
    int& mCalls;
};

// One way to get die() called. As arm is a plain function pointer, its lambdas capture nothing and
// are handed the object and the server's address.
struct Occasion {
    const char* name;
    void (*arm)(Doomed& doomed, const std::string& url);
};

const Occasion OCCASIONS[] = {
    {"Touch", [](Doomed& it, const std::string&) { it.addEventListener(TouchEvent::TOUCH, &it, &Doomed::die); }},
    {"Frame", [](Doomed& it, const std::string&) { Clock::get().add(&it); }},
    {"Timer",
     [](Doomed& it, const std::string&) {
         // Both timers are due at the same moment. The first drops the object, so the second must
         // not run.
         Clock::get().after(0.1, &it, &Doomed::die);
         Clock::get().after(0.1, &it, &Doomed::die);
     }},
    {"TweenUpdate", [](Doomed& it, const std::string&) { Clock::get().tween(it, 1).x(9).onUpdate(&it, &Doomed::die); }},
    {"TweenEnd",
     [](Doomed& it, const std::string&) {
         // The first tween ends at 0.1 and drops the object, and the second would complete at 0.5.
         Clock::get().tween(it, 0.1).x(9).onComplete(&it, &Doomed::die);
         Clock::get().tween(it, 0.5).y(9).onComplete(&it, &Doomed::die);
     }},
    {"Reply",
     [](Doomed& it, const std::string& url) {
         // The callback holds a bare reference, so tied() must keep the second reply from reaching
         // an object that the first one dropped.
         for (int copy = 0; copy < 2; ++copy)
             HttpClient::get().fetch(url, tied(&it, [&it](const HttpResponse&) { it.die(); }));
     }},
};

class Lifetime : public testing::TestWithParam<Occasion> {
protected:
    Lifetime() {
        // A Sprite of its own stands between the stage and the object, so that die() can remove
        // its parent and leave the stage alone. The local pointer ends with the constructor, and
        // the fixture keeps a weak one.
        const auto doomed = mTest.stage().makeChild<Sprite>()->makeChild<Doomed>(mCalls);
        GetParam().arm(*doomed, mServer.url("/"));
        mDoomed = doomed;
    }

    void letEverythingHappen() {
        // The tap falls inside the 100 x 100 quad, and 2 seconds outlast the longest tween, which
        // takes 1.
        mTest.tap({50, 50});
        mTest.advance(2);
        finishBackgroundWork();
    }

    support::TestStage mTest;
    support::WebServer mServer{[](const std::string&) { return support::WebServer::Reply{}; }};
    int mCalls = 0;
    std::weak_ptr<Doomed> mDoomed;
};

TEST_P(Lifetime, AnObjectOutlivesTheCallbackThatDropsItAndGetsNoOther) {
    letEverythingHappen();
    EXPECT_EQ(mCalls, 1);
    EXPECT_TRUE(mDoomed.expired());
}

TEST_P(Lifetime, AnObjectThatIsGoneIsNotCalled) {
    // Drops the object before anything has happened. This also shows that what was armed does not
    // keep it alive, or a call would be counted.
    mTest.stage().removeChildren();
    letEverythingHappen();
    EXPECT_EQ(mCalls, 0);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, Lifetime, testing::ValuesIn(OCCASIONS), [](const auto& each) { return each.param.name; });

TEST(Listeners, ChangedDuringADispatchTakeEffectSafely) {
    EventDispatcher source;
    Owner first;
    Owner second;
    Owner late;
    std::string calls;
    source.addEventListener(Event::CHANGE, &first, [&] {
        // Removes the listener that is running, which goes on to use its captures. The second
        // listener is skipped although it was there when the dispatch began, and the late one
        // waits for the next dispatch.
        source.removeEventListeners(&first);
        source.removeEventListener(Event::CHANGE, &second);
        source.addEventListener(Event::CHANGE, &late, [&] { calls += "late "; });
        calls += "first ";
    });
    source.addEventListener(Event::CHANGE, &second, [&] { calls += "second "; });

    source.dispatchEventWith(Event::CHANGE);
    EXPECT_EQ(calls, "first ");
    source.dispatchEventWith(Event::CHANGE);
    EXPECT_EQ(calls, "first late ");
}

} // namespace
} // namespace rt
