// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The SVG documents the desktop program writes for a drawing, byte for
// byte: what the picture shows as vector shapes through the centres of its
// pixels, or with the curve itself (Bézier segments) in place of the
// curve's lines; the kept curve in its <metadata>. Written as Qt's XML
// writer formats them (four spaces a level), for the drawings the page
// makes, which never change their size midway.
#pragma once

#include "plot/curve_beziers.h"

#include "raster/rasteriser.h"

#include <string>
#include <string_view>
#include <vector>

// The true curve given: its segments in pixels, the curve's pen, and the
// lines drawn with that pen that it stands for.
struct TrueCurve {
    std::vector<Unit1::PathSegment> segments;
    raster::Stroke pen;
};

std::string svgFile(const std::vector<raster::Step> &steps, raster::Size size, raster::Rgb blank,
                    std::string_view curveText, const TrueCurve *trueCurve);
