// The two fighter pictures as the display calls draw them, for every front end:
// each is made 48 x 48 at its first drawing and then drawn over in place. The
// front end shows the picture each call returns.
#pragma once

#include <array>

#include "frontend/Drawing.h"
#include "frontend/PixelBuffer.h"

namespace vald {

class FighterPictures {
 public:
  // The fighter sheet All and the effect sheet Images, in the same pixel format as
  // the pictures; the caller keeps them for as long as this lives.
  FighterPictures(ConstPixelBuffer all, ConstPixelBuffer images) : all_(all), images_(images) {}

  ConstPixelBuffer DrawFighter(int side, int pose, int fighterClass) {
    CopyPose(Surface(side), all_, side, pose, fighterClass);
    return pictures_[side].view();
  }
  ConstPixelBuffer OverlayEffect(int side, int cell) {
    AndEffect(Surface(side), images_, cell);
    return pictures_[side].view();
  }
  ConstPixelBuffer DrawGrave(int side) {
    CopyGrave(Surface(side), images_);
    return pictures_[side].view();
  }

 private:
  PixelBuffer Surface(int side) {
    if (pictures_[side].width() == 0) pictures_[side] = NewFighterPicture();
    return pictures_[side].view();
  }

  ConstPixelBuffer all_;
  ConstPixelBuffer images_;
  std::array<PixelImage, 2> pictures_;
};

}  // namespace vald
