// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The module's state and the names of its parts: the plot command's, as long
// as the program runs.
#include "plot/unit1.h"

namespace Unit1 {

PlotterState moduleState;

std::int32_t &pointCount = moduleState.pointCount;
std::array<double, maxPoints> &xCoords = moduleState.xCoords;
std::array<double, maxPoints> &yCoords = moduleState.yCoords;

std::string &coordsText = moduleState.coordsText;
std::string &tokenText = moduleState.tokenText;
std::int32_t &charPos = moduleState.charPos;
std::int32_t &pointIndex = moduleState.pointIndex;
std::int32_t &tokenCount = moduleState.tokenCount;
std::int32_t &textLength = moduleState.textLength;

double &ax3 = moduleState.ax3, &ax2 = moduleState.ax2, &ax1 = moduleState.ax1, &ax0 = moduleState.ax0;
double &ay3 = moduleState.ay3, &ay2 = moduleState.ay2, &ay1 = moduleState.ay1, &ay0 = moduleState.ay0;
double &curX = moduleState.curX, &curY = moduleState.curY;
double &paramT = moduleState.paramT;

void getCoords(std::string_view countText, std::string_view coordinatesText)
{
    getCoords(moduleState, countText, coordinatesText);
}

void setCoefficients(std::int32_t i)
{
    setCoefficients(moduleState, i);
}

void drawSpline(TCanvas &canvas)
{
    drawSpline(moduleState, canvas);
}

} // namespace Unit1
