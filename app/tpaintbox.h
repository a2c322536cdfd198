// The drawing area. It keeps its picture in an image, so the picture survives
// being covered, exposed and resized, and offers that image to the plotter as
// its canvas.
#pragma once

#include "raster_canvas.h"

#include "plot/canvas.h"

#include <QImage>
#include <QWidget>

class TPaintBox : public QWidget, public Unit1::TDrawingArea {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent = nullptr);

    std::int32_t Width() const override { return width(); }
    std::int32_t Height() const override { return height(); }
    Unit1::TCanvas &Canvas() override;

    // The picture as it stands, the widget's size.
    const QImage &picture() const { return canvas_.image(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRgb backgroundColor() const;
    void showChanges();

    RasterCanvas canvas_;
};
