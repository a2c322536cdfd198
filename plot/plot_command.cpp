// The plot command: clear, read, draw.
#include "plot/unit1.h"

namespace Unit1 {

void Button1Click(TDrawingArea &paintBox, std::string_view countText, std::string_view coordinatesText)
{
    TCanvas &canvas = paintBox.Canvas();
    canvas.Brush.Color = clDefault;
    canvas.Rectangle(0, 0, paintBox.Width(), paintBox.Height());

    getCoords(countText, coordinatesText);

    const std::int32_t last = pointCount - 3;
    for (std::int32_t segmentIndex = 1; segmentIndex <= last; ++segmentIndex) {
        paramT = 0.0;
        setCoefficients(segmentIndex);
        drawSpline(canvas);
    }
}

} // namespace Unit1
