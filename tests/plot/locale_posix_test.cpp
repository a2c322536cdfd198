// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Reading the separators from the locale that the environment names (POSIX).
#include "plot/format_settings.h"
#include "plot/number_conversion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Names a locale through LC_ALL for one test, then puts the old value back.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char *old = std::getenv("LC_ALL"))
            saved_ = old;
    }
    void TearDown() override
    {
        if (saved_)
            setenv("LC_ALL", saved_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    static bool available(const char *name)
    {
        try {
            std::locale{name};
            return true;
        } catch (const std::runtime_error &) {
            return false;
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(LocaleEnvironment, TheCLocaleGivesPointAndComma)
{
    setenv("LC_ALL", "C", 1);
    const Unit1::TFormatSettings settings = Unit1::readLocaleFormatSettings();
    EXPECT_EQ(settings.DecimalSeparator, '.');
    EXPECT_EQ(settings.ThousandSeparator, ',');
}

TEST_F(LocaleEnvironment, AnUnknownLocaleFallsBackToPointAndComma)
{
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    const Unit1::TFormatSettings settings = Unit1::readLocaleFormatSettings();
    EXPECT_EQ(settings.DecimalSeparator, '.');
    EXPECT_EQ(settings.ThousandSeparator, ',');
}

TEST_F(LocaleEnvironment, AGermanLocaleGivesCommaAndPoint)
{
    if (!available("de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not generated on this machine";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const Unit1::TFormatSettings settings = Unit1::readLocaleFormatSettings();
    EXPECT_EQ(settings.DecimalSeparator, ',');
    EXPECT_EQ(settings.ThousandSeparator, '.');
}

// Pashto's separators are U+066B and U+066C, two bytes each: the fallbacks
// stand in, so that a fraction can still be typed, with the point.
TEST_F(LocaleEnvironment, APashtoLocaleGivesPointAndComma)
{
    if (!available("ps_AF.UTF-8"))
        GTEST_SKIP() << "ps_AF.UTF-8 is not generated on this machine";
    setenv("LC_ALL", "ps_AF.UTF-8", 1);
    const Unit1::TFormatSettings settings = Unit1::readLocaleFormatSettings();
    EXPECT_EQ(settings.DecimalSeparator, '.');
    EXPECT_EQ(settings.ThousandSeparator, ',');
    EXPECT_EQ(Unit1::StrToFloat("10.5", settings), 10.5);
}

TEST_F(LocaleEnvironment, ReadingDoesNotTouchTheProcessLocale)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    setenv("LC_ALL", "C.UTF-8", 1);
    Unit1::readLocaleFormatSettings();
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    EXPECT_EQ(std::locale().name(), std::locale::classic().name());
}

} // namespace
