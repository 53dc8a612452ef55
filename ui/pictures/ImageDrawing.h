// The front ends' drawing (frontend/Drawing.h) on QImages: each operation draws
// in the image's own pixels. Every image drawn into is QImage::Format_RGB32.
#pragma once

#include <QImage>

#include "frontend/Drawing.h"

namespace vald {

// A copy of plain pixels as an RGB32 QImage.
QImage ToImage(ConstPixelBuffer pixels);

// A blank 48 x 48 fighter picture.
QImage NewFighterImage();

void CopyPose(QImage& picture, const QImage& all, int side, int pose, int fighterClass);
void AndEffect(QImage& picture, const QImage& images, int cell);
void CopyGrave(QImage& picture, const QImage& images);

// The copy of the bar texture that every stat bar holds.
QImage MakeStatBarImage(const QImage& progress);

}  // namespace vald
