// Where the rows of a list lie along it. Rows that have never been measured count as typical ones. Positions are
// found by walking from the row asked for last, so scrolling costs the same however many rows there are.
#pragma once

#include <cstddef>
#include <vector>

namespace rt::ui {

class RowTrack {
public:
    /// Forgets all measurements.
    void reset(std::size_t count, double typicalLength);
    void setLength(std::size_t row, double length);

    /// The row that covers the position, or the nearest one. Only for a track with rows.
    [[nodiscard]] std::size_t rowAt(double position);
    [[nodiscard]] double startOf(std::size_t row);
    [[nodiscard]] double total() const { return mTotal; }

private:
    void stepBack();
    void stepOn();

    std::vector<double> mLengths;
    double mTotal = 0;
    std::size_t mCursor = 0;
    double mCursorStart = 0;
};

} // namespace rt::ui
