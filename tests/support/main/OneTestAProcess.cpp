// The main of every test executable. Tests share the process's singletons, and a process starts the game only once,
// so each test runs in a process of its own, as CTest runs them. Asked to run more than one, the executable says so
// in one line and runs none, where running them together would show failures that are none. Listing the tests, as
// CTest does to find them, and running one, as CTest does for each, go on as usual.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int REFUSED = 2;

class OneTestAProcess : public testing::EmptyTestEventListener {
public:
    explicit OneTestAProcess(std::string program) : mProgram(std::move(program)) {}

    // The filter has been applied by now, and no test has started.
    void OnTestIterationStart(const testing::UnitTest& tests, int /*iteration*/) override {
        if (tests.test_to_run_count() <= 1)
            return;
        std::fprintf(stderr,
                     "%s: %d tests would run in one process, but each needs a process of its own: run them through "
                     "CTest (ctest --preset release -R NAME), or run this program with --gtest_filter naming one "
                     "test.\n",
                     mProgram.c_str(), tests.test_to_run_count());
        // At once: nothing has been made that needs undoing, and the test framework is in the middle of a call.
        std::fflush(nullptr);
        std::_Exit(REFUSED);
    }

private:
    std::string mProgram;
};

} // namespace

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    testing::InitGoogleMock(&argc, argv);
    // Ahead of the printer, so that a refusal is the only line. The listeners delete what they are given.
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new OneTestAProcess(argc > 0 ? argv[0] : "tests"));
    if (printer)
        listeners.Append(printer);
    return RUN_ALL_TESTS();
}
