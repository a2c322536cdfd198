// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// Where the window goes on screens of every size: exactly its place where it
// fits, otherwise up and left just enough, never past the top-left corner.
#include "window/screen_fit.h"

#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct FitCase {
    const char *name;
    QRect available;
    QPoint expected;
    friend void PrintTo(const FitCase &c, std::ostream *out) { *out << c.name; }
};

class ClientPositionToFit : public testing::TestWithParam<FitCase> {};

TEST_P(ClientPositionToFit, MovesOnlyAsFarAsTheScreenNeeds)
{
    const QRect client(335, 129, 755, 680);
    const QMargins frame(1, 24, 1, 1);
    EXPECT_EQ(clientPositionToFit(client, frame, GetParam().available), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ClientPositionToFit,
    testing::Values(FitCase{"fullHd", QRect(0, 0, 1920, 1080), QPoint(335, 129)},
                    FitCase{"exactFit", QRect(0, 0, 1091, 810), QPoint(335, 129)},
                    FitCase{"oneShortEachWay", QRect(0, 0, 1090, 809), QPoint(334, 128)},
                    FitCase{"laptop", QRect(0, 0, 1366, 768), QPoint(335, 87)},
                    FitCase{"laptopWithPanel", QRect(0, 27, 1366, 741), QPoint(335, 87)},
                    FitCase{"narrow", QRect(0, 0, 1024, 768), QPoint(268, 87)},
                    // Too small for the whole window: the title bar stays on the screen.
                    FitCase{"tiny", QRect(0, 0, 640, 480), QPoint(1, 24)}),
    testing_support::CaseName());

} // namespace
