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
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRgb backgroundColor() const;
    // Gives the picture the widget's size, keeping what it shows where it is
    // and showing the background in any new part.
    void fitPictureToSize();
    void showChanges();

    QImage picture_;
    RasterCanvas canvas_{&picture_};
};
