#include "runtime/ui/RowTrack.hpp"

namespace rt::ui {

void RowTrack::reset(std::size_t count, double typicalLength) {
    mLengths.assign(count, typicalLength);
    mTotal = static_cast<double>(count) * typicalLength;
    mCursor = 0;
    mCursorStart = 0;
}

void RowTrack::setLength(std::size_t row, double length) {
    const double growth = length - mLengths[row];
    mLengths[row] = length;
    mTotal += growth;
    if (row < mCursor)
        mCursorStart += growth;
}

std::size_t RowTrack::rowAt(double position) {
    while (mCursor > 0 && mCursorStart > position)
        stepBack();
    while (mCursor + 1 < mLengths.size() && mCursorStart + mLengths[mCursor] <= position)
        stepOn();
    return mCursor;
}

double RowTrack::startOf(std::size_t row) {
    while (mCursor > row)
        stepBack();
    while (mCursor < row)
        stepOn();
    return mCursorStart;
}

void RowTrack::stepBack() {
    --mCursor;
    mCursorStart = mCursor == 0 ? 0 : mCursorStart - mLengths[mCursor];
}

void RowTrack::stepOn() {
    mCursorStart += mLengths[mCursor++];
}

} // namespace rt::ui
