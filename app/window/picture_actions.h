// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// What the user can do with the picture beyond looking at it: copy it to the
// clipboard, and save it as a PNG image, or as SVG or PDF (the same drawing
// as vector paths, piece for piece). Nothing is written unless asked for.
#pragma once

#include "plot/saved_curve.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class DrawingRecord;
class QWidget;
struct PictureFormat;

// Puts the picture on the clipboard as an image (Qt offers it as PNG and as
// the platform's bitmap type).
void copyPictureToClipboard(const QImage &picture);

// Writes to path the drawing in the format its name's suffix names (.png,
// .svg, .pdf, .csv: picture_formats.h; any other name is refused), or in
// `chosen` where the name ends in its suffix, with the curve kept in it, through a new file that takes the name only once it is whole,
// so that a failure never loses or truncates what the name held. A failure
// gets a message dialog naming the file and the reason; returns whether it
// saved.
bool savePicture(QWidget *parent, const DrawingRecord &drawing, const Unit1::DrawnCurve &curve, const QString &path,
                 const PictureFormat *chosen = nullptr);

// The name a picture chosen to be saved at path is saved under: a name ending
// in .png, .svg or .pdf (in any case) keeps it and is saved as that type, any
// other name gets the chosen type's suffix (".png", ".svg", ".pdf") added
// (pic.jpg as pic.jpg.png). On Windows a name ending in a dot or a space is
// refused (windowsRenamingOf): refusal then says why (it is empty otherwise).
QString pictureNameFor(const QString &path, const QString &chosenSuffix, QString *refusal);

// Where Save Picture As suggests saving: spline.png in the user's pictures
// folder, or in the home folder where there is none.
QString suggestedPicturePath();

// Asks where to save, in the suggested folder (on Windows in Windows' own
// dialog), and saves under the name pictureNameFor gives, asking first
// before it replaces a file; nothing happens if the user cancels. Returns
// the path saved to, empty when nothing was saved.
QString savePictureAs(QWidget *parent, const DrawingRecord &drawing, const Unit1::DrawnCurve &curve);
