/*
 * Builds the 12-pixel serif font, with families listed in order of preference.
 */
#include "WindowFont.h"

#include <QStringList>

namespace vald {

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                    QStringLiteral("AR PL UMing TW"), QStringLiteral("AR PL UMing HK")});
  // A size in pixels, unlike one in points, does not vary with the screen's DPI.
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return font;
}

}  // namespace vald
