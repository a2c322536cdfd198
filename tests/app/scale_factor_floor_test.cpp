// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Scale factors a user sets below 1 are raised to 1 before Qt starts; all
// else is left for Qt to read as it would.
#include "program/scale_factor_floor.h"

#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

struct FactorCase {
    const char *name;
    const char *value;
    const char *raised; // null: left as it is
    friend void PrintTo(const FactorCase &c, std::ostream *out) { *out << c.name; }
};

class ScaleFactorFloor : public ::testing::TestWithParam<FactorCase> {};

TEST_P(ScaleFactorFloor, RaisesOnlyFactorsBelowOne)
{
    const FactorCase &c = GetParam();
    const std::optional<QByteArray> raised = scaleFactorsRaisedToOne(c.value);
    if (c.raised)
        EXPECT_EQ(raised, QByteArray(c.raised));
    else
        EXPECT_EQ(raised, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Values, ScaleFactorFloor,
                         ::testing::Values(FactorCase{"half", "0.5", "1"},
                                           FactorCase{"justBelowOne", "0.999", "1"},
                                           FactorCase{"one", "1", nullptr},
                                           FactorCase{"twice", "2", nullptr},
                                           FactorCase{"oneAndAHalf", "1.5", nullptr},
                                           FactorCase{"zero", "0", nullptr},
                                           FactorCase{"negative", "-0.5", nullptr},
                                           FactorCase{"notANumber", "small", nullptr},
                                           FactorCase{"empty", "", nullptr},
                                           FactorCase{"perScreen", "1.5;0.75;2", "1.5;1;2"},
                                           FactorCase{"namedScreens", "HDMI-1=0.5;eDP-1=2", "HDMI-1=1;eDP-1=2"},
                                           FactorCase{"spaces", " 0.5 ", "1"}),
                         testing_support::CaseName{});

} // namespace
